// Lower-case and neutral forms, written once for both widths: the
// character classes of caractere.h answer for each width.

#include "formes.h"

#include <cstddef>

#include "arretInterne.h"
#include "caractere.h"
#include "chaines.h"
#include "longueurChaine.h"
#include "messagesModule.h"
#include "sourcesModule.h"

namespace {

template <class Car>
void minuscules(const Car* source, Car* destination, unsigned short dm) {
  std::size_t l = longueurDe(source);
  if (l + 1 > dm) arretMemoire(messages::memoireToutEnMin);
  // Element by element, so that the source may be the destination.
  for (std::size_t i = 0; i <= l; ++i) {
    Car c = source[i];
    destination[i] = EstMajuscule(c) || EstMajD(c) >= 0 ? MajEnMin(c) : c;
  }
}

// The ligature œ: the lower-case Mac OS Roman byte, and in the wide form
// both cases, although lower-casing has already turned Œ into œ.
bool estLigatureOE(char c) { return c == '\xCF'; }
bool estLigatureOE(wchar_t c) { return c == L'\u0153' || c == L'\u0152'; }

template <class Car>
int neutre(const Car* source, Car* destination, unsigned short dm, bool& diacrite) {
  minuscules(source, destination, dm);
  diacrite = false;
  int i = 0;
  while (destination[i] != Car()) {
    Car c = destination[i];
    if (EstDiacrite(c)) {
      diacrite = true;
      if (estLigatureOE(c)) {
        // oe: the 'e' goes in right after the 'o' and is not looked at again.
        destination[i] = Car('o');
        Insere(Car('e'), destination, static_cast<unsigned short>(i + 2), dm);
        ++i;
      } else {
        destination[i] = DiacriteEnMin(c);
      }
    }
    ++i;
    VERIFIER(i < dm, "FormeNeutre", sourcesArret::chcar);
  }
  return i;
}

}  // namespace

void ToutEnMin(const char* source, char* destination, unsigned short dm) {
  minuscules(source, destination, dm);
}

void ToutEnMin(const wchar_t* source, wchar_t* destination, unsigned short dm) {
  minuscules(source, destination, dm);
}

void FormeNeutre(const char* source, char* destination, unsigned short dm, bool& diacrite) {
  neutre(source, destination, dm, diacrite);
}

int FormeNeutre(const wchar_t* source, wchar_t* destination, unsigned short dm,
                bool& diacrite) {
  return neutre(source, destination, dm, diacrite);
}
