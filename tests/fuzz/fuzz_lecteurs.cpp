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

void lireLignes(FILE* flux, std::uint16_t capacite) {
  std::unique_ptr<char[]> ligne(new char[capacite]);
  for (int appel = 0; appel < maxAppels; ++appel) {
    unsigned short lg = 0;
    int code = fLireLigne(flux, ligne.get(), capacite, lg);
    verifierFin(ligne.get(), lg, capacite, "fLireLigne");
    verifierSansSaut(ligne.get(), lg, "fLireLigne");
    if (code != LECTURE_COMPLETE) return;
  }
}

void lireLignesLarges(FILE* flux, int capacite) {
  std::unique_ptr<wchar_t[]> ligne(new wchar_t[capacite]);
  for (int appel = 0; appel < maxAppels; ++appel) {
    int lg = 0;
    int code = fLireLigne(flux, ligne.get(), capacite, lg);
    if (lg < 0) fuzz::signaler("fLireLigne (wide): length %d", lg);
    verifierFin(ligne.get(), lg, capacite, "fLireLigne (wide)");
    verifierSansSaut(ligne.get(), lg, "fLireLigne (wide)");
    if (code != LECTURE_COMPLETE) return;
  }
}

template <class Car>
void lireMots(FILE* flux, std::uint16_t max) {
  std::size_t taille = max + std::size_t(2);
  std::unique_ptr<Car[]> mot(new Car[taille]);
  for (int appel = 0; appel < maxAppels; ++appel) {
    unsigned short lg = 0;
    int code = fLireMot(flux, mot.get(), max, lg);
    if (lg > max) fuzz::signaler("fLireMot: %u characters for at most %u", lg, max);
    verifierFin(mot.get(), lg, taille, "fLireMot");
    if (code == LECTURE_COMPLETE && lg == 0) fuzz::signaler("fLireMot: an empty word");
    if (code != LECTURE_COMPLETE) return;
  }
}

void lirePhrases(FILE* flux, std::uint16_t max) {
  std::size_t taille = max + std::size_t(2);
  std::unique_ptr<char[]> phrase(new char[taille]);
  for (int appel = 0; appel < maxAppels; ++appel) {
    unsigned short lg = 0;
    int code = fLirePhrase(flux, phrase.get(), max, lg);
    if (lg > max) fuzz::signaler("fLirePhrase: %u characters for at most %u", lg, max);
    verifierFin(phrase.get(), lg, taille, "fLirePhrase");
    if (code == LECTURE_COMPLETE && (lg == 0 || phrase[lg - 1] != '.')) {
      fuzz::signaler("fLirePhrase: a sentence not ended by its full stop");
    }
    if (code != LECTURE_COMPLETE) return;
  }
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

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::initialiser();
  return 0;
}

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
        lireLignes(flux, std::max<std::uint16_t>(taille, 1));
        break;
      case LIGNE_LARGE:
        lireLignesLarges(flux, std::max<std::uint16_t>(taille, 1));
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
