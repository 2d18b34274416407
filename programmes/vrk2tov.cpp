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
// for a file whose name starts with "-".  The first two other arguments are
// the files and any further argument is ignored, an unknown option among
// them too.  An unknown option before the second file is a usage error: it
// would otherwise be taken for a file name.

#include <cstdio>
#include <cstring>
#include <memory>

#include "arret.h"
#include "ecriture.h"
#include "fichier.h"
#include "messages.h"
#include "options.h"
#include "paramLocale.h"
#include "pretolvan.h"

namespace {

// What the command line asks for.
struct Commande {
  bool aide = false;
  bool version = false;
  const char* fichiers[2] = {nullptr, nullptr};
  int nbFichiers = 0;
  FormatSortie format = FORMAT_TOV;
  const char* nomFormat = nullptr;
};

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
};

// The first two arguments are the files; an unknown option after them is
// passed over like any further argument.
const options::Regles<Commande> regles = {
    [](Commande& c, const char* argument) {
      if (c.nbFichiers < 2) c.fichiers[c.nbFichiers++] = argument;
    },
    [](const Commande& c, const char*) { return c.nbFichiers == 2; },
};

const char* nomProgramme(int argc, char** argv) {
  return argc > 0 && argv[0] != nullptr ? argv[0] : "vrk2tov";
}

void ecrireUsage(FILE* flux, const char* programme) {
  ecrireTexte(flux, messages::syntaxe);
  ecrireFormat(flux, messages::syntaxeArguments, programme);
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
              L"la sortie standard comme fichier de sortie.\n\nOptions :\n");
  options::ecrireListeOptions(stdout, tableOptions);
  ecrireLarge(stdout, L"\nVoir vrk2tov(1).\n");
}

// Stops when anything written to the stream was lost; closes it unless it is
// the standard output.
void terminerSortie(FILE* flux, const char* nom) {
  if (!(flux == stdout ? viderFlux(flux) : fermerFichierEcrit(flux))) {
    ecrireFormat(stderr, messages::ecritureImpossible, nom);
    arreter(STATUT_ASSERTION);
  }
}

}  // namespace

int main(int argc, char** argv) {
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
  if (commande.nbFichiers < 2) erreurUsage(programme);

  const char* entree = commande.fichiers[0];
  const char* sortie = commande.fichiers[1];
  bool standard = std::strcmp(sortie, "-") == 0;
  // The output appears only once the whole input is converted.
  std::unique_ptr<SortieDifferee> resultat(standard ? new SortieDifferee(stdout)
                                                    : new SortieDifferee(sortie));
  if (std::strcmp(entree, "-") == 0) {
    pretolvan::convertirFichier(stdin, messages::entreeStandard, "-", *resultat, commande.format);
  } else {
    pretolvan::convertirFichier(entree, *resultat, commande.format);
  }
  const char* nomSortie = standard ? messages::sortieStandard : sortie;
  switch (resultat->valider()) {
    case SortieDifferee::ECRITE:
      break;
    case SortieDifferee::OUVERTURE_IMPOSSIBLE:
      ecrireFormat(stderr, messages::sortieImpossible, nomSortie);
      arreter(STATUT_ASSERTION);
    case SortieDifferee::ECRITURE_IMPOSSIBLE:
      ecrireFormat(stderr, messages::ecritureImpossible, nomSortie);
      arreter(STATUT_ASSERTION);
  }
  return 0;
}
