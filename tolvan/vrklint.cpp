// vrklint FILE...: tells, for each annotated file, what the converter does
// without a word with the lines that do not fit the format, one line
// "FILE:LINE: message" per event on the standard output stream.
//
// Status 0 when no file has an event, 1 when one has, 2 when a file cannot
// be read or is not UTF-8 (or the command line or the output fails).  Every
// file is checked, whatever happened to the one before.

#include <cstring>

#include "ecriture.h"
#include "fichier.h"
#include "messages.h"
#include "paramLocale.h"
#include "verification.h"

#ifndef VRK2TOV_VERSION
#define VRK2TOV_VERSION "inconnue"
#endif

namespace {

constexpr int STATUT_SANS_EVENEMENT = 0;
constexpr int STATUT_EVENEMENT = 1;
constexpr int STATUT_ILLISIBLE = 2;

}  // namespace

int main(int argc, char** argv) {
  initialiserLocale();

  // --help and --version answer alone, wherever they stand; any other
  // argument that starts with "--" is a mistake, not a file.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      ecrireLarge(stdout, messages::aideVrklint);
      return viderFlux(stdout) ? STATUT_SANS_EVENEMENT : STATUT_ILLISIBLE;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      ecrireFormat(stdout, "vrklint %s\n", VRK2TOV_VERSION);
      return viderFlux(stdout) ? STATUT_SANS_EVENEMENT : STATUT_ILLISIBLE;
    }
  }
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--", 2) == 0) {
      ecrireLarge(stderr, messages::optionInconnueVrklint);
      ecrireTexte(stderr, argv[i]);
      ecrireTexte(stderr, "\n");
      ecrireLarge(stderr, messages::syntaxeVrklint);
      return STATUT_ILLISIBLE;
    }
  }
  if (argc < 2) {
    ecrireLarge(stderr, messages::syntaxeVrklint);
    return STATUT_ILLISIBLE;
  }

  int statut = STATUT_SANS_EVENEMENT;
  for (int i = 1; i < argc; ++i) {
    pretolvan::Verification verification = pretolvan::verifierFichier(argv[i]);
    for (const pretolvan::Evenement& e : verification.evenements) pretolvan::ecrireEvenement(stdout, e);
    if (!verification.lisible) {
      statut = STATUT_ILLISIBLE;
    } else if (!verification.evenements.empty() && statut == STATUT_SANS_EVENEMENT) {
      statut = STATUT_EVENEMENT;
    }
    // Each file's events before the next file's messages on the standard
    // error stream, when both streams go to one terminal or log.
    if (!viderFlux(stdout)) {
      ecrireLarge(stderr, messages::sortieImpossibleVrklint);
      return STATUT_ILLISIBLE;
    }
  }
  return statut;
}
