#ifndef VRK2TOV_TEXTELIGNE_H
#define VRK2TOV_TEXTELIGNE_H

// What the annotated format calls blank, and the search for a tag anywhere
// in a wide line, as the observer's listeners test lines (not installed).
// Only the space and the tab are blanks: a line of them loses nothing when
// it is dropped.

#include <cwchar>

namespace pretolvan {

inline bool estBlanc(wchar_t c) { return c == L' ' || c == L'\t'; }

// A line of blanks only, or empty.
inline bool estBlanche(const wchar_t* ligne) {
  for (; *ligne != L'\0'; ++ligne) {
    if (!estBlanc(*ligne)) return false;
  }
  return true;
}

inline bool contient(const wchar_t* ligne, const wchar_t* balise) {
  return std::wcsstr(ligne, balise) != nullptr;
}

}  // namespace pretolvan

#endif
