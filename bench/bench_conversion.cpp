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

const std::string& entree() {
  static const std::string chemin = [] {
    std::string c = "/tmp/bench_conversion.vrk";
    FILE* f = std::fopen(c.c_str(), "w");
    std::string texte = corpus();
    std::fwrite(texte.data(), 1, texte.size(), f);
    std::fclose(f);
    return c;
  }();
  return chemin;
}

long long taille() {
  FILE* f = std::fopen(entree().c_str(), "r");
  std::fseek(f, 0, SEEK_END);
  long long n = std::ftell(f);
  std::fclose(f);
  return n;
}

// The library's conversion: the whole file widened and built, then written.
void Conversion(benchmark::State& etat) {
  initialiserLocale();
  for (auto _ : etat) {
    pretolvan::ListePhrases phrases;
    pretolvan::vrk2tov(entree().c_str(), phrases);
    FILE* sortie = std::fopen("/dev/null", "w");
    pretolvan::ecrirePhrases(sortie, phrases);
    std::fclose(sortie);
  }
  etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * taille()));
}
BENCHMARK(Conversion)->Unit(benchmark::kMillisecond);

// The program's conversion: a sentence at a time, from its UTF-8 lines, in
// each format, into a file put in place at the end.
void ConversionDuProgramme(benchmark::State& etat) {
  initialiserLocale();
  const FormatSortie format = static_cast<FormatSortie>(etat.range(0));
  for (auto _ : etat) {
    SortieDifferee sortie("/tmp/bench_conversion.sortie");
    pretolvan::convertirFichier(entree().c_str(), sortie, format);
    sortie.valider();
  }
  etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * taille()));
}
BENCHMARK(ConversionDuProgramme)
    ->Arg(FORMAT_TOV)
    ->Arg(FORMAT_XML)
    ->Arg(FORMAT_JSONL)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
