#ifndef VRK2TOV_ALIGNEMENT_H
#define VRK2TOV_ALIGNEMENT_H

// The records of word alignment between the clauses of aligned sentences:
//   - Locaux: where a word occurs in one sentence (its number and positions);
//   - CHAINEPH: an aligned word, its text and one Locaux per sentence;
//   - PAIRE: two values of one type; PAIRE<ListeG<int> > is an alignment
//     pair, the sentence numbers of one side and those of the other.
//
// The callers of the clause XML reader and of the aligned-word locator make
// these records; the locator extends the words' occurrence records.

#include "listeG.h"

class Locaux {
 public:
  Locaux(int numeroPhrase, int pos) : phrase(numeroPhrase), positions(pos), nbPositions(1) {}
  Locaux(const Locaux& l) : phrase(l.phrase), positions(l.positions), nbPositions(l.nbPositions) {}
  ~Locaux() {}

  // A record converts to its sentence number.
  operator int() const { return phrase; }

  int phrase;
  ListeG<int> positions;
  int nbPositions;
};

template <class T>
class CHAINEPH {
 public:
  // A word with no occurrence recorded yet.
  explicit CHAINEPH(const CHAINE<T>& texte) : mot(texte), nbOcc(0), nbPhrases(0) {}

  T* Item() const { return mot.texte(); }
  const ListeG<Locaux>* listeLocal() const { return &lieux; }

  // The position (from 1) of the record of the sentence, or -1.  Only the
  // first nbPhrases records are looked at.
  int phraseDansListe(int numeroPhrase) const {
    for (int k = 1; k <= nbPhrases; ++k) {
      if (lieux[k].phrase == numeroPhrase) return k;
    }
    return -1;
  }

  void ajoutNouvellePos(int k, int pos) {
    Locaux& l = lieux[k];
    l.positions.ajout(pos);
    ++l.nbPositions;
  }

  // Records an occurrence at position pos of the sentence.
  void ajoutLocal(int numeroPhrase, int pos) {
    int k = phraseDansListe(numeroPhrase);
    if (k < 0) {
      // The list stores a copy with positions of its own; a record releases
      // nothing, so the original's are emptied here.
      Locaux nouveau(numeroPhrase, pos);
      lieux.ajout(nouveau);
      nouveau.positions.vider();
      ++nbPhrases;
    } else {
      ajoutNouvellePos(k, pos);
    }
    ++nbOcc;
  }

  CHAINE<T> mot;
  ListeG<Locaux> lieux;
  unsigned short nbOcc;
  unsigned short nbPhrases;
};

template <class T>
class PAIRE {
 public:
  PAIRE(const T& g, const T& d) : gauche(g), droite(d), donnee(nullptr) {}

  T gauche;
  T droite;
  // Free for the maker of the pair; never read here.
  void* donnee;
};

#endif
