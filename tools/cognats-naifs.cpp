// The plain approach tools/mesurer-cognats compares the cognate finder
// with: the first spelling kataEnRomaji gives a katakana word, then the
// words of the list nearest to it by edit distance (over their neutral
// forms, so that accents cost nothing), the five nearest first.
//
//   cognats-naifs LEXICON < words
//
// For each katakana word read (UTF-8, one a line), one line: the word and
// its five nearest words, tab-separated.  A word that the built-in table
// cannot spell within its room gets no word.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "arret.h"
#include "formes.h"
#include "paramLocale.h"
#include "transcription.h"
#include "utf8.h"

namespace {

// A word the built-in table cannot spell within the room stops: the stop
// is turned into this, and the word gets no answer.
struct MotTropLong {};
void lever(int) { throw MotTropLong{}; }

// The words are UTF-8 (the lexicon and the katakana both).
std::wstring decoder(const std::string& octets) {
  std::wstring texte(octets.size(), L'\0');
  texte.resize(utf8::decoder(octets.data(), octets.data() + octets.size(), &texte[0]));
  return texte;
}

std::wstring neutre(const std::wstring& mot) {
  std::wstring n(mot.size() * 2 + 2, L'\0');
  bool diacrite = false;
  FormeNeutre(mot.c_str(), &n[0], static_cast<unsigned short>(n.size()), diacrite);
  n.resize(std::wcslen(n.c_str()));
  return n;
}

int levenshtein(const std::wstring& a, const std::wstring& b, std::vector<int>& ligne) {
  ligne.resize(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) ligne[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    int diagonale = ligne[0];
    ligne[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int haut = ligne[j];
      ligne[j] = std::min({haut + 1, ligne[j - 1] + 1, diagonale + (a[i - 1] != b[j - 1])});
      diagonale = haut;
    }
  }
  return ligne[b.size()];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LEXICON < words\n", argv[0]);
    return 2;
  }
  initialiserLocale();
  definirGestionnaireArret(lever);
  std::ifstream lexique(argv[1]);
  std::vector<std::string> mots;
  std::vector<std::wstring> formes;
  for (std::string ligne; std::getline(lexique, ligne);) {
    if (ligne.empty()) continue;
    mots.push_back(ligne);
    formes.push_back(neutre(decoder(ligne)));
  }
  constexpr int place = 1 << 14;
  std::unique_ptr<wchar_t[][maxlMot]> candidats(new wchar_t[place][maxlMot]);
  std::vector<int> ligne;
  std::vector<std::pair<int, std::size_t>> distances(mots.size());
  for (std::string katakana; std::getline(std::cin, katakana);) {
    std::cout << katakana;
    int nb = 0;
    try {
      kataEnRomaji(decoder(katakana).c_str(), candidats.get(), place, nb);
    } catch (const MotTropLong&) {
      nb = 0;
    }
    if (nb > 0) {
      const std::wstring romaji = candidats[0];
      for (std::size_t m = 0; m < mots.size(); ++m) {
        distances[m] = {levenshtein(romaji, formes[m], ligne), m};
      }
      std::partial_sort(distances.begin(), distances.begin() + std::min<std::size_t>(5, mots.size()),
                        distances.end());
      for (std::size_t r = 0; r < 5 && r < mots.size(); ++r) std::cout << '\t' << mots[distances[r].second];
    }
    std::cout << '\n';
  }
  return 0;
}
