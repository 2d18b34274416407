#ifndef VRK2TOV_PREDICATS_H
#define VRK2TOV_PREDICATS_H

// Yes-or-no questions about strings, over narrow strings (Mac OS Roman
// bytes) and wide strings (code points): is the first string a prefix, a
// suffix, a substring of the second, or equal to it (characters compared by
// exact value, so case and diacritics count); is a string empty, in lower
// case, free of diacritics.  In the two-string tests the first string is the
// one tested and the second the one it is tested against.  Nothing here
// modifies the caller's strings.  The wide lower-case and diacritic tests
// classify under the current locale: set it (initialiserLocale) first.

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

// True when the string holds no character.
bool EstChaineVide(const char* ch);
bool EstChaineVide(const wchar_t* ch);
// True when every character is lower case or an apostrophe (the empty
// string included).
bool EstChaineMin(const char* ch);
bool EstChaineMin(const wchar_t* ch);
// True when no character is a letter with a diacritic.
bool EstChaineSansD(const char* ch);
bool EstChaineSansD(const wchar_t* ch);

#endif
