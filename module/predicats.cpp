// Yes-or-no tests on strings, written once for both widths: affixes,
// substrings, equality, emptiness, lower case and diacritics.

#include "predicats.h"

#include <cstddef>

#include "caractere.h"
#include "ecriture.h"
#include "longueurChaine.h"
#include "messagesModule.h"

namespace {

// Answers 1 when ch goes on after debut, -1 when the two are equal and 0 otherwise: "ab" gives 1
// against "abc", -1 against "ab". Both nonzero answers mean a prefix, so a caller must not test
// for > 0 alone.
template <class Car>
int prefixeDe(const Car* debut, const Car* ch) {
  std::size_t i = 0;
  // A shorter ch meets its terminator here, which differs from debut[i].
  for (; debut[i] != Car(); ++i) {
    if (debut[i] != ch[i]) return 0;
  }
  return ch[i] == Car() ? -1 : 1;
}

template <class Car>
int suffixeDe(const Car* fin, const Car* ch) {
  std::size_t lf = longueurDe(fin), lc = longueurDe(ch);
  // An empty suffix is refused, and the length test keeps lc - k below from wrapping under zero.
  // Equal strings answer 1 here, with no -1 as in prefixeDe.
  if (lf == 0 || lc < lf) return 0;
  for (std::size_t k = 1; k <= lf; ++k) {
    if (fin[lf - k] != ch[lc - k]) return 0;
  }
  return 1;
}

template <class Car>
bool semblables(const Car* ch1, const Car* ch2) {
  std::size_t i = 0;
  for (; ch1[i] != Car(); ++i) {
    if (ch1[i] != ch2[i]) return false;
  }
  // ch1 has ended: "ab" and "abc" differ only by this test.
  return ch2[i] == Car();
}

// An empty string handed to the narrow affix tests is a fault of the caller,
// reported and answered as "not an affix".
bool refuserVide(const char* ch1, const char* ch2) {
  if (!EstChaineVide(ch1) && !EstChaineVide(ch2)) return false;
  ecrireTexte(stderr, messages::chaineVide);
  return true;
}

// The empty string passes, since no character fails; so it does in sansDiacrites.
template <class Car>
bool enMinuscules(const Car* ch) {
  for (; *ch != Car(); ++ch) {
    if (!(EstMinuscule(*ch) || EstMinD(*ch) >= 0 || *ch == Car('\''))) return false;
  }
  return true;
}

template <class Car>
bool sansDiacrites(const Car* ch) {
  for (; *ch != Car(); ++ch) {
    if (EstDiacrite(*ch)) return false;
  }
  return true;
}

}  // namespace

// No refusal of empty strings in this width: an empty prefix gives 1, or -1 when ch is empty too.
int EstPrefixe(const wchar_t* prefixe, const wchar_t* ch) { return prefixeDe(prefixe, ch); }

int EstPrefixe(const char* prefixe, const char* ch) {
  if (refuserVide(prefixe, ch)) return 0;
  return prefixeDe(prefixe, ch);
}

int EstSuffixe(const wchar_t* suffixe, const wchar_t* ch) { return suffixeDe(suffixe, ch); }

int EstSuffixe(const char* suffixe, const char* ch) {
  if (refuserVide(suffixe, ch)) return 0;
  return suffixeDe(suffixe, ch);
}

int EstSCh(const wchar_t* sch, const wchar_t* ch) {
  std::size_t ls = longueurDe(sch), lc = longueurDe(ch);
  if (ls > lc) return 0;
  // The last start tried is lc - ls: for lengths 2 and 5, s runs from 0 to 3. An empty sch matches
  // at s = 0, even in an empty ch.
  for (std::size_t s = 0; s + ls <= lc; ++s) {
    std::size_t i = 0;
    while (i < ls && sch[i] == ch[s + i]) ++i;
    if (i == ls) return 1;
  }
  return 0;
}

bool SontSemblables(const char* ch1, const char* ch2) { return semblables(ch1, ch2); }
bool SontSemblables(const wchar_t* ch1, const wchar_t* ch2) { return semblables(ch1, ch2); }

bool EstChaineVide(const char* ch) { return ch[0] == '\0'; }
bool EstChaineVide(const wchar_t* ch) { return ch[0] == L'\0'; }

bool EstChaineMin(const char* ch) { return enMinuscules(ch); }
bool EstChaineMin(const wchar_t* ch) { return enMinuscules(ch); }
bool EstChaineSansD(const char* ch) { return sansDiacrites(ch); }
bool EstChaineSansD(const wchar_t* ch) { return sansDiacrites(ch); }
