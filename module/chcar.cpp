#include "chcar.h"

#include <climits>
#include <cmath>
#include <new>

#include "arret.h"
#include "ecriture.h"

#define VRK2TOV_SOURCE_CHCAR "../module/chcar"

namespace {

template <class Car>
Car* allouer(unsigned short n, const char* fonction) {
  Car* ch = new (std::nothrow) Car[static_cast<std::size_t>(n) + 1];
  VERIFIER(ch != NULL, fonction, VRK2TOV_SOURCE_CHCAR);
  return ch;
}

template <class Car>
int longueurDe(const Car* ch) {
  int n = 0;
  while (ch[n] != Car()) ++n;
  return n;
}

template <class Car>
void copier(Car* destination, const Car* source) {
  std::size_t i = 0;
  do {
    destination[i] = source[i];
  } while (source[i++] != Car());
}

template <class Car>
void copierN(Car* destination, const Car* source, unsigned short n) {
  unsigned short i = 0;
  for (; i < n && source[i] != Car(); ++i) destination[i] = source[i];
  for (; i < n; ++i) destination[i] = Car();
  destination[n] = Car();
}

template <class Car>
void supprimerPremiers(Car* ch, unsigned short n) {
  std::size_t i = 0;
  do {
    ch[i] = ch[i + n];
  } while (ch[i++] != Car());
}

// Each character adds (code - '0') times its power of ten, in double
// precision, the total being cut toward zero to an int after each one.  A
// total outside the range of int (a long run of digits) is held at the
// nearest bound instead of being converted with an undefined result.
template <class Suite>
int nombreDe(const Suite& ch, unsigned short n) {
  int total = 0;
  for (unsigned short i = 0; i < n; ++i) {
    double valeur = total + std::pow(10.0, n - 1 - i) * (static_cast<int>(ch[i]) - '0');
    if (valeur >= static_cast<double>(INT_MAX)) {
      total = INT_MAX;
    } else if (valeur <= static_cast<double>(INT_MIN)) {
      total = INT_MIN;
    } else {
      total = static_cast<int>(valeur);
    }
  }
  return total;
}

}  // namespace

void Alloue(wchar_t*& ch, unsigned short n) { ch = allouer<wchar_t>(n, "Alloue"); }
void Alloue(char*& ch, unsigned short n) { ch = allouer<char>(n, "Alloue"); }

char* Alloue(unsigned short n) {
  char* tampon = new (std::nothrow) char[static_cast<std::size_t>(n) + 1];
  VERIFIER(tampon != NULL, "Alloue", VRK2TOV_SOURCE_CHCAR);
  return tampon;
}

char* AllocChaine(const char* source, unsigned short n) {
  char* tampon = new (std::nothrow) char[static_cast<std::size_t>(n) + 1];
  VERIFIER(tampon != NULL, "AllocChaine", VRK2TOV_SOURCE_CHCAR);
  copier(tampon, source);
  return tampon;
}

void copiech(char* destination, const char* source) { copier(destination, source); }
void copiech(wchar_t* destination, const wchar_t* source) { copier(destination, source); }

void copien(char* destination, const char* source, unsigned short n) {
  copierN(destination, source, n);
}

void copien(wchar_t* destination, const wchar_t* source, unsigned short n) {
  if (n == 0) ecrireTexte(stderr, "n == 0!!! (chcar::copien)\n");
  copierN(destination, source, n);
}

void concatene(char* destination, const char* source) {
  copier(destination + longueurDe(destination), source);
}

void concatene(wchar_t* destination, const wchar_t* source) {
  copier(destination + longueurDe(destination), source);
}

int longueur(const char* ch) { return longueurDe(ch); }
int longueur(const wchar_t* ch) { return longueurDe(ch); }

void finChaine(char* ch, unsigned short n) { ch[n] = '\0'; }
void finChaine(wchar_t* ch, unsigned short n) { ch[n] = L'\0'; }

void SuppnPremiers(char* ch, unsigned short n) { supprimerPremiers(ch, n); }
void SuppnPremiers(wchar_t* ch, unsigned short n) { supprimerPremiers(ch, n); }

bool EstChaineVide(const char* ch) { return ch[0] == '\0'; }
bool EstChaineVide(const wchar_t* ch) { return ch[0] == L'\0'; }

unsigned short POccC(const char* ch, char c) {
  if (c == '\0') return 0;
  for (std::size_t i = 0; ch[i] != '\0'; ++i) {
    if (ch[i] == c) return static_cast<unsigned short>(i + 1);
  }
  return 0;
}

int occurrence(const wchar_t* ch, wchar_t c) {
  int n = 0;
  if (c == L'\0') return 0;
  for (const wchar_t* p = ch; *p != L'\0'; ++p) n += *p == c;
  return n;
}

int charToNombre(wchar_t* ch) {
  return nombreDe(ch, static_cast<unsigned short>(longueurDe(ch)));
}

int charToNombre(std::vector<char> ch) {
  return nombreDe(ch, static_cast<unsigned short>(ch.size()));
}

void fprintT(FILE* flux, const wchar_t* ch) { ecrireLarge(flux, ch); }
void fprintT(FILE* flux, wchar_t* ch) { ecrireLarge(flux, ch); }
void fprintTC(FILE* flux, const wchar_t* ch) { ecrireLarge(flux, ch); }
void fprintTC(FILE* flux, wchar_t* ch) { ecrireLarge(flux, ch); }
void fprintT(FILE* flux, int n) { std::fprintf(flux, "%d ", n); }
