#ifndef VRK2TOV_LISTEG_H
#define VRK2TOV_LISTEG_H

// ListeG: the singly linked list of the whole system (sentences of a file,
// clauses of a sentence, children of a clause, occurrence records...).
//
// Elements are addressed by position counted from 1; positions 1 and nb are
// reached directly, any other by walking from the head.  The length is read
// as a 16-bit count, so a list holds at most 65,535 elements.
//
// Ownership: a list owns its nodes and releases them only in vider().  The
// destructor releases nothing, and Copie() does not release the nodes held
// before.  Elements are copies made by the element type's copy constructor,
// so storing a list in a list of lists copies its nodes.
//
// Lists of pointers use the variant of "listeG2.h", included below, which
// stores bare pointers and never owns what they point to.
//
// Include this header (or "listeG2.h"); the CHAINE handle is declared here
// as well.

#include <cstddef>
#include <new>

#include "arret.h"

#define VRK2TOV_SOURCE_LISTEG "../conteneurs/listeG"

template <class T>
class NoeudG {
 public:
  T valeur;
  NoeudG* suivant;

  explicit NoeudG(const T& x) : valeur(x), suivant(NULL) {}
  NoeudG(const T& x, NoeudG* n) : valeur(x), suivant(n) {}
  NoeudG(NoeudG& autre) : valeur(autre.valeur), suivant(autre.suivant) {}
  ~NoeudG() {}
};

template <class T>
class ListeG {
 public:
  ListeG() : tete(NULL), queue(NULL), nb(0) {}

  explicit ListeG(const T& x) : tete(NULL), queue(NULL), nb(1) {
    tete = new (std::nothrow) NoeudG<T>(x);
    VERIFIER(tete != NULL, "ListeG", VRK2TOV_SOURCE_LISTEG);
    queue = tete;
  }

  ListeG(const ListeG& L) : tete(NULL), queue(NULL), nb(0) { Copie(L); }

  // An implicit assignment would share the nodes, and a later vider() on one
  // list would leave the other dangling: assignment makes a copy instead.
  ListeG& operator=(const ListeG& L) {
    if (this != &L) {
      vider();
      Copie(L);
    }
    return *this;
  }

  ~ListeG() {}

  unsigned short Longueur() const { return static_cast<unsigned short>(nb); }
  NoeudG<T>* Premier() const { return tete; }
  NoeudG<T>* Dernier() const { return queue; }

  T& operator[](int i) { return noeud(i)->valeur; }
  const T& operator[](int i) const { return noeud(i)->valeur; }

  T& ajout(const T& x) {
    if (nb == 0) return ajoutT(x);
    queue->suivant = new (std::nothrow) NoeudG<T>(x);
    VERIFIER(queue->suivant != NULL, "ajout", VRK2TOV_SOURCE_LISTEG);
    queue = queue->suivant;
    ++nb;
    return queue->valeur;
  }

  T& ajoutT(const T& x) {
    NoeudG<T>* nd = new (std::nothrow) NoeudG<T>(x, tete);
    VERIFIER(nd != NULL, "ajoutT", VRK2TOV_SOURCE_LISTEG);
    tete = nd;
    ++nb;
    if (nb == 1) queue = nd;
    return nd->valeur;
  }

  void Copie(const ListeG& L) {
    // Read the source first: L may be this very list.
    NoeudG<T>* source = L.tete;
    nb = L.nb;
    if (source == NULL) {
      tete = queue = NULL;
      return;
    }
    tete = new (std::nothrow) NoeudG<T>(source->valeur);
    VERIFIER(tete != NULL, "Copie", VRK2TOV_SOURCE_LISTEG);
    NoeudG<T>* ndc = tete;
    for (NoeudG<T>* nd = source->suivant; nd != NULL; nd = nd->suivant) {
      ndc->suivant = new (std::nothrow) NoeudG<T>(nd->valeur);
      VERIFIER(ndc->suivant != NULL, "Copie", VRK2TOV_SOURCE_LISTEG);
      ndc = ndc->suivant;
    }
    queue = ndc;
  }

  void vider() {
    while (tete != NULL) {
      NoeudG<T>* premier = tete;
      tete = premier->suivant;
      delete premier;
    }
    nb = 0;
    queue = NULL;
  }

 private:
  NoeudG<T>* noeud(int i) const {
    VERIFIER((i > 0)&&(i <= nb), "operator[]", VRK2TOV_SOURCE_LISTEG);
    if (i == 1) return tete;
    if (i == nb) return queue;
    NoeudG<T>* nd = tete;
    for (int k = 1; k != i; ++k) nd = nd->suivant;
    return nd;
  }

  NoeudG<T>* tete;
  NoeudG<T>* queue;
  int nb;
};

// CHAINE: a handle on a shared, use-counted string.  Copying a handle shares
// the block and adds 1 to its count.  How a block is made from a text and
// released is the business of whoever makes it; this library never does.
template <class T>
class CHAINE {
 public:
  struct Bloc {
    T* texte;
    // Free for the maker of the block (a length, a capacity...); never read
    // here.
    long reserve;
    unsigned short nbRef;
  };

  // Makes a handle on a block that its maker prepared.
  explicit CHAINE(Bloc* bloc) : rep(bloc) {}
  CHAINE(const CHAINE& c) : rep(c.rep) { ++rep->nbRef; }
  CHAINE& operator=(const CHAINE&) = delete;

  T* texte() const { return rep->texte; }
  unsigned short nbRef() const { return rep->nbRef; }

  Bloc* rep;
};

#include "listeG2.h"

#endif
