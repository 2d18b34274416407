// Katakana transcription, the transducer: creerTabTransKata builds it from
// the rules file, libererTabTransKata releases it.  The walk over it is
// parcoursKata.cpp, the built-in table romaji.cpp.  The transcription is
// part of the string utilities for their users, so its stops name the
// source "../module/chcar".  (No source is named transcription.cpp: with
// transcription.h it would make one unit, which the shared pieces,
// transcriptionInterne.h, include in turn.)

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cwchar>
#include <new>
#include <vector>

#include "arretInterne.h"
#include "caractere.h"
#include "ouvertureRegles.h"
#include "ecriture.h"
#include "entsortF.h"
#include "fichier.h"
#include "messagesModule.h"
#include "sourcesModule.h"
#include "transcription.h"
#include "transcriptionInterne.h"

using namespace transcriptionKata;

namespace {

// The output table has at least this many rows, and exactly this many for
// every file of at most 149 state rules.
constexpr int lignesSortie = 150;
// The start state and at most 999 state rules.  The limit was 150: the
// shipped rules need more, since the doubling of a consonant after the small
// tsu takes a state of its own for each syllable (kka, tchi, bbu...), beside
// the plain syllables and the long vowels.
constexpr int maxEtats = 1000;
// Targets of one transition rule (the end marker makes 8 entries).
constexpr int maxCibles = 7;
// The source of a wildcard rule: every state.
constexpr int tousLesEtats = INT_MAX;

// A new array holding a copy of the string, or null when memory is short.
wchar_t* copieNouvelle(const wchar_t* texte) {
  std::size_t n = std::wcslen(texte);
  wchar_t* copie = new (std::nothrow) wchar_t[n + 1];
  if (copie != NULL) std::wmemcpy(copie, texte, n + 1);
  return copie;
}

// ---------------------------------------------------------------------------
// Construction.

struct Construction {
  const wchar_t* txt;
  int cmp;
  // The names of the states 1 to nb_etats - 1; a state rule without a name
  // leaves its slot null, and such a state is never found by name.  One slot
  // per row of the output table.
  std::vector<wchar_t*> index_etats;
};

// The first state of that name; a name that no state rule gives stops.
int chercherEtat(const Construction& c, int nb_etats, const wchar_t* nom) {
  int x = 1;
  while (x < nb_etats && (c.index_etats[x] == NULL || std::wcscmp(c.index_etats[x], nom) != 0)) ++x;
  VERIFIER(x < nb_etats, "creerTabTransKata", sourcesArret::chcar);
  return x;
}

// Reads the state rule whose text starts at i (after "s(") and answers the
// index just past its newline.  The last rule of a text that does not end
// with a newline ends with the text, as if the newline stood there.
int lireRegleEtat(Construction& c, int i, int& nb_etats, wchar_t*** sortie) {
  VERIFIER(nb_etats < maxEtats, "creerTabTransKata", sourcesArret::chcar);
  wchar_t nom[5];
  int ietat = 0;
  wchar_t tmp[5];
  int itmp = 0;
  int nbchs = 0;
  bool nomFini = false;
  // Named so that a failed allocation names it as the check is written.
  std::vector<wchar_t*>& index_etats = c.index_etats;
  index_etats[nb_etats] = NULL;
  for (; i < c.cmp && c.txt[i] != L'\n'; ++i) {
    wchar_t car = c.txt[i];
    if (EstSeparateur(car)) {
      if (!nomFini && ietat > 0) {
        nom[ietat] = L'\0';
        index_etats[nb_etats] = copieNouvelle(nom);
        VERIFIER(index_etats[nb_etats] != NULL, "creerTabTransKata", sourcesArret::chcar);
        nomFini = true;
        ietat = 0;
      } else if (nomFini && itmp > 0) {
        VERIFIER(nbchs < maxSort, "creerTabTransKata", sourcesArret::chcar);
        tmp[itmp] = L'\0';
        sortie[nb_etats][nbchs] = copieNouvelle(tmp);
        VERIFIER(sortie[nb_etats][nbchs] != NULL, "creerTabTransKata", sourcesArret::chcar);
        ++nbchs;
        itmp = 0;
      }
    } else if (nomFini) {
      // The digit 0 ends the output: 0 alone is the empty output.
      tmp[itmp++] = car == L'0' ? L'\0' : car;
      VERIFIER(itmp < 5, "creerTabTransKata", sourcesArret::chcar);
    } else {
      nom[ietat++] = car;
      VERIFIER(ietat < 5, "creerTabTransKata", sourcesArret::chcar);
    }
  }
  if (nbchs < maxSort) sortie[nb_etats][nbchs] = NULL;
  ++nb_etats;
  return i + 1;
}

// A new target array for an entry, in place of the one a former rule put
// there (which nobody else holds).
void remplacerCibles(int*& entree, const int* cibles, int nbCibles) {
  delete[] entree;
  entree = new (std::nothrow) int[nbCibles + 1];
  if (entree != NULL) std::copy(cibles, cibles + nbCibles + 1, entree);
}

// Reads the transition rule whose text starts at i (after "t(") and answers
// the index just past its newline; nbFonctions counts the entries written.
int lireRegleTransition(const Construction& c, int i, int nb_etats, int*** transition,
                        long& nbFonctions) {
  int ietat = -1;
  int symbole = -1;
  bool gaucheFini = false;
  int cibles[maxCibles + 1];
  int nbCibles = 0;
  wchar_t tmp[5];
  int itmp = 0;
  const int cmp = c.cmp;
  for (;; ++i) {
    VERIFIER(i<cmp, "creerTabTransKata", sourcesArret::chcar);
    wchar_t car = c.txt[i];
    if (car == L'\n') break;
    if (car == L';') {
      VERIFIER(ietat > -1, "creerTabTransKata", sourcesArret::chcar);
      VERIFIER(symbole > -1, "creerTabTransKata", sourcesArret::chcar);
    } else if (EstSeparateur(car)) {
      if (itmp > 0) {
        tmp[itmp] = L'\0';
        int x = chercherEtat(c, nb_etats, tmp);
        if (!gaucheFini) {
          ietat = x;
        } else {
          // The target buffer holds 7 targets and the end marker: an eighth
          // stops rather than write past it.
          VERIFIER(nbCibles < maxCibles, "creerTabTransKata", sourcesArret::chcar);
          cibles[nbCibles++] = x;
        }
        itmp = 0;
      }
    } else if (!gaucheFini && car == L'X') {
      ietat = tousLesEtats;
    } else if (!gaucheFini && EstKatakana(car)) {
      symbole = static_cast<int>(car - premierKatakana);
      // The half-width katakana pass the katakana test but have no slot.
      VERIFIER(symbole < nbSymboles, "creerTabTransKata", sourcesArret::chcar);
      gaucheFini = true;
    } else {
      tmp[itmp++] = car;
      VERIFIER(itmp < 5, "creerTabTransKata", sourcesArret::chcar);
    }
  }
  cibles[nbCibles] = -1;
  VERIFIER(gaucheFini, "creerTabTransKata", sourcesArret::chcar);
  // A rule without ";" may also name no source: it stops as a ";" before
  // the source does, instead of writing outside the table.
  VERIFIER(ietat > -1, "creerTabTransKata", sourcesArret::chcar);
  if (ietat == tousLesEtats) {
    for (int x = 0; x < nb_etats; ++x) {
      remplacerCibles(transition[x][symbole], cibles, nbCibles);
      VERIFIER(transition[x][symbole] != NULL, "creerTabTransKata", sourcesArret::chcar);
    }
    nbFonctions += static_cast<long>(nbCibles + 1) * nb_etats;
  } else {
    remplacerCibles(transition[ietat][symbole], cibles, nbCibles);
    VERIFIER(transition[ietat][symbole] != NULL, "creerTabTransKata", sourcesArret::chcar);
    nbFonctions += nbCibles + 1;
  }
  return i + 1;
}

// Calls regle at every "<lettre>(" of the text, from its start.  A letter
// that is not followed by "(" is passed over together with the character
// after it.
template <class Regle>
void parcourirRegles(const Construction& c, wchar_t lettre, Regle regle) {
  int i = 0;
  while (i < c.cmp) {
    if (c.txt[i] != lettre) {
      ++i;
    } else if (i + 1 < c.cmp && c.txt[i + 1] == L'(') {
      i = regle(i + 2);
    } else {
      i += 2;
    }
  }
}

// The index just past the end of the rule that starts at i, as the readers
// of the rules find it: past its newline, or the end of the text.
int finDeRegle(const Construction& c, int i) {
  while (i < c.cmp && c.txt[i] != L'\n') ++i;
  return i + 1;
}

// What a construction has made so far.  A stop ends the process, but one
// that a handler turns into an exception (the API's Regles) unwinds through
// here: the text, the names and the tables made so far are then released,
// and the caller's tables set to null, so that nothing is lost.
struct Chantier {
  Construction& c;
  int***& transition;
  wchar_t***& sortie;
  wchar_t* txt = nullptr;
  int lignesSortieFaites = 0;
  int lignesTransitionFaites = 0;
  bool sortieFaite = false;
  bool transitionFaite = false;
  bool fini = false;

  Chantier(Construction& construction, int***& t, wchar_t***& s)
      : c(construction), transition(t), sortie(s) {}
  Chantier(const Chantier&) = delete;
  Chantier& operator=(const Chantier&) = delete;
  ~Chantier() {
    // The names serve only the lookups of the construction.
    for (wchar_t* nom : c.index_etats) delete[] nom;
    delete[] txt;
    if (fini) return;
    if (transitionFaite) {
      for (int e = 0; e < lignesTransitionFaites; ++e) {
        for (int s = 0; s < nbSymboles; ++s) delete[] transition[e][s];
        delete[] transition[e];
      }
      delete[] transition;
      transition = NULL;
    }
    if (sortieFaite) {
      for (int e = 0; e < lignesSortieFaites; ++e) {
        for (int k = 0; k < maxSort; ++k) delete[] sortie[e][k];
        delete[] sortie[e];
      }
      delete[] sortie;
      sortie = NULL;
    }
  }
};

}  // namespace

void creerTabTransKata(int***& transition, int& nb_etats, wchar_t***& sortie) {
  ecrireTexte(stdout, messages::creationTransducteur);
  // The file is read twice: once to size the text buffer, once into it.
  FILE* fin = ouvrirRegles();
  VERIFIER(fin != NULL, "creerTabTransKata", sourcesArret::chcar);
  long nbCar = fCompteWCar(fin);
  fermerFichier(fin);
  fin = ouvrirRegles();
  VERIFIER(fin != NULL, "creerTabTransKata", sourcesArret::chcar);
  Construction c;
  Chantier chantier(c, transition, sortie);
  wchar_t*& txt = chantier.txt;
  ALLOUER(txt, wchar_t, nbCar + 1, "creerTabTransKata", sourcesArret::chcar);
  fLireTexte(fin, txt, static_cast<unsigned long>(nbCar + 1));
  fermerFichier(fin);

  c.txt = txt;
  // The rules end at the text's first null character.
  c.cmp = static_cast<int>(std::wcslen(txt));
  // One row for the start state and one for each state rule, 150 at least;
  // the rules beyond the limit stop when they are read.
  int nbRegles = 0;
  parcourirRegles(c, L's', [&](int i) {
    ++nbRegles;
    return finDeRegle(c, i);
  });
  const int nbLignes = std::max(lignesSortie, std::min(nbRegles + 1, maxEtats));
  c.index_etats.assign(static_cast<std::size_t>(nbLignes), NULL);

  ALLOUER(sortie, wchar_t**, nbLignes, "creerTabTransKata", sourcesArret::chcar);
  chantier.sortieFaite = true;
  for (int i = 0; i < nbLignes; ++i) {
    ALLOUER(sortie[i], wchar_t*, maxSort, "creerTabTransKata", sourcesArret::chcar);
    std::fill(sortie[i], sortie[i] + maxSort, static_cast<wchar_t*>(NULL));
    chantier.lignesSortieFaites = i + 1;
  }
  nb_etats = 1;

  parcourirRegles(c, L's', [&](int i) { return lireRegleEtat(c, i, nb_etats, sortie); });
  ecrireFormat(stdout, messages::nombreEtats, nb_etats);

  ALLOUER(transition, int**, nb_etats, "creerTabTransKata", sourcesArret::chcar);
  chantier.transitionFaite = true;
  for (int i = 0; i < nb_etats; ++i) {
    ALLOUER(transition[i], int*, nbSymboles, "creerTabTransKata", sourcesArret::chcar);
    std::fill(transition[i], transition[i] + nbSymboles, static_cast<int*>(NULL));
    chantier.lignesTransitionFaites = i + 1;
  }
  long nbFonctions = 0;
  parcourirRegles(c, L't', [&](int i) {
    return lireRegleTransition(c, i, nb_etats, transition, nbFonctions);
  });
  ecrireFormat(stdout, messages::nombreFonctions, nbFonctions);
  ecrireTexte(stdout, messages::finTransducteur);
  chantier.fini = true;
}

void libererTabTransKata(int***& transition, int nb_etats, wchar_t***& sortie) {
  if (transition != NULL) {
    for (int e = 0; e < nb_etats; ++e) {
      for (int s = 0; s < nbSymboles; ++s) delete[] transition[e][s];
      delete[] transition[e];
    }
    delete[] transition;
    transition = NULL;
  }
  if (sortie != NULL) {
    // 150 rows, or one per state beyond that; only the states' rows hold
    // outputs.
    for (int e = 0; e < std::max(lignesSortie, nb_etats); ++e) {
      for (int k = 0; k < maxSort && e < nb_etats; ++k) delete[] sortie[e][k];
      delete[] sortie[e];
    }
    delete[] sortie;
    sortie = NULL;
  }
}

