#ifndef VRK2TOV_LOT_H
#define VRK2TOV_LOT_H

// Many files in one run, for the programs: the search of the files that the
// paths of a command line name, and the run of one task per file on several
// cores, whose messages reach the user whole and in the order of the files.
//
// Calling order: rechercherFichiers (the files, in the order given), then
// executerLot or executerEnFils (one task per file).
//
// The conversions of vrk2tov run in child processes (executerLot), not in
// threads: a conversion ends its process on bad input (the stops of
// arret.h, which are part of what the converter does, and the program's
// own), and its output's temporary file is removed by the exit and signal
// handlers of SortieDifferee.  In a child each stop stays the stop it is,
// its messages are captured whole through a pipe, a fault ends one file
// only, and nothing of one conversion can reach another.  A fork per file
// costs about what the start of a separate run does (bench/mesurer-lot).
// The checks of vrklint end no process (the checker turns its stops into
// exceptions of its thread) and keep what they read for the page: they run
// on threads (executerEnFils), each capturing its messages.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lot {

// A file to work on, found under a path of the command line.
struct Fichier {
  std::string chemin;   // as the program opens it
  std::string relatif;  // below the path given: its name for a file, "sub/a.vrk" in a folder
  std::uintmax_t taille = 0;
  // The system's error when the path could not be read (a path that names
  // nothing, a folder that cannot be listed), 0 otherwise: the program
  // reports it in its place among the files.
  int erreur = 0;
};

// The files of the paths, in their order: a folder gives every "*.vrk"
// regular file below it, at any depth, by name (byte order) in each folder;
// symbolic links to files are followed, those to folders are not (no
// loop); anything else is the path itself.  "-" is kept as it is.
std::vector<Fichier> rechercherFichiers(const std::vector<const char*>& chemins);

// Whether the path names a folder.
bool estDossier(const char* chemin);

// The path of the output of a file below dossier: its relative path, with
// ".vrk" replaced by the extension (".xml"), or the extension added to a
// name that does not end with ".vrk", so that no output takes the name of
// an input.
std::string cheminSortie(const std::string& dossier, const std::string& relatif,
                         const char* extension);

// Makes the folder of the file at chemin and the folders above it, as
// "mkdir -p" does; answers 0, or the system's error, the folder that could
// not be made in enErreur.
int creerDossierDe(const std::string& chemin, std::string& enErreur);

// The value of -j: a number of tasks at once, from 1 (and at most 4096);
// false for anything else.
bool lireNombreTaches(const char* valeur, unsigned& n);

// The number of cores the process may run on.
unsigned nombreDeCoeurs();

// How a task ended, and what it wrote.
struct Issue {
  int statut = 0;   // its exit status, or 128 + the signal that ended it
  int signal = 0;   // the signal, or 0
  std::string sortie;  // its standard output
  std::string erreur;  // its standard error
};

// The progress line on standard error, written only when standard error is
// a terminal: files and bytes done, and the rate.  It is cleared before
// anything else is written there and drawn again after.
class Progression {
 public:
  Progression(std::size_t nbFichiers, std::uintmax_t nbOctets);
  void avancer(std::uintmax_t octets);
  void effacer();
  void afficher();

 private:
  bool active_;
  bool affichee_ = false;
  std::size_t total_;
  std::uintmax_t totalOctets_;
  std::size_t faits_ = 0;
  std::size_t dessines_ = 0;
  std::uintmax_t octets_ = 0;
  double debut_;
};

// Runs tache(i) for every i below n in a child process, at most nbTaches at
// once; the child's status is what tache returns (or its stop's).  Each
// child's standard output and error are collected, and rendre(i, issue) is
// called in the order of i, once the tasks before it are rendered too: what
// rendre writes for one file never mixes with another's.  octets(i) is the
// size of task i, for the progress line.
void executerLot(std::size_t n, unsigned nbTaches, const std::function<int(std::size_t)>& tache,
                 const std::function<void(std::size_t, Issue&)>& rendre,
                 Progression& progression, const std::function<std::uintmax_t(std::size_t)>& octets);

// Runs tache(i) for every i below n on nbTaches threads of this process,
// and calls rendre(i) in the order of i, on the calling thread, as soon as
// the tasks up to i are done.  For the tasks whose results must stay in the
// process (the checker's readings for its page) and that end no process:
// the checker turns its stops into exceptions on its own thread, and each
// task captures its thread's messages (CaptureSorties) for rendre to write.
void executerEnFils(std::size_t n, unsigned nbTaches, const std::function<void(std::size_t)>& tache,
                    const std::function<void(std::size_t)>& rendre, Progression& progression,
                    const std::function<std::uintmax_t(std::size_t)>& octets);

}  // namespace lot

#endif
