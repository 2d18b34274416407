// Reading clause XML back: one pair over a whole file of N sentences of 49
// clauses each, read, linked and written again.  The time per clause stays
// the same from 250 to 1,999 sentences.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "paramLocale.h"
#include "pretolvan.h"

namespace {

constexpr int NB_CLAUSES = 49;

std::string fichierXML(int nbPhrases) {
  std::string s;
  for (int p = 1; p <= nbPhrases; ++p) {
    s += "\n<s id='" + std::to_string(p) + "' nbprop='" + std::to_string(NB_CLAUSES) + "'>\n";
    for (int k = 1; k <= NB_CLAUSES; ++k) {
      s += "<prop id='" + std::to_string(k) + "' pere='" + std::to_string(k / 2) + "' fils='' etq='" +
           (k == 1 ? "racine" : "subP") + "' phrid='" + std::to_string(p) +
           "'>\n\t<txt1>quand les enfants rentrent de l'école [@subP] </txt1>\n</prop>\n";
    }
    s += "</s>\n";
  }
  return s;
}

void LectureUnePaire(benchmark::State& etat) {
  initialiserLocale();
  const int nbPhrases = static_cast<int>(etat.range(0));
  char dossier[] = "/tmp/bench-lectureXML-XXXXXX";
  if (mkdtemp(dossier) == nullptr || chdir(dossier) != 0) {
    etat.SkipWithError("no temporary directory");
    return;
  }
  std::string texte = fichierXML(nbPhrases);
  FILE* f = std::fopen("bench.xml", "w");
  std::fwrite(texte.data(), 1, texte.size(), f);
  std::fclose(f);
  pretolvan::Paires paires;
  ListeG<int> cote;
  cote.ajout(0);
  cote.ajout(nbPhrases - 1);
  paires.ajout(PAIRE<ListeG<int> >(cote, ListeG<int>()));

  // The reader writes "nbph : N" on the standard output at every call.
  std::fflush(stdout);
  int sortie = dup(1);
  int nul = open("/dev/null", O_WRONLY);
  dup2(nul, 1);
  for (auto _ : etat) {
    pretolvan::ListePhrases listes;
    pretolvan::xml2tov("bench.xml", paires, listes, 1);
  }
  std::fflush(stdout);
  dup2(sortie, 1);
  close(sortie);
  close(nul);
  std::remove("bench.xml");
  std::remove("bench_tov.xml");
  rmdir(dossier);
  etat.SetItemsProcessed(etat.iterations() * nbPhrases * NB_CLAUSES);
  etat.counters["clauses"] = nbPhrases * NB_CLAUSES;
}
BENCHMARK(LectureUnePaire)->Arg(250)->Arg(1000)->Arg(1999)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
