#ifndef VRK2TOV_LISTEG2_H
#define VRK2TOV_LISTEG2_H

// The ListeG variant for pointer elements, ListeG<T*>: it stores the bare
// pointers and never copies, owns or releases what they point to.  Beside the
// operations of the general list it can append or prepend an empty (null)
// slot for the caller to fill, and print the numbers of its elements
// (fprintListe, for lists of clause records).
//
// This header must be seen wherever a list of pointers is used; "listeG.h"
// includes it, so including either is enough.

#include "listeG.h"

#define VRK2TOV_SOURCE_LISTEG2 "../conteneurs/listeG2"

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
class ListeG<T*> {
 public:
  ListeG() : tete(NULL), queue(NULL), nb(0) {}

  explicit ListeG(T* x) : tete(NULL), queue(NULL), nb(1) {
    tete = new (std::nothrow) NoeudG<T*>(x, NULL);
    VERIFIER(tete != NULL, "ListeG", VRK2TOV_SOURCE_LISTEG2);
    queue = tete;
  }

  ListeG(const ListeG& L) : tete(NULL), queue(NULL), nb(0) { Copie(L); }

  // A copy, never a sharing of nodes (see the general list).
  ListeG& operator=(const ListeG& L) {
    if (this != &L) {
      vider();
      Copie(L);
    }
    return *this;
  }

  ~ListeG() {}

  unsigned short Longueur() const { return static_cast<unsigned short>(nb); }
  NoeudG<T*>* Premier() const { return tete; }
  NoeudG<T*>* Dernier() const { return queue; }

  T*& operator[](int i) { return noeud(i)->valeur; }
  T* const& operator[](int i) const { return noeud(i)->valeur; }

  T* ajout(T* x) {
    if (nb == 0) return ajoutT(x);
    queue->suivant = new (std::nothrow) NoeudG<T*>(x, NULL);
    VERIFIER(queue->suivant != NULL, "ajout", VRK2TOV_SOURCE_LISTEG2);
    queue = queue->suivant;
    ++nb;
    return x;
  }

  T* ajoutT(T* x) {
    NoeudG<T*>* nd = new (std::nothrow) NoeudG<T*>(x, tete);
    VERIFIER(nd != NULL, "ajoutT", VRK2TOV_SOURCE_LISTEG2);
    tete = nd;
    ++nb;
    if (nb == 1) queue = nd;
    return x;
  }

  // Appends a null slot and returns it for the caller to set.
  T*& ajout() {
    if (nb == 0) return ajoutT();
    queue->suivant = new (std::nothrow) NoeudG<T*>();
    VERIFIER(queue->suivant != NULL, "ajout", VRK2TOV_SOURCE_LISTEG2);
    queue = queue->suivant;
    ++nb;
    return queue->valeur;
  }

  // Prepends a null slot and returns it for the caller to set.
  T*& ajoutT() {
    NoeudG<T*>* nd1 = new (std::nothrow) NoeudG<T*>(NULL, tete);
    VERIFIER(nd1 != NULL, "ajoutT", VRK2TOV_SOURCE_LISTEG2);
    tete = nd1;
    ++nb;
    if (nb == 1) queue = nd1;
    return nd1->valeur;
  }

  void Copie(const ListeG& L) {
    NoeudG<T*>* source = L.tete;
    nb = L.nb;
    if (source == NULL) {
      tete = queue = NULL;
      return;
    }
    tete = new (std::nothrow) NoeudG<T*>(source->valeur, NULL);
    VERIFIER(tete != NULL, "Copie", VRK2TOV_SOURCE_LISTEG2);
    NoeudG<T*>* ndc = tete;
    for (NoeudG<T*>* nd = source->suivant; nd != NULL; nd = nd->suivant) {
      ndc->suivant = new (std::nothrow) NoeudG<T*>(nd->valeur, NULL);
      VERIFIER(ndc->suivant != NULL, "Copie", VRK2TOV_SOURCE_LISTEG2);
      ndc = ndc->suivant;
    }
    queue = ndc;
  }

  // Releases the nodes; the objects pointed to are left alone.
  void vider() {
    while (tete != NULL) {
      NoeudG<T*>* premier = tete;
      tete = premier->suivant;
      delete premier;
    }
    nb = 0;
    queue = NULL;
  }

  // Writes fprintT of every element, first to last, with nothing between
  // them: the children numbers of a clause ("2;3;5;").
  void fprintListe(FILE* flux) const {
    for (NoeudG<T*>* nd = tete; nd != NULL; nd = nd->suivant) fprintT(flux, nd->valeur);
  }

 private:
  NoeudG<T*>* noeud(int i) const {
    VERIFIER(i > 0 && i <= nb, "operator[]", VRK2TOV_SOURCE_LISTEG2);
    if (i == 1) return tete;
    if (i == nb) return queue;
    NoeudG<T*>* nd = tete;
    for (int k = 1; k != i; ++k) nd = nd->suivant;
    return nd;
  }

  NoeudG<T*>* tete;
  NoeudG<T*>* queue;
  int nb;
};

#endif
