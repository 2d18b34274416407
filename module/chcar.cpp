#include "chaines.h"

#include <climits>
#include <cmath>
#include <new>

#include "arretInterne.h"
#include "caractere.h"
#include "predicats.h"
#include "ecriture.h"
#include "longueurChaine.h"
#include "messagesModule.h"
#include "sourcesModule.h"


namespace {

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
void supprimerPremiers(Car* ch, std::size_t n) {
  std::size_t i = 0;
  do {
    ch[i] = ch[i + n];
  } while (ch[i++] != Car());
}

// Each character adds (code - '0') times its power of ten, in double
// precision, the total being cut toward zero to an int after each one.  A
// total outside the range of int (a long run of digits) is held at the
// nearest bound instead of being converted with an undefined result.
//
// Ten to the power 309 and beyond is infinite in double precision: a '0'
// there adds nothing, where infinity times zero would not be a number and
// would have no int to be cut to.  Every other character keeps its term (an
// infinite one takes the total to a bound).
template <class Suite>
int nombreDe(const Suite& ch, unsigned short n) {
  int total = 0;
  for (unsigned short i = 0; i < n; ++i) {
    int chiffre = static_cast<int>(ch[i]) - '0';
    if (chiffre == 0) continue;
    double valeur = total + std::pow(10.0, n - 1 - i) * chiffre;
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

// Editing by position.  Lengths and positions are 16-bit at the interface,
// but every sum and difference below is computed in size_t: a target of
// nearly 65,535 characters plus an insertion must not wrap around to a small
// number and pass the capacity check.  A result that does not fit 16 bits
// exceeds every capacity, so it stops as a buffer too small.

void refuserPosition() { ecrireTexte(stderr, messages::positionInexistante); }

bool positionExiste(unsigned short p, std::size_t longueur) {
  return p >= 1 && p <= longueur + 1;
}

// Opens a gap of m elements before index debut, the terminator moving too.
template <class Car>
void ouvrir(Car* ch, std::size_t longueur, std::size_t debut, std::size_t m) {
  for (std::size_t j = longueur + 1; j-- > debut;) ch[j + m] = ch[j];
}

template <class Car>
void insererCar(Car c, Car* ch, unsigned short p, unsigned short capacite) {
  std::size_t l = longueurDe(ch);
  if (!positionExiste(p, l)) {
    refuserPosition();
    return;
  }
  if (l + 2 > capacite) arretMemoire(messages::memoireInsere);
  ouvrir(ch, l, p - 1u, 1);
  ch[p - 1] = c;
}

// The positions outside 1 to length + 1 that the caller should never pass
// are refused with the position message: nothing is read outside the
// source and nothing is written.
template <class Car>
void extraireSuffixe(const Car* source, unsigned short p, Car* destination,
                     unsigned short capacite) {
  std::size_t l = longueurDe(source);
  if (!positionExiste(p, l)) {
    refuserPosition();
    return;
  }
  if (l - p + 1 + 1 > capacite) {
    arretMemoire(messages::memoireSChaineSuffixale);
  }
  copier(destination, source + (p - 1));
}

// A count beyond the length of the source is refused like a position that
// does not exist; the source is read no further than the count.
template <class Car>
void extrairePrefixe(const Car* source, unsigned short n, Car* destination,
                     unsigned short capacite) {
  std::size_t present = 0;
  while (present < n && source[present] != Car()) ++present;
  if (present < n) {
    refuserPosition();
    return;
  }
  if (std::size_t{n} + 1 > capacite) {
    arretMemoire(messages::memoireSChainePrefixale);
  }
  for (std::size_t i = 0; i < n; ++i) destination[i] = source[i];
  destination[n] = Car();
}

// Moves the rest of the string, terminator included, m places left onto
// index debut.
void fermer(char* ch, std::size_t debut, std::size_t m) { supprimerPremiers(ch + debut, m); }

}  // namespace

void Alloue(wchar_t*& ch, unsigned short n) {
  ALLOUER(ch, wchar_t, std::size_t{n} + 1, "Alloue", sourcesArret::chcar);
}

void Alloue(char*& ch, unsigned short n) {
  ALLOUER(ch, char, std::size_t{n} + 1, "Alloue", sourcesArret::chcar);
}

char* Alloue(unsigned short n) {
  char* tampon;
  ALLOUER(tampon, char, std::size_t{n} + 1, "Alloue", sourcesArret::chcar);
  return tampon;
}

char* AllocChaine(const char* source, unsigned short n) {
  char* tampon;
  ALLOUER(tampon, char, std::size_t{n} + 1, "AllocChaine", sourcesArret::chcar);
  copier(tampon, source);
  return tampon;
}

void copiech(char* destination, const char* source) { copier(destination, source); }
void copiech(wchar_t* destination, const wchar_t* source) { copier(destination, source); }

void copien(char* destination, const char* source, unsigned short n) {
  copierN(destination, source, n);
}

void copien(wchar_t* destination, const wchar_t* source, unsigned short n) {
  if (n == 0) ecrireTexte(stderr, messages::copienZero);
  copierN(destination, source, n);
}

void concatene(char* destination, const char* source) {
  copier(destination + longueurDe(destination), source);
}

void concatene(wchar_t* destination, const wchar_t* source) {
  copier(destination + longueurDe(destination), source);
}

int longueur(const char* ch) { return static_cast<int>(longueurDe(ch)); }
int longueur(const wchar_t* ch) { return static_cast<int>(longueurDe(ch)); }

void finChaine(char* ch, unsigned short n) { ch[n] = '\0'; }
void finChaine(wchar_t* ch, unsigned short n) { ch[n] = L'\0'; }

void SuppnPremiers(char* ch, unsigned short n) { supprimerPremiers(ch, n); }
void SuppnPremiers(wchar_t* ch, unsigned short n) { supprimerPremiers(ch, n); }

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

void Insere(const char* ins, unsigned short p, char* ch, unsigned short capacite) {
  std::size_t l = longueurDe(ch);
  std::size_t m = longueurDe(ins);
  if (!positionExiste(p, l)) {
    refuserPosition();
    return;
  }
  if (l + m + 1 > capacite) {
    ecrireFormat(stderr, messages::memoireInsereChaine, capacite, ins);
    arreter(STATUT_MEMOIRE);
  }
  ouvrir(ch, l, p - 1u, m);
  for (std::size_t i = 0; i < m; ++i) ch[p - 1 + i] = ins[i];
}

void Insere(char c, char* ch, unsigned short p, unsigned short capacite) {
  insererCar(c, ch, p, capacite);
}

void Insere(wchar_t c, wchar_t* ch, unsigned short p, unsigned short capacite) {
  insererCar(c, ch, p, capacite);
}

void SChaineSuffixale(const char* source, unsigned short p, char* destination,
                      unsigned short capacite) {
  extraireSuffixe(source, p, destination, capacite);
}

void SChaineSuffixale(const wchar_t* source, unsigned short p, wchar_t* destination,
                      unsigned short capacite) {
  extraireSuffixe(source, p, destination, capacite);
}

void SChainePrefixale(const char* source, unsigned short n, char* destination,
                      unsigned short capacite) {
  extrairePrefixe(source, n, destination, capacite);
}

void SChainePrefixale(const wchar_t* source, unsigned short n, wchar_t* destination,
                      unsigned short capacite) {
  extrairePrefixe(source, n, destination, capacite);
}

void Supprime(char c, char* ch) {
  unsigned short p = POccC(ch, c);
  if (p == 0) {
    ecrireFormat(stderr, messages::motSansCaractere, c);
    return;
  }
  fermer(ch, p - 1u, 1);
}

void Supprime(const char* sch, char* ch) {
  // The first question also reports an empty string or an empty substring;
  // an empty substring can match nowhere, so it is asked only once instead
  // of once per character.
  std::size_t i = 0;
  int reponse = EstPrefixe(sch, ch);
  while (reponse == 0 && !EstChaineVide(sch) && ch[i] != '\0' && ch[i + 1] != '\0') {
    ++i;
    reponse = EstPrefixe(sch, ch + i);
  }
  if (reponse == 0) {
    ecrireFormat(stderr, messages::motSansChaine, sch);
    return;
  }
  fermer(ch, i, longueurDe(sch));
}

void Supprime(const char* sch, unsigned short p, char* ch) {
  if (!positionExiste(p, longueurDe(ch))) {
    refuserPosition();
    return;
  }
  if (EstPrefixe(sch, ch + (p - 1)) == 0) {
    ecrireFormat(stderr, messages::motSansChaineAPosition, sch, p);
    return;
  }
  fermer(ch, p - 1u, longueurDe(sch));
}

void SupprimeSuffixe(const char* suffixe, char* ch) {
  if (EstSuffixe(suffixe, ch) == 0) {
    ecrireFormat(stderr, messages::pasSuffixe, suffixe);
    return;
  }
  ch[longueurDe(ch) - longueurDe(suffixe)] = '\0';
}

void fprintT(FILE* flux, const wchar_t* ch) { ecrireLarge(flux, ch); }
void fprintT(FILE* flux, wchar_t* ch) { ecrireLarge(flux, ch); }
void fprintTC(FILE* flux, const wchar_t* ch) { ecrireLarge(flux, ch); }
void fprintTC(FILE* flux, wchar_t* ch) { ecrireLarge(flux, ch); }
void fprintT(FILE* flux, int n) { ecrireFormat(flux, "%d ", n); }

void cpyprofonde(wchar_t* destination, wchar_t const* source, wchar_t arret) {
  int i = 0;
  for (; source[i] != L'\0' && source[i] != arret; ++i) destination[i] = source[i];
  destination[i] = L'\0';
}

int extraireCons(wchar_t* destination, wchar_t const* source, int n) {
  // A count beyond the source's length stops at its terminator instead of
  // reading past it.
  int copies = 0;
  for (int i = 0; i < n && source[i] != L'\0'; ++i) {
    if (!EstGrapheVocalique(source[i])) destination[copies++] = source[i];
  }
  destination[copies] = L'\0';
  return copies;
}
