// The clause XML writer: one s element per sentence, its clauses in list
// order.

#include "conversion.h"
#include "ecriture.h"

namespace pretolvan {

void ecrirePhrases(FILE* flux, const ListePhrases& phrases) {
  int i = 0;
  for (NoeudG<ListePropositions>* phrase = phrases.Premier(); phrase != nullptr;
       phrase = phrase->suivant) {
    const ListePropositions& propositions = phrase->valeur;
    // Counted here, not read from the list's 16-bit length: one pair of the
    // clause XML reader can gather more than 65,535 clauses.
    int nbProp = 0;
    for (NoeudG<PROPOSITION<wchar_t>*>* p = propositions.Premier(); p != nullptr; p = p->suivant) {
      ++nbProp;
    }
    ecrireFormat(flux, "\n<s id='%d' nbprop='%d'>\n", ++i, nbProp);
    for (NoeudG<PROPOSITION<wchar_t>*>* p = propositions.Premier(); p != nullptr; p = p->suivant) {
      fprintTC(flux, p->valeur);
    }
    ecrireTexte(flux, "</s>\n");
  }
}

}  // namespace pretolvan
