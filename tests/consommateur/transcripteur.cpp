// Transcribes テレビ with the rules the installed library reads when it is
// told nothing, or, given --regles-du-paquet, with the rules file that the
// CMake package names (VRK2TOV_REGLES).  Prints "regles : PATH", the
// construction's messages, then the candidates on one line.

#include <cstdio>
#include <cstring>

#include "ecriture.h"
#include "paramLocale.h"
#include "transcription.h"

namespace {
// The tables belong to the caller, who keeps them here for the whole process.
int*** transition = nullptr;
int nb_etats = 0;
wchar_t*** sortie = nullptr;
}  // namespace

int main(int argc, char** argv) {
  initialiserLocale();
  if (argc > 1 && std::strcmp(argv[1], "--regles-du-paquet") == 0) {
    definirCheminRegles(VRK2TOV_REGLES_PAQUET);
  }
  std::printf("regles : %s\n", cheminRegles());
  std::fflush(stdout);

  creerTabTransKata(transition, nb_etats, sortie);
  wchar_t candidats[16][maxlMot];
  int nb = 0;
  TransKata(L"\u30C6\u30EC\u30D3", candidats, 16, nb, transition, sortie);
  for (int i = 0; i < nb; ++i) {
    if (i > 0) ecrireTexte(stdout, " ");
    ecrireLarge(stdout, candidats[i]);
  }
  ecrireTexte(stdout, "\n");
  return 0;
}
