// The sort keys: cleTri writes a word as bytes that memcmp orders as DrComp
// orders the words.  A key reads the word through the order's own classes
// and neutral form (ordreMots.h), so that the two cannot part.

#include "comparaison.h"

#include <cstddef>

#include "ordreMots.h"

using namespace ordreMots;

namespace {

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

}  // namespace

std::size_t cleTri(const wchar_t* mot, unsigned char* cle, std::size_t capacite) {
  return cleTriDe(mot, cle, capacite);
}
std::size_t cleTri(const char* mot, unsigned char* cle, std::size_t capacite) {
  return cleTriDe(mot, cle, capacite);
}
