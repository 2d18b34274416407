#ifndef VRK2TOV_LECTUREXML_H
#define VRK2TOV_LECTUREXML_H

// The clause XML reader: reads back the clause XML that the converter
// writes, one clause list per alignment pair.
//
// Calling order (the caller sets the locale first): build the pairs (each
// lists the sentence rows of its two sides), then xml2tov(file, pairs,
// lists, side).  xml2tov keeps state between calls (the clause count of the
// pair's previous sentences): it is not reentrant.

#include "alignement.h"
#include "conversion.h"

namespace pretolvan {

using Paires = ListeG<PAIRE<ListeG<int> > >;

// Reads the clause XML file at chemin (as the converter writes it) and
// appends to listes one clause list per pair: the clauses of the sentences
// of the pair's chosen side (cote 1: the first list of each pair, any other
// value: the second), every row from its first to its last number (rows
// counted from 0).  Writes "nbph : N" on the standard output and the whole
// list again as clause XML into a file named after the first five bytes of
// chemin followed by "_tov.xml".  Returns the number of sentences read.
int xml2tov(const char* chemin, const Paires& paires, ListePhrases& listes, int cote);

// ---------------------------------------------------------------------------
// The steps of a reading, callable one by one: xml2tov runs the first once,
// then the second for each sentence row of each pair.

// Cuts a clause XML stream into rows of stored lines: the headers (lines
// containing "<prop id=") and the texts of the "<txt1>" lines.  The row after
// the last sentence has a null first entry.  Returns the number of rows.
int creeListePhrasesXML(FILE* fin, wchar_t* ligne[][DMPH]);
// Releases the lines stored in the first nbPhrases rows (the count that
// creeListePhrasesXML returned) and nulls their entries; the rows themselves
// are the caller's.
void libererLignesXML(wchar_t* ligne[][DMPH], int nbPhrases);

// Turns one row into clause records appended to the pair's list, numbered
// by the pair's counter and linked to their fathers within the pair.
// Returns 0.
int stockePropositions(wchar_t** ligne, ListePropositions& liste, int& compteur,
                       PROPOSITION<wchar_t>*& racine, int numeroPhrase);

}  // namespace pretolvan

#endif
