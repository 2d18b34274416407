#ifndef VRK2TOV_LECTUREPHRASES_H
#define VRK2TOV_LECTUREPHRASES_H

// The checker's reading of a file a sentence at a time (not installed): a
// receiver of the converter's own splitter (decouperPhrases) that keeps the
// UTF-8 lines of the sentence being read, and at its end tells the
// observer what the splitter dropped of it, builds it with the converter's
// own builder and the checker's listener (Rapporteur), and forgets it.
// What it holds is bounded by the largest sentence; like the program's
// conversion, it has no ceiling (a line, a sentence, a file, a clause text
// of any length).  The library's sentence table (lireTablePhrases) serves
// the page, which keeps what it read.

#include <cstdio>

#include "etapes.h"
#include "lignesPhrase.h"
#include "observateur.h"
#include "reservePropositions.h"

namespace pretolvan {

class LecturePhrases final : public ReceveurPhrases {
 public:
  explicit LecturePhrases(Observateur& observateur);
  // Reads the file through the splitter as decouperPhrases does for this
  // receiver and its observer, with the calls made directly.
  int lire(FILE* flux, const char* nomFichier);
  ~LecturePhrases();
  LecturePhrases(const LecturePhrases&) = delete;
  LecturePhrases& operator=(const LecturePhrases&) = delete;

  void ligne(const char* octets, std::size_t nbOctets, std::size_t nbCaracteres,
             std::uint32_t balises, int rang, std::size_t decalage) override;
  void phrase(int indice, int nbLignes, const char* debut, long premiereLigne) override;
  LignesVues* lignesVues() override { return &lignes_; }
  // Nothing of the checker reads a line's length in characters: it keeps
  // the lines' bytes, and its clause texts have no ceiling.
  bool caracteresLus() const override { return false; }

 private:
  Observateur& observateur_;
  LignesPhrase lignes_;
  ReservePropositions reserve_;
  ListeG<PROPOSITION<char>*> propositions_;
};

}  // namespace pretolvan

#endif
