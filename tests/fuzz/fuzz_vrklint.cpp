// Fuzz target of the annotation checker: verifierFichier on arbitrary bytes,
// keeping what it read and a sentence at a time, and the converter on the
// same bytes.  The checker never lets a stop through, gives its events in
// the order of the lines, the same events whichever way it reads, and says
// that the vrk2tov program's conversion refuses the file exactly when it
// does: a file it could not read.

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

  // vrklint's own reading, a sentence at a time from the UTF-8 lines.
  bool memes = true;
  verifie = fuzz::sansArret([&] {
    pretolvan::LectureVerifiee lecture;
    pretolvan::Verification gardee = pretolvan::verifierFichier(chemin.c_str(), &lecture);
    pretolvan::Verification v = pretolvan::verifierFichier(chemin.c_str());
    memes = v.lisible == gardee.lisible && v.evenements.size() == gardee.evenements.size();
    for (std::size_t k = 0; memes && k < v.evenements.size(); ++k) {
      const pretolvan::Evenement &a = v.evenements[k], &b = gardee.evenements[k];
      memes = a.ligne == b.ligne && a.phrase == b.phrase && a.type == b.type &&
              a.message == b.message && a.proposition == b.proposition;
    }
  });
  if (!verifie) fuzz::signaler("the checker a sentence at a time let a stop through");
  if (!memes) fuzz::signaler("the two readings of the checker tell different events");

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
