#ifndef VRK2TOV_CONVERSION_H
#define VRK2TOV_CONVERSION_H

// The converter: the reading of a VORKe annotated file into clause trees,
// one clause list per sentence, and the writing of those lists as clause
// XML.
//
// Calling order for a conversion:
//   1. initialiserLocale() (files are UTF-8 under the locale);
//   2. vrk2tov(input path, sentence list): reads the whole file, cuts it
//      into sentences (creeListePhrases) and builds each sentence's clause
//      list (creeListePropositions);
//   3. ecrirePhrases(output stream, sentence list).
// The vrk2tov program does the same in one call, convertirFichier, which
// gives the same bytes a sentence at a time.
//
// The clause lists and their records belong to the caller, who releases
// them with libererPhrases; the converter releases its own tables itself.

#include <cstdio>

#include "fichier.h"
#include "formats.h"
#include "listeG.h"
#include "listeG2.h"
#include "proposition.h"

namespace pretolvan {

class Observateur;

// A file holds at most NOPH - 1 sentences, a sentence at most DMPH - 1
// lines, a line at most LGLIGNE - 1 characters.
constexpr int NOPH = 2000;
constexpr int DMPH = 100;
constexpr int LGLIGNE = 1000;

using ListePropositions = ListeG<PROPOSITION<wchar_t>*>;
using ListePhrases = ListeG<ListePropositions>;

// Converts the annotated file at chemin and appends one clause list per
// sentence, in file order, to phrases.  Returns the number of sentences.
// The file is UTF-8, read by the converter's own decoder.  Undecodable
// bytes (a NUL byte among them) or a read error in the file are reported
// with the line and stop the process (status STATUT_ASSERTION): a file is
// never converted as a silently shorter one.
int vrk2tov(const char* chemin, ListePhrases& phrases);
// The same from a stream already open for reading (the standard input, for
// instance), read to its end and left open; nom names it in the messages.
int vrk2tov(FILE* fin, const char* nom, ListePhrases& phrases);

// The annotated file at chemin, opened for reading as vrk2tov opens it: a
// file that cannot be opened stops with the assertion "fin != NULL".
FILE* ouvrirEntree(const char* chemin);

// Writes the clause XML of the sentence list: for each sentence, numbered
// from 1, the line "<s id='N' nbprop='K'>" after an empty line, its clause
// elements, and "</s>".
void ecrirePhrases(FILE* flux, const ListePhrases& phrases);
// The same in any format of formats.h; source names the annotated file in
// the xml document.
void ecrirePhrases(FILE* flux, const ListePhrases& phrases, FormatSortie format,
                   const char* source);

// The vrk2tov program's conversion of the file entree into sortie in the
// format, with the results of vrk2tov and ecrirePhrases and the same stops,
// made a sentence at a time: each sentence is built, written and released
// before the next is read, so that memory does not grow with the file.  The
// output still appears only when the caller puts it in place
// (SortieDifferee::valider), once the whole input is converted: a
// conversion that stops leaves the output's path as it was.  A sentence is
// built from its UTF-8 bytes, never widened.
void convertirFichier(const char* entree, SortieDifferee& sortie, FormatSortie format);
// The same from an open stream: nom names it in messages, source in the xml
// document.
void convertirFichier(FILE* fin, const char* nom, const char* source, SortieDifferee& sortie,
                      FormatSortie format);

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
// "</phrase>".  What is left after the last complete sentence makes a
// sentence only if it holds a line containing "<s>": a final line feed,
// blank lines or stray lines at the end add no empty sentence.  One byte
// order mark at the very start of the stream is skipped.  nomFichier names
// the stream in the message given on undecodable bytes or a read error.
// The observer, when not null, is told what the splitter drops or cannot
// end (observateur.h).
int creeListePhrases(FILE* fin, wchar_t***& phrases);
int creeListePhrases(FILE* fin, wchar_t***& phrases, const char* nomFichier);
int creeListePhrases(FILE* fin, wchar_t***& phrases, const char* nomFichier,
                     Observateur* observateur);

// Makes the line array of one sentence from the first nbLignes lines of the
// buffer, dropping those before the first line containing "<s>".
void stockageLignes(wchar_t**& liste, wchar_t (*tampon)[LGLIGNE], int nbLignes);

// Empties the clause list and builds into it the sentences of indexes
// premiere to derniere (from 0, both included), numbered premiere+1 on.
// The observer, when not null, is told what the builder passes over
// (observateur.h); the lists built are the same.
void creeListePropositions(wchar_t***& phrases, int premiere, int derniere,
                           ListePropositions& liste);
void creeListePropositions(wchar_t***& phrases, int premiere, int derniere,
                           ListePropositions& liste, Observateur* observateur);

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

// ---------------------------------------------------------------------------
// Releasing what the steps make, for a caller of the steps (vrk2tov releases
// its own sentence table; the clause lists it gives are released with
// libererPhrases above).  Null pointers and null records are left alone.

// Releases the first nbPhrases sentences of the table that creeListePhrases
// made, their lines and the table itself, and sets phrases to null.
void libererPhrases(wchar_t***& phrases, int nbPhrases);

// Releases a line array that stockageLignes made, with its lines, and sets
// the pointer to null.
void libererLignes(wchar_t**& lignes);

// Releases the records of the clause list and empties it.
void libererPropositions(ListePropositions& liste);

}  // namespace pretolvan

#endif
