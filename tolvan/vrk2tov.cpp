// vrk2tov [--format FORMAT] IN OUT: converts the VORKe annotated file IN
// into the clause file OUT, in the format tov (the clause XML, by default),
// xml or jsonl.  The option may stand before, between or after the paths.
//
// The whole input is read and converted before OUT is touched, so OUT may
// be IN itself, and a conversion that stops leaves no output file behind.

#include <cstdio>
#include <cstring>
#include <vector>

#include "arret.h"
#include "messages.h"
#include "paramLocale.h"
#include "pretolvan.h"

namespace {

[[noreturn]] void usage(const char* programme) {
  std::fprintf(stderr, "Syntaxe de la commande : \n");
  std::fprintf(stderr, "[%s] [fichier VORKe FR] [fichier de sortie]\n", programme);
  arreter(STATUT_MEMOIRE);
}

}  // namespace

int main(int argc, char** argv) {
  std::fprintf(stderr, "local : %s\n\n", initialiserLocale());
  const char* programme = argc > 0 && argv[0] != nullptr ? argv[0] : "vrk2tov";
  FormatSortie format = FORMAT_TOV;
  std::vector<const char*> chemins;
  for (int i = 1; i < argc; ++i) {
    const char* nom = nullptr;
    if (std::strcmp(argv[i], "--format") == 0) {
      if (i + 1 == argc) usage(programme);
      nom = argv[++i];
    } else if (std::strncmp(argv[i], "--format=", 9) == 0) {
      nom = argv[i] + 9;
    } else {
      chemins.push_back(argv[i]);
      continue;
    }
    if (!lireFormatSortie(nom, format)) {
      std::fprintf(stderr, messages::formatInconnu, nom);
      arreter(STATUT_MEMOIRE);
    }
  }
  // Further paths are ignored.
  if (chemins.size() < 2) usage(programme);

  pretolvan::convertirFichier(chemins[0], chemins[1], format);
  return 0;
}
