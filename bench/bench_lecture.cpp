// The converter's reading: the UTF-8 check and marks of a block in each form
// the processor runs, and a file's lines read one call at a time or a
// batch at a time.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "lecteurLignes.h"
#include "utf8.h"

namespace {

// Annotated French: tag lines and lines of accented text.
std::string texte(std::size_t octets) {
  const char* mots[] = {"le", "chat", "dort", "près", "du", "feu", "quand", "les", "élèves",
                        "rentrent", "de", "l'école", "et", "où", "déjà", "été"};
  const char* balises[] = {"<prop>", "</prop>", "<subP>", "</subP>", "<s>", "</s>"};
  std::mt19937 alea(3);
  std::string s;
  while (s.size() < octets) {
    s += std::string(balises[alea() % 6]) + "\n";
    for (int i = 2 + alea() % 9; i > 0; --i) s += std::string(mots[alea() % 16]) + " ";
    s += "\n";
  }
  s.resize(octets);
  return s;
}

void Analyse(benchmark::State& etat) {
  const utf8::FormeAnalyse* forme = utf8::formesAnalyse() + etat.range(0);
  if (forme->nom == nullptr) {
    etat.SkipWithError("form not run by this processor");
    return;
  }
  etat.SetLabel(forme->nom);
  const std::string bloc = texte(LecteurLignes::TAILLE_BLOC);
  std::vector<std::uint64_t> mots(4 * (bloc.size() / 64 + 1));
  const std::size_t n = bloc.size() / 64 + 1;
  utf8::Reperes r{mots.data(), mots.data() + n, mots.data() + 2 * n, mots.data() + 3 * n};
  for (auto _ : etat) {
    bool valide = forme->analyser(reinterpret_cast<const unsigned char*>(bloc.data()),
                                  bloc.size(), '<', r);
    benchmark::DoNotOptimize(valide);
    benchmark::ClobberMemory();
  }
  etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * bloc.size()));
}
BENCHMARK(Analyse)->DenseRange(0, 2);

const std::string& fichier() {
  static const std::string chemin = [] {
    std::string c = "/tmp/bench_lecture.vrk";
    FILE* f = std::fopen(c.c_str(), "w");
    const std::string t = texte(std::size_t{4} << 20);
    std::fwrite(t.data(), 1, t.size(), f);
    std::fclose(f);
    return c;
  }();
  return chemin;
}

// The lines of 4 MB, as the converter reads them (no characters counted):
// a lireLigne call for each (range 0), or a batch at a time (range 1).
void Lignes(benchmark::State& etat) {
  const bool parLots = etat.range(0) != 0;
  etat.SetLabel(parLots ? "lireListees" : "lireLigne");
  std::size_t octets = 0;
  for (auto _ : etat) {
    FILE* f = std::fopen(fichier().c_str(), "r");
    LecteurLignes lecteur(f, LecteurLignes::SANS_LIMITE, '<', false);
    std::size_t chevrons = 0;
    octets = 0;
    for (;;) {
      if (parLots) {
        lecteur.lireListees([&](const char*, std::size_t n, std::size_t, bool chevron) {
          octets += n + 1;
          chevrons += chevron;
        });
      }
      const int code = lecteur.lireLigne();
      if (code == LECTURE_VIDE) break;
      octets += lecteur.nbOctets() + 1;
      chevrons += lecteur.contientRepere();
      if (code == LECTURE_DERNIERE) break;
    }
    benchmark::DoNotOptimize(chevrons);
    std::fclose(f);
  }
  etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * octets));
}
BENCHMARK(Lignes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
