#ifndef VRK2TOV_CONVERSION_H
#define VRK2TOV_CONVERSION_H

// The converter: the reading of a VORKe annotated file into clause trees,
// one clause list per sentence, and the writing of those lists as clause
// XML.
//
// Calling order for a conversion (what the vrk2tov program does):
//   1. initialiserLocale() (files are UTF-8 under the locale);
//   2. vrk2tov(input path, sentence list): reads the whole file, cuts it
//      into sentences (creeListePhrases) and builds each sentence's clause
//      list (creeListePropositions);
//   3. ecrirePhrases(output stream, sentence list).
//
// The clause lists and their records belong to the caller, who releases
// them with libererPhrases; the converter releases its own tables itself.

#include <cstdio>

#include "listeG.h"
#include "listeG2.h"
#include "proposition.h"

namespace pretolvan {

// A file holds at most NOPH - 1 sentences, a sentence at most DMPH - 1
// lines, a line at most LGLIGNE - 1 characters.
constexpr int NOPH = 2000;
constexpr int DMPH = 100;
constexpr int LGLIGNE = 1000;

using ListePropositions = ListeG<PROPOSITION<wchar_t>*>;
using ListePhrases = ListeG<ListePropositions>;

// Converts the annotated file at chemin and appends one clause list per
// sentence, in file order, to phrases.  Returns the number of sentences.
// Undecodable bytes or a read error in the file are reported with the line
// and stop the process (status STATUT_ASSERTION): a file is never converted
// as a silently shorter one.
int vrk2tov(const char* chemin, ListePhrases& phrases);
// The same from a stream already open for reading (the standard input, for
// instance), read to its end and left open; nom names it in the messages.
int vrk2tov(FILE* fin, const char* nom, ListePhrases& phrases);

// Writes the clause XML of the sentence list: for each sentence, numbered
// from 1, the line "<s id='N' nbprop='K'>" after an empty line, its clause
// elements, and "</s>".
void ecrirePhrases(FILE* flux, const ListePhrases& phrases);

// Releases everything a conversion (vrk2tov) or a reading (xml2tov) put in
// the list: every clause record with its text and its children cells, every
// clause list's cells and the list's own, which is left empty and may be
// filled again.  Each record must sit in one list only, as the converter and
// the reader leave them; pointers to the records die with them.
void libererPhrases(ListePhrases& phrases);

// ---------------------------------------------------------------------------
// The steps of a conversion, callable one by one: vrk2tov runs
// creeListePhrases (which stores each sentence with stockageLignes), then
// creeListePropositions for each sentence (which scans it with
// listeUnePhrase and builds each clause with stockageProp).

// Reads the stream to its end and cuts it into sentences: allocates the
// sentence table (NOPH entries, the one after the last sentence null) and
// returns the number of sentences.  Each sentence is an array of lines, from
// its line containing "<s>" on, ended by a null entry.  A sentence ends at
// the first line containing "</s>" that comes after a line containing
// "</phrase>".  nomFichier names the stream in the message given on
// undecodable bytes or a read error.
int creeListePhrases(FILE* fin, wchar_t***& phrases);
int creeListePhrases(FILE* fin, wchar_t***& phrases, const char* nomFichier);
// Releases a sentence table that creeListePhrases made, with every sentence's
// lines, and sets the pointer to null (a null pointer is left alone).
void libererTablePhrases(wchar_t***& phrases);

// Makes the line array of one sentence from the first nbLignes lines of the
// buffer, dropping those before the first line containing "<s>".
void stockageLignes(wchar_t**& liste, wchar_t (*tampon)[LGLIGNE], int nbLignes);
// Releases a line array that stockageLignes made, with its lines, and sets
// the pointer to null (a null pointer is left alone).
void libererLignes(wchar_t**& lignes);

// Empties the clause list and builds into it the sentences of indexes
// premiere to derniere (from 0, both included), numbered premiere+1 on.
void creeListePropositions(wchar_t***& phrases, int premiere, int derniere,
                           ListePropositions& liste);
// Releases the records of one clause list (null entries are passed over) and
// its cells; the list is left empty.
void libererPropositions(ListePropositions& propositions);

// Scans one sentence at sentence level, opening its clauses.
void listeUnePhrase(wchar_t**& lignes, ListePropositions& liste,
                    PROPOSITION<wchar_t>*& racine, int numeroPhrase);

// Builds one clause and, recursively, the clauses nested in it.  On entry the
// line index stands on the line before the clause's first line and the
// counter holds the clause's own number; on return the index stands on the
// clause's closing line (or on the null entry) and the counter holds the
// number of the last clause opened.
void stockageProp(wchar_t**& lignes, TYPEPROP type, PROPOSITION<wchar_t>* pere,
                  ListePropositions& liste, int& iLigne, int& compteur, int numeroPhrase);

}  // namespace pretolvan

#endif
