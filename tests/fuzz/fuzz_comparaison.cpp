// Fuzz target of the word order and the similarity score: three words drawn
// mostly from o, e, a with their accents, their capitals and the ligature
// œ, compared in both widths.  The order must be antisymmetric, give 0 for
// identical words only, and be transitive over the three; the score must
// lie within -1..1.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "comparaison.h"
#include "soutienFuzz.h"

namespace {

// The letters, in both widths (Mac OS Roman bytes).
const struct {
  wchar_t large;
  char etroit;
} lettres[] = {
    {L'o', 'o'},     {L'e', 'e'},     {L'a', 'a'},     {L'O', 'O'},     {L'E', 'E'},
    {L'A', 'A'},     {L'ô', '\x99'},  {L'ö', '\x9A'},  {L'ò', '\x98'},  {L'ó', '\x97'},
    {L'Ô', '\xEF'},  {L'é', '\x8E'},  {L'è', '\x8F'},  {L'ê', '\x90'},  {L'ë', '\x91'},
    {L'É', '\x83'},  {L'à', '\x88'},  {L'â', '\x89'},  {L'ä', '\x8A'},  {L'À', '\xCB'},
    {L'œ', '\xCF'},  {L'Œ', '\xCE'},  {L'c', 'c'},     {L'ç', '\x8D'},  {L' ', ' '},
    {L'\'', '\''},   {L'1', '1'},     {L'-', '-'},
};
constexpr int nbLettres = sizeof lettres / sizeof lettres[0];

struct Mot {
  std::wstring large;
  std::string etroit;
};

// Now and then any other character: a byte of its own in the narrow word,
// a code point in the wide one.
Mot tirer(FuzzedDataProvider& donnees) {
  Mot m;
  std::size_t n = donnees.ConsumeIntegralInRange<std::size_t>(0, 8);
  for (std::size_t k = 0; k < n && donnees.remaining_bytes() > 0; ++k) {
    std::uint8_t octet = donnees.ConsumeIntegral<std::uint8_t>();
    if (octet < 0xF0) {
      m.large += lettres[octet % nbLettres].large;
      m.etroit += lettres[octet % nbLettres].etroit;
    } else {
      m.large += static_cast<wchar_t>(donnees.ConsumeIntegralInRange(1, 0x10FFFF));
      m.etroit += static_cast<char>(donnees.ConsumeIntegralInRange(1, 255));
    }
  }
  return m;
}

int signe(int v) { return (v > 0) - (v < 0); }

// The order of each pair of the three words, or false when a word stops it
// (its neutral form does not fit).
template <class Chaine, class Comparer>
bool ordonner(const Chaine (&mots)[3], int (&ordre)[3][3], Comparer comparer) {
  return fuzz::sansArret([&] {
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) ordre[i][j] = signe(comparer(mots[i].c_str(), mots[j].c_str()));
    }
  });
}

template <class Chaine>
void verifierOrdre(const Chaine (&mots)[3], const int (&ordre)[3][3], const char* largeur) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (ordre[i][j] != -ordre[j][i]) fuzz::signaler("%s order: words %d and %d not antisymmetric", largeur, i, j);
      if ((ordre[i][j] == 0) != (mots[i] == mots[j])) fuzz::signaler("%s order: 0 for words %d and %d", largeur, i, j);
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      for (int k = 0; k < 3; ++k) {
        if (ordre[i][j] < 0 && ordre[j][k] < 0 && ordre[i][k] >= 0) {
          fuzz::signaler("%s order: %d < %d < %d but not %d < %d", largeur, i, j, k, i, k);
        }
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t n) {
  FuzzedDataProvider donnees(octets, n);
  Mot m[3] = {tirer(donnees), tirer(donnees), tirer(donnees)};
  std::wstring larges[3] = {m[0].large, m[1].large, m[2].large};
  std::string etroits[3] = {m[0].etroit, m[1].etroit, m[2].etroit};

  int ordre[3][3];
  if (ordonner(larges, ordre, [](const wchar_t* a, const wchar_t* b) { return DrComp(a, b); })) {
    verifierOrdre(larges, ordre, "wide");
  }
  // ChPComp is DrComp over an array of char*, as qsort hands it.
  if (ordonner(etroits, ordre, [](const char* a, const char* b) { return ChPComp(&a, &b); })) {
    verifierOrdre(etroits, ordre, "narrow");
  }

  for (int i = 0; i < 2; ++i) {
    float score = 0;
    if (!fuzz::sansArret([&] { score = similariteChaines(larges[i].c_str(), larges[i + 1].c_str()); })) continue;
    if (std::isnan(score) || score < -1 || score > 1) {
      fuzz::signaler("similarity %g for words %d and %d", static_cast<double>(score), i, i + 1);
    }
  }
  return 0;
}
