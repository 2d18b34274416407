// The page of vrklint --html for a file of 1980 sentences of real prose (the
// checker's well-formed fixture, 66 times over): the time to write it once
// the file is checked, and its size against the input's (counter
// "taille/entree").  Arg 0: well-formed; arg 1: every "<subP>" written
// "<subp>", so that the checker has events in many sentences, whose lines the
// page then shows.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ecriture.h"
#include "fichier.h"
#include "lecture.h"
#include "pageVerification.h"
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

void ecrireCorpus(bool fautes) {
  std::string prose = lireTout(VRK2TOV_RACINE "/tests/tolvan/verification/prose.vrk");
  if (!prose.empty() && prose.back() != '\n') prose += '\n';
  for (std::size_t i; fautes && (i = prose.find("<subP>")) != std::string::npos;) {
    prose.replace(i, 6, "<subp>");
  }
  FILE* sortie = ouvrirFichier(entree, "w");
  for (int i = 0; i < 66; ++i) ecrireTexte(sortie, prose.c_str());
  fermerFichierEcrit(sortie);
}

void Page(benchmark::State& etat) {
  initialiserLocale();
  ecrireCorpus(etat.range(0) != 0);
  pretolvan::LectureVerifiee lecture;
  pretolvan::Verification verification = pretolvan::verifierFichier(entree, &lecture);
  pretolvan::FichierPage fichier = pretolvan::fichierPage(entree, lecture, verification);
  for (auto _ : etat) {
    FILE* f = ouvrirFichier(page, "w");
    pretolvan::ecrirePageHTML(f, {fichier});
    fermerFichierEcrit(f);
  }
  etat.counters["phrases"] = lecture.nbPhrases;
  etat.counters["constats"] = static_cast<double>(verification.evenements.size());
  etat.counters["taille/entree"] =
      static_cast<double>(lireTout(page).size()) / static_cast<double>(lireTout(entree).size());
}
BENCHMARK(Page)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
