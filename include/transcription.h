#ifndef VRK2TOV_TRANSCRIPTION_H
#define VRK2TOV_TRANSCRIPTION_H

// Katakana transcription.
//
// A katakana word is turned into Latin letters (romaji) in one of two ways:
//   - by a transducer built from the rules file: call creerTabTransKata once
//     (after initialiserLocale, and after definirCheminRegles if the file
//     is not at the default path), then TransKata for each word with the
//     tables it gave.  A word gets every combination of one output per state
//     the walk goes through: every spelling the rules allow, for finding the
//     French cognate of a loanword.  With the shipped rules the first one is
//     modified Hepburn without macrons and the others are the spellings a
//     French reader also recognises: コーヒー gives koohii first, then
//     coohii, kohii, ... kohi, cohi; マッチ gives matchi, macchi;
//     テレビ terebi, telebi, terevi, televi;
//   - by kataEnRomaji, with a table built into the library and no file.  It
//     spells one character at a time, each with one or two alternatives,
//     and knows neither digraphs nor doubling nor long vowels: チョ gives
//     chiyo, ティ tei, ッ nothing, ー r or nothing (コーヒー: korhir,
//     corhir, ... kohi, cohi).
// The candidates are the caller's array of dm strings of maxlMot wide
// characters, of which only those made are written (0 to nb - 1; the first
// one is emptied even when none is made).  A word with more candidates than
// dm stops the process.  A spelling that would reach maxlMot characters is
// dropped while shorter ones fit (a long name keeps its spellings with a
// long vowel written once); a word none of whose spellings fits stops.
// The tables belong to the caller; they are made with new[] and never
// released here.

// The path of the rules file (definirCheminRegles, cheminRegles) was
// declared here first; its callers keep compiling through this include.
#include "cheminRegles.h"

// A candidate holds at most maxlMot - 1 characters and its terminator.
constexpr int maxlMot = 30;

// Reads the rules file and builds the transducer: transition[state][symbol]
// (nb_etats rows of 97 entries, symbol = code point - U+30A1) is null or an
// array of target states ended by -1; sortie[state] (150 rows of 3, or
// nb_etats rows when there are more states, at most 1000) holds the state's
// outputs, a null entry after the last one.  Progress messages
// go to the standard output stream.  A file that cannot be read or a rule
// that breaks the grammar stops the process.
void creerTabTransKata(int***& transition, int& nb_etats, wchar_t***& sortie);

// Releases the tables creerTabTransKata made (nb_etats as it gave it) and
// sets both to null.
void libererTabTransKata(int***& transition, int nb_etats, wchar_t***& sortie);

// Fills candidates 0 to nb-1 with the spellings of the word and sets nb.  A
// word with a character that is not katakana empties candidate 0 and leaves
// nb as it was.  A character without a path is reported on the standard
// output stream and the walk goes on.
void TransKata(wchar_t const* mot, wchar_t (*candidats)[maxlMot], int dm, int& nb,
               int***& transition, wchar_t***& sortie);

// The same with the built-in table; characters it cannot map are reported
// on the standard error stream and skipped (ッ silently).
void kataEnRomaji(wchar_t const* mot, wchar_t (*candidats)[maxlMot], int dm, int& nb);

#endif
