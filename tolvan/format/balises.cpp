// The reading of a line's tags (balises.h): one look at each '<'.

#include "balises.h"

#include <cstring>
#include <cwchar>
#include <vector>

namespace pretolvan {

namespace {

// The names of the tags, between their '<' and '>'.
// The clause kinds' tags and the sentence's, with their bits.
struct NomBalise {
  const char* nom;
  std::size_t longueur;
  std::uint32_t balise;
};

constexpr std::size_t longueur(const char* nom) {
  std::size_t n = 0;
  while (nom[n] != '\0') ++n;
  return n;
}

const std::vector<NomBalise> nomsBalises = [] {
  std::vector<NomBalise> v;
  for (const NatureProposition& n : naturesProposition) {
    if (n.nomOuvrante == nullptr) continue;
    v.push_back({n.nomOuvrante, longueur(n.nomOuvrante), bitOuvrante(n.type)});
    v.push_back({n.nomFermante, longueur(n.nomFermante), bitFermante(n.type)});
  }
  for (const BaliseDeLaPhrase& b : balisesDeLaPhrase) {
    if (b.bit != 0) v.push_back({b.nom, longueur(b.nom), b.bit});
  }
  return v;
}();

// The longest name: a name is packed in eight bytes.
constexpr std::size_t nomLePlusLong = [] {
  std::size_t plusLong = 0;
  for (const NatureProposition& n : naturesProposition) {
    if (n.nomFermante != nullptr && longueur(n.nomFermante) > plusLong) {
      plusLong = longueur(n.nomFermante);
    }
  }
  for (const BaliseDeLaPhrase& b : balisesDeLaPhrase) {
    if (longueur(b.nom) > plusLong) plusLong = longueur(b.nom);
  }
  return plusLong;
}();
static_assert(nomLePlusLong == 8, "the readers below take names of eight bytes at most");

// The names packed into integers, a byte a character (the first in the
// lowest byte), in a table where the packed name times a multiplier gives
// the place: a name is found with one multiplication and one comparison.
// The multiplier is the first of a fixed sequence that gives every name a
// place of its own.
struct TableNoms {
  static constexpr int BITS = 7;
  struct Case {
    std::uint64_t cle = 0;
    std::uint32_t balise = 0;
  };
  std::uint64_t multiplicateur = 0;
  Case cases[1 << BITS];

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

  TableNoms() {
    std::uint64_t alea = 0x9E3779B97F4A7C15ULL;
    for (;;) {
      // xorshift64
      alea ^= alea << 13;
      alea ^= alea >> 7;
      alea ^= alea << 17;
      multiplicateur = alea | 1;
      bool libre = true;
      for (Case& c : cases) c = Case();
      for (const auto& b : nomsBalises) {
        Case& c = cases[place(cle(b.nom, b.longueur))];
        if (c.balise != 0) {
          libre = false;
          break;
        }
        c = {cle(b.nom, b.longueur), b.balise};
      }
      if (libre) return;
    }
  }
};

// Made before main: it is read for every tag line.
const TableNoms table;

const TableNoms& tableNoms() { return table; }

constexpr std::uint64_t un = 0x0101010101010101ULL;

// 0x80 in each byte of v that is c, 0 in the others.
std::uint64_t octetsEgaux(std::uint64_t v, unsigned char c) {
  constexpr std::uint64_t bas = 0x7F7F7F7F7F7F7F7FULL;
  const std::uint64_t t = v ^ (un * c);
  return ~(((t & bas) + bas) | t | bas);
}

const wchar_t* chercherChevron(const wchar_t* debut, const wchar_t* fin) {
  return std::wmemchr(debut, L'<', static_cast<std::size_t>(fin - debut));
}

// A narrow line, eight bytes at a time, which the line's buffer allows
// (masqueBalises): each '<' is found in its eight, and the eight after it
// hold the name and its '>'.  Kept out of line: the lines of one tag alone
// (masqueOctets) then take a call that saves no register.
__attribute__((noinline)) std::uint32_t masqueParChevrons(const char* ligne, std::size_t n,
                                                          std::uint32_t deBalise) {
  const TableNoms& noms = tableNoms();
  std::uint32_t balises = deBalise;
  for (std::size_t i = 0; i < n; i += 8) {
    std::uint64_t v;
    std::memcpy(&v, ligne + i, 8);
    std::uint64_t ouvrants = octetsEgaux(v, '<');
    if (n - i < 8) ouvrants &= (std::uint64_t{1} << (8 * (n - i))) - 1;
    while (ouvrants != 0) {
      const std::size_t p = i + static_cast<std::size_t>(__builtin_ctzll(ouvrants)) / 8;
      ouvrants &= ouvrants - 1;
      // The name and its '>', which must stand on the line.
      const std::size_t reste = n - p - 1;
      std::uint64_t w;
      std::memcpy(&w, ligne + p + 1, 8);
      const std::uint64_t fermants = octetsEgaux(w, '>');
      std::size_t lg;
      if (fermants != 0) {
        lg = static_cast<std::size_t>(__builtin_ctzll(fermants)) / 8;
      } else if (ligne[p + 1 + nomLePlusLong] == '>') {
        lg = nomLePlusLong;
      } else {
        continue;
      }
      if (lg >= reste) continue;
      const std::uint64_t cle = lg == 8 ? w : w & ((std::uint64_t{1} << (8 * lg)) - 1);
      const TableNoms::Case& c = noms.cases[noms.place(cle)];
      if (c.cle == cle) balises |= c.balise;
    }
  }
  return balises;
}

std::uint32_t masqueOctets(const char* ligne, std::size_t n) {
  const std::uint32_t deBalise =
      n > 0 && ligne[0] == '<' ? static_cast<std::uint32_t>(LIGNE_DE_BALISE) : 0u;
  // Most tag lines are one tag alone: "<name>", the name of one to eight
  // bytes, holding neither '<' nor '>'.
  if (n >= 3 && n <= nomLePlusLong + 2 && ligne[0] == '<' && ligne[n - 1] == '>') {
    const std::size_t lg = n - 2;
    std::uint64_t w;
    std::memcpy(&w, ligne + 1, 8);
    const std::uint64_t dans = ~std::uint64_t{0} >> (8 * (8 - lg));
    if (((octetsEgaux(w, '<') | octetsEgaux(w, '>')) & dans) == 0) {
      const TableNoms& noms = tableNoms();
      const std::uint64_t cle = w & dans;
      const TableNoms::Case& c = noms.cases[noms.place(cle)];
      return deBalise | (c.cle == cle ? c.balise : 0);
    }
  }
  return masqueParChevrons(ligne, n, deBalise);
}

// A wide line, a character at a time.
std::uint32_t masqueLarge(const wchar_t* ligne, std::size_t n) {
  std::uint32_t balises =
      n > 0 && ligne[0] == L'<' ? static_cast<std::uint32_t>(LIGNE_DE_BALISE) : 0u;
  const wchar_t* const fin = ligne + n;
  const TableNoms& table = tableNoms();
  for (const wchar_t* p = chercherChevron(ligne, fin); p != nullptr;
       p = chercherChevron(p + 1, fin)) {
    // The name runs to the next '>', which a known name reaches within
    // nomLePlusLong characters, all ASCII.
    const wchar_t* nom = p + 1;
    std::uint64_t cle = 0;
    std::size_t lg = 0;
    bool ascii = true;
    while (lg <= nomLePlusLong && nom + lg < fin && nom[lg] != L'>') {
      if (nom[lg] < 0 || nom[lg] >= 0x80) ascii = false;
      if (lg < nomLePlusLong) cle |= static_cast<std::uint64_t>(nom[lg] & 0x7F) << (8 * lg);
      ++lg;
    }
    if (!ascii || lg > nomLePlusLong || nom + lg == fin) continue;
    const TableNoms::Case& c = table.cases[table.place(cle)];
    if (c.cle == cle) balises |= c.balise;
  }
  return balises;
}

}  // namespace

std::uint32_t masqueBalises(const char* ligne, std::size_t n) { return masqueOctets(ligne, n); }
std::uint32_t masqueBalises(const wchar_t* ligne, std::size_t n) { return masqueLarge(ligne, n); }

}  // namespace pretolvan
