#include "comparaison.h"

#include <cstddef>
#include <cstdio>

#include "chcar.h"

namespace {

// Lengths are measured in size_t: a string longer than 65,535 characters is
// then answered for what it is instead of for its length modulo 65,536.
template <class Car>
std::size_t longueurDe(const Car* ch) {
  std::size_t n = 0;
  while (ch[n] != Car()) ++n;
  return n;
}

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
  return ch2[i] == Car();
}

// An empty string handed to the narrow affix tests is a fault of the caller,
// reported and answered as "not an affix".
bool refuserVide(const char* ch1, const char* ch2) {
  if (!EstChaineVide(ch1) && !EstChaineVide(ch2)) return false;
  std::fputs("C'est une ch\x94ne vide\n", stderr);
  return true;
}

}  // namespace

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
  for (std::size_t s = 0; s + ls <= lc; ++s) {
    std::size_t i = 0;
    while (i < ls && sch[i] == ch[s + i]) ++i;
    if (i == ls) return 1;
  }
  return 0;
}

bool SontSemblables(const char* ch1, const char* ch2) { return semblables(ch1, ch2); }
bool SontSemblables(const wchar_t* ch1, const wchar_t* ch2) { return semblables(ch1, ch2); }
