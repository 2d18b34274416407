// vrk2tov IN OUT: converts the VORKe annotated file IN into the clause XML
// file OUT.
//
// The whole input is read and converted before OUT is touched, so OUT may
// be IN itself, and a conversion that stops leaves no output file behind.

#include <cstdio>

#include "arret.h"
#include "paramLocale.h"
#include "pretolvan.h"

int main(int argc, char** argv) {
  std::fprintf(stderr, "local : %s\n\n", initialiserLocale());
  if (argc < 3) {
    std::fprintf(stderr, "Syntaxe de la commande : \n");
    std::fprintf(stderr, "[%s] [fichier VORKe FR] [fichier de sortie]\n",
                 argc > 0 && argv[0] != nullptr ? argv[0] : "vrk2tov");
    arreter(STATUT_MEMOIRE);
  }

  pretolvan::ListePhrases phrases;
  pretolvan::vrk2tov(argv[1], phrases);

  FILE* fout = std::fopen(argv[2], "w");
  if (fout == nullptr) {
    std::fprintf(stderr, "Erreur --- impossible d'ouvrir le fichier de sortie %s\n", argv[2]);
    arreter(STATUT_ASSERTION);
  }
  pretolvan::ecrirePhrases(fout, phrases);
  bool erreur = std::fflush(fout) != 0 || std::ferror(fout) != 0;
  if (std::fclose(fout) != 0) erreur = true;
  if (erreur) {
    std::fprintf(stderr, "Erreur --- \x8E" "criture impossible dans le fichier de sortie %s\n",
                 argv[2]);
    arreter(STATUT_ASSERTION);
  }
  pretolvan::libererPhrases(phrases);
  return 0;
}
