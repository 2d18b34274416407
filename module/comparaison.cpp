// The order of words: DrComp, DiacriteCmp and the qsort comparators.  The
// classes and the neutral form it reads a word through are shared with the
// sort keys (ordreMots.h, cleTri.cpp); their tables are made here.

#include "comparaison.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>

#include "caractere.h"
#include "formes.h"
#include "longueurChaine.h"
#include "ordreMots.h"
#include "paramLocale.h"

using namespace ordreMots;

namespace {

// ------------------------------------------------------------------ order
//
// DrComp walks the neutral forms of its two words character by character as
// it makes them, and stops at their first difference; what it needs to know
// of each character (its classes and its neutral form) comes from a table:
// every byte for the narrow form, U+0000 to U+024F for the wide one, which
// follows the locale in force and is made again when it changes.  The words
// are still read to their end for what decides the value and the limits
// (are both all lower case without accents, how long are they), and a pair
// that would meet a warning or a stop on the way is handed to the neutral
// forms themselves, so that those come out exactly as they always have.

int comparer(const char* mot1, const char* mot2) { return std::strcmp(mot1, mot2); }
int comparer(const wchar_t* mot1, const wchar_t* mot2) { return std::wcscmp(mot1, mot2); }

int signe(int valeur) { return (valeur > 0) - (valeur < 0); }

template <class Car>
constexpr unsigned short CAPACITE_NEUTRE = 0;
template <>
constexpr unsigned short CAPACITE_NEUTRE<char> = 30;
template <>
constexpr unsigned short CAPACITE_NEUTRE<wchar_t> = 100;

// A rule to a base letter exists for every narrow letter.
char diacriteSansAvertir(char c, bool& regle) {
  regle = true;
  return DiacriteEnMin(c);
}
wchar_t diacriteSansAvertir(wchar_t c, bool& regle) { return DiacriteEnMin(c, regle); }

// Asked of the library's own functions, on the character alone: the
// neutral form of a word is that of each of its characters in turn.
template <class Car>
InfoCar<Car> calculerInfo(Car c) {
  InfoCar<Car> r{c, 0};
  if (c == Car()) return r;
  const Car seul[2] = {c, Car()};
  if (EstLettre(c)) r.drapeaux |= EST_LETTRE;
  if (EstChiffre(c)) r.drapeaux |= EST_CHIFFRE;
  if (!EstChaineMin(seul)) r.drapeaux |= NON_MINUSCULE;
  if (!EstChaineSansD(seul)) r.drapeaux |= EST_DIACRITE;
  Car minuscule[2];
  ToutEnMin(seul, minuscule, 2);
  bool regle = true;
  Car base = diacriteSansAvertir(minuscule[0], regle);
  if (!regle) {
    // What FormeNeutre writes for it, after its warning.
    r.neutre = base;
    r.drapeaux |= AVERTIT;
    return r;
  }
  Car neutre[3];
  bool diacrite = false;
  FormeNeutre(seul, neutre, 3, diacrite);
  r.neutre = neutre[0];
  if (neutre[1] != Car()) r.drapeaux |= LIGATURE;
  return r;
}

// Every character of a table, asked of calculerInfo.
template <class Car, std::size_t N>
void remplir(Table<Car, N>& t) {
  for (std::size_t i = 0; i < N; ++i) {
    t.infos[i] = calculerInfo(static_cast<Car>(i));
    t.drapeaux[i] = t.infos[i].drapeaux;
  }
  t.drapeaux[N] = HORS_TABLE;
}

// One table per thread, since a thread may have a locale of its own.
thread_local TableLarge tableLarge;

__attribute__((noinline)) void construireTableLarge(std::uintptr_t empreinte) {
  remplir(tableLarge);
  tableLarge.courtsRapides = courtsRapides(tableLarge);
  tableLarge.empreinte = empreinte;
  tableLarge.construite = true;
}

}  // namespace

namespace ordreMots {

const TableEtroite& tableEtroite() {
  static const TableEtroite table = [] {
    TableEtroite t{};
    remplir(t);
    return t;
  }();
  return table;
}

const TableLarge& tableLargeCourante() {
  if (!tableLarge.construite) {
    tableLarge.source = sourceEmpreinte();
    construireTableLarge(lireEmpreinte(tableLarge.source));
  } else {
    const std::uintptr_t empreinte = lireEmpreinte(tableLarge.source);
    if (tableLarge.empreinte != empreinte) construireTableLarge(empreinte);
  }
  return tableLarge;
}

InfoCar<wchar_t> infoHorsTable(wchar_t c) { return calculerInfo(c); }

int rangHorsTable(wchar_t c) {
  return EstLettre(c) ? 0 : EstChiffre(c) ? 1 : 2;
}

}  // namespace ordreMots

namespace {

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
constexpr wchar_t lettresAccentueesOrdonnees[] =
    L"\u00c4\u00c7\u00c9\u00d6\u00dc\u00e0\u00e2\u00e4\u00e7\u00e9\u00e8\u00ea\u00eb\u00ee"
    L"\u00ef\u00f4\u00f6\u00f9\u00fb\u00fc\u00c0\u0152\u0153\u00c2\u00ca\u00cb\u00c8\u00ce"
    L"\u00cf\u00d4\u00db\u00d9";

// The place of each of those letters in that order, -1 for the others.
struct RangsFrancais {
  signed char rang[FIN_DU_LATIN + 1];
};

constexpr RangsFrancais construireRangs() {
  RangsFrancais r{};
  for (wchar_t c = 0; c <= FIN_DU_LATIN; ++c) r.rang[c] = -1;
  for (int i = 0; lettresAccentueesOrdonnees[i] != L'\0'; ++i) {
    r.rang[lettresAccentueesOrdonnees[i]] = static_cast<signed char>(i);
  }
  return r;
}

constexpr RangsFrancais rangsFrancais = construireRangs();

}  // namespace

namespace ordreMots {

CleDiacrite cleDiacrite(wchar_t c) {
  if (c >= 0 && c <= FIN_DU_LATIN && rangsFrancais.rang[c] >= 0) return {0, rangsFrancais.rang[c]};
  return {c >= 0x80 ? 1 : 2, static_cast<long>(c)};
}

}  // namespace ordreMots

namespace {

int ordreDiacrite(wchar_t x, wchar_t y) { return cleDiacrite(x) < cleDiacrite(y) ? -1 : 1; }

// The scan runs from the end towards the start over the positions that both
// words hold: it starts at the last position of the shorter word, which is
// the last position of the first word whenever that one is not the longer,
// and never reads past the end of the shorter one.  Words equal over those
// positions (one of them then runs on) put the shorter one first, so that
// swapping the words always turns the sign.
template <class Car>
int diacriteCmp(const Car* mot1, const Car* mot2, std::size_t l1, std::size_t l2) {
  for (std::size_t k = std::min(l1, l2); k-- > 0;) {
    if (mot1[k] != mot2[k]) return ordreDiacrite(mot1[k], mot2[k]);
  }
  return l1 == l2 ? 0 : (l1 < l2 ? -1 : 1);
}

// Two different words of one neutral form.  Their lengths differ only by
// their ligatures (œ is one character, oe two): the longer, which has fewer
// of them, comes first, so that the order stays total (the last tie-break
// compares the words position by position, which only means something
// between words of one length).  A word without diacritics is never the
// shorter, so it still comes before the same word with them.
template <class Car>
int departager(const Car* mot1, const Car* mot2, std::size_t l1, std::size_t l2, bool diacrite1,
               bool diacrite2) {
  if (l1 != l2) return l1 > l2 ? -1 : 1;
  if (!diacrite1 && !diacrite2) return comparer(mot1, mot2);
  if (!diacrite1) return -1;
  if (!diacrite2) return 1;
  return diacriteCmp(mot1, mot2, l1, l2);
}

// The order through neutral forms built whole: for the pairs whose forms
// warn or do not fit their buffers, so that the warnings and the stops come
// out as FormeNeutre gives them.
template <class Car>
int drCompParFormes(const Car* mot1, const Car* mot2) {
  Car neutre1[CAPACITE_NEUTRE<Car>], neutre2[CAPACITE_NEUTRE<Car>];
  bool diacrite1 = false, diacrite2 = false;
  FormeNeutre(mot1, neutre1, CAPACITE_NEUTRE<Car>, diacrite1);
  FormeNeutre(mot2, neutre2, CAPACITE_NEUTRE<Car>, diacrite2);
  int neutre = comparer(neutre1, neutre2);
  if (neutre != 0) return signe(neutre);
  return departager(mot1, mot2, longueurDe(mot1), longueurDe(mot2), diacrite1, diacrite2);
}

// Words too long for the neutral forms' buffers, which stop there unless
// both are compared as written: the steps as they are, on the whole words.
template <class Car>
__attribute__((noinline)) int drCompLongs(const Car* mot1, const Car* mot2) {
  if (EstChaineMin(mot1) && EstChaineMin(mot2) && EstChaineSansD(mot1) && EstChaineSansD(mot2)) {
    return comparer(mot1, mot2);
  }
  return drCompParFormes(mot1, mot2);
}

// Whether the neutral form of a word of that length and those classes, and
// its terminator, overflow the buffer: every œ spelt out takes one more
// place, and is only counted when the word is long enough for it to matter.
template <class Car>
__attribute__((noinline)) bool debordeAvecLigatures(const Car* mot, std::size_t longueur,
                                                     const Classes<Car>& classes) {
  std::size_t ligatures = 0;
  for (; *mot != Car(); ++mot) ligatures += (classes(*mot).drapeaux & LIGATURE) != 0;
  return longueur + ligatures + 1 > CAPACITE_NEUTRE<Car>;
}

template <class Car>
inline bool deborde(const Car* mot, std::size_t longueur, unsigned char drapeaux,
                    const Classes<Car>& classes) {
  if (longueur + 1 > CAPACITE_NEUTRE<Car>) return true;
  if (!(drapeaux & LIGATURE) || 2 * longueur + 1 <= CAPACITE_NEUTRE<Car>) return false;
  return debordeAvecLigatures(mot, longueur, classes);
}

// The classes of the characters from p to the end of its word, added to
// vus; answers where the word ends.  Two characters a turn: a word's
// characters are read only up to its terminator.
template <class Car>
inline const Car* classesJusquAuBout(const Car* p, const Classes<Car>& classes,
                                     unsigned char& vus) {
  const unsigned char* const drapeaux = classes.tableDrapeaux;
  const Car* const debut = p;
  unsigned char v = 0;
  for (;;) {
    const Car c0 = p[0];
    if (c0 == Car()) break;
    v |= drapeaux[Classes<Car>::indice(c0)];
    const Car c1 = p[1];
    if (c1 == Car()) {
      ++p;
      break;
    }
    v |= drapeaux[Classes<Car>::indice(c1)];
    p += 2;
  }
  vus |= classesDe(debut, p, v, classes);
  return p;
}

// Reads both words on from p and q while they hold the same character,
// and answers the classes of what was read; p and q are left where the
// words part, or on their terminators.
template <class Car>
inline unsigned char suiteCommune(const Car*& p, const Car*& q, const Classes<Car>& classes) {
  const unsigned char* const drapeaux = classes.tableDrapeaux;
  const Car* const debut = p;
  unsigned char vus = 0;
  Car c;
  while ((c = *p) == *q && c != Car()) {
    vus |= drapeaux[Classes<Car>::indice(c)];
    ++p;
    ++q;
  }
  return classesDe(debut, p, vus, classes);
}

// The neutral forms of two words from p and q on, where the words first
// differ as written, read until they differ (neutre, -1 or 1) or end
// together (0), noting the classes of what is read.
template <class Car>
__attribute__((noinline)) int comparerNeutres(const Car*& p, const Car*& q, unsigned char& communs,
                                               unsigned char& d1, unsigned char& d2,
                                               const Classes<Car>& classes) {
  // The e of an oe still to come in either word.
  bool e1 = false, e2 = false;
  for (;;) {
    const Car x = neutreSuivant(p, e1, d1, classes), y = neutreSuivant(q, e2, d2, classes);
    if (x != y) return ordreCar(x, y);
    if (x == Car()) return 0;
    if (!e1 && !e2) {
      communs |= suiteCommune(p, q, classes);
      if (*p == *q) return 0;
    }
  }
}

// Two words that begin with Latin letters.
template <class Car>
int comparerLettres(const Car* mot1, const Car* mot2, const Classes<Car>& classes) {
  const Car* p = mot1;
  const Car* q = mot2;
  // The classes of the characters that both words hold at one place, whose
  // neutral forms are alike (first the part both hold as written); those
  // of the characters each word was read through its neutral form.
  unsigned char communs = suiteCommune(p, q, classes), d1 = 0, d2 = 0;
  const Car c = *p;
  if (c == *q) return 0;
  // Where the words first differ, the neutral forms mostly do too, and
  // settle the order at once; where they do not, or an oe is spelt out,
  // they are read on until they differ.  (The plain comparison, where it is
  // the answer, is made on the whole words: glibc's wcscmp gives values
  // that depend on where the strings lie, so made from their first
  // difference it could give another.)
  int neutre;
  const InfoCar<Car> x = classes(c), y = classes(*q);
  if (x.neutre != y.neutre && !((x.drapeaux | y.drapeaux) & LIGATURE)) {
    neutre = ordreCar(x.neutre, y.neutre);
    d1 = x.drapeaux;
    d2 = y.drapeaux;
    p += c != Car();
    q += *q != Car();
  } else {
    neutre = comparerNeutres(p, q, communs, d1, d2, classes);
  }
  // The rest of both words is read whatever the answer: it decides whether
  // the words are compared as written (both all in lower case without
  // accents), whether their neutral forms warn, and whether they fit.
  const std::size_t l1 = static_cast<std::size_t>(classesJusquAuBout(p, classes, d1) - mot1);
  const std::size_t l2 = static_cast<std::size_t>(classesJusquAuBout(q, classes, d2) - mot2);
  d1 |= communs;
  d2 |= communs;
  // A warning means an accented letter, so never words compared as written.
  if ((d1 | d2) & AVERTIT) return drCompParFormes(mot1, mot2);
  if (deborde(mot1, l1, d1, classes) || deborde(mot2, l2, d2, classes)) {
    return drCompLongs(mot1, mot2);
  }
  // Two words all in lower case without accents are their own neutral
  // forms, and answer their plain comparison.
  if (neutre != 0 && !((d1 | d2) & (NON_MINUSCULE | EST_DIACRITE))) {
    return comparer(mot1, mot2);
  }
  if (neutre != 0) return neutre;
  return departager(mot1, mot2, l1, l2, (d1 & EST_DIACRITE) != 0, (d2 & EST_DIACRITE) != 0);
}



template <class Car>
int drComp(const Car* mot1, const Car* mot2) {
  __builtin_prefetch(reinterpret_cast<const char*>(mot1) + 64);
  __builtin_prefetch(reinterpret_cast<const char*>(mot2) + 64);
  Classes<Car> classes;
  int rang1 = rangInitial(mot1[0], classes), rang2 = rangInitial(mot2[0], classes);
  if (rang1 != rang2) return rang1 < rang2 ? -1 : 1;
  if (rang1 != 0 || auDelaDuLatin(mot1[0]) || auDelaDuLatin(mot2[0])) return comparer(mot1, mot2);
  return comparerLettres(mot1, mot2, classes);
}

#if defined(__x86_64__) && defined(__GNUC__)

// The general way on its own, so that the quick one does not pay for the
// registers it uses.
__attribute__((noinline)) int drCompGeneral(const wchar_t* mot1, const wchar_t* mot2) {
  return drComp(mot1, mot2);
}

// The quick way first; the general one for what it leaves.
int drCompLarge(const wchar_t* mot1, const wchar_t* mot2) {
  // A word's second cache line, which a word of a list often reaches, is
  // asked for at once.
  __builtin_prefetch(reinterpret_cast<const char*>(mot1) + 64);
  __builtin_prefetch(reinterpret_cast<const char*>(mot2) + 64);
  if (courtsDisponibles) {
    // The thread's table, found here where it is defined, without a call.
    const int r = comparerCourts(mot1, mot2, tableLargeCourante());
    if (r != AUTRE_CAS) return r;
  }
  return drCompGeneral(mot1, mot2);
}

#else

int drCompLarge(const wchar_t* mot1, const wchar_t* mot2) { return drComp(mot1, mot2); }

#endif

}  // namespace

int DrComp(const wchar_t* mot1, const wchar_t* mot2) { return drCompLarge(mot1, mot2); }
int DrComp(const char* mot1, const char* mot2) { return drComp(mot1, mot2); }

int DiacriteCmp(const wchar_t* mot1, const wchar_t* mot2) {
  return diacriteCmp(mot1, mot2, longueurDe(mot1), longueurDe(mot2));
}
int DiacriteCmp(const char* mot1, const char* mot2) {
  return diacriteCmp(mot1, mot2, longueurDe(mot1), longueurDe(mot2));
}

int ChComp(const void* element1, const void* element2) {
  return std::strcmp(static_cast<const char*>(element1), static_cast<const char*>(element2));
}

int ChPComp(const void* element1, const void* element2) {
  return DrComp(*static_cast<const char* const*>(element1),
                *static_cast<const char* const*>(element2));
}
