#ifndef VRK2TOV_ETAPESCONVERSION_H
#define VRK2TOV_ETAPESCONVERSION_H

// The converter's internal steps, for the callers that run them one by one,
// and the limits of the tables they fill.  A caller of the whole conversion
// (conversion.h, which includes this header) needs none of it; the steps
// stay for the callers that have always used them.
//
// The limits are those of the steps' fixed tables, and the steps keep them
// and their stops: a line of LGLIGNE characters or more stops with the line
// reader's message (status 100), a sentence of DMPH lines with the
// assertion "i < DMPH", an NOPH-th sentence with "iph < NOPH", a clause
// text of more than LGLIGNE - 1 characters with the message naming the
// clause (status 100).  The vrk2tov program's conversion (convertirFichier)
// and the checker have none of them.

#include <cstdio>

#include "listePhrases.h"
#include "proposition.h"

namespace pretolvan {

class Observateur;

// In the steps' tables, a file holds at most NOPH - 1 sentences, a sentence
// at most DMPH - 1 lines, a line and a clause text at most LGLIGNE - 1
// characters.
constexpr int NOPH = 2000;
constexpr int DMPH = 100;
constexpr int LGLIGNE = 1000;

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
