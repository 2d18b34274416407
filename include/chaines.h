#ifndef VRK2TOV_CHAINES_H
#define VRK2TOV_CHAINES_H

// String utilities over null-terminated narrow strings (Mac OS Roman bytes)
// and wide strings (code points): allocation, copying, measuring, cutting,
// searching and digit strings; editing in place by position (insertion,
// extraction of a prefix or a suffix, deletion); and the elementary printers
// of one string or one integer.  They are the string module's own (module/
// chcar.cpp); callers include chcar.h, which declares them with the other
// subjects of the module, and the module's other sources include this one.
//
// Buffers belong to the caller, who guarantees room: no function here checks
// a capacity unless it says so.  Counts and positions are 16-bit, so the
// strings handled hold at most 65,535 characters.  Buffers made by Alloue
// and AllocChaine are arrays of n+1 elements, released with delete[].

#include <cstdio>
#include <vector>

// Allocation of a buffer for n characters and the terminator.
void Alloue(wchar_t*& ch, unsigned short n);
void Alloue(char*& ch, unsigned short n);
char* Alloue(unsigned short n);
// A new buffer of n+1 bytes holding a copy of source (at most n characters).
char* AllocChaine(const char* source, unsigned short n);

// Copies the source and its terminator over the destination.
void copiech(char* destination, const char* source);
void copiech(wchar_t* destination, const wchar_t* source);
// Copies at most n characters, pads the first n elements with terminators
// and writes a terminator at index n: the destination holds n+1 elements.
void copien(char* destination, const char* source, unsigned short n);
void copien(wchar_t* destination, const wchar_t* source, unsigned short n);
// Appends the source to the destination.
void concatene(char* destination, const char* source);
void concatene(wchar_t* destination, const wchar_t* source);
// The number of characters before the terminator.
int longueur(const char* ch);
int longueur(const wchar_t* ch);
// Cuts the string to its first n characters (n within the buffer).
void finChaine(char* ch, unsigned short n);
void finChaine(wchar_t* ch, unsigned short n);
// Removes the first n characters in place (n at most the length).
void SuppnPremiers(char* ch, unsigned short n);
void SuppnPremiers(wchar_t* ch, unsigned short n);

// The 1-based position of the first c in ch, or 0 (a null c gives 0).
unsigned short POccC(const char* ch, char c);
// How many characters of ch equal c (a null c gives 0).
int occurrence(const wchar_t* ch, wchar_t c);

// The number that a string of decimal digits spells (0 for the empty
// string).  Characters are not validated: each adds (code - '0') times its
// power of ten.
int charToNombre(wchar_t* ch);
int charToNombre(std::vector<char> ch);

// Editing in place by position.  Positions count from 1, and the length
// plus one designates the end of the string; capacities count the elements
// of the destination, terminator included.
//
// A request that does not fit the string (a position that does not exist, a
// substring that is not there) is reported on the standard error stream and
// leaves everything unchanged.  A destination too small for the result is
// reported and stops the process with status 100, before anything is
// written into it.
//
// Inserts ins, or the character c, before the character at position p.
void Insere(const char* ins, unsigned short p, char* ch, unsigned short capacite);
void Insere(char c, char* ch, unsigned short p, unsigned short capacite);
void Insere(wchar_t c, wchar_t* ch, unsigned short p, unsigned short capacite);
// The destination receives the source from position p (1 to length + 1) to
// its end.
void SChaineSuffixale(const char* source, unsigned short p, char* destination,
                      unsigned short capacite);
void SChaineSuffixale(const wchar_t* source, unsigned short p, wchar_t* destination,
                      unsigned short capacite);
// The destination receives the first n characters of the source (n at most
// its length) and a terminator.  The two extractions overlap: for abcde, the
// prefix of count 3 is abc and the suffix from position 3 is cde.
void SChainePrefixale(const char* source, unsigned short n, char* destination,
                      unsigned short capacite);
void SChainePrefixale(const wchar_t* source, unsigned short n, wchar_t* destination,
                      unsigned short capacite);
// Deletes the first c, the first occurrence of sch, or sch where it stands
// at position p.
void Supprime(char c, char* ch);
void Supprime(const char* sch, char* ch);
void Supprime(const char* sch, unsigned short p, char* ch);
// Cuts the suffix off the end of ch.
void SupprimeSuffixe(const char* suffixe, char* ch);

// One string (wide output, no line feed), one integer ("%d ").
void fprintT(FILE* flux, const wchar_t* ch);
void fprintT(FILE* flux, wchar_t* ch);
void fprintTC(FILE* flux, const wchar_t* ch);
void fprintTC(FILE* flux, wchar_t* ch);
void fprintT(FILE* flux, int n);

// Copies the source up to, not including, the first stop character (or the
// whole source), then a terminator.  The destination must have room.
void cpyprofonde(wchar_t* destination, wchar_t const* source, wchar_t arret);

// Copies, from the first n characters of the source, those that are not
// vowel graphemes (EstGrapheVocalique), then a terminator, and answers how
// many were copied.  The source's terminator ends the examination early.
int extraireCons(wchar_t* destination, wchar_t const* source, int n);

#endif
