// Fuzz target of the transducer walk with the shipped rules: TransKata on
// arbitrary words, mostly katakana, into candidate arrays of any size.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "transcriptionFuzz.h"

namespace {
// Built once; the process keeps it.
Transducteur regles;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::initialiser();
  definirCheminRegles(VRK2TOV_REGLES);
  creerTabTransKata(regles.transition, regles.nb_etats, regles.sortie);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t n) {
  FuzzedDataProvider donnees(octets, n);
  fuzz::transcrireTirage(donnees, [](const wchar_t* mot, wchar_t (*c)[maxlMot], int dm, int& nb) {
    TransKata(mot, c, dm, nb, regles.transition, regles.sortie);
  });
  return 0;
}
