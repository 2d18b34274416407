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
#include <cstring>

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

namespace detailBalises {

// The names packed into integers, a byte a character (the first in the
// lowest byte), in a table where the packed name times a multiplier gives
// the place: a name is found with one multiplication and one comparison.
// The multiplier is the first of a fixed sequence that gives every name a
// place of its own (balises.cpp).
struct TableNoms {
  static constexpr int BITS = 7;
  struct Case {
    std::uint64_t cle = 0;
    std::uint32_t balise = 0;
  };
  std::uint64_t multiplicateur = 0;
  Case cases[1 << BITS];

  TableNoms();

  static std::uint64_t cle(const char* nom, std::size_t lg) {
    std::uint64_t c = 0;
    for (std::size_t k = 0; k < lg; ++k) {
      c |= static_cast<std::uint64_t>(static_cast<unsigned char>(nom[k])) << (8 * k);
    }
    return c;
  }

  std::size_t place(std::uint64_t c) const {
    return static_cast<std::size_t>((c * multiplicateur) >> (64 - BITS));
  }
};
extern const TableNoms tableNoms;

// The longest name.
inline constexpr std::size_t NOM_LE_PLUS_LONG = 8;

// 0x80 in each byte of v that is c, 0 in the others.
constexpr std::uint64_t octetsEgaux(std::uint64_t v, unsigned char c) {
  constexpr std::uint64_t un = 0x0101010101010101ULL;
  constexpr std::uint64_t bas = 0x7F7F7F7F7F7F7F7FULL;
  const std::uint64_t t = v ^ (un * c);
  return ~(((t & bas) + bas) | t | bas);
}

// Any narrow line, a '<' at a time; deBalise is what its start gives.
std::uint32_t masqueParChevrons(const char* ligne, std::size_t n, std::uint32_t deBalise);

}  // namespace detailBalises

// The tags that the line of n characters contains, as bits, with
// LIGNE_DE_BALISE when it starts with '<'.  The narrow form reads up to 16
// bytes past the line's end, which its buffer must hold (the reader's
// buffers do).  A line of one tag alone, most tag lines, is read inline,
// without a call: the splitter reads one such line in two.  Its name is
// looked up as it stands: a known name holds neither '<' nor '>', so a name
// found is the line's one tag, and any other line is read a '<' at a time.
inline std::uint32_t masqueBalises(const char* ligne, std::size_t n) {
  using namespace detailBalises;
  // "<name>", the name of one to eight bytes.
  if (n - 3 < NOM_LE_PLUS_LONG && ligne[0] == '<' && ligne[n - 1] == '>') {
    std::uint64_t w;
    std::memcpy(&w, ligne + 1, 8);
    const std::uint64_t cle = w & (~std::uint64_t{0} >> (8 * (NOM_LE_PLUS_LONG + 2 - n)));
    const TableNoms::Case& c = tableNoms.cases[tableNoms.place(cle)];
    if (c.cle == cle) return static_cast<std::uint32_t>(LIGNE_DE_BALISE) | c.balise;
  }
  const std::uint32_t deBalise =
      n > 0 && ligne[0] == '<' ? static_cast<std::uint32_t>(LIGNE_DE_BALISE) : 0u;
  return masqueParChevrons(ligne, n, deBalise);
}
std::uint32_t masqueBalises(const wchar_t* ligne, std::size_t n);

}  // namespace pretolvan

#endif
