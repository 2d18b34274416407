// vrk2tov [OPTION]... IN OUT: converts the VORKe annotated file IN into the
// clause file OUT, in the format that --format names: tov (the clause XML,
// by default), xml or jsonl.
//
// The whole input is read and converted before OUT is touched, so OUT may
// be IN itself, and a conversion that stops leaves no output file behind.
// "-" as IN reads the standard input, "-" as OUT writes the standard output
// (after the conversion, like a file).
//
// Options may stand before, between or after the two files; "--" ends them,
// for a file whose name starts with "-".  A third file is a usage error (it
// was an input once replaced by the output of the first: "vrk2tov *.vrk");
// an unknown option after the second file is passed over.  An unknown
// option before the second file is a usage error: it would otherwise be
// taken for a file name.
//
// vrk2tov [--format F] [-j N] -o DIR PATH... converts every PATH (a file, or
// a folder searched for "*.vrk" at any depth) into DIR, mirroring the
// folders below each PATH given, N conversions at once (every core by
// default, lot.h).  Each file's messages are written whole, in the order of
// the files; a file that fails is named, the others go on; status 0 when
// every file converted, 1 otherwise, and a last line counts both.

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "arret.h"
#include "ecriture.h"
#include "fichier.h"
#include "lot.h"
#include "messagesProgrammes.h"
#include "messagesTolvan.h"
#include "options.h"
#include "paramLocale.h"
#include "raisonErreur.h"
#include "pretolvan.h"

namespace {

// What the command line asks for.
struct Commande {
  bool aide = false;
  bool version = false;
  std::vector<const char*> fichiers;
  FormatSortie format = FORMAT_TOV;
  const char* nomFormat = nullptr;
  const char* dossier = nullptr;  // -o: the many-files form
  unsigned nbTaches = 0;          // -j; 0: every core
};

// The name in the messages that name a file: the program's own, whatever
// path it was started by.
constexpr char NOM[] = "vrk2tov";

// The options, one row each (options.h).
const options::Option<Commande> tableOptions[] = {
    {"--help", "-h", nullptr, L"affiche cette aide",
     [](Commande& c, const char*) { c.aide = true; }},
    {"--version", nullptr, nullptr, L"affiche le nom et la version du programme",
     [](Commande& c, const char*) { c.version = true; }},
    {"--format", nullptr, "FORMAT",
     L"tov (XML de propositions, par défaut), xml ou jsonl",
     [](Commande& c, const char* v) {
       c.nomFormat = v;
       if (!lireFormatSortie(v, c.format)) {
         ecrireFormat(stderr, messages::formatInconnu, v);
         arreter(STATUT_MEMOIRE);
       }
     }},
    {"--output", "-o", "DOSSIER",
     L"convertit chaque CHEMIN (un fichier, ou un dossier\n"
     L"où chercher les *.vrk) dans DOSSIER, en y reproduisant\n"
     L"les dossiers sous chaque CHEMIN",
     [](Commande& c, const char* v) { c.dossier = v; }},
    {"--jobs", "-j", "N",
     L"avec -o, N conversions à la fois (une par cœur sinon)",
     [](Commande& c, const char* v) {
       if (!lot::lireNombreTaches(v, c.nbTaches)) {
         ecrireFormat(stderr, messages::nombreTachesInvalide, v);
         arreter(STATUT_MEMOIRE);
       }
     }},
};

// Every other argument is a file; with two files and no -o, an unknown
// option after them is passed over.
const options::Regles<Commande> regles = {
    [](Commande& c, const char* argument) { c.fichiers.push_back(argument); },
    [](const Commande& c, const char*) { return c.dossier == nullptr && c.fichiers.size() >= 2; },
};

const char* nomProgramme(int argc, char** argv) {
  return argc > 0 && argv[0] != nullptr ? argv[0] : "vrk2tov";
}

void ecrireUsage(FILE* flux, const char* programme) {
  ecrireTexte(flux, messages::syntaxe);
  ecrireFormat(flux, messages::syntaxeArguments, programme);
  ecrireFormat(flux, messages::syntaxeLot, programme);
}

[[noreturn]] void erreurUsage(const char* programme) {
  ecrireUsage(stderr, programme);
  arreter(STATUT_MEMOIRE);
}

Commande lireCommande(int argc, char** argv) {
  Commande c;
  options::Issue issue = options::lireOptions(argc, argv, tableOptions, regles, c);
  switch (issue.genre) {
    case options::Issue::LUE:
      break;
    case options::Issue::OPTION_INCONNUE:
      ecrireFormat(stderr, messages::optionInconnue, issue.argument);
      erreurUsage(nomProgramme(argc, argv));
    case options::Issue::VALEUR_MANQUANTE:
      ecrireFormat(stderr, messages::optionSansValeur, issue.argument, issue.valeur);
      erreurUsage(nomProgramme(argc, argv));
  }
  return c;
}

void ecrireAide(const char* programme) {
  ecrireUsage(stdout, programme);
  ecrireLarge(stdout,
              L"\nConvertit un fichier annoté au format VORKe en XML de propositions.\n"
              L"Le fichier d'entrée est lu et converti en entier avant que le fichier de\n"
              L"sortie soit ouvert. « - » désigne l'entrée standard comme fichier d'entrée,\n"
              L"la sortie standard comme fichier de sortie.\n"
              L"Avec -o, chaque fichier devient DOSSIER/NOM.xml (NOM.jsonl en jsonl) ; un\n"
              L"fichier qui échoue est nommé et les autres sont convertis.\n\nOptions :\n");
  options::ecrireListeOptions(stdout, tableOptions);
  ecrireLarge(stdout,
              L"\nStatut : 0 si tout est converti, 1 si un fichier ne l'est pas, 100 pour une\n"
              L"erreur de syntaxe.\n\nVoir vrk2tov(1).\n");
}

// Stops when anything written to the stream was lost; closes it unless it is
// the standard output.
void terminerSortie(FILE* flux, const char* nom) {
  if (!(flux == stdout ? viderFlux(flux) : fermerFichierEcrit(flux))) {
    ecrireFormat(stderr, messages::ecritureImpossible, nom);
    arreter(STATUT_ASSERTION);
  }
}

// Converts entree into sortie ("-": the standard streams), with the stops
// of the conversion; an input or an output that cannot be opened is named
// with the system's reason before the stop's own line.
int convertirUn(const char* entree, const char* sortie, FormatSortie format) {
  bool standard = std::strcmp(sortie, "-") == 0;
  // The output appears only once the whole input is converted.
  std::unique_ptr<SortieDifferee> resultat(standard ? new SortieDifferee(stdout)
                                                    : new SortieDifferee(sortie));
  if (std::strcmp(entree, "-") == 0) {
    pretolvan::convertirFichier(stdin, messages::entreeStandard, "-", *resultat, format);
  } else {
    FILE* fin = ouvrirFichier(entree, "r");
    if (fin == nullptr || lot::estDossier(entree)) {
      ecrireFormat(stderr, messages::fichierEnErreur, NOM, entree,
                   raisonErreur(fin == nullptr ? errno : EISDIR));
    }
    if (fin == nullptr) {
      // Opened again, to stop as the conversion of a path stops.
      pretolvan::convertirFichier(entree, *resultat, format);
    } else {
      pretolvan::convertirFichier(fin, entree, entree, *resultat, format);
      fermerFichier(fin);
    }
  }
  const char* nomSortie = standard ? messages::sortieStandard : sortie;
  switch (resultat->valider()) {
    case SortieDifferee::ECRITE:
      break;
    case SortieDifferee::OUVERTURE_IMPOSSIBLE:
      if (resultat->codeErreur() != 0) {
        ecrireFormat(stderr, messages::fichierEnErreur, NOM, nomSortie,
                     raisonErreur(resultat->codeErreur()));
      }
      ecrireFormat(stderr, messages::sortieImpossible, nomSortie);
      arreter(STATUT_ASSERTION);
    case SortieDifferee::ECRITURE_IMPOSSIBLE:
      ecrireFormat(stderr, messages::ecritureImpossible, nomSortie);
      arreter(STATUT_ASSERTION);
  }
  return 0;
}

// The many-files form: every file found under the paths, into the folder.
int convertirLot(const Commande& commande, const char* programme) {
  // -o without a path is a mistake, not an empty corpus.
  if (commande.fichiers.empty()) erreurUsage(programme);
  for (const char* f : commande.fichiers) {
    if (std::strcmp(f, "-") == 0) {
      ecrireTexte(stderr, messages::entreeStandardEnLot);
      erreurUsage(programme);
    }
  }
  const std::vector<lot::Fichier> fichiers = lot::rechercherFichiers(commande.fichiers);
  const char* extension = commande.format == FORMAT_JSONL ? ".jsonl" : ".xml";
  std::vector<std::string> sorties;
  std::uintmax_t octets = 0;
  std::set<std::pair<dev_t, ino_t>> entrees;
  for (const lot::Fichier& f : fichiers) {
    sorties.push_back(lot::cheminSortie(commande.dossier, f.relatif, extension));
    octets += f.taille;
    struct stat s;
    if (f.erreur == 0 && stat(f.chemin.c_str(), &s) == 0) entrees.insert({s.st_dev, s.st_ino});
  }
  // No output replaces an input or another file's output: such a file is
  // refused, before anything is converted.
  std::vector<std::string> refus(fichiers.size());
  std::map<std::string, std::size_t> premieres;
  for (std::size_t i = 0; i < fichiers.size(); ++i) {
    if (fichiers[i].erreur != 0) continue;
    auto [place, nouvelle] = premieres.emplace(sorties[i], i);
    char message[4096];
    struct stat s;
    if (!nouvelle) {
      std::snprintf(message, sizeof message, messages::sortiePartagee, NOM, fichiers[i].chemin.c_str(),
                    fichiers[place->second].chemin.c_str(), sorties[i].c_str());
      refus[i] = message;
    } else if (stat(sorties[i].c_str(), &s) == 0 && entrees.count({s.st_dev, s.st_ino}) != 0) {
      std::snprintf(message, sizeof message, messages::sortieEstUneEntree, NOM,
                    fichiers[i].chemin.c_str(), sorties[i].c_str());
      refus[i] = message;
    }
  }

  const auto tache = [&](std::size_t i) -> int {
    const lot::Fichier& f = fichiers[i];
    if (!refus[i].empty()) {
      ecrireTexte(stderr, refus[i].c_str());
      return STATUT_ASSERTION;
    }
    if (f.erreur != 0 && lot::estDossier(f.chemin.c_str())) {
      // A folder that cannot be listed.
      ecrireFormat(stderr, messages::fichierEnErreur, NOM, f.chemin.c_str(), raisonErreur(f.erreur));
      return STATUT_ASSERTION;
    }
    std::string dossier;
    if (int erreur = lot::creerDossierDe(sorties[i], dossier)) {
      ecrireFormat(stderr, messages::fichierEnErreur, NOM, dossier.c_str(), raisonErreur(erreur));
      return STATUT_ASSERTION;
    }
    return convertirUn(f.chemin.c_str(), sorties[i].c_str(), commande.format);
  };
  std::size_t converties = 0, echecs = 0;
  const auto rendre = [&](std::size_t i, lot::Issue& issue) {
    ecrireOctets(stdout, issue.sortie.data(), issue.sortie.size());
    ecrireOctets(stderr, issue.erreur.data(), issue.erreur.size());
    if (issue.statut == 0) {
      ++converties;
      return;
    }
    ++echecs;
    if (!refus[i].empty()) return;
    if (issue.signal != 0) {
      ecrireFormat(stderr, messages::fichierInterrompu, NOM, fichiers[i].chemin.c_str(), issue.signal);
    } else {
      ecrireFormat(stderr, messages::fichierNonConverti, NOM, fichiers[i].chemin.c_str(), issue.statut);
    }
  };
  lot::Progression progression(fichiers.size(), octets);
  lot::executerLot(fichiers.size(), commande.nbTaches != 0 ? commande.nbTaches : lot::nombreDeCoeurs(),
                   tache, rendre, progression, [&](std::size_t i) { return fichiers[i].taille; });
  ecrireFormat(stderr, messages::bilanLot, NOM, converties, echecs);
  return echecs == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  ecrireMessagesEnClair();
  ecrireFormat(stderr, messages::localeEnVigueur, initialiserLocale());
  const char* programme = nomProgramme(argc, argv);
  Commande commande = lireCommande(argc, argv);
  if (commande.aide) {
    ecrireAide(programme);
    terminerSortie(stdout, messages::sortieStandard);
    return 0;
  }
  if (commande.version) {
    ecrireFormat(stdout, messages::version, VRK2TOV_VERSION);
    terminerSortie(stdout, messages::sortieStandard);
    return 0;
  }
  if (commande.dossier != nullptr) return convertirLot(commande, programme);
  if (commande.fichiers.size() < 2) erreurUsage(programme);
  if (commande.fichiers.size() > 2) {
    ecrireTexte(stderr, messages::tropDeFichiers);
    erreurUsage(programme);
  }
  return convertirUn(commande.fichiers[0], commande.fichiers[1], commande.format);
}
