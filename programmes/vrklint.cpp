// vrklint [--html PAGE] [-j N] PATH...: tells, for each annotated file, what
// the converter does without a word with the lines that do not fit the
// format, one line "FILE:LINE: message" per event on the standard output
// stream; with --html, also writes the page of the files (pageHTML.h).  A
// PATH that is a folder stands for every "*.vrk" file below it (lot.h).
//
// Status 0 when no file has an event, 1 when one has, 2 when a file cannot
// be read or is not UTF-8 (or the command line or the output fails).  Every
// file is checked, whatever happened to the one before, N at once (every
// core by default); what each file gives is written whole, in the order of
// the files.  "-" checks the standard input.

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "ecriture.h"
#include "fichier.h"
#include "lot.h"
#include "messagesProgrammes.h"
#include "messagesTolvan.h"
#include "options.h"
#include "pageVerification.h"
#include "paramLocale.h"
#include "raisonErreur.h"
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
  unsigned nbTaches = 0;  // -j; 0: every core
  bool nbTachesInvalide = false;
  const char* valeurTaches = nullptr;
};

// The name in the messages that name a file.
constexpr char NOM[] = "vrklint";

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
    {"--jobs", "-j", "N", L"vérifie N fichiers à la fois (par défaut, un par cœur)",
     [](Commande& c, const char* v) {
       // Reported once the walk is done, with vrklint's usage and status.
       c.valeurTaches = v;
       c.nbTachesInvalide = !lot::lireNombreTaches(v, c.nbTaches);
     }},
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
              L"standard, un dossier chaque fichier *.vrk qu'il contient, à toute profondeur.\n"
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

// What was read is kept in lecture when it is not null.  A file that cannot
// be opened is named with the system's reason before the converter's own
// message.
pretolvan::Verification verifier(const lot::Fichier& f, pretolvan::LectureVerifiee* lecture) {
  const char* fichier = f.chemin.c_str();
  if (std::strcmp(fichier, ENTREE_STANDARD) == 0) {
    return pretolvan::verifierFlux(stdin, ENTREE_STANDARD, lecture);
  }
  if (f.erreur != 0 && lot::estDossier(fichier)) {
    // A folder that cannot be listed.
    ecrireFormat(stderr, messages::fichierEnErreur, NOM, fichier, raisonErreur(f.erreur));
    pretolvan::Verification illisible;
    illisible.lisible = false;
    return illisible;
  }
  FILE* flux = ouvrirFichier(fichier, "r");
  if (flux == nullptr) {
    ecrireFormat(stderr, messages::fichierEnErreur, NOM, fichier, raisonErreur(errno));
    return pretolvan::verifierFichier(fichier, lecture);
  }
  pretolvan::Verification v = pretolvan::verifierFlux(flux, fichier, lecture);
  fermerFichier(flux);
  return v;
}

// The status of a file's verification.
int statutDe(const pretolvan::Verification& v) {
  if (!v.lisible) return STATUT_ILLISIBLE;
  return v.evenements.empty() ? STATUT_SANS_EVENEMENT : STATUT_EVENEMENT;
}

// The status of the run, from the one before and a file's: 2 over 1 over 0.
int cumuler(int statut, int fichier) { return fichier > statut ? fichier : statut; }

// The page must not take the place of a file: neither one of the inputs
// (the same file, whatever the path says) nor a name the corpus gives its
// annotated files.  Nothing is checked or written when it would.
bool pageAdmise(const char* page, const std::vector<lot::Fichier>& fichiers) {
  const std::size_t n = std::strlen(page);
  if (n >= 4 && std::strcmp(page + n - 4, ".vrk") == 0) {
    ecrireFormat(stderr, messages::pageEnVrk, page);
    return false;
  }
  struct stat p;
  if (stat(page, &p) != 0) return true;
  for (const lot::Fichier& f : fichiers) {
    struct stat s;
    if (f.chemin != ENTREE_STANDARD && stat(f.chemin.c_str(), &s) == 0 && s.st_dev == p.st_dev &&
        s.st_ino == p.st_ino) {
      ecrireFormat(stderr, messages::pageEstUneEntree, page);
      return false;
    }
  }
  return true;
}

// What became of a file of the page (pageVerification.h): the page, the
// index or a file's page beside it; one that cannot be written is status 2.
// The old file stays until the new one is whole (a full disk, a signal).
int pageEcrite(SortieDifferee::Resultat resultat, const char* page, int codeErreur) {
  switch (resultat) {
    case SortieDifferee::ECRITE:
      return STATUT_SANS_EVENEMENT;
    case SortieDifferee::OUVERTURE_IMPOSSIBLE:
      if (codeErreur != 0) {
        ecrireFormat(stderr, messages::fichierEnErreur, NOM, page, raisonErreur(codeErreur));
      }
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
  ecrireMessagesEnClair();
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
  if (commande.nbTachesInvalide) {
    ecrireFormat(stderr, messages::nombreTachesInvalide, commande.valeurTaches);
    ecrireLarge(stderr, messages::syntaxeVrklint);
    return STATUT_ILLISIBLE;
  }
  const char* page = commande.page;
  if (commande.aide) {
    ecrireAide();
    return terminer(STATUT_SANS_EVENEMENT);
  }
  if (commande.version) {
    ecrireFormat(stdout, messages::versionVrklint, VRK2TOV_VERSION);
    return terminer(STATUT_SANS_EVENEMENT);
  }
  if (commande.fichiers.empty()) {
    ecrireLarge(stderr, messages::syntaxeVrklint);
    return STATUT_ILLISIBLE;
  }
  const std::vector<lot::Fichier> fichiers = lot::rechercherFichiers(commande.fichiers);
  if (page != nullptr && !pageAdmise(page, fichiers)) return STATUT_ILLISIBLE;

  // The files are checked on threads of this process (lot.h), each
  // capturing its messages: the checker's stops are its thread's
  // exceptions, and what the page shows of every file stays here.  Each
  // file's messages, then its events, are written whole in the order of
  // the files, as when one thread checks one file after the other.
  // The page keeps the lines of the sentences with events only; an index
  // (past pretolvan::SEUIL_INDEX bytes of input) writes each file's page in
  // turn and keeps only its summary.
  int statut = STATUT_SANS_EVENEMENT;
  std::deque<pretolvan::LectureVerifiee> lectures(page != nullptr ? fichiers.size() : 0);
  for (pretolvan::LectureVerifiee& l : lectures) l.lignesDesEvenementsSeulement = true;
  std::vector<pretolvan::Verification> verifications(fichiers.size());
  std::vector<std::string> messagesFichiers(fichiers.size());
  std::uintmax_t octets = 0;
  for (const lot::Fichier& f : fichiers) octets += f.taille;
  const bool index = page != nullptr && pretolvan::pageEnIndex(octets);
  pretolvan::PageVerification pageHTML(page != nullptr ? page : "", index, fichiers.size());
  bool pageManquee = false;
  lot::Progression progression(fichiers.size(), octets);
  bool sortiePerdue = false;
  lot::executerEnFils(
      fichiers.size(), commande.nbTaches != 0 ? commande.nbTaches : lot::nombreDeCoeurs(),
      [&](std::size_t i) {
        CaptureSorties capture;
        verifications[i] = verifier(fichiers[i], page != nullptr ? &lectures[i] : nullptr);
        messagesFichiers[i] = capture.erreur();
      },
      [&](std::size_t i) {
        const pretolvan::Verification& verification = verifications[i];
        ecrireOctets(stderr, messagesFichiers[i].data(), messagesFichiers[i].size());
        std::fflush(stderr);
        for (const pretolvan::Evenement& e : verification.evenements) {
          pretolvan::ecrireEvenement(stdout, e);
        }
        statut = cumuler(statut, statutDe(verification));
        // Each file's events before the next file's messages on the
        // standard error stream, when both go to one terminal or log.
        if (!viderFlux(stdout) && !sortiePerdue) {
          ecrireLarge(stderr, messages::sortieImpossibleVrklint);
          sortiePerdue = true;
        }
        if (page != nullptr) {
          SortieDifferee::Resultat r =
              pageHTML.ajouter(fichiers[i].chemin.c_str(), lectures[i], verification);
          if (pageEcrite(r, pageHTML.chemin().c_str(), pageHTML.codeErreur()) != STATUT_SANS_EVENEMENT) {
            pageManquee = true;
          }
          if (index) pretolvan::libererLecture(lectures[i]);
        } else {
          verifications[i] = pretolvan::Verification();
        }
        messagesFichiers[i].clear();
      },
      progression, [&](std::size_t i) { return fichiers[i].taille; });
  if (sortiePerdue) return STATUT_ILLISIBLE;
  if (page == nullptr) return statut;
  const SortieDifferee::Resultat ecrite = pageHTML.terminer();
  if (pageEcrite(ecrite, page, pageHTML.codeErreur()) != STATUT_SANS_EVENEMENT) {
    return STATUT_ILLISIBLE;
  }
  return pageManquee ? STATUT_ILLISIBLE : statut;
}
