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
    ecrireFormat(flux, "\n<s id='%d' nbprop='%d'>\n", ++i, propositions.Longueur());
    for (NoeudG<PROPOSITION<wchar_t>*>* p = propositions.Premier(); p != nullptr; p = p->suivant) {
      fprintTC(flux, p->valeur);
    }
    ecrireTexte(flux, "</s>\n");
  }
}

}  // namespace pretolvan
