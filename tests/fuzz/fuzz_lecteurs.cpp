// Fuzz target of the readers and counters of entsortF.h over a stream of
// arbitrary bytes: one reader, narrow or wide, called until the end of the
// stream into a buffer of the size its caller gives.  Each call either stops
// or stores a result within the buffer, ended where its length says.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>

#include "entsortF.h"
#include "soutienFuzz.h"

namespace {

enum Lecteur {
  LIGNE,
  LIGNE_LARGE,
  MOT,
  MOT_LARGE,
  PHRASE,
  TEXTE,
  TEXTE_LARGE,
  COMPTEURS,
  COMPTE_LARGE,
  NB_LECTEURS
};

// A reader is called at most this often on one stream.
constexpr int maxAppels = 4096;

template <class Car>
void verifierFin(const Car* tampon, std::size_t lg, std::size_t taille, const char* lecteur) {
  if (lg >= taille) fuzz::signaler("%s: length %zu in a buffer of %zu", lecteur, lg, taille);
  if (tampon[lg] != Car()) fuzz::signaler("%s: no terminator at length %zu", lecteur, lg);
}

template <class Car>
void verifierSansSaut(const Car* tampon, std::size_t lg, const char* lecteur) {
  for (std::size_t k = 0; k < lg; ++k) {
    if (tampon[k] == Car('\n') || tampon[k] == Car('\r')) {
      fuzz::signaler("%s: a line break stored at %zu", lecteur, k);
    }
  }
}

// The narrow reader's capacity and length are 16-bit, the wide one's int (a
// negative length fails the check of the terminator's place).
template <class Car, class Taille>
void lireLignes(FILE* flux, Taille capacite, const char* lecteur) {
  std::unique_ptr<Car[]> ligne(new Car[capacite]);
  for (int appel = 0; appel < maxAppels; ++appel) {
    Taille lg = 0;
    int code = fLireLigne(flux, ligne.get(), capacite, lg);
    verifierFin(ligne.get(), lg, capacite, lecteur);
    verifierSansSaut(ligne.get(), lg, lecteur);
    if (code != LECTURE_COMPLETE) return;
  }
}

// Words and sentences: a buffer of max + 2 elements, at most max characters
// stored; complet(texte, lg) tells whether a result ended by its delimiter
// is whole (a word is never empty, a sentence ends with its full stop).
template <class Car, class Lire, class Complet>
void lireBorne(FILE* flux, std::uint16_t max, const char* lecteur, Lire lire, Complet complet) {
  std::size_t taille = max + std::size_t(2);
  std::unique_ptr<Car[]> texte(new Car[taille]);
  for (int appel = 0; appel < maxAppels; ++appel) {
    unsigned short lg = 0;
    int code = lire(flux, texte.get(), max, lg);
    if (lg > max) fuzz::signaler("%s: %u characters for at most %u", lecteur, lg, max);
    verifierFin(texte.get(), lg, taille, lecteur);
    if (code == LECTURE_COMPLETE && !complet(texte.get(), lg)) fuzz::signaler("%s: not whole", lecteur);
    if (code != LECTURE_COMPLETE) return;
  }
}

template <class Car>
void lireMots(FILE* flux, std::uint16_t max) {
  lireBorne<Car>(
      flux, max, "fLireMot",
      [](FILE* f, Car* mot, unsigned short m, unsigned short& lg) { return fLireMot(f, mot, m, lg); },
      [](const Car*, unsigned short lg) { return lg > 0; });
}

void lirePhrases(FILE* flux, std::uint16_t max) {
  lireBorne<char>(flux, max, "fLirePhrase", fLirePhrase,
                  [](const char* phrase, unsigned short lg) { return lg > 0 && phrase[lg - 1] == '.'; });
}

// The narrow text is the stream's bytes as they stand.
void lireTexte(FILE* flux, const std::string& octets, std::size_t dm) {
  std::unique_ptr<char[]> texte(new char[dm]);
  fLireTexte(flux, texte.get(), dm);
  if (octets.size() >= dm) fuzz::signaler("fLireTexte: %zu bytes read into %zu", octets.size(), dm);
  if (std::memcmp(texte.get(), octets.data(), octets.size()) != 0 || texte[octets.size()] != '\0') {
    fuzz::signaler("fLireTexte: the text is not the stream's bytes");
  }
}

void lireTexteLarge(FILE* flux, std::size_t taille, std::size_t dm) {
  std::unique_ptr<wchar_t[]> texte(new wchar_t[dm]);
  int n = fLireTexte(flux, texte.get(), dm);
  if (n < 0 || static_cast<std::size_t>(n) > taille) fuzz::signaler("fLireTexte (wide): %d characters from %zu bytes", n, taille);
  verifierFin(texte.get(), n, dm, "fLireTexte (wide)");
}

void compter(FILE* flux, const std::string& octets, int quoi) {
  std::size_t sauts = std::count(octets.begin(), octets.end(), '\n');
  switch (quoi) {
    case 0:
      if (fCompteLignes(flux) != static_cast<long>(sauts) + 1) fuzz::signaler("fCompteLignes: not %zu", sauts + 1);
      break;
    case 1:
      if (fCompteCar(flux) != static_cast<unsigned short>(octets.size())) fuzz::signaler("fCompteCar: not %zu", octets.size());
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donneesBrutes, std::size_t n) {
  FuzzedDataProvider donnees(donneesBrutes, n);
  int lecteur = donnees.ConsumeIntegralInRange<int>(0, NB_LECTEURS - 1);
  std::uint16_t taille = donnees.ConsumeIntegralInRange<std::uint16_t>(0, 1200);
  int compteur = donnees.ConsumeIntegralInRange(0, 1);
  std::string octets = donnees.ConsumeRemainingBytesAsString();
  FILE* flux = fuzz::ouvrirOctets(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
  fuzz::sansArret([&] {
    switch (lecteur) {
      case LIGNE:
        // The capacity must be at least 1.
        lireLignes<char, unsigned short>(flux, std::max<std::uint16_t>(taille, 1), "fLireLigne");
        break;
      case LIGNE_LARGE:
        lireLignes<wchar_t, int>(flux, std::max<std::uint16_t>(taille, 1), "fLireLigne (wide)");
        break;
      case MOT:
        lireMots<char>(flux, taille);
        break;
      case MOT_LARGE:
        lireMots<wchar_t>(flux, taille);
        break;
      case PHRASE:
        lirePhrases(flux, taille);
        break;
      case TEXTE:
        lireTexte(flux, octets, taille);
        break;
      case TEXTE_LARGE:
        lireTexteLarge(flux, octets.size(), taille);
        break;
      case COMPTEURS:
        compter(flux, octets, compteur);
        break;
      case COMPTE_LARGE:
        if (fCompteWCar(flux) > static_cast<long>(octets.size())) fuzz::signaler("fCompteWCar: more characters than bytes");
        break;
    }
  });
  std::fclose(flux);
  return 0;
}
