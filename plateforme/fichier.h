#ifndef VRK2TOV_FICHIER_H
#define VRK2TOV_FICHIER_H

// Opening, flushing and closing files: the seam through which the library
// and the programs reach the C library's files, so that the rest of the code
// never calls it directly.

#include <cstddef>
#include <cstdio>

// The file at chemin opened with the mode of fopen ("r", "w"), or null.
FILE* ouvrirFichier(const char* chemin, const char* mode);

// A stream that reads the n bytes given (which must outlive it), or null;
// closed with fermerFichier.
FILE* ouvrirOctets(const char* octets, std::size_t n);

// True when chemin names the very file that ouvert was opened on, however
// the path is written (another spelling, a symbolic or a hard link); false
// when chemin names nothing yet.
bool estLeFichierOuvert(const char* chemin, FILE* ouvert);

// Closes a file opened for reading.
void fermerFichier(FILE* flux);

// Writes out what the stream holds; false when the stream has met a write
// error, now or before.
bool viderFlux(FILE* flux);

// Flushes and closes a file opened for writing; false when anything written
// to it was lost.
bool fermerFichierEcrit(FILE* flux);

#endif
