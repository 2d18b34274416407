#ifndef VRK2TOV_ECOUTECONSTRUCTION_H
#define VRK2TOV_ECOUTECONSTRUCTION_H

// What the clause tree builder tells a listener as it passes over the lines
// of a sentence (not installed).  The builder is a template on its
// listener: it calls these members at each of its decisions and never asks
// whether anyone listens.  The conversion builds with EcouteMuette, whose
// members do nothing and are inlined away, so that it pays nothing; the
// checker builds with its Rapporteur (rapporteur.h), which has the same
// members.
//
// Per clause: ouvrirCadre when its scan starts (the cadre then names it to
// the other calls), ligneDeTexte for each text line it takes, ouverture for
// each clause nested in it, ligneIgnoree for each tag line that opens and
// closes nothing, fermeture or fermetureDouble at its closing tag, and fin.

#include "proposition.h"

namespace pretolvan {

struct EcouteMuette {
  struct Cadre {};

  Cadre ouvrirCadre(TYPEPROP, int, int, const Cadre*) { return Cadre(); }
  void ouverture(int, const wchar_t*, Cadre*) {}
  void ligneDeTexte(int, const Cadre&) {}
  void fermeture(int, const Cadre&) {}
  void fermetureDouble(int, const Cadre&) {}
  void ligneIgnoree(int, Cadre*) {}
  void fin(const Cadre&, bool) {}
};

}  // namespace pretolvan

#endif
