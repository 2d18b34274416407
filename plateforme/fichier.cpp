#include "fichier.h"

FILE* ouvrirFichier(const char* chemin, const char* mode) { return std::fopen(chemin, mode); }

void fermerFichier(FILE* flux) { std::fclose(flux); }

bool viderFlux(FILE* flux) { return std::fflush(flux) == 0 && std::ferror(flux) == 0; }

bool fermerFichierEcrit(FILE* flux) {
  bool ecrit = viderFlux(flux);
  if (std::fclose(flux) != 0) ecrit = false;
  return ecrit;
}
