// The page of a corpus of 1998 sentences (the bundled example, 666 times):
// the time to write it, and its size against the input's (counter
// "taille/entree"), without findings and with a finding on every tenth
// sentence (whose lines the page then shows).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ecriture.h"
#include "fichier.h"
#include "lecture.h"
#include "pageHTML.h"
#include "paramLocale.h"

namespace {

const char* const entree = "/tmp/bench_pageHTML.vrk";
const char* const page = "/tmp/bench_pageHTML.html";

std::string lireTout(const char* chemin) {
  std::string octets;
  FILE* f = ouvrirFichier(chemin, "r");
  if (f == nullptr) return octets;
  parcourirOctets(f, [&](const char* p, std::size_t n) { octets.append(p, n); });
  fermerFichier(f);
  return octets;
}

// The example's sentences, copies times over, in one file.
void ecrireCorpus(int copies) {
  std::string exemple = lireTout(VRK2TOV_RACINE "/examples/chat.vrk");
  if (exemple.back() != '\n') exemple += '\n';
  FILE* sortie = ouvrirFichier(entree, "w");
  for (int i = 0; i < copies; ++i) ecrireTexte(sortie, exemple.c_str());
  fermerFichierEcrit(sortie);
}

void Page(benchmark::State& etat) {
  initialiserLocale();
  ecrireCorpus(666);
  FILE* fin = ouvrirFichier(entree, "r");
  wchar_t*** table = nullptr;
  int n = pretolvan::creeListePhrases(fin, table, entree);
  fermerFichier(fin);
  pretolvan::ListePhrases phrases;
  pretolvan::FichierPage fichier;
  fichier.nom = entree;
  fichier.phrases = &phrases;
  for (int s = 0; s < n; ++s) {
    pretolvan::ListePropositions liste;
    pretolvan::creeListePropositions(table, s, s, liste);
    phrases.ajout(liste);
    // The example's sentences start on its lines 1, 16 and 30, of 43.
    const long debuts[] = {1, 16, 30};
    fichier.premieresLignes.push_back(debuts[s % 3] + 43L * (s / 3));
  }
  pretolvan::copierLignes(fichier, table, n);
  for (int s = 1; s <= n && etat.range(0) != 0; s += 10) {
    fichier.constats.push_back({fichier.premieresLignes[s - 1] + 3, s, 1, L"balise inconnue",
                                L"balise « <sbuP> » inconnue : la ligne est ignorée"});
  }
  for (auto _ : etat) {
    FILE* f = ouvrirFichier(page, "w");
    pretolvan::ecrirePageHTML(f, {fichier});
    fermerFichierEcrit(f);
  }
  etat.counters["phrases"] = n;
  etat.counters["taille/entree"] =
      static_cast<double>(lireTout(page).size()) / static_cast<double>(lireTout(entree).size());
}
BENCHMARK(Page)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
