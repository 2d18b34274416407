// Where the transcription rules file is read.
//
// The library's own setting is the default path below, which only the
// machines the rules were first written on have.  Everywhere else the rules
// shipped with the library are meant: the copy installed under the install
// prefix, or, for a library used straight from its build tree, the one in
// the source tree.  Both paths are fixed when the library is built.  A path
// the caller chose is used as it stands, whether the file exists or not.

#include "cheminRegles.h"
#include "ouvertureRegles.h"

#include <sys/stat.h>

#include <string>

#include "ecriture.h"
#include "fichier.h"
#include "messagesModule.h"

namespace {

const char* const cheminParDefaut = "/Applications/QuBeRo/Donnees/reglesTrans.txt";

// The copies of the shipped rules, in the order they are looked for.
const char* const reglesLivrees[] = {
    VRK2TOV_REGLES_INSTALLEES,
    VRK2TOV_REGLES_SOURCES,
};

struct Reglage {
  bool choisi = false;
  std::string chemin;
};

Reglage& reglage() {
  static Reglage r;
  return r;
}

thread_local const char* cheminDuFil = nullptr;

bool estFichier(const char* chemin) {
  struct stat etat;
  return stat(chemin, &etat) == 0 && S_ISREG(etat.st_mode);
}

}  // namespace

void definirCheminRegles(const char* chemin) {
  reglage().choisi = chemin != nullptr;
  reglage().chemin = chemin != nullptr ? chemin : "";
}

CheminReglesDuFil::CheminReglesDuFil(const char* chemin) : precedent_(cheminDuFil) {
  cheminDuFil = chemin;
}

CheminReglesDuFil::~CheminReglesDuFil() { cheminDuFil = precedent_; }

const char* cheminRegles() {
  if (cheminDuFil != nullptr) return cheminDuFil;
  if (reglage().choisi) return reglage().chemin.c_str();
  if (estFichier(cheminParDefaut)) return cheminParDefaut;
  for (const char* chemin : reglesLivrees) {
    if (estFichier(chemin)) return chemin;
  }
  // Nothing to fall back on: the default is the file the stop names.
  return cheminParDefaut;
}

FILE* ouvrirRegles() {
  const char* chemin = cheminRegles();
  FILE* fichier = ouvrirFichier(chemin, "r");
  if (fichier == nullptr) ecrireFormat(stderr, messages::reglesImpossibles, chemin);
  return fichier;
}
