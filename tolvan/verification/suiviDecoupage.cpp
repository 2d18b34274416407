// What the sentence splitter tells an observer.

#include "suiviDecoupage.h"

#include <cwchar>

#include "balises.h"

namespace pretolvan::suiviDecoupage {

namespace {

// Dropped lines are told one by one; blank ones lose nothing and are not.
void signalerLignesIgnorees(Observateur* observateur, TypeConstat type, int phrase,
                            LignesVues& lignes, int nbLignes, long premiereLigne) {
  for (int k = 0; k < nbLignes; ++k) {
    if (!lignes.blanche(k)) signaler(observateur, type, phrase, premiereLigne + k, lignes.large(k));
  }
}

}  // namespace

void signaler(Observateur* observateur, TypeConstat type, int phrase, long ligne,
              const wchar_t* texte, const wchar_t* balise) {
  Constat c(type);
  c.phrase = phrase;
  c.ligne = ligne;
  c.texte = texte;
  c.balise = balise;
  observateur->constat(c);
}

void phraseStockee(Observateur* observateur, LignesVues& lignes, int nbLignes, int nbGardees,
                   int phrase, long premiereLigne) {
  int nbIgnorees = nbLignes - nbGardees;
  if (nbGardees > 0) {
    signalerLignesIgnorees(observateur, TypeConstat::LIGNE_HORS_PHRASE, phrase, lignes,
                           nbIgnorees, premiereLigne);
  } else {
    // One finding for the whole sentence rather than one per line.
    for (int k = 0; k < nbLignes; ++k) {
      if (lignes.blanche(k)) continue;
      signaler(observateur, TypeConstat::PHRASE_SANS_S, phrase, premiereLigne + k, lignes.large(k));
      break;
    }
  }
  observateur->phrase(phrase, nbGardees > 0 ? premiereLigne + nbIgnorees : 0);
}

void phraseStockee(Observateur* observateur, const LignesLarges& lignes, int nbLignes,
                   int nbGardees, int phrase, long premiereLigne) {
  VueLarges<const LignesLarges&> vue(lignes);
  phraseStockee(observateur, vue, nbLignes, nbGardees, phrase, premiereLigne);
}

void lignesApresPhrases(Observateur* observateur, LignesVues& lignes, int nbLignes, int phrase,
                        long premiereLigne) {
  signalerLignesIgnorees(observateur, TypeConstat::LIGNE_APRES_PHRASES, phrase, lignes, nbLignes,
                         premiereLigne);
}

void SuiviPhrase::ligneLue(Observateur* observateur, LignesVues& lignes, int phrase, long ligne,
                           int rang, bool finit) {
  // The line's tags answer whether it contains "<s>", "</s>" or
  // "</phrase>" (balises.h).
  const std::uint32_t balises = lignes.balises(rang);
  if (balises & OUVRE_S) {
    if (s_ && !finSansPhrase_) {
      signalerFinManquante(observateur, lignes, TypeConstat::FIN_DE_PHRASE_MANQUANTE, phrase);
    }
    s_ = true;
  }
  if (!finit && (balises & FERME_S)) {
    signaler(observateur, TypeConstat::FIN_SANS_PHRASE, phrase, ligne, lignes.large(rang));
    finSansPhrase_ = true;
  }
  if (balises & FERME_PHRASE) phraseFermee_ = true;
  if (!lignes.blanche(rang)) {
    derniereLigne_ = ligne;
    dernierRang_ = rang;
  }
}

void SuiviPhrase::finDuFichier(Observateur* observateur, LignesVues& lignes, int phrase) const {
  if (!finSansPhrase_) {
    signalerFinManquante(observateur, lignes, TypeConstat::PHRASE_INACHEVEE, phrase);
  }
}

void SuiviPhrase::signalerFinManquante(Observateur* observateur, LignesVues& lignes,
                                       TypeConstat type, int phrase) const {
  signaler(observateur, type, phrase, derniereLigne_,
           dernierRang_ >= 0 ? lignes.large(dernierRang_) : nullptr,
           phraseFermee_ ? L"</s>" : L"</phrase>");
}

}  // namespace pretolvan::suiviDecoupage
