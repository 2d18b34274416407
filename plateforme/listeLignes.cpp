// The list of a block's lines (listeLignes.h).

#include "listeLignes.h"

#include <array>
#include <utility>

namespace listeLignes {

namespace {

// The lines when nothing is counted: the line feeds of a word written out
// eight at a time, whatever their number (those past it are overwritten or
// left beyond the count), so that the number of lines in a word, which
// changes from word to word, is no branch to mispredict.  A batch stops at
// a word's end, with room left for a word's lines (the list has
// LIGNES_PAR_LOT + 64 entries).  The lines' NUL bytes come after.
template <int N>
__attribute__((always_inline)) inline std::size_t listerFins(const std::uint64_t* finsDeLigne,
                                                             std::size_t position,
                                                             std::size_t limite,
                                                             std::uint32_t origine,
                                                             std::uint32_t* fins,
                                                             std::size_t& nbLignes) {
  std::size_t n = 0;
  nbLignes = 0;
  if (position >= limite) return limite;
  const std::size_t dernier = (limite - 1) / 64;
  const std::uint64_t masqueDernier =
      limite % 64 == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << (limite % 64)) - 1;
  std::size_t w = position / 64;
  std::uint64_t mot = finsDeLigne[w] & (~std::uint64_t{0} << (position % 64));
  if (w == dernier) mot &= masqueDernier;
  // Past the last line feed of a word, the bit count gives any place:
  // none is read.
  constexpr std::uint64_t borne = std::uint64_t{1} << 63;
  for (;;) {
    // The words of a long line pass by at a test each.
    while (mot == 0) {
      if (w == dernier) {
        nbLignes = n;
        return limite;
      }
      mot = finsDeLigne[++w];
      if (w == dernier) mot &= masqueDernier;
    }
    if (n >= LIGNES_PAR_LOT) break;
    const std::uint32_t base = origine + static_cast<std::uint32_t>(w * 64);
    const std::size_t compte = compter<N>(mot);
    std::uint32_t* const sortie = fins + n;
    for (int j = 0; j < 8; ++j) {
      sortie[j] = base + static_cast<std::uint32_t>(__builtin_ctzll(mot | borne));
      mot &= mot - 1;
    }
    for (std::size_t j = 8; j < compte; ++j) {
      sortie[j] = base + static_cast<std::uint32_t>(__builtin_ctzll(mot));
      mot &= mot - 1;
    }
    n += compte;
  }
  nbLignes = n;
  return fins[n - 1] - origine + 1;
}

// Lists the lines whose line feed stands in [position, limite) of the zone,
// at most LIGNES_PAR_LOT of them, up to the first that must be read byte by
// byte (holding a carriage return or a NUL byte, or too many characters),
// which is not listed; answers where the lines listed end: the start of
// that line, or limite when no line feed is left.  A line's counts are
// those at its end less those at its start, which the end of the line
// before it gives: no loop over the words of a line, no branch on its
// length.  Each count is taken only when asked: PARTICULIERS for a zone
// that holds bytes of the fourth mark, CARACTERES for a reader that counts
// characters, REPERES for a zone where the byte looked for stands
// elsewhere than at a line's start.
template <int N, bool PARTICULIERS, bool CARACTERES, bool REPERES>
__attribute__((always_inline)) inline std::size_t listerLignes(
    const Marques& m, std::size_t position, std::size_t limite, std::uint32_t origine,
    std::size_t capacite, const Liste& liste, std::size_t& nbLignes) {
  if (!PARTICULIERS && !CARACTERES && !REPERES) {
    return listerFins<N>(m.finsDeLigne, position, limite, origine, liste.fins, nbLignes);
  }
  nbLignes = 0;
  if (position >= limite) return limite;
  // The lines are counted in a local, handed back on the way out: counted
  // through the reference, the count would be stored and read again at
  // every line (a line stored might have changed it).
  std::size_t n = 0;
  std::size_t w = position / 64;
  std::uint64_t mot = m.finsDeLigne[w] & (~std::uint64_t{0} << (position % 64));
  std::uint32_t suites = CARACTERES ? avant<N>(m.suites, m.cumulSuites, position) : 0;
  std::uint32_t reperes = REPERES ? avant<N>(m.reperes, m.cumulReperes, position) : 0;
  std::uint32_t particuliers =
      PARTICULIERS ? avant<N>(m.particuliers, m.cumulParticuliers, position) : 0;
  while (n < LIGNES_PAR_LOT) {
    while (mot == 0) {
      if (++w * 64 >= limite) {
        nbLignes = n;
        return limite;
      }
      mot = m.finsDeLigne[w];
    }
    const std::size_t fin = w * 64 + static_cast<std::size_t>(__builtin_ctzll(mot));
    if (fin >= limite) {
      nbLignes = n;
      return limite;
    }
    mot &= mot - 1;
    // The line feed at fin is none of the three marks: the counts at fin are
    // those at the start of the next line.
    if (PARTICULIERS) {
      const std::uint32_t particuliersFin = avant<N>(m.particuliers, m.cumulParticuliers, fin);
      if (particuliersFin != particuliers) break;
    }
    if (CARACTERES) {
      const std::uint32_t suitesFin = avant<N>(m.suites, m.cumulSuites, fin);
      const std::size_t caracteres = fin - position - (suitesFin - suites);
      if (caracteres >= capacite) break;
      liste.caracteres[n] = static_cast<std::uint32_t>(caracteres);
      suites = suitesFin;
    }
    if (REPERES) {
      const std::uint32_t reperesFin = avant<N>(m.reperes, m.cumulReperes, fin);
      liste.reperes[n] = reperesFin != reperes;
      reperes = reperesFin;
    }
    liste.fins[n++] = origine + static_cast<std::uint32_t>(fin);
    position = fin + 1;
  }
  nbLignes = n;
  return position;
}

// The running counts of the marks a zone needs: those of the byte looked
// for, of the continuation bytes, of the others (utf8::Reperes).
template <int N>
__attribute__((always_inline)) inline void cumulerTout(const std::uint64_t* marques,
                                                       std::size_t nbMots, std::size_t utiles,
                                                       std::uint32_t* cumuls,
                                                       const bool (&voulus)[3]) {
  for (int k = 1; k < 4; ++k) {
    if (!voulus[k - 1]) continue;
    cumulerDe<N>(marques + static_cast<std::size_t>(k) * nbMots, utiles,
                 cumuls + static_cast<std::size_t>(k - 1) * (nbMots + 1));
  }
}

template <int N, bool PARTICULIERS, bool CARACTERES, bool REPERES>
std::size_t listerAvec(const Marques& m, std::size_t position, std::size_t limite,
                       std::uint32_t origine, std::size_t capacite, const Liste& liste,
                       std::size_t& nbLignes) {
  return listerLignes<N, PARTICULIERS, CARACTERES, REPERES>(m, position, limite, origine,
                                                            capacite, liste, nbLignes);
}

#if defined(__x86_64__) && defined(__GNUC__)
template <bool PARTICULIERS, bool CARACTERES, bool REPERES>
__attribute__((target("popcnt"))) std::size_t listerPopcnt(const Marques& m, std::size_t position,
                                                           std::size_t limite,
                                                           std::uint32_t origine,
                                                           std::size_t capacite,
                                                           const Liste& liste,
                                                           std::size_t& nbLignes) {
  return listerLignes<1, PARTICULIERS, CARACTERES, REPERES>(m, position, limite, origine,
                                                            capacite, liste, nbLignes);
}

__attribute__((target("popcnt"))) void cumulerPopcnt(const std::uint64_t* marques,
                                                     std::size_t nbMots, std::size_t utiles,
                                                     std::uint32_t* cumuls,
                                                     const bool (&voulus)[3]) {
  cumulerTout<1>(marques, nbMots, utiles, cumuls, voulus);
}

bool popcntDisponible() {
  static const bool disponible = __builtin_cpu_supports("popcnt");
  return disponible;
}
#endif

// The listings of every choice of counts, indexed by
// 4 * PARTICULIERS + 2 * CARACTERES + REPERES; the processor's bit count
// where it has one.
template <std::size_t... I>
std::array<Lister, sizeof...(I)> listings(std::index_sequence<I...>, bool popcnt) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (popcnt) {
    return {{&listerPopcnt<(I & 4) != 0, (I & 2) != 0, (I & 1) != 0>...}};
  }
#endif
  (void)popcnt;
  return {{&listerAvec<0, (I & 4) != 0, (I & 2) != 0, (I & 1) != 0>...}};
}

}  // namespace

Lister listing(bool particuliers, bool caracteres, bool reperes, bool bitsPortables) {
  static const std::array<Lister, 8> portables = listings(std::make_index_sequence<8>(), false);
#if defined(__x86_64__) && defined(__GNUC__)
  static const std::array<Lister, 8> rapides =
      listings(std::make_index_sequence<8>(), popcntDisponible());
#else
  static const std::array<Lister, 8>& rapides = portables;
#endif
  return (bitsPortables ? portables : rapides)[4 * std::size_t{particuliers} +
                                               2 * std::size_t{caracteres} + std::size_t{reperes}];
}

void cumuler(const std::uint64_t* marques, std::size_t nbMots, std::size_t utiles,
             std::uint32_t* cumuls, const bool (&voulus)[3]) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (popcntDisponible()) {
    cumulerPopcnt(marques, nbMots, utiles, cumuls, voulus);
    return;
  }
#endif
  cumulerTout<0>(marques, nbMots, utiles, cumuls, voulus);
}

}  // namespace listeLignes
