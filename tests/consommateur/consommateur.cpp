// Converts the annotated file given as argument to clause XML on the
// standard output, and calls one function of each installed header.

#include <cstdio>
#include <cwchar>

#include "caractere.h"
#include "chcar.h"
#include "comparaison.h"
#include "entsortF.h"
#include "listeG.h"
#include "listeG2.h"
#include "paramLocale.h"
#include "pretolvan.h"
#include "proposition.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  initialiserLocale();

  ListeG<int> nombres;
  nombres.ajout(7);
  int a = 1, b = 2;
  ListeG<int*> pointeurs;
  pointeurs.ajout(&a);
  pointeurs.ajoutT(&b);
  std::printf("%d %d %d %s %s %d\n", nombres[1], *pointeurs[1], longueur(L"abc"),
              typePropToCh(SUBR), printType(TypeCar(L'a')), SontSemblables(L"chat", L"chat"));

  FILE* f = std::fopen(argv[1], "r");
  wchar_t ligne[1000];
  int lg = 0;
  int code = fLireLigne(f, ligne, 1000, lg);
  std::fclose(f);
  std::printf("%d %d\n", code, lg);

  pretolvan::ListePhrases phrases;
  pretolvan::vrk2tov(argv[1], phrases);
  pretolvan::ecrirePhrases(stdout, phrases);
  pretolvan::libererPhrases(phrases);
  nombres.vider();
  pointeurs.vider();
  return 0;
}
