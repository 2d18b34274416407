// Fuzz target of the string editors of chcar.h and formes.h, called within
// their documented preconditions: a string in a buffer exactly as large as
// the capacity given, positions and counts that callers may pass.  A request
// that fits gives what a plain string operation gives; one that does not
// leaves the string unchanged; a result too large stops before anything is
// written.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>

#include "chcar.h"
#include "formes.h"
#include "soutienFuzz.h"

namespace {

template <class Car>
using Chaine = std::basic_string<Car>;

// A string of at most max characters, none of them null: bytes as they
// come, or code points below U+110000.
template <class Car>
Chaine<Car> tirer(FuzzedDataProvider& donnees, std::size_t max);

template <>
std::string tirer<char>(FuzzedDataProvider& donnees, std::size_t max) {
  std::string s = donnees.ConsumeRandomLengthString(max);
  s.erase(std::remove(s.begin(), s.end(), '\0'), s.end());
  return s;
}

template <>
std::wstring tirer<wchar_t>(FuzzedDataProvider& donnees, std::size_t max) {
  std::wstring s;
  std::size_t n = donnees.ConsumeIntegralInRange<std::size_t>(0, max);
  for (std::size_t k = 0; k < n && donnees.remaining_bytes() > 0; ++k) {
    // Latin letters with and without accents mostly, any code point else.
    std::uint8_t octet = donnees.ConsumeIntegral<std::uint8_t>();
    s += octet < 0xE0 ? static_cast<wchar_t>(octet < 0x20 ? 0x152 + octet % 2 : 0x40 + octet)
                      : static_cast<wchar_t>(donnees.ConsumeIntegralInRange(1, 0x10FFFF));
  }
  return s;
}

// A buffer of exactly capacite elements holding the string.
template <class Car>
std::unique_ptr<Car[]> tampon(const Chaine<Car>& s, std::size_t capacite) {
  std::unique_ptr<Car[]> t(new Car[capacite]);
  std::fill(t.get(), t.get() + capacite, Car('#'));
  std::copy(s.begin(), s.end(), t.get());
  t[s.size()] = Car();
  return t;
}

// The buffer holds exactly this string, ended within its capacity.
template <class Car>
void attendre(const Car* t, std::size_t capacite, const Chaine<Car>& attendu, const char* fonction) {
  if (attendu.size() >= capacite || Chaine<Car>(t, std::find(t, t + capacite, Car())) != attendu ||
      t[attendu.size()] != Car()) {
    fuzz::signaler("%s: not the expected result", fonction);
  }
}

// Runs f; when it stops, the buffer must be as it was.
template <class Car, class F>
bool essayer(const Car* t, std::size_t capacite, F f, const char* fonction) {
  Chaine<Car> avant(t, t + capacite);
  if (fuzz::sansArret(f)) return true;
  if (Chaine<Car>(t, t + capacite) != avant) fuzz::signaler("%s: stopped after writing", fonction);
  return false;
}

template <class Car>
void insererCaractere(FuzzedDataProvider& donnees) {
  Chaine<Car> s = tirer<Car>(donnees, 40);
  Chaine<Car> c = tirer<Car>(donnees, 1);
  if (c.empty()) return;
  std::size_t capacite = s.size() + 1 + donnees.ConsumeIntegralInRange(0, 3);
  auto p = donnees.ConsumeIntegralInRange<unsigned short>(0, s.size() + 2);
  auto t = tampon(s, capacite);
  if (!essayer(t.get(), capacite, [&] { Insere(c[0], t.get(), p, capacite); }, "Insere")) {
    if (s.size() + 2 <= capacite && p >= 1 && p <= s.size() + 1) fuzz::signaler("Insere: stopped with room");
    return;
  }
  attendre(t.get(), capacite, p >= 1 && p <= s.size() + 1 ? Chaine<Car>(s).insert(p - 1, c) : s, "Insere");
}

void insererChaine(FuzzedDataProvider& donnees) {
  std::string s = tirer<char>(donnees, 40);
  std::string ins = tirer<char>(donnees, 10);
  std::size_t capacite = s.size() + 1 + donnees.ConsumeIntegralInRange<std::size_t>(0, ins.size() + 2);
  auto p = donnees.ConsumeIntegralInRange<unsigned short>(0, s.size() + 2);
  auto t = tampon(s, capacite);
  if (!essayer(t.get(), capacite, [&] { Insere(ins.c_str(), p, t.get(), capacite); }, "Insere")) {
    if (s.size() + ins.size() + 1 <= capacite && p >= 1 && p <= s.size() + 1) {
      fuzz::signaler("Insere: stopped with room");
    }
    return;
  }
  attendre(t.get(), capacite, p >= 1 && p <= s.size() + 1 ? std::string(s).insert(p - 1, ins) : s, "Insere");
}

template <class Car>
void extraire(FuzzedDataProvider& donnees) {
  Chaine<Car> s = tirer<Car>(donnees, 40);
  bool suffixe = donnees.ConsumeBool();
  // A suffix from position 1 to length + 1, a prefix of 0 to length.
  auto p = donnees.ConsumeIntegralInRange<unsigned short>(suffixe ? 1 : 0, s.size() + (suffixe ? 1 : 0));
  std::size_t capacite = donnees.ConsumeIntegralInRange<std::size_t>(1, s.size() + 2);
  auto source = tampon(s, s.size() + 1);
  auto t = tampon(Chaine<Car>(), capacite);
  Chaine<Car> attendu = suffixe ? s.substr(p - 1) : s.substr(0, p);
  const char* fonction = suffixe ? "SChaineSuffixale" : "SChainePrefixale";
  bool fait = essayer(t.get(), capacite, [&] {
    if (suffixe) {
      SChaineSuffixale(source.get(), p, t.get(), capacite);
    } else {
      SChainePrefixale(source.get(), p, t.get(), capacite);
    }
  }, fonction);
  if (!fait) {
    if (attendu.size() + 1 <= capacite) fuzz::signaler("%s: stopped with room", fonction);
    return;
  }
  attendre(t.get(), capacite, attendu, fonction);
  attendre(source.get(), s.size() + 1, s, fonction);
}

void supprimer(FuzzedDataProvider& donnees) {
  std::string s = tirer<char>(donnees, 40);
  std::string motif = tirer<char>(donnees, 6);
  int forme = donnees.ConsumeIntegralInRange(0, 3);
  auto p = donnees.ConsumeIntegralInRange<unsigned short>(1, s.size() + 1);
  auto t = tampon(s, s.size() + 1);
  std::string attendu = s;
  // Empty strings are never found.
  bool cherchable = !motif.empty() && !s.empty();
  fuzz::sansArret([&] {
    switch (forme) {
      case 0:
        if (motif.empty()) return;
        Supprime(motif[0], t.get());
        if (s.find(motif[0]) != std::string::npos) attendu.erase(s.find(motif[0]), 1);
        break;
      case 1:
        Supprime(motif.c_str(), t.get());
        if (cherchable && s.find(motif) != std::string::npos) attendu.erase(s.find(motif), motif.size());
        break;
      case 2:
        Supprime(motif.c_str(), p, t.get());
        if (cherchable && s.compare(p - 1, motif.size(), motif) == 0) attendu.erase(p - 1, motif.size());
        break;
      case 3:
        SupprimeSuffixe(motif.c_str(), t.get());
        if (cherchable && s.size() >= motif.size() &&
            s.compare(s.size() - motif.size(), motif.size(), motif) == 0) {
          attendu.erase(s.size() - motif.size());
        }
        break;
    }
    attendre(t.get(), s.size() + 1, attendu, "Supprime");
  });
}

template <class Car>
void couper(FuzzedDataProvider& donnees) {
  Chaine<Car> s = tirer<Car>(donnees, 40);
  auto n = donnees.ConsumeIntegralInRange<unsigned short>(0, s.size());
  auto t = tampon(s, s.size() + 1);
  if (donnees.ConsumeBool()) {
    finChaine(t.get(), n);
    attendre(t.get(), s.size() + 1, s.substr(0, n), "finChaine");
  } else {
    SuppnPremiers(t.get(), n);
    attendre(t.get(), s.size() + 1, s.substr(n), "SuppnPremiers");
  }
  // copien writes n + 1 elements: the first n characters, padded.
  auto copie = tampon(Chaine<Car>(), n + 1);
  copien(copie.get(), s.c_str(), n);
  attendre(copie.get(), n + 1, s.substr(0, n), "copien");
}

template <class Car>
void formes(FuzzedDataProvider& donnees) {
  Chaine<Car> s = tirer<Car>(donnees, 40);
  std::size_t dm = donnees.ConsumeIntegralInRange<std::size_t>(1, 2 * s.size() + 2);
  bool neutre = donnees.ConsumeBool();
  // The source, and a destination of dm elements that may be the source's
  // own buffer when it is large enough.
  bool memeTampon = donnees.ConsumeBool() && dm >= s.size() + 1;
  auto source = tampon(s, memeTampon ? dm : s.size() + 1);
  auto autre = tampon(Chaine<Car>(), dm);
  Car* destination = memeTampon ? source.get() : autre.get();
  bool fait = fuzz::sansArret([&] {
    bool diacrite = false;
    if (neutre) {
      FormeNeutre(source.get(), destination, dm, diacrite);
    } else {
      ToutEnMin(source.get(), destination, dm);
    }
  });
  if (fait && std::find(destination, destination + dm, Car()) == destination + dm) {
    fuzz::signaler("%s: the result is not ended within its capacity", neutre ? "FormeNeutre" : "ToutEnMin");
  }
  if (!neutre && fait != (s.size() + 1 <= dm)) {
    fuzz::signaler("ToutEnMin: %s for %zu characters into %zu", fait ? "no stop" : "a stop", s.size(), dm);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t n) {
  FuzzedDataProvider donnees(octets, n);
  switch (donnees.ConsumeIntegralInRange(0, 9)) {
    case 0: insererCaractere<char>(donnees); break;
    case 1: insererCaractere<wchar_t>(donnees); break;
    case 2: insererChaine(donnees); break;
    case 3: extraire<char>(donnees); break;
    case 4: extraire<wchar_t>(donnees); break;
    case 5: supprimer(donnees); break;
    case 6: couper<char>(donnees); break;
    case 7: couper<wchar_t>(donnees); break;
    case 8: formes<char>(donnees); break;
    case 9: formes<wchar_t>(donnees); break;
  }
  return 0;
}
