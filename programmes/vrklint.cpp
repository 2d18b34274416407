// vrklint [--html PAGE] FILE...: tells, for each annotated file, what the
// converter does without a word with the lines that do not fit the format,
// one line "FILE:LINE: message" per event on the standard output stream;
// with --html, also writes the page of the files (pageHTML.h).
//
// Status 0 when no file has an event, 1 when one has, 2 when a file cannot
// be read or is not UTF-8 (or the command line or the output fails).  Every
// file is checked, whatever happened to the one before.  "-" checks the
// standard input.

#include <cstring>
#include <deque>
#include <vector>

#include "ecriture.h"
#include "fichier.h"
#include "messages.h"
#include "pageVerification.h"
#include "paramLocale.h"
#include "verification.h"

namespace {

constexpr int STATUT_SANS_EVENEMENT = 0;
constexpr int STATUT_EVENEMENT = 1;
constexpr int STATUT_ILLISIBLE = 2;

// The standard input, as an argument and in the events.
constexpr char ENTREE_STANDARD[] = "-";

// Writes what the standard output holds; a lost output is status 2.
int terminer(int statut) {
  if (viderFlux(stdout)) return statut;
  ecrireLarge(stderr, messages::sortieImpossibleVrklint);
  return STATUT_ILLISIBLE;
}

// What was read is kept in lecture when it is not null.
pretolvan::Verification verifier(const char* fichier, pretolvan::LectureVerifiee* lecture) {
  if (std::strcmp(fichier, ENTREE_STANDARD) == 0) {
    return pretolvan::verifierFlux(stdin, ENTREE_STANDARD, lecture);
  }
  return pretolvan::verifierFichier(fichier, lecture);
}

// Writes the page of the files; a page that cannot be written is status 2.
// The old page stays until the new one is whole (a full disk, a signal).
int ecrirePage(const char* page, const std::vector<pretolvan::FichierPage>& fichiers) {
  SortieDifferee sortie(page);
  pretolvan::ecrirePageHTML(sortie.flux(), fichiers);
  switch (sortie.valider()) {
    case SortieDifferee::ECRITE:
      return STATUT_SANS_EVENEMENT;
    case SortieDifferee::OUVERTURE_IMPOSSIBLE:
      ecrireFormat(stderr, messages::sortieImpossible, page);
      return STATUT_ILLISIBLE;
    case SortieDifferee::ECRITURE_IMPOSSIBLE:
      break;
  }
  ecrireFormat(stderr, messages::ecritureImpossible, page);
  return STATUT_ILLISIBLE;
}

}  // namespace

int main(int argc, char** argv) {
  initialiserLocale();

  // As for vrk2tov: options anywhere, "--" ends them, "-" is the standard
  // input; every other argument is a file.  --html PAGE (or --html=PAGE)
  // also writes the page of the files.
  std::vector<const char*> fichiers;
  const char* page = nullptr;
  bool aide = false, version = false, finOptions = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (finOptions || argument[0] != '-' || argument[1] == '\0') {
      fichiers.push_back(argument);
    } else if (std::strcmp(argument, "--") == 0) {
      finOptions = true;
    } else if (std::strcmp(argument, "--html") == 0) {
      if (i + 1 == argc) {
        ecrireFormat(stderr, messages::optionSansValeur, "--html", "PAGE");
        ecrireLarge(stderr, messages::syntaxeVrklint);
        return STATUT_ILLISIBLE;
      }
      page = argv[++i];
    } else if (std::strncmp(argument, "--html=", 7) == 0) {
      page = argument + 7;
    } else if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
      aide = true;
    } else if (std::strcmp(argument, "--version") == 0) {
      version = true;
    } else {
      ecrireLarge(stderr, messages::optionInconnueVrklint);
      ecrireTexte(stderr, argument);
      ecrireTexte(stderr, "\n");
      ecrireLarge(stderr, messages::syntaxeVrklint);
      return STATUT_ILLISIBLE;
    }
  }
  if (aide) {
    ecrireLarge(stdout, messages::aideVrklint);
    return terminer(STATUT_SANS_EVENEMENT);
  }
  if (version) {
    ecrireFormat(stdout, messages::versionVrklint, VRK2TOV_VERSION);
    return terminer(STATUT_SANS_EVENEMENT);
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
    pretolvan::LectureVerifiee* lecture = page != nullptr ? &lectures.emplace_back() : nullptr;
    pretolvan::Verification verification = verifier(fichier, lecture);
    if (lecture != nullptr) pages.push_back(pretolvan::fichierPage(fichier, *lecture, verification));
    for (const pretolvan::Evenement& e : verification.evenements) {
      pretolvan::ecrireEvenement(stdout, e);
    }
    if (!verification.lisible) {
      statut = STATUT_ILLISIBLE;
    } else if (!verification.evenements.empty() && statut == STATUT_SANS_EVENEMENT) {
      statut = STATUT_EVENEMENT;
    }
    // Each file's events before the next file's messages on the standard
    // error stream, when both streams go to one terminal or log.
    if (terminer(STATUT_SANS_EVENEMENT) != STATUT_SANS_EVENEMENT) return STATUT_ILLISIBLE;
  }
  if (page != nullptr && ecrirePage(page, pages) != STATUT_SANS_EVENEMENT) return STATUT_ILLISIBLE;
  return statut;
}
