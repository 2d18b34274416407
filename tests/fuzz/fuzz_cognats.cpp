// Fuzz target of the cognate finder: the katakana words of arbitrary bytes
// (motsKatakana), then each word and the bytes themselves asked of a small
// lexicon, and of a lexicon made of the bytes' own lines.  Every answer
// holds at most k words, best first, with scores from 0 to 1.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cognats.h"
#include "soutienFuzz.h"
#include "transcription.h"

namespace {

const Lexique* fixture = nullptr;

void verifier(const std::vector<Cognat>& r, int k) {
  if (static_cast<int>(r.size()) > k) std::abort();
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (!(r[i].score >= 0.0f && r[i].score <= 1.0f)) std::abort();
    if (i > 0 && r[i].score > r[i - 1].score) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::initialiser();
  definirCheminRegles(VRK2TOV_REGLES);
  fixture = new Lexique(std::string(VRK2TOV_LEXIQUE_FUZZ));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t n) {
  const std::string texte(reinterpret_cast<const char*>(octets), n);
  const int k = n > 0 ? 1 + octets[0] % 8 : 5;
  verifier(fixture->cognats(texte, k), k);
  std::vector<std::string> lignes{""};
  for (char c : texte) {
    if (c == '\n') {
      lignes.emplace_back();
    } else {
      lignes.back() += c;
    }
  }
  const Lexique propre(lignes);
  for (const std::string& mot : motsKatakana(texte)) {
    verifier(fixture->cognats(mot, k), k);
    verifier(propre.cognats(mot, k), k);
  }
  return 0;
}
