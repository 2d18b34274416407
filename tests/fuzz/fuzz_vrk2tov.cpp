// Fuzz target of the converter: vrk2tov on arbitrary bytes, then the clause
// XML writer on what it built.  A conversion either stops or gives clause
// lists whose records are numbered, linked and measured as the tree builder
// promises; then everything is released.

#include <cstdint>
#include <cstring>
#include <cwchar>

#include "pretolvan.h"
#include "soutienFuzz.h"

namespace {

using pretolvan::ListePropositions;

int rang(const ListePropositions& liste, const PROPOSITION<wchar_t>* p) {
  int k = 1;
  for (NoeudG<PROPOSITION<wchar_t>*>* nd = liste.Premier(); nd != nullptr; nd = nd->suivant, ++k) {
    if (nd->valeur == p) return k;
  }
  return 0;
}

// Clause k of sentence s: its number, its sentence, its text's length, a
// father opened before it in the same list, children opened after it whose
// father it is.
void verifierPhrase(const ListePropositions& liste, int s) {
  int k = 1;
  for (NoeudG<PROPOSITION<wchar_t>*>* nd = liste.Premier(); nd != nullptr; nd = nd->suivant, ++k) {
    const PROPOSITION<wchar_t>* p = nd->valeur;
    if (p == nullptr) fuzz::signaler("sentence %d: clause %d has no record", s, k);
    if (p->indice() != k || p->indicephr() != s) {
      fuzz::signaler("sentence %d: clause %d is numbered %d of sentence %d", s, k, p->indice(),
                     p->indicephr());
    }
    if (p->txtProp() == nullptr || static_cast<int>(std::wcslen(p->txtProp())) != p->lgTxt ||
        p->lgTxt >= pretolvan::LGLIGNE) {
      fuzz::signaler("sentence %d: clause %d has a text of the wrong length", s, k);
    }
    if (p->pere != nullptr) {
      int r = rang(liste, p->pere);
      if (r == 0 || r >= k) fuzz::signaler("sentence %d: clause %d has father at rank %d", s, k, r);
    }
    for (NoeudG<PROPOSITION<wchar_t>*>* f = p->fils.Premier(); f != nullptr; f = f->suivant) {
      int r = rang(liste, f->valeur);
      if (r <= k || f->valeur->pere != p) {
        fuzz::signaler("sentence %d: clause %d has a child at rank %d that is not its own", s, k, r);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t n) {
  std::string chemin = fuzz::ecrireFichier("entree.vrk", octets, n);
  bool nul = std::memchr(octets, 0, n) != nullptr;
  bool converti = fuzz::sansArret([&] {
    pretolvan::ListePhrases phrases;
    int nbPhrases = pretolvan::vrk2tov(chemin.c_str(), phrases);
    if (nbPhrases != phrases.Longueur()) {
      fuzz::signaler("%d sentences counted, %d listed", nbPhrases, phrases.Longueur());
    }
    int s = 1;
    for (NoeudG<ListePropositions>* p = phrases.Premier(); p != nullptr; p = p->suivant, ++s) {
      verifierPhrase(p->valeur, s);
    }
    pretolvan::ecrirePhrases(fuzz::fluxNul(), phrases);
    pretolvan::libererPhrases(phrases);
  });
  if (converti && nul) {
    fuzz::signaler("an input holding a NUL byte was converted");
  }
  return 0;
}
