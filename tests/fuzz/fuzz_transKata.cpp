// Fuzz target of the transducer walk with the shipped rules: TransKata on
// arbitrary words, mostly katakana, into candidate arrays of any size.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "soutienFuzz.h"
#include "transcription.h"
#include "transducteur.h"

namespace {
// Built once; the process keeps it.
fuzz::Transducteur regles;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::initialiser();
  definirCheminRegles(VRK2TOV_REGLES);
  creerTabTransKata(regles.transition, regles.nbEtats, regles.sortie);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t n) {
  FuzzedDataProvider donnees(octets, n);
  int dm = donnees.ConsumeIntegralInRange(0, 300);
  std::wstring mot = fuzz::motKatakana(donnees, 40);
  auto c = fuzz::candidats(dm);
  int nb = -1;
  if (fuzz::sansArret([&] { TransKata(mot.c_str(), c.get(), dm, nb, regles.transition, regles.sortie); })) {
    if (nb != -1) fuzz::verifierCandidats(mot, c.get(), dm, nb);
  }
  return 0;
}
