#ifndef VRK2TOV_SEGMENTSKATAKANA_H
#define VRK2TOV_SEGMENTSKATAKANA_H

// A katakana word cut into segments, each with the keys of every spelling
// the transducer gives it (cleCognat.h).
//
// A segment is one kana with the small kana that follows it (キャ, ティ,
// フォ), the small tsu before it and the long-vowel marks after it (ッチ,
// コー): the spellings of the transducer depend on nothing outside it, so
// a word's spellings are every path through its segments, without making
// them all (a long word has thousands).  The spellings of every segment
// there can be are made once per process, at the first call, from the
// transducer built from the rules file (creerTabTransKata, with the rules
// path in force then); its messages on the standard output are turned
// aside meanwhile (sortieDetournee.h).  A segment the transducer has no
// path for is cut into smaller ones; a kana with no spelling at all (the
// half-width forms, the iteration marks ヽ and ヾ) adds no segment.

#include <string>

#include "cleCognat.h"

namespace cognats {

// The segments of the word; false, with no segment, when the word holds a
// character that is not katakana or has no spelling at all.
bool treillisKatakana(const std::wstring& mot, Treillis& treillis);

}  // namespace cognats

#endif
