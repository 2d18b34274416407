#ifndef VRK2TOV_RESERVEPROPOSITIONS_H
#define VRK2TOV_RESERVEPROPOSITIONS_H

// The clause records of a conversion that reads a sentence at a time (not
// installed): the program's conversion (conversionFichier.cpp) and the
// checker's reading (lecturePhrases.h) build each sentence into records
// they reuse.

#include <cstddef>
#include <memory>
#include <vector>

#include "etapes.h"

namespace pretolvan {

// Records reused from one sentence to the next, their texts in one buffer
// of the sentence: once the first sentences are built, a conversion
// allocates nothing per clause.  The records never leave the conversion,
// and their texts are not theirs to release.
class ReservePropositions final : public ContexteConstruction<char> {
 public:
  // A conversion that reads a sentence at a time has no ceiling on a
  // clause's text: the builder does not count its characters.
  static constexpr bool sansPlafond = true;
  ReservePropositions() { plafondTexte = ~std::size_t{0}; }

  ~ReservePropositions() {
    for (PROPOSITION<char>* p : toutes_) {
      p->txt = nullptr;
      delete p;
    }
  }

  // A record taken again keeps the values of its last sentence until the
  // builder gives it its own: it writes every field of every record it
  // takes (number, text, type, father, sentence) before the sentence is
  // read, and its lists come back empty (rendre).
  PROPOSITION<char>* nouvelle() override {
    if (prises_ == toutes_.size()) toutes_.push_back(new PROPOSITION<char>());
    return toutes_[prises_++];
  }

  char* texte(PROPOSITION<char>* p, std::size_t n) override {
    char* t;
    if (n + 1 <= textes_.size() - rempli_) {
      t = textes_.data() + rempli_;
      rempli_ += n + 1;
    } else {
      // Not reached when preparer was told the sentence's size.
      debordes_.emplace_back(new char[n + 1]);
      t = debordes_.back().get();
    }
    t[n] = '\0';
    p->txt = t;
    p->lgTxt = static_cast<int>(n);
    return t;
  }

  // The records' texts are read, never written or released: a text of one
  // piece is that piece itself.
  bool texteEnPlace(PROPOSITION<char>* p, const char* texte, std::size_t n) override {
    p->txt = const_cast<char*>(texte);
    p->lgTxt = static_cast<int>(n);
    return true;
  }

  // Before a sentence: room for all its texts, which hold each of its text
  // lines at most once, a marker of at most 11 bytes for each nested clause
  // and a terminator for each clause, a clause opening on a line.
  void preparer(std::size_t octets, std::size_t nbLignes) {
    const std::size_t taille = octets + 12 * (nbLignes + 1);
    if (textes_.size() < taille) textes_.resize(taille);
  }

  // After it: the records back in the reserve, their lists emptied; the
  // lists keep their nodes for the sentences that follow.
  void rendre(ListeG<PROPOSITION<char>*>& liste) {
    for (NoeudG<PROPOSITION<char>*>* n = liste.Premier(); n != nullptr; n = n->suivant) {
      n->valeur->fils.viderEnGardant();
    }
    liste.viderEnGardant();
    prises_ = 0;
    rempli_ = 0;
    debordes_.clear();
  }

 private:
  std::vector<PROPOSITION<char>*> toutes_;
  std::size_t prises_ = 0;
  std::vector<char> textes_;
  std::size_t rempli_ = 0;
  std::vector<std::unique_ptr<char[]>> debordes_;
};

}  // namespace pretolvan

#endif
