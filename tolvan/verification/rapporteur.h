#ifndef VRK2TOV_RAPPORTEUR_H
#define VRK2TOV_RAPPORTEUR_H

// The checker's listener of the clause tree builder (not installed): told
// what the builder passes over in one sentence, it makes the findings of
// observateur.h and hands them to the observer.  The builder calls it
// through the same members as the listener that does nothing (EcouteMuette,
// ecouteConstruction.h), so that a conversion nobody listens to pays
// nothing; only the checker builds with this one (creeListePropositions
// with an observer, and construirePhrase with a Rapporteur).
//
// The lines are seen through LignesVues (lignesVues.h): the sentence's
// wide lines as the library's table holds them, or the lines the checker
// reads a sentence at a time.  The indices are those of the lines in the
// sentence (0 its "<s>" line).

#include <vector>

#include "lignesVues.h"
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

  // The sentence's lines in the library's table.
  Rapporteur(Observateur& observateur, wchar_t** lignes, int numeroPhrase)
      : observateur_(observateur), larges_(lignes), lignes_(larges_), numeroPhrase_(numeroPhrase) {}
  // The lines read for the sentence, its "<s>" line of rank premiere.
  Rapporteur(Observateur& observateur, LignesVues& lignes, int premiere, int numeroPhrase)
      : observateur_(observateur),
        lignes_(lignes),
        premiere_(premiere),
        numeroPhrase_(numeroPhrase) {}
  Rapporteur(const Rapporteur&) = delete;
  Rapporteur& operator=(const Rapporteur&) = delete;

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

  // The rank of line indice among the lines read.
  int rang(int indice) const { return premiere_ + indice; }
  // Whether line indice holds text beside the tag, which no clause
  // receives.
  bool texteAutour(int indice, const wchar_t* balise);

  Observateur& observateur_;

  VueLarges<wchar_t**> larges_{nullptr};
  LignesVues& lignes_;
  int premiere_ = 0;

  int numeroPhrase_;

  // Opening tags passed over, by type: the closing tag of each is no
  // mistake of its own, only part of the one already told.
  int enAttente_[nbNatures] = {};

  // The clauses whose text was told to hold markup of the clause XML.
  std::vector<int> malRelues_;
};

}  // namespace pretolvan

#endif
