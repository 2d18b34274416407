#ifndef VRK2TOV_BALISESARBRE_H
#define VRK2TOV_BALISESARBRE_H

// The tags the clause tree builder looks for (not installed): those that
// open a nested clause and those that open a clause at sentence level, in
// the order in which they are tried, and the tag that closes each type,
// made once from the table of kinds (naturesProposition.h).  Only arbre.cpp
// includes it.

#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <vector>

#include "balises.h"
#include "naturesProposition.h"

namespace pretolvan {
namespace balisesArbre {

// The tags that open a clause nested in another one, in the order in which
// they are tried on a tag line (naturesProposition.h).  After a clause whose
// tag stays on the line closes, the remaining tags are tried on its closing
// line; after the others, the scan goes on with the next line.  A tag opens
// nothing directly inside the clause type it coordinates (a "<subP>" in a
// SUBPCRD clause).
struct BaliseInterne {
  std::uint32_t ouvrante;
  const wchar_t* texte;
  TYPEPROP type;
  const char* marqueur;
  const wchar_t* marqueurLarge;
  std::size_t longueurMarqueur;
  bool resteSurLaLigne;
  int typeExclu;
};

// The kinds whose rank, in the column rang, is not 0, in the order of that
// rank.
template <class Ligne, class Faire>
std::vector<Ligne> parRang(int NatureProposition::*rang, Faire faire) {
  std::vector<Ligne> v;
  for (int r = 1; r <= nbNatures; ++r) {
    for (const NatureProposition& n : naturesProposition) {
      if (n.*rang == r) v.push_back(faire(n));
    }
  }
  return v;
}

inline const std::vector<BaliseInterne> balisesInternes =
    parRang<BaliseInterne>(&NatureProposition::rangInterne, [](const NatureProposition& n) {
      return BaliseInterne{bitOuvrante(n.type), n.ouvrante,      n.type,
                           n.marqueur,          n.marqueurLarge, n.longueurMarqueur,
                           n.resteSurLaLigne,   n.exclueDans};
    });

// The tags that open the nested clauses, read from a line's bits in the
// order in which they are tried: for each rank b, those of ranks b and
// after; for each bit, its rank.  A line nearly always holds one tag, which
// is then found at once rather than after the tags tried before it.
struct OrdreInternes {
  // In plain arrays, which the builder reads without going through a
  // vector's bookkeeping.
  std::uint32_t restantes[nbNatures + 1] = {};
  std::size_t nbRangs = balisesInternes.size();
  unsigned char rangDuBit[32] = {};

  OrdreInternes() {
    for (std::size_t b = nbRangs; b-- > 0;) {
      restantes[b] = restantes[b + 1] | balisesInternes[b].ouvrante;
      rangDuBit[__builtin_ctz(balisesInternes[b].ouvrante)] = static_cast<unsigned char>(b);
    }
  }

  // The first rank from b on whose tag the line's bits hold, or the number
  // of ranks.
  std::size_t suivante(std::uint32_t balises, std::size_t b) const {
    std::uint32_t bits = balises & restantes[b];
    std::size_t premier = nbRangs;
    for (; bits != 0; bits &= bits - 1) {
      const std::size_t r = rangDuBit[__builtin_ctz(bits)];
      if (r < premier) premier = r;
    }
    return premier;
  }
};
inline const OrdreInternes ordreInternes;
static_assert(sizeof(std::uint32_t) * 8 == 32, "a line's tags are 32 bits");

template <class Car>
const Car* marqueur(std::size_t i);

template <>
inline const char* marqueur<char>(std::size_t i) {
  return balisesInternes[i].marqueur;
}

template <>
inline const wchar_t* marqueur<wchar_t>(std::size_t i) {
  return balisesInternes[i].marqueurLarge;
}

// The tags that open a clause at sentence level, in the order tried, on
// every line (text lines included).  "<prop>" is handled apart: its type
// depends on whether the sentence already has a root.
struct BalisePhrase {
  std::uint32_t ouvrante;
  const wchar_t* texte;
  TYPEPROP type;
};
inline const std::vector<BalisePhrase> balisesPhrase =
    parRang<BalisePhrase>(&NatureProposition::rangPhrase, [](const NatureProposition& n) {
      return BalisePhrase{bitOuvrante(n.type), n.ouvrante, n.type};
    });

// All of them at once: a line that holds none of them (nearly every line
// between two clauses) is not tried against each.
inline const std::uint32_t ouvrantesPhrase = [] {
  std::uint32_t bits = 0;
  for (const BalisePhrase& b : balisesPhrase) bits |= b.ouvrante;
  return bits;
}();

// The tag that closes each type of clause, by type, made before main.
struct Fermantes {
  std::uint32_t parType[nbNatures] = {};
  Fermantes() {
    for (int t = 0; t < nbNatures; ++t) parType[t] = bitFermante(static_cast<TYPEPROP>(t));
  }
};
inline const Fermantes fermantes;

inline std::uint32_t baliseFermante(TYPEPROP type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < nbNatures ? fermantes.parType[i] : 0;
}

}  // namespace balisesArbre
}  // namespace pretolvan

#endif
