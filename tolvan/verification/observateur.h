#ifndef VRK2TOV_OBSERVATEUR_H
#define VRK2TOV_OBSERVATEUR_H

// What the converter's reading passes over, told to whoever listens.
//
// The converter does something with every line of an annotated file, and
// often not what its annotator meant: it drops a line that stands outside a
// sentence, passes over a tag it does not know, lets a clause whose closing
// tag is missing run to the end of its sentence, and says nothing.  The
// sentence splitter and the clause tree builder can tell an observer each
// such decision, at the line where they take it.  A checker that listens
// (the vrklint program) therefore says what the converter does with the
// file, never what a second reading of the format guesses it does.
//
// Telling is one-way: an observer receives findings and changes nothing in
// the reading.  The converter passes no observer (a null pointer), and then
// nothing is told and nothing is kept for telling.
//
// Order of the calls for one file:
//   1. creeListePhrases(..., observateur) calls lectureLigne before it reads
//      each line, phrase after it stores each sentence, and constat for the
//      splitter's findings;
//   2. creeListePropositions(..., observateur), sentence by sentence, calls
//      constat for the builder's findings.
// The checker reads without ceilings, with the same calls (lireTablePhrases
// and construirePropositions, etapes.h), each sentence built as soon as it
// is stored.  The library's own steps keep theirs: there a sentence of 100
// lines, a 2000th sentence, a line of 1000 characters or a clause text over
// 999 characters stops the reading, and no finding names the limit, the
// stop does.

#include "proposition.h"

namespace pretolvan {

enum class TypeConstat {
  // Told by the splitter; Constat::ligne is the line of the file.

  // A line that is not blank, before the "<s>" line of its sentence: dropped.
  LIGNE_HORS_PHRASE,
  // A line that is not blank, after the last complete sentence, in what
  // makes no sentence because it holds no "<s>" line: dropped.  phrase is the
  // number of the last sentence (0 when there is none).
  LIGNE_APRES_PHRASES,
  // A sentence with no "<s>" line: all its lines are dropped and it stays
  // empty.  ligne is its first line that is not blank.
  PHRASE_SANS_S,
  // A "</s>" line that does not end the sentence, because no "</phrase>"
  // line came before it in the sentence (or only on the same line).
  FIN_SANS_PHRASE,
  // A second "<s>" line comes before the sentence ended (and no "</s>" that
  // did not end it was told): two sentences make one.  ligne is the last
  // line before it that is not blank, after which the end is missing;
  // balise the first missing tag: "</phrase>", or "</s>" after a
  // "</phrase>".
  FIN_DE_PHRASE_MANQUANTE,
  // The same at the end of the file, inside a sentence that has its "<s>"
  // line: the sentence is stored as it stands.
  PHRASE_INACHEVEE,

  // Told by the builder; Constat::indice is the index of the line in the
  // sentence's lines (0 is its "<s>" line), proposition the clause the line
  // stands in.

  // A clause whose own scan reached the end of the sentence's lines: its
  // closing tag is missing.  The line is its opening line (for text outside
  // clauses, its first line).
  PROPOSITION_NON_FERMEE,
  // A closing tag that closes nothing where it stands: of another kind than
  // the clause it stands in, or at sentence level.  autre is the enclosing
  // clause of the tag's kind when there is one (the clause in between is
  // not closed).
  FERMANTE_SANS_EFFET,
  // A tag line holding no tag of the format (misspelt, in another case, with
  // a space inside): passed over.  balise is the tag it resembles, if any.
  BALISE_INCONNUE,
  // A tag line (or, at sentence level, a text line holding an opening tag)
  // with text beside its tag: the text is dropped.  balise is the tag acted
  // on or passed over.
  TEXTE_SUR_BALISE,
  // A text line, inside a clause or opening text outside clauses, that holds
  // a tag or starts with blanks and "<" (an indented tag): it is kept as
  // text, the tag inside.  balise is the tag, or null for an indented line
  // with no tag of the format.
  BALISE_DANS_TEXTE,
  // An indented line holding an opening tag at sentence level: it opens
  // its clause there, but the same line inside a clause would be text.
  BALISE_INDENTEE,
  // "<subQ>", "<subQcrd>", "<subRcrd>" or "<subPcrd>" at sentence level:
  // opens nothing; the text that follows is text outside clauses.
  OUVRANTE_HORS_PROPOSITION,
  // "<prop>" or "<propcrd>" inside a clause: opens nothing, its text joins
  // the clause, and its closing tag closes that clause when it is of the
  // same kind.
  PROP_DANS_PROPOSITION,
  // A tag that cannot open directly inside the clause it stands in (a
  // "<subP>" in a "<subPcrd>"): opens nothing, its text joins the clause.
  OUVRANTE_EXCLUE,
  // Text outside clauses that runs on to "</phrase>" over tags that would
  // have opened clauses: autre is the first of them (a "<prop>" passed over,
  // or a clause nested in the text).
  TEXTE_HORS_PROPOSITION,
  // A closing tag that closes two clauses of its kind at once: a clause
  // nested directly in one of its own kind ("<subinc>", "<subT>",
  // "<subQcrd>", "<subRcrd>"), and proposition, the one around it.
  FERMETURE_DOUBLE,
  // A text line brings markup of the clause XML (sequencesXML.h) into its
  // clause's text, which is written unescaped: told once per clause, at
  // the first such line; balise is the sequence.
  TEXTE_MAL_RELU,
};

// A clause as the findings name it.  For text outside clauses, type is
// NON_PROPOSITION and ouvrante null; at sentence level (no clause), indice
// is -1.
struct ClauseConstat {
  TYPEPROP type = NON_PROPOSITION;
  const wchar_t* ouvrante = nullptr;
  const wchar_t* fermante = nullptr;
  int indice = -1;
  // Its number in the sentence, as the clause XML gives it; 0 for none (at
  // sentence level, and for a tag line that a finding names).
  int numero = 0;
};

struct Constat {
  explicit Constat(TypeConstat t) : type(t) {}

  TypeConstat type;
  // The sentence, numbered from 1 as in the clause XML.
  int phrase = 0;
  // Splitter findings: the line of the file, from 1.
  long ligne = 0;
  // Builder findings: the index of the line in the sentence's lines.
  int indice = -1;
  // The line itself, as read; valid during the call only.
  const wchar_t* texte = nullptr;
  // The tag concerned (a constant string), or null.
  const wchar_t* balise = nullptr;
  // Builder findings: the clause the line stands in or that is not closed,
  // and another clause or tag line that the finding names.
  ClauseConstat proposition;
  ClauseConstat autre;
};

class Observateur {
 public:
  virtual ~Observateur() = default;

  // The splitter starts reading line numero of the file (from 1).
  virtual void lectureLigne(long numero) { static_cast<void>(numero); }

  // Sentence numero is stored; its first kept line (its "<s>" line, index
  // 0 in the builder's findings) is line premiereLigne of the file, or 0
  // when it keeps no line.
  virtual void phrase(int numero, long premiereLigne) {
    static_cast<void>(numero);
    static_cast<void>(premiereLigne);
  }

  virtual void constat(const Constat& c) = 0;
};

}  // namespace pretolvan

#endif
