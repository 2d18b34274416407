#include "comparaison.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <vector>

#include "caractere.h"
#include "formes.h"
#include "ecriture.h"
#include "longueurChaine.h"
#include "paramLocale.h"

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

// The order of two characters as strcmp and wcscmp see them.
int ordreCar(char x, char y) {
  return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
}
int ordreCar(wchar_t x, wchar_t y) { return x < y ? -1 : 1; }

// Words that begin beyond the Latin blocks are ordered as they are written.
constexpr wchar_t FIN_DU_LATIN = 0x24F;
bool auDelaDuLatin(char) { return false; }
bool auDelaDuLatin(wchar_t c) { return c > FIN_DU_LATIN; }

template <class Car>
constexpr unsigned short CAPACITE_NEUTRE = 0;
template <>
constexpr unsigned short CAPACITE_NEUTRE<char> = 30;
template <>
constexpr unsigned short CAPACITE_NEUTRE<wchar_t> = 100;

// What the order needs to know of one character.
enum : unsigned char {
  EST_LETTRE = 1,      // EstLettre
  EST_CHIFFRE = 2,     // EstChiffre
  NON_MINUSCULE = 4,   // neither lower case nor an apostrophe (EstChaineMin)
  EST_DIACRITE = 8,    // EstDiacrite (EstChaineSansD)
  LIGATURE = 16,       // the neutral form spells it with two characters (oe)
  AVERTIT = 32,        // the neutral form warns of it (no rule to a base letter)
  HORS_TABLE = 64,     // beyond the table: its classes are to be asked
};

template <class Car>
struct InfoCar {
  Car neutre;  // the character of the neutral form (the o of oe)
  unsigned char drapeaux;
};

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

// The table of a width; its classes once more on their own, with one more
// entry that stands for every character beyond the table, so that a word
// is looked over for its classes without a test per character.
template <class Car, std::size_t N>
struct Table {
  InfoCar<Car> infos[N];
  unsigned char drapeaux[N + 1];
};

template <class Car, std::size_t N>
void remplir(Table<Car, N>& t) {
  for (std::size_t i = 0; i < N; ++i) {
    t.infos[i] = calculerInfo(static_cast<Car>(i));
    t.drapeaux[i] = t.infos[i].drapeaux;
  }
  t.drapeaux[N] = HORS_TABLE;
}

using TableEtroite = Table<char, 256>;

// The narrow classes do not follow the locale: one table for the process.
const TableEtroite& tableEtroite() {
  static const TableEtroite table = [] {
    TableEtroite t{};
    remplir(t);
    return t;
  }();
  return table;
}

struct TableLarge : Table<wchar_t, FIN_DU_LATIN + 1> {
  bool construite;
  std::uintptr_t empreinte;
};

// One table per thread, since a thread may have a locale of its own.
thread_local TableLarge tableLarge;

__attribute__((noinline)) void construireTableLarge(std::uintptr_t empreinte) {
  remplir(tableLarge);
  tableLarge.empreinte = empreinte;
  tableLarge.construite = true;
}

inline const TableLarge& tableLargeCourante() {
  std::uintptr_t empreinte = empreinteLocale();
  if (!tableLarge.construite || tableLarge.empreinte != empreinte) construireTableLarge(empreinte);
  return tableLarge;
}

// Beyond the table, asked each time.
__attribute__((noinline)) InfoCar<wchar_t> infoHorsTable(wchar_t c) { return calculerInfo(c); }

template <class Car>
struct Classes;

template <>
struct Classes<char> {
  const TableEtroite& table = tableEtroite();
  const InfoCar<char>* infos = table.infos;
  static std::uint32_t code(char c) { return static_cast<unsigned char>(c); }
  InfoCar<char> operator()(char c) const { return infos[code(c)]; }
  // The classes of a run of characters, with HORS_TABLE for those beyond.
  unsigned char drapeaux(char c) const { return table.drapeaux[code(c)]; }
  unsigned char horsTable(const char*, const char*) const { return 0; }
};

template <>
struct Classes<wchar_t> {
  const TableLarge& table = tableLargeCourante();
  const InfoCar<wchar_t>* infos = table.infos;
  static std::uint32_t code(wchar_t c) { return static_cast<std::uint32_t>(c); }
  InfoCar<wchar_t> operator()(wchar_t c) const {
    return code(c) <= FIN_DU_LATIN ? infos[c] : infoHorsTable(c);
  }
  unsigned char drapeaux(wchar_t c) const {
    return table.drapeaux[std::min<std::uint32_t>(code(c), FIN_DU_LATIN + 1)];
  }
  // The classes of the characters beyond the table in a run.
  __attribute__((noinline)) unsigned char horsTable(const wchar_t* debut,
                                                    const wchar_t* fin) const {
    unsigned char r = 0;
    for (; debut != fin; ++debut) {
      if (code(*debut) > FIN_DU_LATIN) r |= infoHorsTable(*debut).drapeaux;
    }
    return r;
  }
};

// The classes of a run of characters.
template <class Car>
unsigned char classesDe(const Car* debut, const Car* fin, unsigned char vus,
                        const Classes<Car>& classes) {
  if (!(vus & HORS_TABLE)) return vus;
  return static_cast<unsigned char>((vus & ~HORS_TABLE) | classes.horsTable(debut, fin));
}

// The rank of a word's first character: letters, then digits, then the
// rest, the terminator of the empty word included.  (Beyond the wide table
// only the two classes are asked.)
inline int rangInitial(unsigned char drapeaux) {
  return drapeaux & EST_LETTRE ? 0 : drapeaux & EST_CHIFFRE ? 1 : 2;
}

inline int rangInitial(char c, const Classes<char>& classes) {
  return rangInitial(classes.drapeaux(c));
}

__attribute__((noinline)) int rangHorsTable(wchar_t c) {
  return EstLettre(c) ? 0 : EstChiffre(c) ? 1 : 2;
}

inline int rangInitial(wchar_t c, const Classes<wchar_t>& classes) {
  if (Classes<wchar_t>::code(c) <= FIN_DU_LATIN) return rangInitial(classes.table.drapeaux[c]);
  return rangHorsTable(c);
}

// A word read through its neutral form.
template <class Car>
struct Curseur {
  const Car* p;
  bool resteE = false;  // the e of an œ still to come
  unsigned char drapeaux = 0;
  std::size_t ligatures = 0;

  void noter(InfoCar<Car> info) {
    drapeaux |= info.drapeaux;
    if (info.drapeaux & LIGATURE) {
      resteE = true;
      ++ligatures;
    }
  }

  // The next character of the neutral form; the terminator at its end.
  template <class C>
  Car suivant(const C& classes) {
    if (resteE) {
      resteE = false;
      return Car('e');
    }
    Car c = *p;
    if (c == Car()) return c;
    ++p;
    InfoCar<Car> info = classes(c);
    noter(info);
    return info.neutre;
  }

  // Reads the rest of the word for its classes, and answers its length.
  std::size_t finir(const Car* debut, const Classes<Car>& classes) {
    const Car* reste = p;
    unsigned char vus = 0;
    for (Car c; (c = *p) != Car(); ++p) vus |= classes.drapeaux(c);
    drapeaux |= classesDe(reste, p, vus, classes);
    resteE = false;
    return static_cast<std::size_t>(p - debut);
  }
};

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

struct CleDiacrite {
  int groupe;
  long rang;
  bool operator<(const CleDiacrite& autre) const {
    return groupe != autre.groupe ? groupe < autre.groupe : rang < autre.rang;
  }
};

CleDiacrite cleDiacrite(wchar_t c) {
  if (c >= 0 && c <= FIN_DU_LATIN && rangsFrancais.rang[c] >= 0) return {0, rangsFrancais.rang[c]};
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

// Two words that begin with Latin letters.
template <class Car>
int comparerLettres(const Car* mot1, const Car* mot2, const Classes<Car>& classes) {
  Curseur<Car> a{mot1}, b{mot2};
  // The classes of the characters that both words hold at one place, whose
  // neutral forms are alike.
  unsigned char communs = 0;
  // Whether the words differ as written somewhere in the part read.  (The
  // plain comparison, where it is the answer, is made on the whole words:
  // glibc's wcscmp gives values that depend on where the strings lie, so
  // made from their first difference it could give another.)
  bool differentes = false;
  int neutre = 0;
  for (;;) {
    if (!a.resteE && !b.resteE) {
      Car c;
      const Car* debut = a.p;
      unsigned char vus = 0;
      while ((c = *a.p) == *b.p && c != Car()) {
        vus |= classes.drapeaux(c);
        ++a.p;
        ++b.p;
      }
      communs |= classesDe(debut, a.p, vus, classes);
      if (c == *b.p) {
        if (!differentes) return 0;
        break;
      }
      differentes = true;
    }
    Car x = a.suivant(classes), y = b.suivant(classes);
    if (x != y) {
      neutre = ordreCar(x, y);
      break;
    }
    if (x == Car()) break;
  }
  // The rest of both words is read whatever the answer: it decides whether
  // the words are compared as written (both all in lower case without
  // accents), whether their neutral forms warn, and whether they fit.
  std::size_t l1 = a.finir(mot1, classes), l2 = b.finir(mot2, classes);
  unsigned char d1 = a.drapeaux | communs, d2 = b.drapeaux | communs;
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

// --------------------------------------------------------------- sort keys
//
// A key is a run of fields, each of which orders the words that the fields
// before it leave equal:
//   - the class of the first character: a Latin letter, a letter beyond the
//     Latin blocks (wide form), a digit, anything else;
//   - outside the first class, the word as written, ended;
//   - in the first class, the neutral form, ended; the number of ligatures;
//     whether the word has diacritics; and the word itself, as written if
//     it has none, else from its last character to its first, each by its
//     place in the order of accented letters.
// Every field is written so that memcmp orders it as DrComp does, and ends
// where a different word's field would differ, so that no key is a proper
// prefix of another.

class Ecrivain {
 public:
  Ecrivain(unsigned char* cle, std::size_t capacite) : cle_(cle), capacite_(capacite) {}
  void octet(unsigned int o) {
    if (longueur_ < capacite_) cle_[longueur_] = static_cast<unsigned char>(o);
    ++longueur_;
  }
  std::size_t longueur() const { return longueur_; }

 private:
  unsigned char* cle_;
  std::size_t capacite_;
  std::size_t longueur_ = 0;
};

// A number in as few bytes as its size allows, in the order of the numbers
// (the signed order of wcscmp: the negative values, then 0, which stands
// for a terminator, then the others); no code is a prefix of another.
void coderNombre(Ecrivain& e, long long v) {
  if (v < 0) {
    e.octet(0x00);
    for (int d = 24; d >= 0; d -= 8) e.octet(static_cast<unsigned long long>(v) >> d & 0xFF);
  } else if (v == 0) {
    e.octet(0x01);
  } else if (v <= 0x7D) {
    e.octet(static_cast<unsigned int>(v) + 2);
  } else if (v <= 0x7D + 0x4000) {
    unsigned long long w = static_cast<unsigned long long>(v) - 0x7E;
    e.octet(0x80 | w >> 8);
    e.octet(w & 0xFF);
  } else if (v <= 0x407D + 0x200000) {
    unsigned long long w = static_cast<unsigned long long>(v) - 0x407E;
    e.octet(0xC0 | w >> 16);
    e.octet(w >> 8 & 0xFF);
    e.octet(w & 0xFF);
  } else {
    e.octet(0xE0);
    for (int d = 56; d >= 0; d -= 8) e.octet(static_cast<unsigned long long>(v) >> d & 0xFF);
  }
}

// A character as strcmp and wcscmp order it; the terminator below them all
// (but above the negative wide values, as wcscmp has it).
void coderCar(Ecrivain& e, char c) { e.octet(static_cast<unsigned char>(c)); }
void coderCar(Ecrivain& e, wchar_t c) { coderNombre(e, c); }

template <class Car>
void coderMot(Ecrivain& e, const Car* mot) {
  for (; *mot != Car(); ++mot) coderCar(e, *mot);
  coderCar(e, Car());
}

// A character by its place in the order of ordreDiacrite.  Wide: one byte
// for a French accented letter (by its rank) and for a character below
// U+0080, the others after a byte of their group.
void coderDiacrite(Ecrivain& e, char c) { e.octet(static_cast<unsigned char>(c) ^ 0x80); }
void coderDiacrite(Ecrivain& e, wchar_t c) {
  CleDiacrite cle = cleDiacrite(c);
  if (cle.groupe == 0) {
    e.octet(0x01 + static_cast<unsigned int>(cle.rang));  // 0x01 to 0x20
  } else if (cle.groupe == 1) {
    e.octet(0x21);
    coderNombre(e, cle.rang);
  } else if (cle.rang < 0) {
    e.octet(0x22);
    coderNombre(e, cle.rang);
  } else {
    e.octet(0x23 + static_cast<unsigned int>(cle.rang));  // 0x23 to 0xA2
  }
}

enum : unsigned int { CLE_LATIN = 1, CLE_AU_DELA = 2, CLE_CHIFFRE = 3, CLE_RESTE = 4 };

template <class Car>
std::size_t cleTriDe(const Car* mot, unsigned char* cle, std::size_t capacite) {
  Ecrivain e(cle, capacite);
  Classes<Car> classes;
  int rang = rangInitial(mot[0], classes);
  if (rang != 0 || auDelaDuLatin(mot[0])) {
    e.octet(rang == 0 ? CLE_AU_DELA : rang == 1 ? CLE_CHIFFRE : CLE_RESTE);
    coderMot(e, mot);
    return e.longueur();
  }
  e.octet(CLE_LATIN);
  Curseur<Car> c{mot};
  for (Car x; (x = c.suivant(classes)) != Car();) coderCar(e, x);
  coderCar(e, Car());
  std::size_t longueur = static_cast<std::size_t>(c.p - mot);
  coderNombre(e, static_cast<long long>(c.ligatures));
  if (!(c.drapeaux & EST_DIACRITE)) {
    e.octet(0);
    for (std::size_t i = 0; i < longueur; ++i) coderCar(e, mot[i]);
  } else {
    e.octet(1);
    for (std::size_t i = longueur; i-- > 0;) coderDiacrite(e, mot[i]);
  }
  return e.longueur();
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

int DiacriteCmp(const wchar_t* mot1, const wchar_t* mot2) {
  return diacriteCmp(mot1, mot2, longueurDe(mot1), longueurDe(mot2));
}
int DiacriteCmp(const char* mot1, const char* mot2) {
  return diacriteCmp(mot1, mot2, longueurDe(mot1), longueurDe(mot2));
}

std::size_t cleTri(const wchar_t* mot, unsigned char* cle, std::size_t capacite) {
  return cleTriDe(mot, cle, capacite);
}
std::size_t cleTri(const char* mot, unsigned char* cle, std::size_t capacite) {
  return cleTriDe(mot, cle, capacite);
}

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
    // From here on the strings are their neutral forms, lengths included:
    // œ spelt out makes a form longer than its string, and a common part
    // measured on the forms but divided by the strings' lengths could pass
    // 1.  (The pattern stays the neutral form of the same string.)
    la = static_cast<std::size_t>(FormeNeutre(a, neutreA.data(), capaciteA, diacrite));
    lb = static_cast<std::size_t>(FormeNeutre(b, neutreB.data(), capaciteB, diacrite));
    lmin = aMotif ? la : lb;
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
