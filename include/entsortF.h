#ifndef VRK2TOV_ENTSORTF_H
#define VRK2TOV_ENTSORTF_H

// Text input and output over narrow (Mac OS Roman bytes) and wide (code
// points decoded by the locale) streams: the line reader, and the word,
// sentence and text readers, counters and printers.
//
// The wide readers decode through the current locale: call
// initialiserLocale() (or setlocale) before the first wide read.

#include <cstdio>

// Reads one line into ligne, whose capacity counts the terminator, and
// stores its length (without line feed or carriage return) in lg.
// Codes: 0 a line ended by a line feed; 1 the last line of a stream that does
// not end in a line feed; 2 end of input with nothing read (empty string).
// End of file, read errors and undecodable bytes all read as end of input.
// Carriage returns are dropped wherever they stand.  A line of capacite
// characters or more is written on the standard error stream, with the
// message "Erreur --- mémoire insuffisante (fLireLigne)", and ends the
// process with status 100.  The capacity must be at least 1.
int fLireLigne(FILE* flux, wchar_t* ligne, int capacite, int& lg);
int fLireLigne(FILE* flux, char* ligne, unsigned short capacite, unsigned short& lg);

#endif
