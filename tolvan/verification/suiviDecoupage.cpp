// What the sentence splitter tells an observer.

#include "suiviDecoupage.h"

#include <cwchar>

#include "texteLigne.h"

namespace pretolvan::suiviDecoupage {

namespace {

// Dropped lines are told one by one; blank ones lose nothing and are not.
void signalerLignesIgnorees(Observateur* observateur, TypeConstat type, int phrase,
                            const LignesLarges& tampon, int nbLignes, long premiereLigne) {
  for (int k = 0; k < nbLignes; ++k) {
    if (!estBlanche(tampon[k])) signaler(observateur, type, phrase, premiereLigne + k, tampon[k]);
  }
}

}  // namespace

// The observer is used without a null test, so callers reach this only when one listens. The
// Constat lives for this one call, and texte and balise are passed on as pointers.
void signaler(Observateur* observateur, TypeConstat type, int phrase, long ligne,
              const wchar_t* texte, const wchar_t* balise) {
  Constat c(type);
  c.phrase = phrase;
  c.ligne = ligne;
  c.texte = texte;
  c.balise = balise;
  observateur->constat(c);
}

void phraseStockee(Observateur* observateur, const LignesLarges& tampon, int nbLignes,
                   int nbGardees, int phrase, long premiereLigne) {
  int nbIgnorees = nbLignes - nbGardees;
  if (nbGardees > 0) {
    signalerLignesIgnorees(observateur, TypeConstat::LIGNE_HORS_PHRASE, phrase, tampon,
                           nbIgnorees, premiereLigne);
  } else {
    // One finding for the whole sentence rather than one per line.
    for (int k = 0; k < nbLignes; ++k) {
      if (estBlanche(tampon[k])) continue;
      signaler(observateur, TypeConstat::PHRASE_SANS_S, phrase, premiereLigne + k, tampon[k]);
      break;
    }
  }
  observateur->phrase(phrase, nbGardees > 0 ? premiereLigne + nbIgnorees : 0);
}

void lignesApresPhrases(Observateur* observateur, const LignesLarges& tampon, int nbLignes,
                        int phrase, long premiereLigne) {
  signalerLignesIgnorees(observateur, TypeConstat::LIGNE_APRES_PHRASES, phrase, tampon, nbLignes,
                         premiereLigne);
}

void SuiviPhrase::ligneLue(Observateur* observateur, int phrase, long ligne,
                           const wchar_t* texte, bool finit) {
  if (contient(texte, L"<s>")) {
    // Tested before s_ is set and before this line is recorded below, so a first "<s>" tells
    // nothing and a second one names the last line before it that is not blank.
    if (s_ && !finSansPhrase_) {
      signalerFinManquante(observateur, TypeConstat::FIN_DE_PHRASE_MANQUANTE, phrase);
    }
    s_ = true;
  }
  if (!finit && contient(texte, L"</s>")) {
    signaler(observateur, TypeConstat::FIN_SANS_PHRASE, phrase, ligne, texte);
    finSansPhrase_ = true;
  }
  if (contient(texte, L"</phrase>")) phraseFermee_ = true;
  // Only the pointer is kept, so the text must stay valid until a later call tells it.
  if (!estBlanche(texte)) {
    derniereLigne_ = ligne;
    dernierTexte_ = texte;
  }
}

void SuiviPhrase::finDuFichier(Observateur* observateur, int phrase) const {
  // An earlier "</s>" that ended nothing was already told as FIN_SANS_PHRASE; the same missing end
  // is not told twice.
  if (!finSansPhrase_) signalerFinManquante(observateur, TypeConstat::PHRASE_INACHEVEE, phrase);
}

void SuiviPhrase::signalerFinManquante(Observateur* observateur, TypeConstat type,
                                       int phrase) const {
  signaler(observateur, type, phrase, derniereLigne_, dernierTexte_,
           phraseFermee_ ? L"</s>" : L"</phrase>");
}

}  // namespace pretolvan::suiviDecoupage
