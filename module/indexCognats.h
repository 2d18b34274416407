#ifndef VRK2TOV_INDEXCOGNATS_H
#define VRK2TOV_INDEXCOGNATS_H

// The words of a lexicon with their spelling keys (cleCognat.h), and the
// index that finds, for a katakana word, the few hundred of them worth
// comparing closely.
//
// The index goes by consonant skeletons: the consonants of a key, in
// order, those that spellings trade taken as one (s and z, t and d, k and
// g, p and b, m and n; h and w left out).  Each word is found under its
// skeleton and under each skeleton with one consonant less; a query looks
// up each skeleton a path through its segments may have, with one
// consonant less too.  So the words compared are those whose skeleton is
// the katakana's, or one consonant away from it (a silent final t, an r
// the katakana does not write, a swapped consonant), the nearest first.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cleCognat.h"

class IndexCognats {
 public:
  // The words (UTF-8) in list order; the locale must be set (neutral forms).
  explicit IndexCognats(const std::vector<std::string>& mots);

  std::size_t taille() const { return debutsMots_.size() - 1; }
  std::string_view mot(std::size_t m) const;
  std::string_view cle(std::size_t m) const;

  // One answer: a word (its place in the list) and its score.
  struct Trouve {
    std::uint32_t mot;
    float score;
  };
  // The k best words for the segments of a katakana word, best first, each
  // spelling once.
  std::vector<Trouve> chercher(const cognats::Treillis& treillis, int k) const;

 private:
  std::string texteMots_;
  std::vector<std::uint32_t> debutsMots_;
  std::string texteCles_;
  std::vector<std::uint32_t> debutsCles_;
  // The plurals and the verb forms, which rank after the words of the same
  // score.
  std::vector<bool> formesFlechies_;
  // (hash of a skeleton << 32 | word), sorted: each word under its own
  // skeleton, and under each skeleton with one consonant less.
  std::vector<std::uint64_t> entiers_;
  std::vector<std::uint64_t> amputes_;
};

#endif
