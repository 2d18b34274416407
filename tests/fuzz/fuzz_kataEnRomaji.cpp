// Fuzz target of the built-in katakana table: kataEnRomaji on arbitrary
// words, mostly katakana, into candidate arrays of any size.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "transcriptionFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t n) {
  FuzzedDataProvider donnees(octets, n);
  fuzz::transcrireTirage(donnees, [](const wchar_t* mot, wchar_t (*c)[maxlMot], int dm, int& nb) {
    kataEnRomaji(mot, c, dm, nb);
  });
  return 0;
}
