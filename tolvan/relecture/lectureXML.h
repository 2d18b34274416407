#ifndef VRK2TOV_LECTUREXML_H
#define VRK2TOV_LECTUREXML_H

// The clause XML reader: reads back the clause XML that the converter
// writes, one clause list per alignment pair.
//
// Calling order (the caller sets the locale first): build the pairs (each
// lists the sentence rows of its two sides), then xml2tov(file, pairs,
// lists, side).  xml2tov keeps state between calls (the clause count of the
// pair's previous sentences): it is not reentrant.
//
// The records come back without children lists: only the fathers are
// restored, and the file written back shows fils=''.  A caller finds a
// clause's children by looking for the clauses whose father it is.

#include <cstdio>

#include "alignement.h"
#include "etapesConversion.h"
#include "listePhrases.h"

namespace pretolvan {

using Paires = ListeG<PAIRE<ListeG<int> > >;

// Reads the clause XML file at chemin (as the converter writes it) and
// appends to listes one clause list per pair: the clauses of the sentences
// of the pair's chosen side (cote 1: the first list of each pair, any other
// value: the second), every row from its first to its last number (rows
// counted from 0).  Writes "nbph : N" on the standard output and the whole
// list again as clause XML into a file named after the first five bytes of
// chemin followed by "_tov.xml" (folders included: "corpus/fr.xml" writes
// "corpu_tov.xml" in the current directory, "sous/dossier/c.xml" writes
// "sous/_tov.xml").  Returns the number of sentences read.
//
// The whole input is read before the output is opened.  These stop the
// process, and write nothing:
//   - an output name that names the input itself (status STATUT_ASSERTION,
//     the input untouched);
//   - undecodable bytes or a read error in the input, reported with the file
//     and the line (status STATUT_ASSERTION);
//   - an output that cannot be created ("fout != NULL") or written (a
//     message naming it, status STATUT_ASSERTION);
//   - the limits of its fixed table (etapesConversion.h), which it keeps
//     whatever the converter writes: an NOPH-th sentence ("iph < NOPH"), a
//     DMPH-th stored line of a sentence ("i < DMPH"), a line of 4 * LGLIGNE
//     characters or more (the line reader's message, status 100).
// These are reported on the standard error stream and the reading goes on:
//   - the first line that is none of the forms the writer writes (an empty
//     line, "<s ...>", a clause header, a text line, "</prop>", "</s>"),
//     with its line number, once per file;
//   - a clause header without its "<txt1>" line, with its line number: it
//     describes no clause and is left out;
//   - a father number that names no clause of the sentence, the clause
//     itself, or one of its own descendants, in any sentence of the pair:
//     the clause is left without a father (written back as pere='0').
// One byte order mark at the very start of the file is skipped.
int xml2tov(const char* chemin, const Paires& paires, ListePhrases& listes, int cote);

// ---------------------------------------------------------------------------
// The steps of a reading, callable one by one: xml2tov runs the first once,
// then the second for each sentence row of each pair.

// Cuts a clause XML stream into rows of stored lines: the headers (lines
// containing "<prop id=") and the texts of the "<txt1>" lines.  A line that
// starts with "<txt1>" (after blanks) is a text whatever it holds: a text
// holding "</s>", "</prop>" or "<prop id=" neither ends its sentence nor
// passes for a header.  The row after the last sentence has a null first
// entry.  Returns the number of rows.  nomFichier names the stream in the
// messages (undecodable bytes or a read error, which stop the process; a
// line of no known form, and a header whose text line never comes before
// the next header or the sentence's end, which describes no clause: these
// do not).  The stored lines are the caller's, each allocated with new[].
int creeListePhrasesXML(FILE* fin, wchar_t* ligne[][DMPH]);
int creeListePhrasesXML(FILE* fin, wchar_t* ligne[][DMPH], const char* nomFichier);

// Turns one row into clause records appended to the pair's list, numbered
// by the pair's counter and linked to their fathers within the sentence
// (a father number counts the sentence's clauses from 1, as the writer
// numbers them).  Each clause takes the father and the label of the header
// before its text.  A father refused (see xml2tov) is reported with
// nomFichier, the sentence number and the clause's rank in its sentence.
// Returns 0.
int stockePropositions(wchar_t** ligne, ListePropositions& liste, int& compteur,
                       PROPOSITION<wchar_t>*& racine, int numeroPhrase);
int stockePropositions(wchar_t** ligne, ListePropositions& liste, int& compteur,
                       PROPOSITION<wchar_t>*& racine, int numeroPhrase, const char* nomFichier);

}  // namespace pretolvan

#endif
