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
static_assert(nomLePlusLong == detailBalises::NOM_LE_PLUS_LONG,
              "the readers take names of eight bytes at most");

using detailBalises::TableNoms;
using detailBalises::octetsEgaux;

}  // namespace

TableNoms::TableNoms() {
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

// Made before main: it is read for every tag line.
const TableNoms detailBalises::tableNoms;

namespace {

const wchar_t* chercherChevron(const wchar_t* debut, const wchar_t* fin) {
  return std::wmemchr(debut, L'<', static_cast<std::size_t>(fin - debut));
}

}  // namespace

// A narrow line, eight bytes at a time, which the line's buffer allows
// (masqueBalises): each '<' is found in its eight, and the eight after it
// hold the name and its '>'.
std::uint32_t detailBalises::masqueParChevrons(const char* ligne, std::size_t n,
                                               std::uint32_t deBalise) {
  const TableNoms& noms = tableNoms;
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

namespace {

// A wide line, a character at a time.
std::uint32_t masqueLarge(const wchar_t* ligne, std::size_t n) {
  std::uint32_t balises =
      n > 0 && ligne[0] == L'<' ? static_cast<std::uint32_t>(LIGNE_DE_BALISE) : 0u;
  const wchar_t* const fin = ligne + n;
  const TableNoms& table = detailBalises::tableNoms;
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

std::uint32_t masqueBalises(const wchar_t* ligne, std::size_t n) { return masqueLarge(ligne, n); }

}  // namespace pretolvan
