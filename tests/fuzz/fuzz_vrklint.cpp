// Fuzz target of the annotation checker: verifierFichier on arbitrary bytes,
// keeping what it read, and the converter on the same bytes.  The checker
// never lets a stop through, gives its events in the order of the lines,
// and says that the vrk2tov program's conversion refuses the file exactly
// when it does: a file it could not read.

#include <cstdint>
#include <string>

#include "pretolvan.h"
#include "soutienFuzz.h"
#include "verification.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t n) {
  std::string chemin = fuzz::ecrireFichier("entree.vrk", octets, n);
  bool refuse = false;
  bool verifie = fuzz::sansArret([&] {
    pretolvan::LectureVerifiee lecture;
    pretolvan::Verification v = pretolvan::verifierFichier(chemin.c_str(), &lecture);
    refuse = !v.lisible;
    long ligne = 0;
    for (const pretolvan::Evenement& e : v.evenements) {
      if (e.ligne < ligne) fuzz::signaler("event of line %ld after line %ld", e.ligne, ligne);
      ligne = e.ligne;
      if (e.phrase < 0 || e.phrase > lecture.nbPhrases + 1) {
        fuzz::signaler("event of sentence %d, %d sentences read", e.phrase, lecture.nbPhrases);
      }
      pretolvan::ecrireEvenement(fuzz::fluxNul(), e);
    }
  });
  if (!verifie) fuzz::signaler("the checker let a stop through");

  // The program's conversion, which has no more ceilings than the checker.
  bool converti = fuzz::sansArret([&] {
    SortieDifferee sortie(fuzz::fluxNul());
    pretolvan::convertirFichier(chemin.c_str(), sortie, FORMAT_TOV);
  });
  if (converti == refuse) {
    fuzz::signaler("the converter %s a file the checker %s", converti ? "converts" : "refuses",
                   refuse ? "says it refuses" : "finds convertible");
  }
  return 0;
}
