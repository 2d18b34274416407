#ifndef VRK2TOV_COMPARAISON_H
#define VRK2TOV_COMPARAISON_H

// Questions about two strings and their order, over narrow strings (Mac OS
// Roman bytes) and wide strings (code points):
//   - yes-or-no tests: is the first string a prefix, a suffix, a substring
//     of the second, or equal to it; characters are compared by exact value,
//     so case and diacritics count;
//   - an order for sorting word lists (DrComp and the qsort comparators);
//   - a similarity score between two wide strings.
//
// In every function the first string is the one tested and the second the
// one it is tested against.  Nothing here allocates into or modifies the
// caller's strings.  The order and the score work through the neutral forms
// of chcar.h (lower case, accents removed, œ spelt out), which classify
// characters under the current locale in the wide form: set the locale
// (initialiserLocale) before the first wide comparison.

// 1 when the first string is a proper prefix of the second, -1 when the two
// are equal, 0 otherwise.  The narrow form takes an empty string for a
// caller's fault: it writes "C'est une chîne vide" and answers 0.
int EstPrefixe(const wchar_t* prefixe, const wchar_t* ch);
int EstPrefixe(const char* prefixe, const char* ch);

// 1 when the first string ends the second (equality included), 0 otherwise;
// an empty first string gives 0.  The narrow form reports an empty string as
// EstPrefixe does.
int EstSuffixe(const wchar_t* suffixe, const wchar_t* ch);
int EstSuffixe(const char* suffixe, const char* ch);

// 1 when the first string occurs as a run of characters in the second
// (equality included, and the empty string always), 0 otherwise.
int EstSCh(const wchar_t* sch, const wchar_t* ch);

// True when the two strings are identical character for character.
bool SontSemblables(const char* ch1, const char* ch2);
bool SontSemblables(const wchar_t* ch1, const wchar_t* ch2);

#endif
