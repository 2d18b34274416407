#ifndef VRK2TOV_COMPARAISON_H
#define VRK2TOV_COMPARAISON_H

#include <cstddef>

// Questions about two strings and their order, over narrow strings (Mac OS
// Roman bytes) and wide strings (code points):
//   - the yes-or-no tests of predicats.h (prefix, suffix, substring,
//     equality), included here for the callers that found them here first;
//   - an order for sorting word lists (DrComp and the qsort comparators),
//     and sort keys in that order (cleTri);
//   - a similarity score between two wide strings.
//
// In every function the first string is the one tested and the second the
// one it is tested against.  Nothing here allocates into or modifies the
// caller's strings.  The order and the score work through the neutral forms
// of chcar.h (lower case, accents removed, œ spelt out), which classify
// characters under the current locale in the wide form: set the locale
// (initialiserLocale) before the first wide comparison.

#include "predicats.h"

// The order of two words for sorting a word list: negative when the first
// sorts first, 0 when the two are identical, positive otherwise.  Words that
// begin with a letter come first, then those that begin with a digit, then
// the rest (the empty word among them).  Words that begin with letters are
// compared by their neutral forms first; case and diacritics only break
// ties: a word without diacritics before the same word with them, upper
// case before lower case.  Where two words of one class are ordered by their
// plain comparison (strcmp, wcscmp) its value is handed on unchanged.
// Words of one neutral form but of different lengths (œ against oe) put the
// longer first, the one with fewer ligatures.
//
// It is a strict total order: DrComp(a, b) and DrComp(b, a) have opposite
// signs, 0 only for identical words, and a before b before c puts a before
// c; so it can drive qsort and std::sort.
//
// Where the neutral forms decide, they are made in buffers of 30 bytes
// (narrow) or 100 wide characters, the terminator included, and a word whose
// neutral form does not fit stops the process: one of 30 bytes or more (100
// wide characters) as ToutEnMin does, one that œ spelt out makes that long
// (a word of 29 bytes with one œ) as Insere does.  Two words all in lower
// case without accents are compared as written, and never stop.  A word
// holding a letter with a diacritic that has no base letter (the wide form:
// ß, ø, Greek letters...) is warned of as FormeNeutre does, on every
// comparison that reaches its neutral form.
int DrComp(const wchar_t* mot1, const wchar_t* mot2);
int DrComp(const char* mot1, const char* mot2);
// The last tie-break of DrComp, between two words that differ only by their
// accents: the order of the characters at the last position where they
// differ; 0 when they do not differ.
int DiacriteCmp(const wchar_t* mot1, const wchar_t* mot2);
int DiacriteCmp(const char* mot1, const char* mot2);
// Comparators for qsort over narrow strings: ChComp for an array of
// fixed-size char arrays (plain strcmp), ChPComp for an array of char*
// (DrComp).
int ChComp(const void* element1, const void* element2);
int ChPComp(const void* element1, const void* element2);

// The sort key of a word: two keys compared with memcmp over the length of
// the shorter give the sign of DrComp of their words, and 0 only for the
// same word (no key is a proper prefix of another).  Sorting by keys made
// once per word costs less than comparing the words again and again.
//
// Writes the first bytes of the key, as many as the capacity holds, and
// answers the length of the whole key: it is complete when that is at most
// the capacity (cleTri(mot, nullptr, 0) only measures it).  A French word
// takes about twice its length and four bytes more (its neutral form, then
// the word itself for the tie-breaks); in a wide key a character beyond
// U+007D takes two or three bytes where it is written, more for values
// beyond Unicode.  Keys write nothing on any stream and know no length
// limit: where DrComp would stop on a word too long for its buffers, the
// key orders it as DrComp would with larger ones.  Wide keys follow the
// locale in force when they are made, as DrComp does.
std::size_t cleTri(const char* mot, unsigned char* cle, std::size_t capacite);
std::size_t cleTri(const wchar_t* mot, unsigned char* cle, std::size_t capacite);

// How long a beginning of the pattern stands in the text at a word start
// (position 0 or right after a space): the pattern's length for a complete
// match, -1 when the pattern is longer than the text.  Only the positions
// where the whole pattern would fit are tried.
int carCommuns(const wchar_t* motif, const wchar_t* texte);
// A score from -1 to 1 of how alike two strings are: 1 when the shorter
// stands whole at a word start of the other, the share of the strings that
// their common beginning makes otherwise, the same share, reduced, when they
// have something in common only once case and accents are set aside, and -1
// when they have nothing in common even then.  A score above one half is
// reported on the standard error stream as "(a - b : score)".
float similariteChaines(const wchar_t* a, const wchar_t* b);

#endif
