// The two katakana transcriptions beside ICU's Katakana-Latin transliterator,
// per word, over the katakana entries of mecab-ipadic (Debian's
// mecab-ipadic-utf8 ships their sources): TransKata with the shipped rules,
// and kataEnRomaji, with rooms for 8,192 and for 262,144 candidates.  The
// ratios to ICU are printed at the end.
//
//   build/bench/bench_transcription [--benchmark_min_time=2]
//
// The words are those that both transcriptions take without a message or a
// stop in the smaller room (a few very long names spell 30 letters or more,
// or have more candidates than that).  ICU is used here
// only; the library does not depend on it.

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <unistd.h>
#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "arret.h"
#include "paramLocale.h"
#include "transcription.h"

namespace {

const char* const sourcesMecab = "/usr/share/mecab/dic/ipadic";
// The rooms for candidates that the transcriptions are timed with.
constexpr int petitePlace = 8192;
constexpr int grandePlace = 262144;

bool estMotKatakana(const std::wstring& mot) {
  if (mot.empty()) return false;
  for (wchar_t c : mot) {
    if (!((c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC)) return false;
  }
  return true;
}

// Every entry of the dictionary's sources written in katakana alone (ァ to
// ヺ and ー), once each.
std::vector<std::wstring> motsDuDictionnaire() {
  std::set<std::wstring> mots;
  DIR* dossier = opendir(sourcesMecab);
  if (dossier == NULL) return {};
  UErrorCode erreur = U_ZERO_ERROR;
  UConverter* eucJp = ucnv_open("EUC-JP", &erreur);
  while (dirent* entree = readdir(dossier)) {
    std::string nom = entree->d_name;
    if (nom.size() < 4 || nom.compare(nom.size() - 4, 4, ".csv") != 0) continue;
    std::ifstream f(std::string(sourcesMecab) + "/" + nom, std::ios::binary);
    std::string ligne;
    while (std::getline(f, ligne)) {
      std::string premier = ligne.substr(0, ligne.find(','));
      icu::UnicodeString u(premier.data(), static_cast<int32_t>(premier.size()), eucJp, erreur);
      std::wstring mot;
      for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1)) mot += static_cast<wchar_t>(u.char32At(i));
      if (estMotKatakana(mot)) mots.insert(mot);
    }
  }
  ucnv_close(eucJp);
  closedir(dossier);
  return {mots.begin(), mots.end()};
}

struct Arret {};
void lever(int) { throw Arret{}; }

// The transducer built once from the shipped rules, its messages kept off
// the benchmark's output.
struct Transducteur {
  int*** transition = NULL;
  int nb_etats = 0;
  wchar_t*** sortie = NULL;
};

struct Materiel {
  Transducteur t;
  std::vector<std::wstring> mots;
  std::vector<icu::UnicodeString> motsIcu;
  std::unique_ptr<icu::Transliterator> icu;
  std::string erreur;
};

// Whether f wrote on the stream (redirected to a temporary file).
template <class F>
bool ecritSur(FILE* flux, F f) {
  std::fflush(flux);
  long avant = std::ftell(flux);
  f();
  std::fflush(flux);
  return std::ftell(flux) != avant;
}

const Materiel& materiel() {
  static Materiel m = [] {
    Materiel m;
    initialiserLocale();
    std::vector<std::wstring> tous = motsDuDictionnaire();
    if (tous.empty()) {
      m.erreur = std::string("no katakana words under ") + sourcesMecab +
                 " (apt-get install mecab-ipadic-utf8)";
      return m;
    }
    // The library's messages go to a scratch file while the words are sorted
    // out, so that a word that writes one can be left out.
    std::fflush(stdout);
    std::fflush(stderr);
    FILE* brouillon = std::tmpfile();
    int sortieStandard = dup(fileno(stdout));
    int erreurStandard = dup(fileno(stderr));
    dup2(fileno(brouillon), fileno(stdout));
    dup2(fileno(brouillon), fileno(stderr));
    definirCheminRegles(VRK2TOV_RACINE "/data/reglesTrans.txt");
    creerTabTransKata(m.t.transition, m.t.nb_etats, m.t.sortie);
    GestionnaireArret ancien = definirGestionnaireArret(lever);
    std::vector<wchar_t[maxlMot]> candidats(petitePlace);
    for (const std::wstring& mot : tous) {
      int nb = 0;
      bool garde = true;
      try {
        garde = !ecritSur(stdout, [&] {
          TransKata(mot.c_str(), candidats.data(), petitePlace, nb, m.t.transition, m.t.sortie);
        }) && !ecritSur(stderr, [&] { kataEnRomaji(mot.c_str(), candidats.data(), petitePlace, nb); });
      } catch (const Arret&) {
        garde = false;
      }
      if (garde) m.mots.push_back(mot);
    }
    definirGestionnaireArret(ancien);
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(sortieStandard, fileno(stdout));
    dup2(erreurStandard, fileno(stderr));
    close(sortieStandard);
    close(erreurStandard);
    std::fclose(brouillon);

    for (const std::wstring& mot : m.mots) {
      icu::UnicodeString u;
      for (wchar_t c : mot) u.append(static_cast<UChar32>(c));
      m.motsIcu.push_back(u);
    }
    UErrorCode erreur = U_ZERO_ERROR;
    m.icu.reset(icu::Transliterator::createInstance("Katakana-Latin", UTRANS_FORWARD, erreur));
    if (U_FAILURE(erreur)) m.erreur = std::string("ICU: ") + u_errorName(erreur);
    std::fprintf(stderr, "%zu katakana words, %zu taken by both transcriptions\n", tous.size(),
                 m.mots.size());
    return m;
  }();
  return m;
}

void parMot(benchmark::State& etat, std::size_t mots) {
  etat.counters["mots"] = static_cast<double>(mots);
  etat.counters["par_mot"] = benchmark::Counter(
      static_cast<double>(mots), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Times one transcription over every word, in a room for etat.range(0)
// candidates.
template <class Transcription>
void chronometrer(benchmark::State& etat, Transcription transcrire) {
  const Materiel& m = materiel();
  if (!m.erreur.empty()) {
    etat.SkipWithError(m.erreur.c_str());
    return;
  }
  const int dm = static_cast<int>(etat.range(0));
  std::vector<wchar_t[maxlMot]> candidats(static_cast<std::size_t>(dm));
  for (auto _ : etat) {
    for (const std::wstring& mot : m.mots) {
      int nb = 0;
      transcrire(m, mot.c_str(), candidats.data(), dm, nb);
      benchmark::DoNotOptimize(candidats[0][0]);
    }
  }
  parMot(etat, m.mots.size());
}

void TransKata_(benchmark::State& etat) {
  chronometrer(etat, [](const Materiel& m, const wchar_t* mot, wchar_t(*c)[maxlMot], int dm, int& nb) {
    Transducteur t = m.t;
    TransKata(mot, c, dm, nb, t.transition, t.sortie);
  });
}
BENCHMARK(TransKata_)->Name("TransKata")->Arg(petitePlace)->Arg(grandePlace);

void KataEnRomaji_(benchmark::State& etat) {
  chronometrer(etat, [](const Materiel&, const wchar_t* mot, wchar_t(*c)[maxlMot], int dm, int& nb) {
    kataEnRomaji(mot, c, dm, nb);
  });
}
BENCHMARK(KataEnRomaji_)->Name("kataEnRomaji")->Arg(petitePlace)->Arg(grandePlace);

void Icu(benchmark::State& etat) {
  const Materiel& m = materiel();
  if (!m.erreur.empty()) {
    etat.SkipWithError(m.erreur.c_str());
    return;
  }
  for (auto _ : etat) {
    for (const icu::UnicodeString& mot : m.motsIcu) {
      icu::UnicodeString u(mot);
      m.icu->transliterate(u);
      benchmark::DoNotOptimize(u.length());
    }
  }
  parMot(etat, m.mots.size());
}
BENCHMARK(Icu)->Name("ICU_Katakana-Latin");

// The console report, then each transcription's time per word as a ratio
// to ICU's.
class RapportRatios : public benchmark::ConsoleReporter {
 public:
  // In colour on a terminal only.
  RapportRatios() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      auto c = r.counters.find("par_mot");
      // With repetitions, the median of each benchmark.
      bool retenu = r.run_type == Run::RT_Iteration ? r.repetitions <= 1 : r.aggregate_name == "median";
      if (retenu && !r.error_occurred && c != r.counters.end()) parMot_[r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args)] = c->second.value;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    auto icu = parMot_.find("ICU_Katakana-Latin");
    if (icu == parMot_.end() || icu->second <= 0) return;
    std::printf("\ntime per word, as a ratio to ICU's Katakana-Latin (%.3f us):\n", icu->second * 1e6);
    for (const auto& p : parMot_) {
      if (p.first != icu->first) std::printf("  %-28s %.3f us  %.3f x ICU\n", p.first.c_str(), p.second * 1e6, p.second / icu->second);
    }
  }

 private:
  std::map<std::string, double> parMot_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RapportRatios rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  benchmark::Shutdown();
  return 0;
}
