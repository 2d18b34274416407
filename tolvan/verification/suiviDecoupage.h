#ifndef VRK2TOV_SUIVIDECOUPAGE_H
#define VRK2TOV_SUIVIDECOUPAGE_H

// What the sentence splitter tells an observer (observateur.h), kept apart
// from the splitter so that its reading stays as it is: the splitter calls
// these at its decisions, and only when an observer listens.  Not
// installed.

#include "etapes.h"
#include "observateur.h"

namespace pretolvan::suiviDecoupage {

// One finding of the splitter, at line ligne of the file.
void signaler(Observateur* observateur, TypeConstat type, int phrase, long ligne,
              const wchar_t* texte, const wchar_t* balise = nullptr);

// Sentence phrase was stored from nbLignes lines of the buffer (the first
// of them line premiereLigne of the file) and kept the last nbGardees: the
// lines it dropped, or the whole sentence when it kept none, then
// Observateur::phrase.
void phraseStockee(Observateur* observateur, const LignesLarges& lignes, int nbLignes,
                   int nbGardees, int phrase, long premiereLigne);

// The nbLignes lines of the buffer after the last complete sentence (number
// phrase, 0 for none) make no sentence.
void lignesApresPhrases(Observateur* observateur, const LignesLarges& lignes, int nbLignes,
                        int phrase, long premiereLigne);

// What the splitter has seen of the sentence it is reading, so that a "<s>"
// or "</s>" line that does not do its work can be told.
class SuiviPhrase {
 public:
  // Line ligne of sentence phrase was read; finit when it ended the
  // sentence.
  void ligneLue(Observateur* observateur, int phrase, long ligne, const wchar_t* texte,
                bool finit);

  // The file ends inside the sentence, before it ended.
  void finDuFichier(Observateur* observateur, int phrase) const;

 private:
  // The sentence ends where it should not: after its last line that is not
  // blank, "</s>" is missing, and "</phrase>" too when none came.
  void signalerFinManquante(Observateur* observateur, TypeConstat type, int phrase) const;

  bool s_ = false;
  bool phraseFermee_ = false;
  // A "</s>" that did not end the sentence was told.
  bool finSansPhrase_ = false;
  long derniereLigne_ = 0;
  const wchar_t* dernierTexte_ = nullptr;
};

// The splitter's listener when an observer listens: the splitter
// (decouperPhrases) is a template on its listener and calls these members
// at each of its decisions; the listener that does nothing, with the same
// members, is the conversion's.  larges are the sentence's lines as the
// library's table widens them.
class EcouteDecoupage {
 public:
  EcouteDecoupage(Observateur* observateur, const LignesLarges& larges)
      : observateur_(observateur), larges_(larges) {}

  void lectureLigne(long numero) { observateur_->lectureLigne(numero); }
  // Line i of sentence phrase, line ligne of the file, was read.
  void ligneLue(int phrase, long ligne, int i, bool finit) {
    suiviPhrase_.ligneLue(observateur_, phrase, ligne, larges_[i], finit);
  }
  void lignesApresPhrases(int nbLignes, int phrase, long premiereLigne) {
    suiviDecoupage::lignesApresPhrases(observateur_, larges_, nbLignes, phrase, premiereLigne);
  }
  void finDuFichier(int phrase) { suiviPhrase_.finDuFichier(observateur_, phrase); }
  void phraseSuivante() { suiviPhrase_ = SuiviPhrase(); }

 private:
  Observateur* observateur_;
  const LignesLarges& larges_;
  SuiviPhrase suiviPhrase_;
};

}  // namespace pretolvan::suiviDecoupage

#endif
