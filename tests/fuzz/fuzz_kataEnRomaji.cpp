// Fuzz target of the built-in katakana table: kataEnRomaji on arbitrary
// words, mostly katakana, into candidate arrays of any size.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "soutienFuzz.h"
#include "transcription.h"
#include "transducteur.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::initialiser();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t n) {
  FuzzedDataProvider donnees(octets, n);
  int dm = donnees.ConsumeIntegralInRange(0, 300);
  std::wstring mot = fuzz::motKatakana(donnees, 40);
  auto c = fuzz::candidats(dm);
  int nb = -1;
  if (fuzz::sansArret([&] { kataEnRomaji(mot.c_str(), c.get(), dm, nb); })) {
    fuzz::verifierCandidats(mot, c.get(), dm, nb);
  }
  return 0;
}
