// The conversion of a generated corpus of annotated French: about 440 KB in
// 2000 sentences, each with nested clauses, read, built and written.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "paramLocale.h"
#include "pretolvan.h"

namespace {

std::string corpus() {
  const char* mots[] = {"le", "chat", "dort", "près", "du", "feu", "quand", "les", "enfants",
                        "rentrent", "de", "l'école", "et", "Marie", "pense", "que", "la",
                        "pluie", "cessera", "bientôt", "élève", "été", "où", "déjà"};
  const char* balises[] = {"subP", "subQ", "subrel", "subinc", "subT"};
  std::mt19937 alea(1);
  auto texte = [&] {
    std::string t;
    for (int i = 2 + alea() % 7; i > 0; --i) t += std::string(mots[alea() % 24]) + " ";
    return t + "\n";
  };
  std::string s;
  for (int p = 0; p < 1990; ++p) {
    s += "<s>\n<phrase>\n<prop>\n" + texte();
    for (int k = alea() % 5; k > 0; --k) {
      std::string b = balises[alea() % 5];
      s += "<" + b + ">\n" + texte() + "</" + b + ">\n" + texte();
    }
    s += "</prop>\n.\n</phrase>\n</s>\n";
  }
  return s;
}

void Conversion(benchmark::State& etat) {
  initialiserLocale();
  std::string entree = "/tmp/bench_conversion.vrk";
  FILE* f = std::fopen(entree.c_str(), "w");
  std::string texte = corpus();
  std::fwrite(texte.data(), 1, texte.size(), f);
  std::fclose(f);
  for (auto _ : etat) {
    pretolvan::ListePhrases phrases;
    pretolvan::vrk2tov(entree.c_str(), phrases);
    FILE* sortie = std::fopen("/dev/null", "w");
    pretolvan::ecrirePhrases(sortie, phrases);
    std::fclose(sortie);
  }
  etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * texte.size()));
}
BENCHMARK(Conversion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
