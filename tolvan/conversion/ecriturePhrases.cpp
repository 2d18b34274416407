// The writer of the sentence lists: one walk over the sentences and their
// clauses, in every output format.

#include <vector>

#include "conversion.h"
#include "ecriture.h"
#include "etapes.h"

namespace pretolvan {

namespace {

// Goes through the list in order and writes nothing for an empty one. The last argument of
// ecrireProposition is true for the list's first clause and false for those after it.
template <class Car>
void uneParUne(TamponSortie& tampon, FormatSortie format,
               const ListeG<PROPOSITION<Car>*>& propositions) {
  for (NoeudG<PROPOSITION<Car>*>* p = propositions.Premier(); p != nullptr; p = p->suivant) {
    ecrireProposition(tampon, format, *p->valeur, p == propositions.Premier());
  }
}

// Overloaded on the list's character type, so that ecrirePhrase makes the same call for narrow and
// wide records.
void ecrireToutes(TamponSortie& tampon, FormatSortie format,
                  const ListeG<PROPOSITION<char>*>& propositions, bool textesUtf8) {
  if (textesUtf8) {
    ecrirePropositionsUtf8(tampon, format, propositions);
  } else {
    uneParUne(tampon, format, propositions);
  }
}

// The flag is ignored here, since it describes narrow texts; the parameter stays so that both
// overloads take the same call.
void ecrireToutes(TamponSortie& tampon, FormatSortie format,
                  const ListeG<PROPOSITION<wchar_t>*>& propositions, bool) {
  uneParUne(tampon, format, propositions);
}

}  // namespace

template <class Car>
void ecrirePhrase(TamponSortie& tampon, FormatSortie format, int numero,
                  const ListeG<PROPOSITION<Car>*>& propositions, bool textesUtf8) {
  // Counted here, not read from the list's 16-bit length: one pair of the
  // clause XML reader can gather more than 65,535 clauses.
  int nbProp = 0;
  for (NoeudG<PROPOSITION<Car>*>* p = propositions.Premier(); p != nullptr; p = p->suivant) {
    ++nbProp;
  }
  // The opening takes the clause count, hence a full pass over the list before anything is
  // written. An empty list still gets its opening, with 0, and its end.
  ecrireDebutPhrase(tampon, format, numero, nbProp);
  ecrireToutes(tampon, format, propositions, textesUtf8);
  ecrireFinPhrase(tampon, format);
}

// etapes.h only declares the template, so other source files link against these two
// instantiations; a further character type needs its own line here.
template void ecrirePhrase(TamponSortie&, FormatSortie, int, const ListeG<PROPOSITION<char>*>&,
                           bool);
template void ecrirePhrase(TamponSortie&, FormatSortie, int,
                           const ListeG<PROPOSITION<wchar_t>*>&, bool);

void ecrirePhrases(FILE* flux, const ListePhrases& phrases, FormatSortie format,
                   const char* source) {
  // Declared before tampon, which works in these 65,536 bytes, so that the storage is destroyed
  // after it.
  std::vector<char> stockage(std::size_t{1} << 16);
  TamponSortie tampon(flux, stockage.data(), stockage.size());
  ecrireDebutDocument(tampon, format, source);
  int i = 0;
  for (NoeudG<ListePropositions>* phrase = phrases.Premier(); phrase != nullptr;
       phrase = phrase->suivant) {
    // Incremented before the call, so sentences are numbered from 1: a list of three gives 1, 2,
    // 3.
    ecrirePhrase(tampon, format, ++i, phrase->valeur);
  }
  ecrireFinDocument(tampon, format);
}

void ecrirePhrases(FILE* flux, const ListePhrases& phrases) {
  ecrirePhrases(flux, phrases, FORMAT_TOV, nullptr);
}

}  // namespace pretolvan
