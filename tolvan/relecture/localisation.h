#ifndef VRK2TOV_LOCALISATION_H
#define VRK2TOV_LOCALISATION_H

// The aligned-word locator: finds, in the clause lists that xml2tov read,
// the clauses in which each aligned word occurs.
//
// Calling order: xml2tov (lectureXML.h) for the lists, then
// creePhrasesIndex(pairs, table, size, side) for the table that takes a
// sentence to its pair, then localiseMotsAlignes(lists, words, table).

#include "alignement.h"
#include "lectureXML.h"

namespace pretolvan {

// Fills entries 0 to taille - 1 of the table with the number (from 1) of the
// pair whose chosen side lists each sentence row, 0 where none does (the
// last pair wins).  Rows outside the table are ignored.
void creePhrasesIndex(Paires& paires, int* table, int taille, int cote);

// For each aligned word and each of its occurrence records, searches the
// word in the lower-cased texts of the clauses of that sentence, within the
// clause list of the sentence's pair, and records each clause found
// (ajoutLocal).  A record whose sentence is in no pair is reported on the
// standard error stream ("noperle = 0 : N").  The word is searched as it
// stands: it is expected in lower case.  With the table's size, sentence
// numbers outside it are reported the same way; without it, the caller
// keeps them between 1 and the size.
void localiseMotsAlignes(ListePhrases& listes, ListeG<CHAINEPH<wchar_t> >& mots, int* table);
void localiseMotsAlignes(ListePhrases& listes, ListeG<CHAINEPH<wchar_t> >& mots, int* table,
                         int taille);

}  // namespace pretolvan

#endif
