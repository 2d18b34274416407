#ifndef VRK2TOV_RAPPORTEUR_H
#define VRK2TOV_RAPPORTEUR_H

// The checker's listener of the clause tree builder (not installed): told
// what the builder passes over in one sentence, it makes the findings of
// observateur.h and hands them to the observer.  The builder calls it
// through the same members as the listener that does nothing (EcouteMuette,
// ecouteConstruction.h), so that a conversion nobody listens to pays
// nothing; only creeListePropositions with an observer builds with this one.
//
// The lines are the sentence's wide lines, as the library's table holds
// them; the indices are those of the lines in the sentence (0 its "<s>"
// line).

#include <vector>

#include "naturesProposition.h"
#include "observateur.h"

namespace pretolvan {

// A clause being built, as the findings name it.
struct CadreConstat {
  ClauseConstat clause;
  const CadreConstat* englobant = nullptr;
  // Text outside clauses: the first tag line where it took a clause's
  // place (indice -1 while there is none).
  ClauseConstat avale;
};

class Rapporteur {
 public:
  using Cadre = CadreConstat;

  Rapporteur(Observateur& observateur, wchar_t** lignes, int numeroPhrase)
      : observateur_(observateur), lignes_(lignes), numeroPhrase_(numeroPhrase) {}

  // The clause of the type, number numero in the sentence, whose own scan
  // starts after line indice, inside englobant (null at sentence level).
  Cadre ouvrirCadre(TYPEPROP type, int indice, int numero, const Cadre* englobant);

  // A clause opens on line indice, from the tag balise, inside cadre (null
  // at sentence level): text beside the tag is lost, and text outside
  // clauses has lost its place to it.
  void ouverture(int indice, const wchar_t* balise, Cadre* cadre);

  // A text line joins the clause's text as it stands.
  void ligneDeTexte(int indice, const Cadre& cadre);

  // The clause closes at its own closing tag on line indice.
  void fermeture(int indice, const Cadre& cadre);

  // The clause closes at the closing tag that has just closed a clause of
  // its own type nested in it.
  void fermetureDouble(int indice, const Cadre& cadre);

  // A tag line inside cadre (null at sentence level) that opens and closes
  // nothing.
  void ligneIgnoree(int indice, Cadre* cadre);

  // The clause is finished: closed by the end of the sentence's lines when
  // its own scan reached them, and, for text outside clauses, in the place
  // of clauses it ran over.
  void fin(const Cadre& cadre, bool finParLaPhrase);

 private:
  void avaler(Cadre& cadre, int indice, const wchar_t* balise);

  void signaler(TypeConstat type, int indice, const wchar_t* balise, const Cadre* cadre,
                const ClauseConstat& autre = ClauseConstat());

  Observateur& observateur_;

  wchar_t** lignes_;

  int numeroPhrase_;

  // Opening tags passed over, by type: the closing tag of each is no
  // mistake of its own, only part of the one already told.
  int enAttente_[nbNatures] = {};

  // The clauses whose text was told to hold markup of the clause XML.
  std::vector<int> malRelues_;
};

}  // namespace pretolvan

#endif
