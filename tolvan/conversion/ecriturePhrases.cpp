// The writer of the sentence lists: one walk over the sentences and their
// clauses, in every output format.

#include <vector>

#include "conversion.h"
#include "ecriture.h"
#include "etapes.h"

namespace pretolvan {

template <class Car>
void ecrirePhrase(TamponSortie& tampon, FormatSortie format, int numero,
                  const ListeG<PROPOSITION<Car>*>& propositions) {
  // Counted here, not read from the list's 16-bit length: one pair of the
  // clause XML reader can gather more than 65,535 clauses.
  int nbProp = 0;
  for (NoeudG<PROPOSITION<Car>*>* p = propositions.Premier(); p != nullptr; p = p->suivant) {
    ++nbProp;
  }
  ecrireDebutPhrase(tampon, format, numero, nbProp);
  for (NoeudG<PROPOSITION<Car>*>* p = propositions.Premier(); p != nullptr; p = p->suivant) {
    ecrireProposition(tampon, format, *p->valeur, p == propositions.Premier());
  }
  ecrireFinPhrase(tampon, format);
}

template void ecrirePhrase(TamponSortie&, FormatSortie, int, const ListeG<PROPOSITION<char>*>&);
template void ecrirePhrase(TamponSortie&, FormatSortie, int, const ListeG<PROPOSITION<wchar_t>*>&);

void ecrirePhrases(FILE* flux, const ListePhrases& phrases, FormatSortie format,
                   const char* source) {
  std::vector<char> stockage(std::size_t{1} << 16);
  TamponSortie tampon(flux, stockage.data(), stockage.size());
  ecrireDebutDocument(tampon, format, source);
  int i = 0;
  for (NoeudG<ListePropositions>* phrase = phrases.Premier(); phrase != nullptr;
       phrase = phrase->suivant) {
    ecrirePhrase(tampon, format, ++i, phrase->valeur);
  }
  ecrireFinDocument(tampon, format);
}

void ecrirePhrases(FILE* flux, const ListePhrases& phrases) {
  ecrirePhrases(flux, phrases, FORMAT_TOV, nullptr);
}

}  // namespace pretolvan
