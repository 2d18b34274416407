#ifndef VRK2TOV_ENTSORTF_H
#define VRK2TOV_ENTSORTF_H

// Text input and output over narrow (Mac OS Roman bytes) and wide (code
// points decoded by the locale) streams: the line reader, and the word,
// sentence and text readers, counters and printers.
//
// The wide readers decode through the current locale: call
// initialiserLocale() (or setlocale) before the first wide read.  For every
// reader, end of input is what the character read reports as end of file:
// the end of the file, a read error, or for the wide readers bytes that the
// locale cannot decode.  Every byte, 0xFF included, is a character to the
// narrow readers.  Wide output is encoded by the locale (ecriture.h), so a
// stream may receive narrow and wide writes in turn.

#include <cstdio>

#include "codesLecture.h"

// Reads one line into ligne, whose capacity counts the terminator, and
// stores its length (without line feed or carriage return) in lg.
// Codes (named in codesLecture.h): 0 a line ended by a line feed; 1 the last
// line of a stream that does not end in a line feed; 2 end of input with
// nothing read (empty string).
// End of file, read errors and undecodable bytes all read as end of input.
// Carriage returns are dropped wherever they stand.  A line of capacite
// characters or more is written on the standard error stream, with the
// message "Erreur --- mémoire insuffisante (fLireLigne)", and ends the
// process with status 100.  The capacity must be at least 1.
int fLireLigne(FILE* flux, wchar_t* ligne, int capacite, int& lg);
int fLireLigne(FILE* flux, char* ligne, unsigned short capacite, unsigned short& lg);

// Reads the next word into mot, which holds max+2 elements, and stores its
// length in lg.  Separators and characters that do not print are skipped
// before the word and end it (they are consumed, never stored); an
// apostrophe after the first character is stored and ends the word, so l'
// and homme are two words.  In the wide reader, a '%' before a word starts a
// comment that runs to the next line feed or carriage return.
// Codes: 0 a word ended by a delimiter or an apostrophe; 1 a word ended by
// end of input; 2 end of input before any word (empty string).  A word of
// more than max characters writes "Erreur --- mémoire insuffisante
// (fLireMot)" ("(fLireMot-wchar)" for the wide reader) on the standard error
// stream and ends the process with status 100.
int fLireMot(FILE* flux, char* mot, unsigned short max, unsigned short& lg);
int fLireMot(FILE* flux, wchar_t* mot, unsigned short max, unsigned short& lg);

// Reads the next sentence, up to and including its full stop, into phrase,
// which holds max+2 elements, and stores its length in lg.  Separators and
// characters that do not print are skipped before the sentence; inside it
// everything is stored, line feeds included.
// Codes: 0 a sentence ended by its full stop; 1 a sentence ended by end of
// input, after the warning "Derniere phrase non bornée par un point" on the
// standard error stream; 2 end of input before any sentence.  A sentence of
// more than max characters stops the process with status 100 ("Erreur ---
// mémoire insuffisante (fLirePhrase)").
int fLirePhrase(FILE* flux, char* phrase, unsigned short max, unsigned short& lg);

// Reads the rest of the stream into texte, which holds dm elements, the
// terminator included, and answers the number of characters stored.  Every
// run of line breaks (line feed, carriage return, U+2028), blank lines
// included, is stored as one line feed; the combining voiced and semi-voiced
// sound marks (U+3099, U+309A) are composed with the character stored before
// them (か and U+3099 give が).  A text of dm characters or more stops the
// process on the assertion "i < dm".
int fLireTexte(FILE* flux, wchar_t* texte, unsigned long dm);
// The same over bytes, stored as they stand, without folding.
void fLireTexte(FILE* flux, char* texte, unsigned long dm);

// Counters: each reads the stream from where it stands to its end and
// leaves it there.
// The number of line feed bytes, plus one (an empty stream has one line).
long fCompteLignes(FILE* flux);
// The number of bytes, modulo 65536.
unsigned short fCompteCar(FILE* flux);
// The number of wide characters; 0 once 4,000,000,000 have been read.
long fCompteWCar(FILE* flux);

// Printers: nothing is written but what each says.
// Every character of the string, without a line feed.
void fImprimerTexte(FILE* flux, char* texte);
void fImprimerTexte(FILE* flux, wchar_t* texte);
// Each string of a null-terminated array, each followed by a line feed.
void fImprimerListe(FILE* flux, char** liste);
// The first n integers, each followed by a space, then a line feed (narrow
// and wide output); n below 1 writes the line feed alone.
void fprintTab(FILE* flux, int const* tableau, int n);
void fwprintTab(FILE* flux, int const* tableau, int n);

#endif
