// The reading a sentence at a time without ceilings (constructionPhrases.h).

#include "constructionPhrases.h"

namespace pretolvan {

// The largest size_t serves as the text ceiling, so no length can exceed it.
ConstructionPhrases::ConstructionPhrases() { reserve_.plafondTexte = ~std::size_t{0}; }

ConstructionPhrases::~ConstructionPhrases() { propositions_.vider(); }

void ConstructionPhrases::agrandir() {
  // Empty arrays go straight to 128 entries, then double: 256, 512.
  const std::size_t taille = lignes_.size() < 64 ? 128 : 2 * lignes_.size();
  lignes_.resize(taille);
  debuts_.resize(taille);
  capacite_ = taille;
}

void ConstructionPhrases::phrase(int indice, int, const char* debut, long premiereLigne) {
  // With no line kept yet, the end entry written below still needs a slot at index 0.
  if (lignes_.empty()) agrandir();
  const std::size_t nbLignes = nbLignes_;
  for (std::size_t l = 0; l < nbLignes; ++l) lignes_[l].texte = debut + debuts_[l];
  lignes_[nbLignes] = {nullptr, 0, 0, 0};
  reserve_.preparer(octets_, nbLignes);
  PROPOSITION<char>* racine = nullptr;
  construirePhrase(lignes_.data(), propositions_, racine, indice + 1, reserve_);
  phraseConstruite(indice + 1, propositions_, premiereLigne);
  reserve_.rendre(propositions_);
  // Only the counts and flags restart; with garde_ false, ligne() drops lines until the next
  // "<s>".
  nbLignes_ = 0;
  octets_ = 0;
  garde_ = false;
  chevron_ = false;
}

}  // namespace pretolvan
