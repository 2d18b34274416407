// The aligned-word locator: the clauses in which each aligned word occurs.

#include <climits>
#include <cstdio>
#include <cwchar>

#include "chcar.h"
#include "ecriture.h"
#include "fichier.h"
#include "messagesTolvan.h"
#include "localisation.h"

namespace pretolvan {

namespace {

// The lowered clause text is built in a buffer of this many characters.
constexpr int LGTEXTEMIN = 2000;

void localiser(ListePhrases& listes, ListeG<CHAINEPH<wchar_t> >& mots, int* table, int taille) {
  wchar_t texteMin[LGTEXTEMIN];
  for (NoeudG<CHAINEPH<wchar_t> >* nd = mots.Premier(); nd != nullptr; nd = nd->suivant) {
    CHAINEPH<wchar_t>& mot = nd->valeur;
    // The positions run from 1 to Longueur(), and each record holds a sentence number, which
    // selects the pair whose clauses are searched.
    for (int r = 1; r <= mot.listeLocal()->Longueur(); ++r) {
      int s = (*mot.listeLocal())[r];
      // Sentence numbers start at 1 and table entries at 0, so sentence 1 reads table[0]. An
      // out-of-range number gives 0, the same value as a sentence in no pair.
      int p = s >= 1 && s <= taille ? table[s - 1] : 0;
      if (p == 0) {
        ecrireFormat(stderr, messages::phraseSansPaire, s);
        viderFlux(stderr);
        continue;
      }
      const ListePropositions& propositions = listes[p];
      int k = 1;
      for (NoeudG<PROPOSITION<wchar_t>*>* c = propositions.Premier(); c != nullptr;
           c = c->suivant, ++k) {
        // A pair can hold several sentences, and k advances on skipped clauses too: it is the rank
        // in the pair's whole list. If sentence 3 has two clauses and sentence 4 follows, the
        // first clause of sentence 4 has k = 3.
        if (c->valeur->indicephr() != s) continue;
        ToutEnMin(c->valeur->txtProp(), texteMin, LGTEXTEMIN);
        if (std::wcsstr(texteMin, mot.Item()) != nullptr) mot.ajoutLocal(s, k);
      }
    }
  }
}

}  // namespace

void creePhrasesIndex(Paires& paires, int* table, int taille, int cote) {
  for (int s = 0; s < taille; ++s) table[s] = 0;
  int p = 0;
  for (NoeudG<PAIRE<ListeG<int> > >* paire = paires.Premier(); paire != nullptr;
       paire = paire->suivant) {
    // Numbering from 1 keeps 0 free to mean "no pair".
    ++p;
    const ListeG<int>& phrases = cote == 1 ? paire->valeur.gauche : paire->valeur.droite;
    for (NoeudG<int>* s = phrases.Premier(); s != nullptr; s = s->suivant) {
      if (s->valeur >= 0 && s->valeur < taille) table[s->valeur] = p;
    }
  }
}

void localiseMotsAlignes(ListePhrases& listes, ListeG<CHAINEPH<wchar_t> >& mots, int* table) {
  // With INT_MAX as size, the upper bound test passes for every int; only numbers below 1 are
  // still caught.
  localiser(listes, mots, table, INT_MAX);
}

void localiseMotsAlignes(ListePhrases& listes, ListeG<CHAINEPH<wchar_t> >& mots, int* table,
                         int taille) {
  localiser(listes, mots, table, taille);
}

}  // namespace pretolvan
