#ifndef VRK2TOV_LISTEG2_H
#define VRK2TOV_LISTEG2_H

// The ListeG variant for pointer elements, ListeG<T*>: it stores the bare
// pointers and never copies, owns or releases what they point to.  Beside the
// operations of the general list it can append or prepend an empty (null)
// slot for the caller to fill, print its elements (fprintListe), and be
// emptied without releasing its nodes (viderEnGardant), which the additions
// that follow reuse, as a vector keeps its room when it is cleared.
//
// fprintListe is a customisation point: it calls fprintT(FILE*, T*), which
// the element type supplies and which is found by argument-dependent lookup
// where fprintListe is used.  The list knows nothing of what it prints;
// proposition.h supplies fprintT for clause records (their numbers, "2;").
// A list of another pointer type that is never printed needs none.
//
// This header must be seen wherever a list of pointers is used; "listeG.h"
// includes it, so including either is enough.

#include "listeGenerale.h"

template <class T>
class NoeudG<T*> {
 public:
  T* valeur;
  NoeudG* suivant;

  NoeudG() : valeur(NULL), suivant(NULL) {}
  NoeudG(T* x, NoeudG* n) : valeur(x), suivant(n) {}
  NoeudG(NoeudG& autre) : valeur(autre.valeur), suivant(autre.suivant) {}
  ~NoeudG() {}
};

template <class T>
class ListeG<T*> : public detailListeG::ListeBase<NoeudG<T*>, sourcesArret::listeG2> {
  using Base = detailListeG::ListeBase<NoeudG<T*>, sourcesArret::listeG2>;

 public:
  ListeG() {}
  explicit ListeG(T* x) {
    this->lierPremier(nouveau(x, NULL));
  }

  T*& operator[](int i) { return element(i); }
  T* const& operator[](int i) const { return element(i); }

  T* ajout(T* x) {
    if (this->nb == 0) return ajoutT(x);
    return this->lierEnQueue(nouveau(x, NULL))->valeur;
  }

  T* ajoutT(T* x) {
    return this->lierEnTete(nouveau(x, this->tete))->valeur;
  }

  // Appends a null slot and returns it for the caller to set.
  T*& ajout() {
    if (this->nb == 0) return ajoutT();
    return this->lierEnQueue(nouveau(NULL, NULL))->valeur;
  }

  // Prepends a null slot and returns it for the caller to set.
  T*& ajoutT() {
    NoeudG<T*>* nd1 = nouveau(NULL, this->tete);
    VRK2TOV_VERIFIER(nd1 != NULL, "ajoutT", sourcesArret::listeG2);
    return this->lierEnTete(nd1)->valeur;
  }

  // Empties the list and keeps its nodes for the additions that follow;
  // vider() releases them.  For a list emptied and filled again many times
  // (the clauses of one sentence after another).
  void viderEnGardant() {
    if (this->tete != NULL) {
      this->queue->suivant = this->rechange;
      this->rechange = this->tete;
    }
    this->tete = this->queue = NULL;
    this->nb = 0;
  }

  // Writes fprintT of every element, first to last, with nothing between
  // them (for clause records, the children numbers "2;3;5;").  fprintT is
  // the element type's: see the paragraph at the top.
  void fprintListe(FILE* flux) const {
    for (NoeudG<T*>* nd = this->tete; nd != NULL; nd = nd->suivant) fprintT(flux, nd->valeur);
  }

 private:
  // A node kept by viderEnGardant when there is one, else a new one (null
  // when memory is short: the linking checks it).
  NoeudG<T*>* nouveau(T* x, NoeudG<T*>* suivant) {
    NoeudG<T*>* nd = this->rechange;
    if (nd == NULL) return new (std::nothrow) NoeudG<T*>(x, suivant);
    this->rechange = nd->suivant;
    nd->valeur = x;
    nd->suivant = suivant;
    return nd;
  }

  T*& element(int i) const {
    int nb = this->nb;
    VRK2TOV_VERIFIER(i > 0 && i <= nb, "operator[]", sourcesArret::listeG2);
    return this->noeud(i)->valeur;
  }
};

#endif
