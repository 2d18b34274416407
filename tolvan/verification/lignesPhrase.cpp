// The lines of one sentence as the checker keeps them (lignesPhrase.h).

#include "lignesPhrase.h"

#include <algorithm>
#include <cstring>

#include "utf8.h"

namespace pretolvan {

void LignesPhrase::agrandirOctets(std::size_t nbOctets) {
  const std::size_t capacite = std::max(2 * capacite_, taille_ + nbOctets + 1 + 4096);
  std::unique_ptr<char[]> octetsPlusGrands(new char[capacite]);
  if (taille_ > 0) std::memcpy(octetsPlusGrands.get(), octets_.get(), taille_);
  octets_ = std::move(octetsPlusGrands);
  capacite_ = capacite;
}

void LignesPhrase::agrandirLignes() {
  const std::size_t n = std::max<std::size_t>(64, 2 * lignes_.size());
  vues_.resize(n + 1);
  lignes_.resize(n);
}

const LignePhrase<char>* LignesPhrase::pourConstruction(int premiere) {
  // A sentence of no line (an empty file) still has its ending entry.
  if (vues_.empty()) agrandirLignes();
  for (std::size_t r = 0; r < nombre_; ++r) vues_[r].texte = texte(r);
  // (vues_ has an entry more than lignes_.)
  vues_[nombre_] = {nullptr, 0, 0, 0};
  return vues_.data() + premiere;
}

std::size_t LignesPhrase::octets(int premiere) const {
  std::size_t n = 0;
  for (std::size_t r = static_cast<std::size_t>(premiere); r < nombre_; ++r) {
    n += vues_[r].unites;
  }
  return n;
}

void LignesPhrase::vider() {
  taille_ = 0;
  nombre_ = 0;
}

// A rank past the last line, which the builder's null entry stands for,
// has no tags and no text.
std::uint32_t LignesPhrase::balises(int rang) {
  return rang < nombre() ? vues_[static_cast<std::size_t>(rang)].balises : 0;
}

bool LignesPhrase::blanche(int rang) {
  if (rang >= nombre()) return true;
  const std::size_t r = static_cast<std::size_t>(rang);
  const char* t = texte(r);
  // The blanks are ASCII (texteLigne.h): the bytes answer.
  for (std::size_t k = 0; k < vues_[r].unites; ++k) {
    if (t[k] != ' ' && t[k] != '\t') return false;
  }
  return true;
}

bool LignesPhrase::chevron(int rang) {
  if (rang >= nombre()) return false;
  const std::size_t r = static_cast<std::size_t>(rang);
  return std::memchr(texte(r), '<', vues_[r].unites) != nullptr;
}

bool LignesPhrase::seule(int rang, const wchar_t* balise) {
  if (rang >= nombre()) return false;
  const std::size_t r = static_cast<std::size_t>(rang);
  const char* t = texte(r);
  const std::size_t n = vues_[r].unites;
  // The line's bytes end with a NUL byte, and hold none before it: both
  // are read up to the end of the shorter one.
  for (std::size_t k = 0;; ++k) {
    if (static_cast<wchar_t>(static_cast<unsigned char>(t[k])) != balise[k]) return false;
    if (balise[k] == L'\0') return k == n;
  }
}

const wchar_t* LignesPhrase::large(int rang) {
  if (rang >= nombre()) return nullptr;
  const std::size_t r = static_cast<std::size_t>(rang);
  if (larges_.size() <= r) larges_.resize(r + 1);
  Ligne& l = lignes_[r];
  std::vector<wchar_t>& large = larges_[r];
  if (!l.elargie) {
    const std::size_t nbOctets = vues_[r].unites;
    // A wide character a byte at most, and the terminator.
    if (large.size() < nbOctets + 1) large.resize(nbOctets + 1);
    const char* t = texte(r);
    const std::size_t n = utf8::decoder(t, t + nbOctets, large.data());
    large[n] = L'\0';
    l.elargie = true;
  }
  return large.data();
}

}  // namespace pretolvan
