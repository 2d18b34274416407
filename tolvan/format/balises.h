#ifndef VRK2TOV_BALISES_H
#define VRK2TOV_BALISES_H

// The tags of the annotated format as the converter reads them (not
// installed): the clause kinds' tags (naturesProposition.h) and the
// sentence's own, one bit each, and the reading of a line's tags.
//
// A tag test asks whether a line contains the tag anywhere.  Every tag is a
// name between '<' and '>', and no name holds either, so a line contains a
// tag exactly when, at one of its '<', the text up to the next '>' is that
// name: one look at each '<' of a line answers every tag test on it at once
// (masqueBalises), and a line without '<' is read no further.

#include <cstddef>
#include <cstdint>

#include "naturesProposition.h"

namespace pretolvan {

// The bits of the sentence's own tags, above those of the clause kinds.
enum Balise : std::uint32_t {
  FERME_PHRASE = 1u << 27,
  OUVRE_S = 1u << 28,
  FERME_S = 1u << 29,
  // Not a tag: the line starts with '<', and so is a tag line.
  LIGNE_DE_BALISE = 1u << 30,
  // Not a tag either: the line holds a '<' somewhere.  The splitter sets it
  // (masqueBalises does not), so that a reader of the sentence knows which
  // of its text lines may bring markup into a clause text.
  AVEC_CHEVRON = 1u << 31,
};

// The sentence's own tags, which open no clause; bit 0 for one the
// converter does not look for.
struct BaliseDeLaPhrase {
  const char* nom;
  const wchar_t* texte;
  std::uint32_t bit;
};
inline constexpr BaliseDeLaPhrase balisesDeLaPhrase[] = {
    {"s", L"<s>", OUVRE_S},
    {"/s", L"</s>", FERME_S},
    {"phrase", L"<phrase>", 0},
    {"/phrase", L"</phrase>", FERME_PHRASE},
};

namespace detailBalises {
// The tagged kinds before t: each has two bits, its opening and its closing
// tag, in the order of the kinds.
constexpr int rangBalise(int t) {
  int rang = 0;
  for (int i = 0; i < t && i < nbNatures; ++i) {
    if (naturesProposition[i].nomOuvrante != nullptr) ++rang;
  }
  return rang;
}
}  // namespace detailBalises
static_assert(2 * detailBalises::rangBalise(nbNatures) <= 27,
              "the clause kinds' tags fit below the sentence's");

// The bit of the tag that opens, and of the one that closes, a clause of
// kind t; 0 for a kind with no tag.  Text outside clauses ends at the
// sentence's "</phrase>".
constexpr std::uint32_t bitOuvrante(TYPEPROP t) {
  return natureProposition(t).nomOuvrante == nullptr
             ? 0u
             : 1u << (2 * detailBalises::rangBalise(static_cast<int>(t)));
}
constexpr std::uint32_t bitFermante(TYPEPROP t) {
  return t == NON_PROPOSITION ? static_cast<std::uint32_t>(FERME_PHRASE) : bitOuvrante(t) << 1;
}

// The tags that the line of n characters contains, as bits, with
// LIGNE_DE_BALISE when it starts with '<'.  The narrow form reads up to 16
// bytes past the line's end, which its buffer must hold (the reader's
// buffers do).
std::uint32_t masqueBalises(const char* ligne, std::size_t n);
std::uint32_t masqueBalises(const wchar_t* ligne, std::size_t n);

}  // namespace pretolvan

#endif
