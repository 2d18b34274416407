// The API beside the program on the benchmark prose (bench/generer-corpus
// prose: 4.05 MB, 1,998 sentences): convertir and texte in the caller's
// process, against the vrk2tov program run on the same file (a process
// started, the file converted and written to /dev/null), and against the
// program's conversion in this process (convertirFichier into /dev/null).
// And cleTri's keys from UTF-8 words beside the library's wide keys.
//
//   bench/generer-corpus prose build/corpus/corpus-prose.vrk
//   LOCPATH=build/locale build/bench/bench_api --benchmark_repetitions=9 \
//     --benchmark_report_aggregates_only=true
//
// VRK2TOV_PROSE names another file.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <cwchar>
#include <string>
#include <vector>

#include "comparaison.h"
#include "conversion.h"
#include "fichier.h"
#include "paramLocale.h"
#include "vrk2tov/vrk2tov.h"

extern char** environ;

namespace {

std::string prose() {
  const char* chemin = std::getenv("VRK2TOV_PROSE");
  return chemin != nullptr ? chemin : VRK2TOV_PROSE_DEFAUT;
}

bool proseLisible(benchmark::State& etat) {
  if (std::ifstream(prose())) return true;
  etat.SkipWithError(("no " + prose() + ": bench/generer-corpus prose " + prose()).c_str());
  return false;
}

// The program, as its users run it.
void Programme(benchmark::State& etat) {
  if (!proseLisible(etat)) return;
  const std::string chemin = prose();
  const char* const noms[] = {"tov", "xml", "jsonl"};
  std::vector<std::string> arguments = {VRK2TOV_PROGRAMME_BENCH, "--format", noms[etat.range(0)],
                                        chemin, "/dev/null"};
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : etat) {
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
      etat.SkipWithError("the program could not be started");
      break;
    }
    int statut = 0;
    waitpid(pid, &statut, 0);
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) {
      etat.SkipWithError("the program failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(Programme)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The program's conversion without its process.
void ConvertirFichier(benchmark::State& etat) {
  if (!proseLisible(etat)) return;
  initialiserLocale();
  const std::string chemin = prose();
  for (auto _ : etat) {
    SortieDifferee sortie("/dev/null");
    pretolvan::convertirFichier(chemin.c_str(), sortie, static_cast<FormatSortie>(etat.range(0)));
    sortie.valider();
  }
}
BENCHMARK(ConvertirFichier)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The API: the corpus made, then its text in each format.
void ConvertirEtTexte(benchmark::State& etat) {
  if (!proseLisible(etat)) return;
  const std::string chemin = prose();
  const vrk2tov::Format format = static_cast<vrk2tov::Format>(etat.range(0));
  std::size_t octets = 0;
  for (auto _ : etat) {
    const std::string t = vrk2tov::convertir(chemin).texte(format);
    octets = t.size();
    benchmark::DoNotOptimize(t.data());
  }
  etat.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(ConvertirEtTexte)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---------------------------------------------------------------------------
// Keys of French words: the test list, each word several times over.

std::vector<std::string> motsUtf8() {
  std::vector<std::string> mots;
  std::ifstream flux(VRK2TOV_MOTS_BENCH);
  for (std::string m; std::getline(flux, m);) {
    if (!m.empty()) mots.push_back(m);
  }
  return mots;
}

std::vector<std::wstring> motsLarges(const std::vector<std::string>& utf8) {
  std::vector<std::wstring> larges;
  for (const std::string& m : utf8) {
    std::wstring w(m.size(), L'\0');
    std::mbstate_t e{};
    const char* p = m.c_str();
    w.resize(std::mbsrtowcs(&w[0], &p, w.size(), &e));
    larges.push_back(w);
  }
  return larges;
}

// The library's keys, each made into a std::string as a caller keeps it.
void CleTriLarge(benchmark::State& etat) {
  initialiserLocale();
  const std::vector<std::wstring> mots = motsLarges(motsUtf8());
  for (auto _ : etat) {
    for (const std::wstring& m : mots) {
      unsigned char local[256];
      std::size_t n = cleTri(m.c_str(), local, sizeof local);
      std::string cle(reinterpret_cast<const char*>(local), std::min(n, sizeof local));
      benchmark::DoNotOptimize(cle.data());
    }
  }
  etat.SetItemsProcessed(static_cast<long>(etat.iterations() * mots.size()));
}
BENCHMARK(CleTriLarge);

// The same from the UTF-8 words, as a caller of the library decodes them
// first (under the locale), then makes the key.
void CleTriLargeDepuisUtf8(benchmark::State& etat) {
  initialiserLocale();
  const std::vector<std::string> mots = motsUtf8();
  for (auto _ : etat) {
    for (const std::string& m : mots) {
      wchar_t large[256];
      std::mbstate_t e{};
      const char* p = m.c_str();
      const std::size_t lg = std::mbsrtowcs(large, &p, 255, &e);
      large[lg == static_cast<std::size_t>(-1) ? 0 : lg] = L'\0';
      unsigned char local[256];
      std::size_t n = cleTri(large, local, sizeof local);
      std::string cle(reinterpret_cast<const char*>(local), std::min(n, sizeof local));
      benchmark::DoNotOptimize(cle.data());
    }
  }
  etat.SetItemsProcessed(static_cast<long>(etat.iterations() * mots.size()));
}
BENCHMARK(CleTriLargeDepuisUtf8);

// The API's keys, from the UTF-8 words: in a process under the programs'
// locale (0), as the peers above, or left in "C" (1), where each call sets
// the locale on its thread and puts the caller's back.
void CleTriApi(benchmark::State& etat) {
  if (etat.range(0) == 0) {
    initialiserLocale();
  } else {
    std::setlocale(LC_ALL, "C");
  }
  const std::vector<std::string> mots = motsUtf8();
  for (auto _ : etat) {
    for (const std::string& m : mots) {
      std::string cle = vrk2tov::cleTri(m);
      benchmark::DoNotOptimize(cle.data());
    }
  }
  etat.SetItemsProcessed(static_cast<long>(etat.iterations() * mots.size()));
}
BENCHMARK(CleTriApi)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
