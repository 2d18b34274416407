#ifndef VRK2TOV_LECTUREPHRASES_H
#define VRK2TOV_LECTUREPHRASES_H

// The checker's reading of a file a sentence at a time (not installed): a
// receiver of the converter's own splitter (decouperPhrases) that keeps the
// UTF-8 lines of the sentence being read, and at its end tells the
// observer what the splitter dropped of it, builds it with the converter's
// own builder and the checker's listener (Rapporteur), and forgets it.
// What it holds is bounded by the largest sentence; the converter's steps
// that store the whole file (creeListePhrases) serve the page.
//
// A clause text too long does not stop the reading: the finding is told,
// the rest of that sentence is built as the conversion builds it when it
// defers the stop, and the clause is kept in textesLongs for the caller,
// which writes the converter's message once the file is read.  Findings of
// the builder that follow it in the same sentence are the observer's to
// drop: the converter, stopping there, would have taken no more decisions.

#include <vector>

#include "etapes.h"
#include "lignesPhrase.h"
#include "observateur.h"
#include "reservePropositions.h"

namespace pretolvan {

class LecturePhrases final : public ReceveurPhrases {
 public:
  explicit LecturePhrases(Observateur& observateur);
  ~LecturePhrases();
  LecturePhrases(const LecturePhrases&) = delete;
  LecturePhrases& operator=(const LecturePhrases&) = delete;

  void ligne(const char* octets, std::size_t nbOctets, std::size_t nbCaracteres,
             std::uint32_t balises, int rang, std::size_t decalage) override;
  void phrase(int indice, int nbLignes, const char* debut, long premiereLigne) override;
  LignesVues* lignesVues() override { return &lignes_; }

  // A clause whose text went past the limit, in the order of the file.
  struct TexteLong {
    int proposition;
    int phrase;
  };
  const std::vector<TexteLong>& textesLongs() const { return textesLongs_; }

 private:
  Observateur& observateur_;
  LignesPhrase lignes_;
  ReservePropositions reserve_;
  ListeG<PROPOSITION<char>*> propositions_;
  std::vector<TexteLong> textesLongs_;
};

}  // namespace pretolvan

#endif
