#include "fichier.h"

#include <sys/stat.h>

FILE* ouvrirFichier(const char* chemin, const char* mode) { return std::fopen(chemin, mode); }

FILE* ouvrirOctets(const char* octets, std::size_t n) {
  static char vide[1];
  return fmemopen(n == 0 ? vide : const_cast<char*>(octets), n, "r");
}

bool estLeFichierOuvert(const char* chemin, FILE* ouvert) {
  struct stat ouvertInfo, cheminInfo;
  if (fstat(fileno(ouvert), &ouvertInfo) != 0 || stat(chemin, &cheminInfo) != 0) return false;
  return ouvertInfo.st_dev == cheminInfo.st_dev && ouvertInfo.st_ino == cheminInfo.st_ino;
}

void fermerFichier(FILE* flux) { std::fclose(flux); }

bool viderFlux(FILE* flux) { return std::fflush(flux) == 0 && std::ferror(flux) == 0; }

bool fermerFichierEcrit(FILE* flux) {
  bool ecrit = viderFlux(flux);
  if (std::fclose(flux) != 0) ecrit = false;
  return ecrit;
}
