// Releasing what the converter and the clause XML reader make: the clause
// lists with their records, the sentence table and its line arrays.

#include "conversion.h"

namespace pretolvan {

void libererPropositions(ListePropositions& propositions) {
  for (NoeudG<PROPOSITION<wchar_t>*>* p = propositions.Premier(); p != nullptr; p = p->suivant) {
    delete p->valeur;
  }
  propositions.vider();
}

void libererPhrases(ListePhrases& phrases) {
  for (NoeudG<ListePropositions>* phrase = phrases.Premier(); phrase != nullptr;
       phrase = phrase->suivant) {
    libererPropositions(phrase->valeur);
  }
  phrases.vider();
}

void libererLignes(wchar_t**& lignes) {
  if (lignes == nullptr) return;
  for (wchar_t** l = lignes; *l != nullptr; ++l) delete[] *l;
  delete[] lignes;
  lignes = nullptr;
}

void libererPhrases(wchar_t***& phrases, int nbPhrases) {
  if (phrases == nullptr) return;
  for (int s = 0; s < nbPhrases; ++s) libererLignes(phrases[s]);
  delete[] phrases;
  phrases = nullptr;
}

}  // namespace pretolvan
