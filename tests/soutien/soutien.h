#ifndef VRK2TOV_TESTS_SOUTIEN_H
#define VRK2TOV_TESTS_SOUTIEN_H

// Helpers shared by the test programs.
//
// Every test program runs with initialiserLocale() already called (see
// principal.cpp), under the ja_JP.UTF-8 locale generated into the build tree
// when it could be generated, and C.UTF-8 otherwise.

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "pretolvan.h"

// A stop of the library, turned into an exception while an
// InterceptionArret is alive.
struct ArretIntercepte {
  int statut;
};

class InterceptionArret {
 public:
  InterceptionArret();
  ~InterceptionArret();
};

// What the standard error stream received while f ran.  A stop inside f is
// intercepted: its status is stored in *statut (or -1 when f returned).
std::string capturerErreur(const std::function<void()>& f, int* statut = nullptr);
// Same for the standard output stream.
std::string capturerSortie(const std::function<void()>& f);

// A fresh empty directory, removed at the end of the test program.
std::string repertoireTemporaire();
// While alive, the current directory is the temporary one (the clause XML
// reader writes its output in the current directory).
class DansRepertoireTemporaire {
 public:
  DansRepertoireTemporaire();
  ~DansRepertoireTemporaire();
  DansRepertoireTemporaire(const DansRepertoireTemporaire&) = delete;
  DansRepertoireTemporaire& operator=(const DansRepertoireTemporaire&) = delete;

 private:
  std::string avant_;
};
// Writes bytes to a new file in the temporary directory and returns its path.
std::string ecrireFichier(const std::string& nom, const std::string& octets);
std::string lireFichier(const std::string& chemin);
// What f writes to a file opened for writing, as bytes.
std::string ecritDansFichier(const std::function<void(FILE*)>& f);
bool existe(const std::string& chemin);
// The names of the files of the directory that end with the extension
// (".vrk"; "" for every name but "." and ".."), in sorted order.
std::vector<std::string> fichiersDuRepertoire(const std::string& repertoire,
                                              const std::string& extension);

// A run of a program: its exit status (or 128 + signal) and its streams.
struct Execution {
  int statut;
  std::string sortie;
  std::string erreur;
};
// Runs the program with the arguments (argv[0] is the program), with the
// given variables added to the environment.
Execution executer(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environnement = {});
// In a child made by fork, with its streams in place: becomes the program,
// as executer runs it (127 when it cannot be run).
[[noreturn]] void devenirProgramme(const std::vector<std::string>& arguments,
                                   const std::vector<std::string>& environnement);

// An entry for the table of system calls (systeme.h): opening as on a file
// system that cannot make unnamed files (O_TMPFILE fails).
int ouvrirSansAnonyme(const char* chemin, int drapeaux, mode_t mode);
// Whether the folder's file system makes unnamed files (O_TMPFILE): where
// it does not, a file written whole has a hidden name until it is in place.
bool fichiersAnonymesPossibles(const std::string& dossier);

// A list of numbers (the caller's to empty), and alignment pairs of such
// lists ({left, right} each) that release their lists when they go.
ListeG<int> nombres(std::initializer_list<int> v);
class PairesTest : public pretolvan::Paires {
 public:
  PairesTest() = default;
  PairesTest(const PairesTest&) = default;
  PairesTest& operator=(const PairesTest&) = delete;
  ~PairesTest();
};
PairesTest paires(
    std::initializer_list<std::pair<std::initializer_list<int>, std::initializer_list<int>>> v);
// Empties both sides of every pair, then the list of pairs.
void libererPaires(pretolvan::Paires& p);

// The line that the programs write first on the standard error stream: the
// locale of the character category, which is the one they set.
std::string ligneLocale();

#endif
