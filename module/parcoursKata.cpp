// Katakana transcription, the walk: TransKata follows a word through the
// transducer built by creerTabTransKata (transducteurKata.cpp) and yields
// every candidate spelling of it.  Its stops name the source
// "../module/chcar", as the rest of the transcription's do.

#include <cstdio>
#include <cwchar>

#include "caractere.h"
#include "ecriture.h"
#include "transcription.h"
#include "transcriptionInterne.h"

using namespace transcriptionKata;

namespace {

// ッ: the walk goes on from its target after a character without a path.
constexpr int symboleTsu = 34;

// An entry whose rule gave no target leads nowhere: it counts as no
// transition, so that the walk never finds itself without a state.
bool aTransition(int*** transition, int etat, int s) {
  if (s < 0 || s >= nbSymboles) return false;
  const int* cibles = transition[etat][s];
  return cibles != NULL && cibles[0] != -1;
}

// The outputs of a state: the entries before the first null one.
int nbSorties(wchar_t* const* ligne) {
  int k = 0;
  while (k < maxSort && ligne[k] != NULL) ++k;
  return k;
}

// Where the walk goes on after a character without a path: the first
// target of the start state on ッ, or the start state itself when it has
// none (the rest of the word is then read as a word of its own).
int etatDeReprise(int*** transition) {
  return aTransition(transition, 0, symboleTsu) ? transition[0][symboleTsu][0] : 0;
}

}  // namespace

void TransKata(wchar_t const* mot, wchar_t (*candidats)[maxlMot], int dm, int& nb,
               int***& transition, wchar_t***& sortie) {
  int n = static_cast<int>(std::wcslen(mot));
  for (int i = 0; i < n; ++i) {
    if (!EstKatakana(mot[i])) {
      if (dm > 0) candidats[0][0] = L'\0';
      return;
    }
  }
  Candidats resultat(candidats, dm, nb, "TransKata");
  // The candidate states: the targets of the last transition, in rule order
  // and ended by -1, or the one state the walk goes on from after a
  // character without a path.  Empty before the first character.
  const int* etats = NULL;
  int reprise[2] = {0, -1};
  int etat = 0;
  for (int i = 0; i < n; ++i) {
    // The half-width katakana have a symbol beyond the table: no path.
    int s = static_cast<int>(mot[i] - premierKatakana);
    if (etats != NULL) {
      // The first candidate state that can go on with this character, or
      // the first one when none can.
      etat = etats[0];
      for (const int* autre = etats + 1; *autre != -1 && !aTransition(transition, etat, s); ++autre) {
        if (aTransition(transition, *autre, s)) etat = *autre;
      }
    }
    if (!aTransition(transition, etat, s)) {
      // A state without output is shown with an empty name.
      const wchar_t* nom = sortie[etat][0] != NULL ? sortie[etat][0] : L"";
      ecrireFormatLarge(stdout, L"Il n'y a pas de chemin entre : %ls et %d de \"%ls\" (TransKata)\n",
                        nom, s, mot);
      reprise[0] = etatDeReprise(transition);
      etats = reprise;
    } else {
      etats = transition[etat][s];
    }
    if (etat == 0) continue;
    resultat.etendre(sortie[etat], nbSorties(sortie[etat]));
  }
  // The empty word leaves the list empty: no candidate.
  if (etats != NULL) {
    etat = etats[0];
    resultat.etendre(sortie[etat], nbSorties(sortie[etat]));
  }
}

