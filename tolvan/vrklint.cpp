// vrklint [--html PAGE] FILE...: tells, for each annotated file, what the
// converter does without a word with the lines that do not fit the format,
// one line "FILE:LINE: message" per event on the standard output stream;
// with --html, also writes the page of the files (pageHTML.h).
//
// Status 0 when no file has an event, 1 when one has, 2 when a file cannot
// be read or is not UTF-8 (or the command line or the output fails).  Every
// file is checked, whatever happened to the one before.

#include <cstring>
#include <deque>
#include <vector>

#include "ecriture.h"
#include "fichier.h"
#include "messages.h"
#include "pageVerification.h"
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
  // --html PAGE (or --html=PAGE), wherever it stands, also writes the page
  // of the files: their sentences as clause trees, the events marked where
  // they stand.
  const char* page = nullptr;
  std::vector<const char*> fichiers;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--html") == 0) {
      if (i + 1 == argc) {
        ecrireFormat(stderr, messages::optionSansValeur, "--html", "PAGE");
        ecrireLarge(stderr, messages::syntaxeVrklint);
        return STATUT_ILLISIBLE;
      }
      page = argv[++i];
    } else if (std::strncmp(argv[i], "--html=", 7) == 0) {
      page = argv[i] + 7;
    } else {
      fichiers.push_back(argv[i]);
    }
  }
  for (const char* fichier : fichiers) {
    if (std::strncmp(fichier, "--", 2) == 0) {
      ecrireLarge(stderr, messages::optionInconnueVrklint);
      ecrireTexte(stderr, fichier);
      ecrireTexte(stderr, "\n");
      ecrireLarge(stderr, messages::syntaxeVrklint);
      return STATUT_ILLISIBLE;
    }
  }
  if (fichiers.empty()) {
    ecrireLarge(stderr, messages::syntaxeVrklint);
    return STATUT_ILLISIBLE;
  }

  // What the page shows is kept until it is written.
  std::deque<pretolvan::LectureVerifiee> lectures;
  std::vector<pretolvan::FichierPage> pages;
  int statut = STATUT_SANS_EVENEMENT;
  for (const char* fichier : fichiers) {
    pretolvan::LectureVerifiee* lecture = nullptr;
    if (page != nullptr) lecture = &lectures.emplace_back();
    pretolvan::Verification verification = pretolvan::verifierFichier(fichier, lecture);
    if (lecture != nullptr) pages.push_back(pretolvan::fichierPage(fichier, *lecture, verification));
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
  if (page != nullptr) {
    FILE* flux = ouvrirFichier(page, "w");
    if (flux == nullptr) {
      ecrireFormat(stderr, messages::sortieImpossible, page);
      return STATUT_ILLISIBLE;
    }
    pretolvan::ecrirePageHTML(flux, pages);
    if (!fermerFichierEcrit(flux)) {
      ecrireFormat(stderr, messages::ecritureImpossible, page);
      return STATUT_ILLISIBLE;
    }
  }
  return statut;
}
