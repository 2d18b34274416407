#include "comparaison.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <vector>

#include "caractere.h"
#include "chcar.h"
#include "ecriture.h"
#include "longueurChaine.h"

namespace {

// ------------------------------------------------------------------ order

int comparer(const char* mot1, const char* mot2) { return std::strcmp(mot1, mot2); }
int comparer(const wchar_t* mot1, const wchar_t* mot2) { return std::wcscmp(mot1, mot2); }

int signe(int valeur) { return (valeur > 0) - (valeur < 0); }

// The rank of a word's first character: letters, then digits, then the
// rest, the terminator of the empty word included.
int rangInitial(char c) { return EstLettre(c) ? 0 : EstChiffre(c) ? 1 : 2; }
int rangInitial(wchar_t c) { return EstLettre(c) ? 0 : EstChiffre(c) ? 1 : 2; }

// Words that begin beyond the Latin blocks are ordered as they are written.
bool auDelaDuLatin(char) { return false; }
bool auDelaDuLatin(wchar_t c) { return c > 0x24F; }

template <class Car>
constexpr unsigned short CAPACITE_NEUTRE = 0;
template <>
constexpr unsigned short CAPACITE_NEUTRE<char> = 30;
template <>
constexpr unsigned short CAPACITE_NEUTRE<wchar_t> = 100;

// The order of the two characters at the last differing position.
//
// Narrow: both bytes read from -128 to 127 and subtracted, whatever their
// range.  Above 0x7F this puts the accented letters first and orders them by
// their Mac OS Roman values (é before è); below 0x80 two words of one
// neutral form differ only by case, and the difference puts upper case
// first, as the plain comparison does for words without diacritics.  A
// difference always turns its sign when the words are swapped.
int ordreDiacrite(char x, char y) {
  return static_cast<int>(static_cast<signed char>(x)) - static_cast<signed char>(y);
}

// Wide: code points are never negative, so the narrow order is carried
// over through the place each letter has in Mac OS Roman.  The French
// accented letters, Ç and Ù included, come first, in the order of their
// Mac OS Roman bytes read from -128 to 127 (so é before è, as in the narrow
// form); then every other character from U+0080 up, by code point; then
// those below U+0080, by code point (upper case before lower case).  Two
// words that both widths can spell are thus ordered alike.  The answer is
// -1 or 1.
const wchar_t lettresAccentueesOrdonnees[] =
    L"\u00c4\u00c7\u00c9\u00d6\u00dc\u00e0\u00e2\u00e4\u00e7\u00e9\u00e8\u00ea\u00eb\u00ee"
    L"\u00ef\u00f4\u00f6\u00f9\u00fb\u00fc\u00c0\u0152\u0153\u00c2\u00ca\u00cb\u00c8\u00ce"
    L"\u00cf\u00d4\u00db\u00d9";

struct CleDiacrite {
  int groupe;
  long rang;
  bool operator<(const CleDiacrite& autre) const {
    return groupe != autre.groupe ? groupe < autre.groupe : rang < autre.rang;
  }
};

CleDiacrite cleDiacrite(wchar_t c) {
  for (std::size_t i = 0; lettresAccentueesOrdonnees[i] != L'\0'; ++i) {
    if (lettresAccentueesOrdonnees[i] == c) return {0, static_cast<long>(i)};
  }
  return {c >= 0x80 ? 1 : 2, static_cast<long>(c)};
}

int ordreDiacrite(wchar_t x, wchar_t y) { return cleDiacrite(x) < cleDiacrite(y) ? -1 : 1; }

// The scan runs from the end towards the start over the positions that both
// words hold: it starts at the last position of the shorter word, which is
// the last position of the first word whenever that one is not the longer,
// and never reads past the end of the shorter one.  Words equal over those
// positions (one of them then runs on) put the shorter one first, so that
// swapping the words always turns the sign.
template <class Car>
int diacriteCmp(const Car* mot1, const Car* mot2) {
  std::size_t l1 = longueurDe(mot1), l2 = longueurDe(mot2);
  for (std::size_t k = std::min(l1, l2); k-- > 0;) {
    if (mot1[k] != mot2[k]) return ordreDiacrite(mot1[k], mot2[k]);
  }
  return l1 == l2 ? 0 : (l1 < l2 ? -1 : 1);
}

template <class Car>
int drComp(const Car* mot1, const Car* mot2) {
  int brute = comparer(mot1, mot2);
  if (brute == 0) return 0;
  int rang1 = rangInitial(mot1[0]), rang2 = rangInitial(mot2[0]);
  if (rang1 != rang2) return rang1 < rang2 ? -1 : 1;
  if (rang1 != 0) return brute;
  if (auDelaDuLatin(mot1[0]) || auDelaDuLatin(mot2[0])) return brute;
  if (EstChaineMin(mot1) && EstChaineMin(mot2) && EstChaineSansD(mot1) &&
      EstChaineSansD(mot2)) {
    return brute;
  }
  Car neutre1[CAPACITE_NEUTRE<Car>], neutre2[CAPACITE_NEUTRE<Car>];
  bool diacrite1 = false, diacrite2 = false;
  FormeNeutre(mot1, neutre1, CAPACITE_NEUTRE<Car>, diacrite1);
  FormeNeutre(mot2, neutre2, CAPACITE_NEUTRE<Car>, diacrite2);
  int neutre = comparer(neutre1, neutre2);
  if (neutre != 0) return signe(neutre);
  if (!diacrite1 && !diacrite2) return brute;
  if (!diacrite1) return -1;
  if (!diacrite2) return 1;
  return diacriteCmp(mot1, mot2);
}

// ------------------------------------------------------------- similarity

// A neutral-form buffer holds ten times the string's length, but never more
// than a 16-bit capacity can say: the capacity handed on is the size of the
// buffer really allocated.  (A string of 65,535 characters cannot hold its
// terminator within that and stops as ToutEnMin does.)
unsigned short capaciteNeutre(std::size_t longueur) {
  return static_cast<unsigned short>(std::min<std::size_t>(10 * longueur, 65535));
}

}  // namespace

int DrComp(const wchar_t* mot1, const wchar_t* mot2) { return drComp(mot1, mot2); }
int DrComp(const char* mot1, const char* mot2) { return drComp(mot1, mot2); }
int DiacriteCmp(const wchar_t* mot1, const wchar_t* mot2) { return diacriteCmp(mot1, mot2); }
int DiacriteCmp(const char* mot1, const char* mot2) { return diacriteCmp(mot1, mot2); }

int ChComp(const void* element1, const void* element2) {
  return std::strcmp(static_cast<const char*>(element1), static_cast<const char*>(element2));
}

int ChPComp(const void* element1, const void* element2) {
  return DrComp(*static_cast<const char* const*>(element1),
                *static_cast<const char* const*>(element2));
}

int carCommuns(const wchar_t* motif, const wchar_t* texte) {
  std::size_t m = longueurDe(motif), n = longueurDe(texte);
  if (m > n) return -1;
  std::size_t meilleur = 0;
  for (std::size_t i = 0; i + m <= n; ++i) {
    if (texte[i] != motif[0] || (i > 0 && texte[i - 1] != L' ')) continue;
    std::size_t compte = 0;
    while (compte < m && motif[compte] == texte[i + compte]) ++compte;
    if (compte == m) return static_cast<int>(m);
    meilleur = std::max(meilleur, compte);
  }
  return static_cast<int>(meilleur);
}

float similariteChaines(const wchar_t* a, const wchar_t* b) {
  std::size_t la = longueurDe(a), lb = longueurDe(b);
  bool aMotif = la <= lb;
  std::size_t lmin = aMotif ? la : lb;
  int k = aMotif ? carCommuns(a, b) : carCommuns(b, a);
  if (k == static_cast<int>(lmin)) return 1;
  if (k == 0) {
    unsigned short capaciteA = capaciteNeutre(la), capaciteB = capaciteNeutre(lb);
    std::vector<wchar_t> neutreA(std::max<std::size_t>(capaciteA, 1));
    std::vector<wchar_t> neutreB(std::max<std::size_t>(capaciteB, 1));
    bool diacrite = false;
    FormeNeutre(a, neutreA.data(), capaciteA, diacrite);
    FormeNeutre(b, neutreB.data(), capaciteB, diacrite);
    k = aMotif ? carCommuns(neutreA.data(), neutreB.data())
               : carCommuns(neutreB.data(), neutreA.data());
    if (k == static_cast<int>(lmin)) return 1;
    if (k == 0) return -1;
    // A match found only once case and accents are set aside counts for
    // less.  (-1, a neutral pattern grown longer than the neutral text,
    // comes to 0.)
    k = static_cast<int>(0.8 * k);
  }
  float score = la > lb ? static_cast<float>(k) / static_cast<float>(la)
                        : 2.0f * static_cast<float>(k) / static_cast<float>(la + lb);
  if (score > 0.5f) {
    ecrireFormatLarge(stderr, L"(%ls - %ls : %f)\n", a, b, static_cast<double>(score));
  }
  return score;
}
