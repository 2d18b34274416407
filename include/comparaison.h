#ifndef VRK2TOV_COMPARAISON_H
#define VRK2TOV_COMPARAISON_H

// Questions about two strings and their order, over narrow strings (Mac OS
// Roman bytes) and wide strings (code points):
//   - the yes-or-no tests of predicats.h (prefix, suffix, substring,
//     equality), included here for the callers that found them here first;
//   - an order for sorting word lists (DrComp and the qsort comparators);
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
//
// The neutral forms are built in buffers of 30 bytes (narrow) or 100 wide
// characters: a word of 30 bytes or more (100 wide characters) that reaches
// them stops the process as ToutEnMin does.
//
// DrComp(a, b) and DrComp(b, a) always have opposite signs or are both 0,
// and 0 only for identical words, so it can drive qsort and std::sort.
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
