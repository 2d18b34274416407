// The annotation checker against the converter on the same input: a page
// of well-formed annotated French prose repeated to 1980 sentences (about
// 300 KB), read and built by both; the checker also listens to every
// decision and frees what it read.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "paramLocale.h"
#include "pretolvan.h"
#include "verification.h"

namespace {

const std::string& corpus() {
  static const std::string texte = [] {
    std::ifstream f(VRK2TOV_PROSE);
    std::ostringstream page;
    page << f.rdbuf();
    std::string s;
    for (int i = 0; i < 66; ++i) s += page.str();
    return s;
  }();
  return texte;
}

void ConversionProse(benchmark::State& etat) {
  initialiserLocale();
  std::string entree = "/tmp/bench_verification.vrk";
  FILE* f = std::fopen(entree.c_str(), "w");
  std::fwrite(corpus().data(), 1, corpus().size(), f);
  std::fclose(f);
  for (auto _ : etat) {
    pretolvan::ListePhrases phrases;
    benchmark::DoNotOptimize(pretolvan::vrk2tov(entree.c_str(), phrases));
  }
  etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * corpus().size()));
}
BENCHMARK(ConversionProse)->Unit(benchmark::kMillisecond);

void VerificationProse(benchmark::State& etat) {
  initialiserLocale();
  for (auto _ : etat) {
    pretolvan::Verification v =
        pretolvan::verifierOctets(corpus().data(), corpus().size(), "prose.vrk");
    benchmark::DoNotOptimize(v.evenements.size());
  }
  etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * corpus().size()));
}
BENCHMARK(VerificationProse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
