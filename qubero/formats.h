#ifndef VRK2TOV_FORMATS_H
#define VRK2TOV_FORMATS_H

// The output formats of clause lists, each written by the same pieces in
// the same order, so that they never disagree:
//   tov    the clause XML of the alignment tools, byte for byte what
//          fprintTC and the sentence lines give (no declaration, no root,
//          texts unescaped);
//   xml    the same elements and attributes as one well-formed document: a
//          declaration, a root <corpus source='IN'>, texts and attribute
//          values escaped (data/vrk2tov.rng is its schema);
//   jsonl  one JSON object a sentence, one sentence a line:
//          {"phrase": 1, "propositions": [{"id": 1, "pere": 0, "fils": [2],
//          "etq": "racine", "texte": "Le chat dort[@subP] ."}]}
//
// Order of calls for a document: ecrireDebutDocument; for each sentence,
// ecrireDebutPhrase, ecrireProposition for each of its clauses in number
// order, ecrireFinPhrase; then ecrireFinDocument.
//
// Wide texts are written, in tov, through the locale as fprintTC writes
// them; the xml and jsonl documents are UTF-8 whatever the locale.  Narrow
// texts are taken as UTF-8 (the converter's own records) and written as
// they stand in tov.  A character that XML 1.0 cannot hold (a control
// character other than tab, line feed and carriage return, U+FFFE, U+FFFF),
// or that has no UTF-8 form (a lone surrogate, bytes that are not UTF-8),
// is written as U+FFFD in xml and jsonl, which would otherwise not parse.

#include "ecriture.h"
#include "proposition.h"

enum FormatSortie : int { FORMAT_TOV, FORMAT_XML, FORMAT_JSONL };

// The format a name stands for ("tov", "xml" or "jsonl"); false, and the
// format unchanged, for any other name.
bool lireFormatSortie(const char* nom, FormatSortie& format);

// source is the name of the annotated file, the root's attribute in xml.
void ecrireDebutDocument(TamponSortie& tampon, FormatSortie format, const char* source);
void ecrireDebutPhrase(TamponSortie& tampon, FormatSortie format, int numero, int nbPropositions);
// premiere tells the first clause of its sentence.
void ecrireProposition(TamponSortie& tampon, FormatSortie format, const PROPOSITION<wchar_t>& p,
                       bool premiere);
void ecrireProposition(TamponSortie& tampon, FormatSortie format, const PROPOSITION<char>& p,
                       bool premiere);
// The same bytes as ecrireProposition, for records whose texts are known to
// be valid UTF-8 and to end at lgTxt (the converter's own, made of the lines
// its reader has checked and of ASCII markers): their UTF-8 is not checked
// again.
void ecrirePropositionUtf8(TamponSortie& tampon, FormatSortie format,
                           const PROPOSITION<char>& p, bool premiere);
// The same for each clause of a list in turn, the first one marked as
// the first of its sentence.
void ecrirePropositionsUtf8(TamponSortie& tampon, FormatSortie format,
                            const ListeG<PROPOSITION<char>*>& propositions);
void ecrireFinPhrase(TamponSortie& tampon, FormatSortie format);

// The escapes of xml and jsonl look at thirty-two bytes at once where the
// processor has AVX2, sixteen elsewhere, with the same bytes out.  For
// tests: true asks for the first way (false when the processor has no
// AVX2, the way unchanged), false for the second.  Not for a program that
// writes on other threads meanwhile.
bool ecrireAvecAvx2(bool oui);
void ecrireFinDocument(TamponSortie& tampon, FormatSortie format);

#endif
