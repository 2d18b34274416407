#ifndef VRK2TOV_CARACTERE_H
#define VRK2TOV_CARACTERE_H

// Classes of single characters: letters, case and diacritics, separators,
// symbols, digits and the Japanese scripts, and the character type TYPECAR.
//
// These functions exist because <ctype.h> knows neither Mac OS Roman nor the
// way this system cuts French and Japanese text into words.  The two widths
// work differently:
//   - a narrow character is one Mac OS Roman byte, compared as a signed
//     char.  Unaccented letters are the ASCII ranges; accented letters are
//     only the sixteen French ones of the three parallel tables below.  No
//     narrow function looks at the locale.
//   - a wide character is a Unicode code point.  Letters and case come from
//     the current locale (iswalpha, iswlower, iswupper, towlower, towupper):
//     set it (initialiserLocale) before the first call.  Any cased letter
//     from U+00C0 up counts as a letter with a diacritic.
//
// The only output is on the standard error stream: the wide DiacriteEnMin
// warns of a letter it cannot take to its base, TypeCar of a character of no
// known type, printType of a value outside TYPECAR.

// The French accented letters, lower case, upper case and base letter at the
// same index; each is a null-terminated string of 16 Mac OS Roman bytes.  ç
// and ù have no upper-case form here: diacriteMaj holds them as they are,
// and œ is its own base letter.
extern const char diacriteMin[17];
extern const char diacriteMaj[17];
extern const char sansDiacrite[17];

// Letters, case and diacritics, narrow.
bool EstMinuscule(char c);
bool EstMajuscule(char c);
// The index of c in diacriteMin (or diacriteMaj), or -1; the null byte is -1.
short EstMinD(char c);
short EstMajD(char c);
bool EstDiacrite(char c);
bool EstLettre(char c);
char MinEnMaj(char c);
char MajEnMin(char c);
// The base letter of a lower-case accented letter; anything else unchanged.
char DiacriteEnMin(char c);
// The printable ASCII range from the space to '~' walked as a ring.
char Predecesseur(char c);
char Successeur(char c);
bool EstEOS(char c);
// Only the ten letters of "AEIOU" and "aeiou" are vowels.
bool EstGrapheVocalique(char c);
bool EstGrapheConsonantique(char c);

// Letters, case and diacritics, wide (through the locale).
bool EstMinuscule(wchar_t c);
bool EstMajuscule(wchar_t c);
// 1 for a lower-case (upper-case) letter from U+00C0 up, else -1.
short EstMinD(wchar_t c);
short EstMajD(wchar_t c);
bool EstDiacrite(wchar_t c);
// The locale's letters and the combining diacritical marks U+0300-U+036F.
bool EstLettre(wchar_t c);
wchar_t MajEnMin(wchar_t c);
wchar_t MinEnMaj(wchar_t c);
// The base letter of a lower-case accented Latin letter (œ stays œ); any
// other letter with a diacritic is warned of on the standard error stream
// and comes back in lower case; a character that is not one comes back
// unchanged.
wchar_t DiacriteEnMin(wchar_t c);
// The same result without the warning: regle is false where DiacriteEnMin
// warns (a letter with a diacritic and no rule to take it to a base).
wchar_t DiacriteEnMin(wchar_t c, bool& regle);
bool EstEOS(wchar_t c);
bool EstGrapheVocalique(wchar_t c);

// Separators, printable characters and digits, narrow.
bool EstSeparateur(char c);
bool EstImprimable(char c);
bool EstChiffre(char c);

// Separators, symbols, digits and the Japanese scripts, wide.
bool EstSeparateur(wchar_t c);
bool EstSymbole(wchar_t c);
bool EstChiffre(wchar_t c);
bool EstImprimable(wchar_t c);
bool EstHiragana(wchar_t c);
// The voiced and semi-voiced sound marks, combining and spacing.
bool EstDakuten(wchar_t c);
bool EstKatakana(wchar_t c);
bool EstKanji(wchar_t c);
// Opening and closing brackets, closing quotation marks.
bool EstKakkoO(wchar_t c);
bool EstKakkoF(wchar_t c);
bool EstGuillemetF(wchar_t c);

// The type of a character, as TypeCar decides it.
enum TYPECAR : int {
  LETTRE = 0,
  CHIFFRE = 1,
  CNTRL = 2,
  HIRAGANA = 3,
  KATAKANA = 4,
  DAKUTEN = 5,
  KANJI = 6,
  SEPARATEUR = 7,
  SYMBOLE = 8,
  AUTRE = 9
};

// The first of letter, kanji, dakuten, hiragana, katakana, separator,
// symbol, digit and control character that holds; a character of none of
// these is reported on the standard error stream and typed AUTRE.
TYPECAR TypeCar(wchar_t c);
// The label of a type ("lettre" ...); a value outside TYPECAR is reported on
// the standard error stream and named "non connu".
char const* printType(TYPECAR type);

#endif
