#ifndef VRK2TOV_LIGNESPHRASE_H
#define VRK2TOV_LIGNESPHRASE_H

// The lines read for one sentence, kept as the UTF-8 bytes the splitter
// hands on (not installed): the checker reads a sentence at a time, and
// its listeners see the lines through LignesVues (lignesVues.h), each
// widened only when a finding quotes it.  The bytes are copied out of the
// reader's buffer, which moves as it reads.
//
// Order of calls for a sentence: ajouter for each line read, in order; the
// listeners' calls and pourConstruction; vider before the next sentence.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "etapes.h"
#include "lignesVues.h"

namespace pretolvan {

class LignesPhrase final : public LignesVues {
 public:
  // The next line read: its nbOctets bytes, its characters and its tags.
  // (Inline: the splitter's loop calls it for each line.)
  void ajouter(const char* octets, std::size_t nbOctets, std::size_t nbCaracteres,
               std::uint32_t balises) {
    if (taille_ + nbOctets + 1 > capacite_) agrandirOctets(nbOctets);
    if (nombre_ == lignes_.size()) agrandirLignes();
    // Each line ends with a NUL byte, as in the reader's buffer.
    char* const t = octets_.get() + taille_;
    std::memcpy(t, octets, nbOctets);
    t[nbOctets] = '\0';
    vues_[nombre_] = {nullptr, nbOctets, nbCaracteres, balises};
    lignes_[nombre_] = {taille_, false};
    ++nombre_;
    taille_ += nbOctets + 1;
  }
  int nombre() const { return static_cast<int>(nombre_); }

  // The lines from rank premiere on, as the builder reads them, ended by
  // the entry whose text is null; valid until the next ajouter or vider.
  const LignePhrase<char>* pourConstruction(int premiere);
  // The bytes of the lines from rank premiere on.
  std::size_t octets(int premiere) const;

  // Before the next sentence; the storage is kept.
  void vider();

  std::uint32_t balises(int rang) override;
  bool blanche(int rang) override;
  bool chevron(int rang) override;
  bool seule(int rang, const wchar_t* balise) override;
  const wchar_t* large(int rang) override;

 private:
  struct Ligne {
    std::size_t debut;
    bool elargie;
  };

  // The bytes of the sentence's lines, each followed by a NUL byte.
  std::unique_ptr<char[]> octets_;
  std::size_t taille_ = 0;
  std::size_t capacite_ = 0;
  // The lines as the builder reads them, their texts set by
  // pourConstruction (the bytes move as they grow), and beside them where
  // their bytes start: nombre_ entries taken of each (the storage is kept
  // from one sentence to the next), and one more in vues_ for the entry
  // that ends them.
  std::vector<LignePhrase<char>> vues_;
  std::vector<Ligne> lignes_;
  std::size_t nombre_ = 0;
  // The widened lines, by rank, each kept with its room for the sentences
  // that follow.
  std::vector<std::vector<wchar_t>> larges_;

  void agrandirOctets(std::size_t nbOctets);
  void agrandirLignes();
  const char* texte(std::size_t rang) const { return octets_.get() + lignes_[rang].debut; }
};

}  // namespace pretolvan

#endif
