// The cognate finder over Debian's French word list (wfrench,
// /usr/share/dict/french, 346,205 words; another list in VRK2TOV_LEXIQUE):
// reading and indexing the list, then one query a katakana word, over the
// loanwords below in turn.  The memory the index holds is given as the
// counter "Mo" of the indexing (the growth of the resident set while a
// lexicon is built, the first one of the run also holding the segment
// spellings).
//
//   LOCPATH=build/locale build/bench/bench_cognats

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cognats.h"
#include "paramLocale.h"

namespace {

const char* cheminLexique() {
  const char* chemin = std::getenv("VRK2TOV_LEXIQUE");
  return chemin != nullptr ? chemin : "/usr/share/dict/french";
}

// Loanwords of every length, some with a long vowel, a small tsu or a
// small kana.
const std::vector<std::string> katakana = {
    "アクセント", "アルバム", "アンテナ", "ホテル", "コーヒー", "テレビ", "サラダ",
    "ピアノ", "ラジオ", "レストラン", "フィクション", "チョコレート", "システム",
    "エンジニア", "パイロット", "スポーツ", "センター", "コンピューター",
    "インフルエンザ", "プロテスタント", "バス", "キー"};

long residentKo() {
  long pages = 0, residentes = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &residentes) != 2) residentes = 0;
    std::fclose(f);
  }
  return residentes * 4;
}

void BM_Indexation(benchmark::State& state) {
  initialiserLocale();
  long croissance = 0;
  for (auto _ : state) {
    const long avant = residentKo();
    auto lexique = std::make_unique<Lexique>(cheminLexique());
    // The first query makes the segment spellings, once per process.
    benchmark::DoNotOptimize(lexique->cognats("ア", 1));
    croissance = std::max(croissance, residentKo() - avant);
    if (!lexique->ok()) state.SkipWithError(lexique->erreur().c_str());
    state.PauseTiming();
    lexique.reset();
    state.ResumeTiming();
  }
  state.counters["Mo"] = static_cast<double>(croissance) / 1024.0;
}
BENCHMARK(BM_Indexation)->Unit(benchmark::kMillisecond)->Iterations(3);

// The lexicon the queries are made on, built before the benchmarks run.
const Lexique* lexiqueRequetes = nullptr;

void BM_Cognats(benchmark::State& state) {
  const Lexique& lexique = *lexiqueRequetes;
  if (!lexique.ok()) {
    state.SkipWithError(lexique.erreur().c_str());
    return;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lexique.cognats(katakana[i], 5));
    i = (i + 1) % katakana.size();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_Cognats)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  initialiserLocale();
  const Lexique lexique(cheminLexique());
  lexique.cognats("ア", 1);
  lexiqueRequetes = &lexique;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
