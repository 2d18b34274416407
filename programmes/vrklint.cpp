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
#include "options.h"
#include "pageVerification.h"
#include "paramLocale.h"
#include "verification.h"

namespace {

constexpr int STATUT_SANS_EVENEMENT = 0;
constexpr int STATUT_EVENEMENT = 1;
constexpr int STATUT_ILLISIBLE = 2;

// The standard input, as an argument and in the events.
constexpr char ENTREE_STANDARD[] = "-";

// What the command line asks for.
struct Commande {
  bool aide = false;
  bool version = false;
  const char* page = nullptr;  // --html PAGE: also write the page of the files
  std::vector<const char*> fichiers;
};

// The options, one row each (options.h), in the order of the help.
const options::Option<Commande> tableOptions[] = {
    {"--html", nullptr, "PAGE",
     L"écrit aussi la page HTML des fichiers : chaque phrase en\n"
     L"propositions imbriquées, les constats marqués à leur place",
     [](Commande& c, const char* v) { c.page = v; }},
    {"--help", "-h", nullptr, L"affiche cette aide",
     [](Commande& c, const char*) { c.aide = true; }},
    {"--version", nullptr, nullptr, L"affiche le nom et la version du programme",
     [](Commande& c, const char*) { c.version = true; }},
};

// Every argument that is not an option is a file; an unknown option is
// always an error.
const options::Regles<Commande> regles = {
    [](Commande& c, const char* argument) { c.fichiers.push_back(argument); },
};

// Writes what the standard output holds; a lost output is status 2.
int terminer(int statut) {
  if (viderFlux(stdout)) return statut;
  ecrireLarge(stderr, messages::sortieImpossibleVrklint);
  return STATUT_ILLISIBLE;
}

void ecrireAide() {
  ecrireLarge(stdout,
              L"Syntaxe : vrklint [OPTION]... FICHIER...\n"
              L"\n"
              L"Vérifie des fichiers VORKe annotés sans rien convertir : pour chaque ligne que\n"
              L"le convertisseur vrk2tov laisse de côté ou lit autrement qu'annoncé, écrit une\n"
              L"ligne « FICHIER:LIGNE: message » sur la sortie standard. « - » désigne l'entrée\n"
              L"standard.\n"
              L"\n"
              L"Options :\n");
  options::ecrireListeOptions(stdout, tableOptions);
  ecrireLarge(stdout,
              L"\n"
              L"Statut : 0 sans constat, 1 si un fichier a un constat, 2 si un fichier ne peut\n"
              L"pas être lu ou n'est pas en UTF-8.\n"
              L"\n"
              L"Voir vrklint(1).\n");
}

// What was read is kept in lecture when it is not null.
pretolvan::Verification verifier(const char* fichier, pretolvan::LectureVerifiee* lecture) {
  if (std::strcmp(fichier, ENTREE_STANDARD) == 0) {
    return pretolvan::verifierFlux(stdin, ENTREE_STANDARD, lecture);
  }
  return pretolvan::verifierFichier(fichier, lecture);
}

// What became of a file of the page (pageVerification.h); a file that cannot
// be written is status 2.  The old file stays until the new one is whole (a
// full disk, a signal).
int pageEcrite(SortieDifferee::Resultat resultat, const char* page) {
  switch (resultat) {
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

  // As for vrk2tov (options.h): options anywhere, "--" ends them, "-" is
  // the standard input; every other argument is a file.
  Commande commande;
  options::Issue issue = options::lireOptions(argc, argv, tableOptions, regles, commande);
  switch (issue.genre) {
    case options::Issue::LUE:
      break;
    case options::Issue::OPTION_INCONNUE:
      ecrireLarge(stderr, messages::optionInconnueVrklint);
      ecrireTexte(stderr, issue.argument);
      ecrireTexte(stderr, "\n");
      ecrireLarge(stderr, messages::syntaxeVrklint);
      return STATUT_ILLISIBLE;
    case options::Issue::VALEUR_MANQUANTE:
      ecrireFormat(stderr, messages::optionSansValeur, issue.argument, issue.valeur);
      ecrireLarge(stderr, messages::syntaxeVrklint);
      return STATUT_ILLISIBLE;
  }
  const std::vector<const char*>& fichiers = commande.fichiers;
  const char* page = commande.page;
  if (commande.aide) {
    ecrireAide();
    return terminer(STATUT_SANS_EVENEMENT);
  }
  if (commande.version) {
    ecrireFormat(stdout, messages::versionVrklint, VRK2TOV_VERSION);
    return terminer(STATUT_SANS_EVENEMENT);
  }
  if (fichiers.empty()) {
    ecrireLarge(stderr, messages::syntaxeVrklint);
    return STATUT_ILLISIBLE;
  }

  // What one page shows is kept until it is written; an index keeps only
  // each file's summary, its page written at once.
  const bool index = page != nullptr && pretolvan::pageEnIndex(fichiers);
  pretolvan::PageVerification pageHTML(page != nullptr ? page : "", index, fichiers.size());
  std::deque<pretolvan::LectureVerifiee> lectures;
  bool pageManquee = false;
  int statut = STATUT_SANS_EVENEMENT;
  for (const char* fichier : fichiers) {
    pretolvan::LectureVerifiee* lecture = page != nullptr ? &lectures.emplace_back() : nullptr;
    if (lecture != nullptr) lecture->lignesDesEvenementsSeulement = true;
    pretolvan::Verification verification = verifier(fichier, lecture);
    if (lecture != nullptr) {
      SortieDifferee::Resultat r = pageHTML.ajouter(fichier, *lecture, verification);
      if (pageEcrite(r, pageHTML.chemin().c_str()) != STATUT_SANS_EVENEMENT) pageManquee = true;
      if (index) lectures.pop_back();
    }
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
  if (page != nullptr && pageEcrite(pageHTML.terminer(), page) != STATUT_SANS_EVENEMENT) {
    return STATUT_ILLISIBLE;
  }
  return pageManquee ? STATUT_ILLISIBLE : statut;
}
