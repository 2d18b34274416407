// The reading a sentence at a time without ceilings (constructionPhrases.h).

#include "constructionPhrases.h"

namespace pretolvan {

ConstructionPhrases::ConstructionPhrases() { reserve_.plafondTexte = ~std::size_t{0}; }

ConstructionPhrases::~ConstructionPhrases() { propositions_.vider(); }

void ConstructionPhrases::ligne(const char*, std::size_t nbOctets, std::size_t nbCaracteres,
                                std::uint32_t balises, int, std::size_t decalage) {
  if (!garde_ && !(balises & OUVRE_S)) return;
  garde_ = true;
  // Only the line's place is kept for now: the reader's buffer may move
  // before the sentence ends.
  debuts_.push_back(decalage);
  lignes_.push_back({nullptr, nbOctets, nbCaracteres, balises});
  octets_ += nbOctets;
}

void ConstructionPhrases::phrase(int indice, int, const char* debut, long premiereLigne) {
  const std::size_t nbLignes = debuts_.size();
  for (std::size_t l = 0; l < nbLignes; ++l) lignes_[l].texte = debut + debuts_[l];
  lignes_.push_back({nullptr, 0, 0, 0});
  reserve_.preparer(octets_, nbLignes);
  PROPOSITION<char>* racine = nullptr;
  construirePhrase(lignes_.data(), propositions_, racine, indice + 1, reserve_);
  phraseConstruite(indice + 1, propositions_, premiereLigne);
  reserve_.rendre(propositions_);
  lignes_.clear();
  debuts_.clear();
  octets_ = 0;
  garde_ = false;
}

}  // namespace pretolvan
