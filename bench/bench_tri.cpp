// Sorting a French word list: std::sort with DrComp over wide words beside
// ICU's French collator comparing the same words directly; sorting by the
// keys of cleTri beside sorting by ICU's sort keys (keys made and sorted);
// and qsort with ChPComp over the Mac OS Roman spelling of the words.
//
// The list is Debian's French word list (wfrench, /usr/share/dict/french,
// 346,205 words) when it is installed, the tests' own list otherwise; the
// path can be given in VRK2TOV_MOTS.  Each word is read into a string of
// its own (std::wstring; std::u16string for ICU; std::string for the Mac OS
// Roman bytes), in the order of the file; the list of strings is then
// shuffled once, with a fixed seed, and every run sorts pointers to them
// from that order.
//
// Run it under the locale the programs use, for example
//   LOCPATH=build/locale build/bench/bench_tri

#include <benchmark/benchmark.h>
#include <iconv.h>
#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "comparaison.h"
#include "paramLocale.h"

namespace {

struct Mots {
  std::vector<std::wstring> larges;
  std::vector<std::u16string> utf16;
  std::vector<std::string> macRoman;
};

std::string cheminDesMots() {
  if (const char* chemin = std::getenv("VRK2TOV_MOTS")) return chemin;
  if (std::ifstream("/usr/share/dict/french")) return "/usr/share/dict/french";
  return VRK2TOV_MOTS_TESTS;
}

// The Mac OS Roman spelling, or false for a word that has none.
bool versMacRoman(iconv_t convertisseur, const std::string& utf8, std::string& resultat) {
  std::vector<char> sortie(utf8.size() + 1);
  char* entree = const_cast<char*>(utf8.data());
  char* cible = sortie.data();
  std::size_t reste = utf8.size(), place = sortie.size();
  iconv(convertisseur, nullptr, nullptr, nullptr, nullptr);
  if (iconv(convertisseur, &entree, &reste, &cible, &place) == static_cast<std::size_t>(-1)) {
    return false;
  }
  resultat.assign(sortie.data(), cible);
  return true;
}

const Mots& mots() {
  static const Mots m = [] {
    initialiserLocale();
    std::string chemin = cheminDesMots();
    std::ifstream fichier(chemin);
    std::vector<std::string> lignes;
    for (std::string ligne; std::getline(fichier, ligne);) {
      if (!ligne.empty()) lignes.push_back(ligne);
    }
    Mots r;
    iconv_t convertisseur = iconv_open("MACINTOSH", "UTF-8");
    std::vector<wchar_t> large;
    std::vector<UChar> utf16;
    for (const std::string& ligne : lignes) {
      large.resize(ligne.size() + 1);
      std::size_t n = std::mbstowcs(large.data(), ligne.c_str(), large.size());
      if (n == static_cast<std::size_t>(-1)) continue;
      utf16.resize(ligne.size() + 1);
      int32_t longueur = 0;
      UErrorCode erreur = U_ZERO_ERROR;
      u_strFromUTF8(utf16.data(), static_cast<int32_t>(utf16.size()), &longueur, ligne.c_str(),
                    -1, &erreur);
      if (U_FAILURE(erreur)) continue;
      r.larges.emplace_back(large.data(), n);
      r.utf16.emplace_back(reinterpret_cast<const char16_t*>(utf16.data()),
                           static_cast<std::size_t>(longueur));
      std::string etroit;
      if (versMacRoman(convertisseur, ligne, etroit)) r.macRoman.push_back(etroit);
    }
    iconv_close(convertisseur);
    std::shuffle(r.larges.begin(), r.larges.end(), std::mt19937(20240611));
    std::shuffle(r.utf16.begin(), r.utf16.end(), std::mt19937(20240611));
    std::shuffle(r.macRoman.begin(), r.macRoman.end(), std::mt19937(20240611));
    std::fprintf(stderr, "%s: %zu words, %zu in Mac OS Roman\n", chemin.c_str(),
                 r.larges.size(), r.macRoman.size());
    return r;
  }();
  return m;
}

struct FermerCollateur {
  void operator()(UCollator* c) const { ucol_close(c); }
};

std::unique_ptr<UCollator, FermerCollateur> collateurFrancais() {
  UErrorCode erreur = U_ZERO_ERROR;
  std::unique_ptr<UCollator, FermerCollateur> c(ucol_open("fr", &erreur));
  if (U_FAILURE(erreur)) std::abort();
  return c;
}

template <class Chaine>
std::vector<const typename Chaine::value_type*> pointeurs(const std::vector<Chaine>& v) {
  std::vector<const typename Chaine::value_type*> r;
  r.reserve(v.size());
  for (const Chaine& s : v) r.push_back(s.c_str());
  return r;
}

// ------------------------------------------------------------ comparators

void TriDrComp(benchmark::State& etat) {
  const auto melanges = pointeurs(mots().larges);
  for (auto _ : etat) {
    auto v = melanges;
    std::sort(v.begin(), v.end(),
              [](const wchar_t* a, const wchar_t* b) { return DrComp(a, b) < 0; });
    benchmark::DoNotOptimize(v.data());
  }
  etat.counters["mots"] = static_cast<double>(melanges.size());
}
BENCHMARK(TriDrComp)->Unit(benchmark::kMillisecond);

void TriCollateurIcu(benchmark::State& etat) {
  const auto melanges = pointeurs(mots().utf16);
  auto collateur = collateurFrancais();
  UCollator* c = collateur.get();
  for (auto _ : etat) {
    auto v = melanges;
    std::sort(v.begin(), v.end(), [c](const char16_t* a, const char16_t* b) {
      return ucol_strcoll(c, reinterpret_cast<const UChar*>(a), -1,
                          reinterpret_cast<const UChar*>(b), -1) == UCOL_LESS;
    });
    benchmark::DoNotOptimize(v.data());
  }
  etat.counters["mots"] = static_cast<double>(melanges.size());
}
BENCHMARK(TriCollateurIcu)->Unit(benchmark::kMillisecond);

// Reads every character of the words once, as the program that has just
// read its list finds them: the sorts of the ratio below begin from there.
template <class Car>
std::size_t parcourir(const std::vector<const Car*>& mots) {
  std::size_t somme = 0;
  for (const Car* m : mots) {
    for (; *m; ++m) somme += static_cast<std::size_t>(*m);
  }
  return somme;
}

// The two sorts above, one after the other within each iteration, in an
// order that alternates, each after a walk over its own words (untimed), so
// that neither begins in the caches the other leaves: the counter
// "rapport" is the median of the iterations' ratios of DrComp's time to
// the collator's, which a machine that others share moves much less than
// it moves either time.
void RapportDrCompIcu(benchmark::State& etat) {
  const auto larges = pointeurs(mots().larges);
  const auto utf16 = pointeurs(mots().utf16);
  auto collateur = collateurFrancais();
  UCollator* c = collateur.get();
  using Horloge = std::chrono::steady_clock;
  auto trierDrComp = [&] {
    auto v = larges;
    benchmark::DoNotOptimize(parcourir(v));
    Horloge::time_point debut = Horloge::now();
    std::sort(v.begin(), v.end(),
              [](const wchar_t* a, const wchar_t* b) { return DrComp(a, b) < 0; });
    benchmark::DoNotOptimize(v.data());
    return std::chrono::duration<double>(Horloge::now() - debut).count();
  };
  auto trierIcu = [&] {
    auto v = utf16;
    benchmark::DoNotOptimize(parcourir(v));
    Horloge::time_point debut = Horloge::now();
    std::sort(v.begin(), v.end(), [c](const char16_t* a, const char16_t* b) {
      return ucol_strcoll(c, reinterpret_cast<const UChar*>(a), -1,
                          reinterpret_cast<const UChar*>(b), -1) == UCOL_LESS;
    });
    benchmark::DoNotOptimize(v.data());
    return std::chrono::duration<double>(Horloge::now() - debut).count();
  };
  std::vector<double> rapports;
  for (auto _ : etat) {
    double drComp, icu;
    if (rapports.size() % 2 == 0) {
      drComp = trierDrComp();
      icu = trierIcu();
    } else {
      icu = trierIcu();
      drComp = trierDrComp();
    }
    rapports.push_back(drComp / icu);
  }
  std::sort(rapports.begin(), rapports.end());
  std::size_t n = rapports.size();
  etat.counters["rapport"] = n % 2 ? rapports[n / 2] : (rapports[n / 2 - 1] + rapports[n / 2]) / 2;
}
BENCHMARK(RapportDrCompIcu)->Unit(benchmark::kMillisecond)->Iterations(15);

void QsortChPComp(benchmark::State& etat) {
  const auto melanges = pointeurs(mots().macRoman);
  for (auto _ : etat) {
    auto v = melanges;
    std::qsort(v.data(), v.size(), sizeof v[0], ChPComp);
    benchmark::DoNotOptimize(v.data());
  }
  etat.counters["mots"] = static_cast<double>(melanges.size());
}
BENCHMARK(QsortChPComp)->Unit(benchmark::kMillisecond);

// The Mac OS Roman words again, through ICU's collator (their UTF-16 form):
// the peer of the qsort above on the same set of words.
void QsortCollateurIcu(benchmark::State& etat) {
  std::vector<std::u16string> utf16;
  const Mots& tous = mots();
  iconv_t convertisseur = iconv_open("UTF-16LE", "MACINTOSH");
  for (const std::string& m : tous.macRoman) {
    std::vector<char> sortie(2 * m.size() + 2);
    char* entree = const_cast<char*>(m.data());
    char* cible = sortie.data();
    std::size_t reste = m.size(), place = sortie.size();
    iconv(convertisseur, &entree, &reste, &cible, &place);
    utf16.emplace_back(reinterpret_cast<const char16_t*>(sortie.data()),
                       static_cast<std::size_t>(cible - sortie.data()) / 2);
  }
  iconv_close(convertisseur);
  const auto melanges = pointeurs(utf16);
  auto collateur = collateurFrancais();
  static UCollator* c;
  c = collateur.get();
  for (auto _ : etat) {
    auto v = melanges;
    std::qsort(v.data(), v.size(), sizeof v[0], [](const void* a, const void* b) {
      return static_cast<int>(ucol_strcoll(c, *static_cast<const UChar* const*>(a), -1,
                                           *static_cast<const UChar* const*>(b), -1));
    });
    benchmark::DoNotOptimize(v.data());
  }
  etat.counters["mots"] = static_cast<double>(melanges.size());
}
BENCHMARK(QsortCollateurIcu)->Unit(benchmark::kMillisecond);

// ------------------------------------------------------------- sort keys

struct Cle {
  const unsigned char* octets;
  std::size_t longueur;
};

bool avant(const Cle& a, const Cle& b) {
  int r = std::memcmp(a.octets, b.octets, std::min(a.longueur, b.longueur));
  return r != 0 ? r < 0 : a.longueur < b.longueur;
}

// The keys of every word made into one buffer, then sorted: faireCle
// writes the key of a word into a buffer of 512 bytes and answers its
// length.
template <class Mot, class FaireCle>
void trierParCles(benchmark::State& etat, const std::vector<const Mot*>& melanges,
                  FaireCle faireCle) {
  std::vector<unsigned char> tampon;
  std::vector<Cle> cles(melanges.size());
  std::vector<std::size_t> debuts(melanges.size());
  for (auto _ : etat) {
    tampon.clear();
    for (std::size_t i = 0; i < melanges.size(); ++i) {
      unsigned char local[512];
      std::size_t n = faireCle(melanges[i], local);
      debuts[i] = tampon.size();
      tampon.insert(tampon.end(), local, local + n);
    }
    for (std::size_t i = 0; i < melanges.size(); ++i) {
      std::size_t fin = i + 1 < melanges.size() ? debuts[i + 1] : tampon.size();
      cles[i] = {tampon.data() + debuts[i], fin - debuts[i]};
    }
    std::sort(cles.begin(), cles.end(), avant);
    benchmark::DoNotOptimize(cles.data());
  }
  etat.counters["mots"] = static_cast<double>(melanges.size());
}

void TriClesTri(benchmark::State& etat) {
  trierParCles(etat, pointeurs(mots().larges), [](const wchar_t* mot, unsigned char* cle) {
    return cleTri(mot, cle, 512);
  });
}
BENCHMARK(TriClesTri)->Unit(benchmark::kMillisecond);

void TriClesIcu(benchmark::State& etat) {
  auto collateur = collateurFrancais();
  UCollator* c = collateur.get();
  trierParCles(etat, pointeurs(mots().utf16), [c](const char16_t* mot, unsigned char* cle) {
    return static_cast<std::size_t>(
        ucol_getSortKey(c, reinterpret_cast<const UChar*>(mot), -1, cle, 512));
  });
}
BENCHMARK(TriClesIcu)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
