#ifndef VRK2TOV_LISTELIGNES_H
#define VRK2TOV_LISTELIGNES_H

// The list of a block's lines that the line reader (lecteurLignes.h) reads
// most lines from (not installed): from the marks of the zone read with a
// block (utf8::Reperes), the places of its line feeds, a batch at a time,
// with what the reader asks of each line.

#include <cstddef>
#include <cstdint>

namespace listeLignes {

// The lines listed in one batch; the list has room for LIGNES_PAR_LOT + 64.
constexpr std::size_t LIGNES_PAR_LOT = 1024;

// Bit i of the marks stands for byte i of the zone marked.  The processor's
// own bit count, where it has one, is several times faster than the
// library's: the listing is compiled for both and picks at run time.
template <int>
__attribute__((always_inline)) inline std::uint64_t compter(std::uint64_t mot) {
  return static_cast<std::uint64_t>(__builtin_popcountll(mot));
}

// The running counts of the marks: cumul[w] is the number of bits set in
// the words before word w.
template <int N>
__attribute__((always_inline)) inline void cumulerDe(const std::uint64_t* bits, std::size_t nbMots,
                                                     std::uint32_t* cumul) {
  std::uint32_t n = 0;
  for (std::size_t w = 0; w < nbMots; ++w) {
    cumul[w] = n;
    n += static_cast<std::uint32_t>(compter<N>(bits[w]));
  }
  cumul[nbMots] = n;
}

// The number of bits set before bit x.
template <int N>
__attribute__((always_inline)) inline std::uint32_t avant(const std::uint64_t* bits,
                                                          const std::uint32_t* cumul,
                                                          std::size_t x) {
  const std::size_t w = x / 64;
  return cumul[w] +
         static_cast<std::uint32_t>(compter<N>(bits[w] & ((std::uint64_t{1} << (x % 64)) - 1)));
}

// The marks of a zone, as listerLignes reads them.
struct Marques {
  const std::uint64_t* finsDeLigne;
  const std::uint64_t* reperes;
  const std::uint64_t* suites;
  const std::uint64_t* particuliers;
  // The running counts of the last three (cumulerDe), those the zone needs.
  const std::uint32_t* cumulReperes;
  const std::uint32_t* cumulSuites;
  const std::uint32_t* cumulParticuliers;
};

// Where the listing puts a line: the place of its line feed, its
// characters, whether it holds the byte looked for.
struct Liste {
  std::uint32_t* fins;
  std::uint32_t* caracteres;
  unsigned char* reperes;
};

// Lists the lines whose line feed stands in [position, limite) of the zone
// (listerLignes in listeLignes.cpp), with the counts asked: particuliers for
// a zone that holds a carriage return or a NUL byte, caracteres for a
// reader that counts characters, reperes for a zone that holds the byte
// looked for elsewhere than at a line's start.  The listing picks the
// processor's bit count where it has one, unless bitsPortables.
using Lister = std::size_t (*)(const Marques& m, std::size_t position, std::size_t limite,
                               std::uint32_t origine, std::size_t capacite, const Liste& liste,
                               std::size_t& nbLignes);
Lister listing(bool particuliers, bool caracteres, bool reperes, bool bitsPortables = false);

// The running counts (cumulerDe) of the marks of the zone that voulus asks
// for: those of the byte looked for, of the continuation bytes, of the
// others, at cumuls + k * (nbMots + 1) for the k-th.
void cumuler(const std::uint64_t* marques, std::size_t nbMots, std::size_t utiles,
             std::uint32_t* cumuls, const bool (&voulus)[3]);

}  // namespace listeLignes

#endif
