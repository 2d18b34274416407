#ifndef VRK2TOV_ORDREMOTS_H
#define VRK2TOV_ORDREMOTS_H

// The inside of the order of words (DrComp, comparaison.cpp), for the sort
// keys (cleTri, cleTri.cpp) too: a key must order two words exactly as
// DrComp does, so both read a word through the same classes and the same
// neutral form, from the same tables, rather than through two copies that
// could drift apart.  The tables are made and held by comparaison.cpp.
// Not installed.
//
// Hidden: none of this is the library's interface, and the calls between
// the two sources stay direct when the library is built shared.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "paramLocale.h"

namespace ordreMots __attribute__((visibility("hidden"))) {

// Words that begin beyond the Latin blocks are ordered as they are written.
constexpr wchar_t FIN_DU_LATIN = 0x24F;
inline bool auDelaDuLatin(char) { return false; }
inline bool auDelaDuLatin(wchar_t c) { return c > FIN_DU_LATIN; }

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

// The table of a width; its classes once more on their own, with one more
// entry that stands for every character beyond the table, so that a word
// is looked over for its classes without a test per character.
template <class Car, std::size_t N>
struct Table {
  InfoCar<Car> infos[N];
  unsigned char drapeaux[N + 1];
};

using TableEtroite = Table<char, 256>;

// The narrow classes do not follow the locale: one table for the process.
const TableEtroite& tableEtroite();

struct TableLarge : Table<wchar_t, FIN_DU_LATIN + 1> {
  bool construite;
  // Whether short words of French letters may be ordered the quick way
  // (comparerCourts, comparaison.cpp).
  bool courtsRapides;
  // Where the thread's empreinteLocale is read (paramLocale.h).
  SourceEmpreinte source;
  // Whether a to z and the apostrophe are letters or nothing and read as
  // themselves: the order may then look a word over for them four
  // characters at a time, and ask the table for the others only.
  bool simplesSansClasses;
  std::uintptr_t empreinte;
};

// The calling thread's table, made again when the locale has changed.
const TableLarge& tableLargeCourante();

// Beyond the table, asked each time.
__attribute__((noinline)) InfoCar<wchar_t> infoHorsTable(wchar_t c);

// A table's address as a value of its own: the wide table is per thread,
// and a compiler that knows it as such computes its address again at every
// character of a loop (for a library built position-independent, as if
// through a call), putting the loop's other values on the stack.
template <class T>
inline T* adresseOpaque(T* p) {
  __asm__("" : "+r"(p));
  return p;
}

template <class Car>
struct Classes;

template <>
struct Classes<char> {
  const TableEtroite& table = tableEtroite();
  const InfoCar<char>* infos = table.infos;
  const unsigned char* tableDrapeaux = table.drapeaux;
  static std::uint32_t code(char c) { return static_cast<unsigned char>(c); }
  // The entry of drapeaux that stands for c.
  static std::uint32_t indice(char c) { return code(c); }
  InfoCar<char> operator()(char c) const { return infos[code(c)]; }
  // The classes of a run of characters, with HORS_TABLE for those beyond.
  unsigned char drapeaux(char c) const { return tableDrapeaux[code(c)]; }
  unsigned char horsTable(const char*, const char*) const { return 0; }
};

template <>
struct Classes<wchar_t> {
  const TableLarge& table = tableLargeCourante();
  const InfoCar<wchar_t>* infos = adresseOpaque(table.infos);
  const unsigned char* tableDrapeaux = adresseOpaque(table.drapeaux);
  static std::uint32_t code(wchar_t c) { return static_cast<std::uint32_t>(c); }
  static std::uint32_t indice(wchar_t c) {
    return std::min<std::uint32_t>(code(c), FIN_DU_LATIN + 1);
  }
  InfoCar<wchar_t> operator()(wchar_t c) const {
    return code(c) <= FIN_DU_LATIN ? infos[c] : infoHorsTable(c);
  }
  unsigned char drapeaux(wchar_t c) const { return tableDrapeaux[indice(c)]; }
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

__attribute__((noinline)) int rangHorsTable(wchar_t c);

inline int rangInitial(wchar_t c, const Classes<wchar_t>& classes) {
  if (Classes<wchar_t>::code(c) <= FIN_DU_LATIN) return rangInitial(classes.tableDrapeaux[c]);
  return rangHorsTable(c);
}

// The next character of a word's neutral form, from p (resteE: the e of an
// œ still to come), noting the classes of the character read; the
// terminator at its end.  On locals of the caller, so that its loops keep
// them in registers.
template <class Car>
inline Car neutreSuivant(const Car*& p, bool& resteE, unsigned char& drapeaux,
                         const Classes<Car>& classes) {
  if (resteE) {
    resteE = false;
    return Car('e');
  }
  const Car c = *p;
  if (c == Car()) return c;
  ++p;
  const InfoCar<Car> info = classes(c);
  drapeaux |= info.drapeaux;
  resteE = (info.drapeaux & LIGATURE) != 0;
  return info.neutre;
}

// A word read through its neutral form, its œ counted.
template <class Car>
struct Curseur {
  const Car* p;
  bool resteE = false;
  unsigned char drapeaux = 0;
  std::size_t ligatures = 0;

  // The next character of the neutral form; the terminator at its end.
  Car suivant(const Classes<Car>& classes) {
    const Car x = neutreSuivant(p, resteE, drapeaux, classes);
    // resteE is set only by the œ just read.
    ligatures += resteE;
    return x;
  }
};

// The order of two characters as strcmp and wcscmp see them.
inline int ordreCar(char x, char y) {
  return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
}
inline int ordreCar(wchar_t x, wchar_t y) { return x < y ? -1 : 1; }

// The quick way of the wide order (ordreCourt.cpp).  Whether a table's
// classes are those it takes for granted (asked whenever a thread's table
// is made):
bool courtsRapides(const TableLarge& t);
#if defined(__x86_64__) && defined(__GNUC__)
// The order of two wide words by the calling thread's table, or AUTRE_CAS
// for a pair it leaves to the general way; only where the processor has AVX2, which courtsDisponibles
// tells (false until the library's start-up has asked).
constexpr int AUTRE_CAS = 2;
__attribute__((target("avx2"))) int comparerCourts(const wchar_t* mot1, const wchar_t* mot2,
                                                    const TableLarge& table);
extern const bool courtsDisponibles;
#endif

// The place of a wide character in the order of the accented letters that
// ends DrComp (see ordreDiacrite, comparaison.cpp): its group, then its
// rank within the group.
struct CleDiacrite {
  int groupe;
  long rang;
  bool operator<(const CleDiacrite& autre) const {
    return groupe != autre.groupe ? groupe < autre.groupe : rang < autre.rang;
  }
};

CleDiacrite cleDiacrite(wchar_t c);

}  // namespace ordreMots

#endif
