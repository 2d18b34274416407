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
//
// The steps of a conversion, one by one, and the limits of their tables are
// in etapesConversion.h, which this header includes for the callers that
// use them; the sentence list alone is in listePhrases.h.

#include <cstdio>

#include "etapesConversion.h"
#include "fichier.h"
#include "formats.h"
#include "listePhrases.h"

namespace pretolvan {

// Converts the annotated file at chemin and appends one clause list per
// sentence, in file order, to phrases.  Returns the number of sentences.
// It reads through the steps' table (creeListePhrases), and keeps its limits
// and their stops (etapesConversion.h); convertirFichier has none.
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
// format, with the results of vrk2tov and ecrirePhrases and the same stops
// on a file within vrk2tov's limits, made a sentence at a time: each
// sentence is built, written and released before the next is read, so that
// memory grows with the longest sentence, never with the file.  It has no
// limit: any number of sentences, of lines in a sentence, of characters in
// a line or a clause text; sentence and clause numbers go on as far as the
// file does.  The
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

}  // namespace pretolvan

#endif
