#ifndef VRK2TOV_CONSTRUCTIONPHRASES_H
#define VRK2TOV_CONSTRUCTIONPHRASES_H

// The reading a sentence at a time without ceilings (not installed), shared
// by the program's conversion (conversionFichier.cpp) and the API's
// (api/convertir.cpp): the lines of the sentence being read, from its "<s>"
// line on, as the library's table keeps them (stockageLignes) but left
// where the reader holds them; when the sentence ends they are built into
// reused records, handed to phraseConstruite, and released.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "etapes.h"
#include "reservePropositions.h"

namespace pretolvan {

class ConstructionPhrases : public ReceveurPhrases {
 public:
  ConstructionPhrases();
  ConstructionPhrases(const ConstructionPhrases&) = delete;
  ConstructionPhrases& operator=(const ConstructionPhrases&) = delete;

  // Inline: the program's splitter calls it directly for each line
  // (decoupeur.h).
  void ligne(const char*, std::size_t nbOctets, std::size_t nbCaracteres, std::uint32_t balises,
             int, std::size_t decalage) override {
    if (!garde_) {
      if (!(balises & OUVRE_S)) return;
      garde_ = true;
    }
    // Room for the line and for the entry after the last one.
    const std::size_t n = nbLignes_;
    if (n + 1 >= capacite_) agrandir();
    // The counts first, then the line's fields: stored through the arrays,
    // these might be the counts for all the compiler knows, which would
    // then be read again.
    nbLignes_ = n + 1;
    octets_ += nbOctets;
    if ((balises & (AVEC_CHEVRON | LIGNE_DE_BALISE)) == AVEC_CHEVRON) chevron_ = true;
    // Only the line's place is kept for now: the reader's buffer may move
    // before the sentence ends.
    debuts_[n] = decalage;
    LignePhrase<char>& l = lignes_[n];
    l.unites = nbOctets;
    l.caracteres = nbCaracteres;
    l.balises = balises;
  }
  void phrase(int indice, int nbLignes, const char* debut, long premiereLigne) override;

 protected:
  ~ConstructionPhrases();

  // Sentence numero, built: its clauses, the first line of the file it was
  // read from.  The records and their texts last until the call returns.
  virtual void phraseConstruite(int numero, const ListeG<PROPOSITION<char>*>& propositions,
                                long premiereLigne) = 0;
  // The nbLignes() lines of the sentence, from its "<s>" line on, and the
  // entry after them (its text null); valid during phraseConstruite.
  const LignePhrase<char>* lignes() const { return lignes_.data(); }
  std::size_t nbLignes() const { return nbLignes_; }
  // Whether one of its text lines holds a '<': no clause text holds one
  // otherwise (the markers of nested clauses hold none).
  bool chevronDansLeTexte() const { return chevron_; }

 private:
  void agrandir();

  ReservePropositions reserve_;
  ListeG<PROPOSITION<char>*> propositions_;
  bool garde_ = false;
  bool chevron_ = false;
  // The arrays keep the room of the longest sentence; nbLignes_ of their
  // entries are taken.  Each line is stored field by field where it stays:
  // a record built aside and copied in would be read back, whole, before
  // its fields had all reached memory.
  std::vector<LignePhrase<char>> lignes_;
  std::vector<std::size_t> debuts_;
  std::size_t nbLignes_ = 0;
  // lignes_.size(), kept as a number of its own: one load in the path of
  // every line rather than the vector's two pointers.
  std::size_t capacite_ = 0;
  std::size_t octets_ = 0;
};

}  // namespace pretolvan

#endif
