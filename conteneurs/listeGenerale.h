#ifndef VRK2TOV_LISTEGENERALE_H
#define VRK2TOV_LISTEGENERALE_H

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
// Lists of pointers use the variant of "listeG2.h", which stores bare
// pointers and never owns what they point to.
//
// Callers include "listeG.h", which brings both forms and the CHAINE handle
// declared here; this header holds what the two forms share.

#include <cstddef>
#include <new>

#include "arret.h"

// The lists' source labels, which their assertion stops name.
namespace sourcesArret {
inline constexpr char listeG[] = "../conteneurs/listeG";
inline constexpr char listeG2[] = "../conteneurs/listeG2";
}  // namespace sourcesArret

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

namespace detailListeG {


// What both lists share: the nodes, their linking, copying and releasing.
// Noeud is the node type and Source the header named by the checks.
template <class Noeud, const char* Source>
class ListeBase {
 public:
  unsigned short Longueur() const { return static_cast<unsigned short>(nb); }
  Noeud* Premier() const { return tete; }
  Noeud* Dernier() const { return queue; }

  void Copie(const ListeBase& L) {
    // Read the source first: L may be this very list.
    Noeud* source = L.tete;
    nb = L.nb;
    if (source == NULL) {
      tete = queue = NULL;
      return;
    }
    tete = new (std::nothrow) Noeud(source->valeur, NULL);
    VRK2TOV_VERIFIER(tete != NULL, "Copie", Source);
    Noeud* ndc = tete;
    for (Noeud* nd = source->suivant; nd != NULL; nd = nd->suivant) {
      ndc->suivant = new (std::nothrow) Noeud(nd->valeur, NULL);
      VRK2TOV_VERIFIER(ndc->suivant != NULL, "Copie", Source);
      ndc = ndc->suivant;
    }
    queue = ndc;
  }

  // Releases every node (the elements are destroyed with them; objects that
  // pointer elements point to are left alone), those kept by
  // viderEnGardant included.
  void vider() {
    liberer(tete);
    liberer(rechange);
    nb = 0;
    queue = NULL;
  }

 protected:
  ListeBase() : tete(NULL), queue(NULL), nb(0), rechange(NULL) {}
  ListeBase(const ListeBase& L) : tete(NULL), queue(NULL), nb(0), rechange(NULL) { Copie(L); }

  // An implicit assignment would share the nodes, and a later vider() on one
  // list would leave the other dangling: assignment makes a copy instead.
  ListeBase& operator=(const ListeBase& L) {
    if (this != &L) {
      vider();
      Copie(L);
    }
    return *this;
  }

  ~ListeBase() {}

  // Links a new node (already checked) after the last one.
  Noeud* lierEnQueue(Noeud* nouveau) {
    queue->suivant = nouveau;
    VRK2TOV_VERIFIER(queue->suivant != NULL, "ajout", Source);
    queue = queue->suivant;
    ++nb;
    return queue;
  }

  // Links a new node whose successor is the current head.
  // The node of a one-element list, linked as its head; the check names it
  // "tete", the head it becomes.
  void lierPremier(Noeud* noeud) {
    if (noeud == NULL) echecAssertion("tete != NULL", "ListeG", Source, __LINE__);
    lierEnTete(noeud);
  }

  Noeud* lierEnTete(Noeud* nd) {
    VRK2TOV_VERIFIER(nd != NULL, "ajoutT", Source);
    tete = nd;
    ++nb;
    if (nb == 1) queue = nd;
    return nd;
  }

  // The node at position i, which the caller has checked.
  Noeud* noeud(int i) const {
    if (i == 1) return tete;
    if (i == nb) return queue;
    Noeud* nd = tete;
    for (int k = 1; k != i; ++k) nd = nd->suivant;
    return nd;
  }

  static void liberer(Noeud*& chaine) {
    while (chaine != NULL) {
      Noeud* premier = chaine;
      chaine = premier->suivant;
      delete premier;
    }
  }

  Noeud* tete;
  Noeud* queue;
  int nb;
  // Nodes kept for reuse (lists of pointers only: see viderEnGardant).
  Noeud* rechange;
};

}  // namespace detailListeG

template <class T>
class ListeG : public detailListeG::ListeBase<NoeudG<T>, sourcesArret::listeG> {
  using Base = detailListeG::ListeBase<NoeudG<T>, sourcesArret::listeG>;

 public:
  ListeG() {}
  explicit ListeG(const T& x) {
    this->lierPremier(new (std::nothrow) NoeudG<T>(x));
  }

  T& operator[](int i) { return element(i); }
  const T& operator[](int i) const { return element(i); }

  T& ajout(const T& x) {
    if (this->nb == 0) return ajoutT(x);
    return this->lierEnQueue(new (std::nothrow) NoeudG<T>(x))->valeur;
  }

  T& ajoutT(const T& x) {
    return this->lierEnTete(new (std::nothrow) NoeudG<T>(x, this->tete))->valeur;
  }

 private:
  T& element(int i) const {
    int nb = this->nb;
    VRK2TOV_VERIFIER((i > 0)&&(i <= nb), "operator[]", sourcesArret::listeG);
    return this->noeud(i)->valeur;
  }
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


#endif
