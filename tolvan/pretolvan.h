#ifndef VRK2TOV_PRETOLVAN_H
#define VRK2TOV_PRETOLVAN_H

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
// Reading clause XML back (the caller sets the locale first):
//   1. xml2tov(file, pairs, lists, side): one clause list per alignment pair,
//      written again as clause XML;
//   2. creePhrasesIndex(pairs, table, size, side): sentence -> pair;
//   3. localiseMotsAlignes(lists, words, table): the clauses in which each
//      aligned word occurs.
// xml2tov keeps state between calls (the clause count of the pair's previous
// sentences): it is not reentrant.
//
// Everything the converter makes (sentence tables, lines, clause records)
// lives until the end of the process.

#include <cstdio>

#include "alignement.h"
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

// Reads the stream to its end and cuts it into sentences: allocates the
// sentence table (NOPH entries, the one after the last sentence null) and
// returns the number of sentences.  Each sentence is an array of lines, from
// its line containing "<s>" on, ended by a null entry.  A sentence ends at
// the first line containing "</s>" that comes after a line containing
// "</phrase>".  nomFichier names the stream in the message given on
// undecodable bytes or a read error.
int creeListePhrases(FILE* fin, wchar_t***& phrases);
int creeListePhrases(FILE* fin, wchar_t***& phrases, const char* nomFichier);

// Makes the line array of one sentence from the first nbLignes lines of the
// buffer, dropping those before the first line containing "<s>".
void stockageLignes(wchar_t**& liste, wchar_t (*tampon)[LGLIGNE], int nbLignes);

// Empties the clause list and builds into it the sentences of indexes
// premiere to derniere (from 0, both included), numbered premiere+1 on.
void creeListePropositions(wchar_t***& phrases, int premiere, int derniere,
                           ListePropositions& liste);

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

// Writes the clause XML of the sentence list: for each sentence, numbered
// from 1, the line "<s id='N' nbprop='K'>" after an empty line, its clause
// elements, and "</s>".
void ecrirePhrases(FILE* flux, const ListePhrases& phrases);

using Paires = ListeG<PAIRE<ListeG<int> > >;

// Reads the clause XML file at chemin (as the converter writes it) and
// appends to listes one clause list per pair: the clauses of the sentences
// of the pair's chosen side (cote 1: the first list of each pair, any other
// value: the second), every row from its first to its last number (rows
// counted from 0).  Writes "nbph : N" on the standard output and the whole
// list again as clause XML into a file named after the first five bytes of
// chemin followed by "_tov.xml".  Returns the number of sentences read.
int xml2tov(const char* chemin, const Paires& paires, ListePhrases& listes, int cote);

// Cuts a clause XML stream into rows of stored lines: the headers (lines
// containing "<prop id=") and the texts of the "<txt1>" lines.  The row after
// the last sentence has a null first entry.  Returns the number of rows.
int creeListePhrasesXML(FILE* fin, wchar_t* ligne[][DMPH]);

// Turns one row into clause records appended to the pair's list, numbered
// by the pair's counter and linked to their fathers within the pair.
// Returns 0.
int stockePropositions(wchar_t** ligne, ListePropositions& liste, int& compteur,
                       PROPOSITION<wchar_t>*& racine, int numeroPhrase);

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
