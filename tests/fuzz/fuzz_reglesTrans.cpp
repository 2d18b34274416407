// Fuzz target of the transcription rules file: creerTabTransKata on
// arbitrary bytes, then TransKata with the tables it built on a few words.
// Each call either stops or returns; the tables are released at the end.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "transcriptionFuzz.h"

namespace {
std::string cheminDesRegles;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::initialiser();
  // The path is set once: the string that holds it is made outside any call.
  cheminDesRegles = fuzz::ecrireFichier("regles.txt", nullptr, 0);
  definirCheminRegles(cheminDesRegles.c_str());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t n) {
  FuzzedDataProvider donnees(octets, n);
  std::vector<std::wstring> mots(donnees.ConsumeIntegralInRange(0, 4));
  for (std::wstring& mot : mots) mot = fuzz::motKatakana(donnees, 12);
  int dm = donnees.ConsumeIntegralInRange(0, 80);
  std::string regles = donnees.ConsumeRemainingBytesAsString();
  fuzz::ecrireFichier("regles.txt", reinterpret_cast<const std::uint8_t*>(regles.data()),
                      regles.size());

  Transducteur t;
  if (!fuzz::sansArret([&] { creerTabTransKata(t.transition, t.nb_etats, t.sortie); })) {
    // The stopped construction's tables are given back already.
    t.transition = nullptr;
    t.sortie = nullptr;
    return 0;
  }
  for (const std::wstring& mot : mots) {
    fuzz::transcrireMot(mot, dm, [&](const wchar_t* m, wchar_t (*c)[maxlMot], int d, int& nb) {
      TransKata(m, c, d, nb, t.transition, t.sortie);
    });
  }
  return 0;
}
