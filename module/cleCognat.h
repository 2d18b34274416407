#ifndef VRK2TOV_CLECOGNAT_H
#define VRK2TOV_CLECOGNAT_H

// The spelling keys the cognate finder compares (cognats.h), and the
// distance between a katakana word and a French word.
//
// A French word and each romaji spelling of a katakana are both brought to
// a key: lower-case ASCII letters in which the spellings that sound alike in
// a loanword are written alike.  c, k, q, qu and ck are k (c before e, i, y
// is s), ph is f, th t, ch, sh and sch x, soft g and j j, l r, v b, y i, x
// ks, -tion and -ssion xon, eau and au o, ou u, a doubled consonant and a
// long vowel are written once, m before b or p is n, and the French final
// mute e is written # (it has softened the c or g before it).  Then a
// katakana word is a sequence of segments (a kana with its small kana, the
// small tsu before it and the long-vowel marks after it), each with the
// keys of all its spellings, and its distance to a French key is the
// cheapest path through the segments by a weighted edit distance: the vowel
// Japanese puts after a consonant (the u of ku, the o of to, the i of shi;
// never that of a kana with a small kana) costs little to leave out and
// reads the mute e at next to nothing; the French letters a katakana often
// does not show (a medial e, h, a final consonant, an r before a
// consonant) cost little to add; consonants that a loanword trades (s and
// z, t and d, k and g, b and p, f and h, n and m) cost less to swap than
// others.

#include <string>
#include <string_view>
#include <vector>

namespace cognats {

// The key of a word already in neutral form (lower case, accents taken off,
// œ spelt out): its ASCII letters only, the French spelling rules applied.
// A final mute e is written '#' by the caller: it softens a c or a g
// before it ("sauce", "page") and then goes.
std::string cleFrancaise(const std::string& neutre);
// The key of one romaji spelling of a katakana segment: the same rules,
// less those that only French spelling needs (ou, final mute e), with the
// long vowels written once and the y of a palatal kana (kya, nyu) after a
// consonant left out.
std::string cleRomaji(const std::string& romaji);

// One spelling of a segment, as a key, and what taking it costs (0 for the
// transducer's own spellings; a little for those the finder adds, such as
// the r a long vowel often stands for).
struct Orthographe {
  std::string cle;
  float cout;
  // The vowels are the word's own, never added after a consonant: those of
  // a kana with a small kana (ニュ, チャ, ファ, ティ).
  bool voyellesPropres = false;
};
// The spellings of one segment, duplicates removed.
using Segment = std::vector<Orthographe>;
using Treillis = std::vector<Segment>;

// The segments made ready for many distances: each letter of each
// spelling with its costs, reckoned once.
class TreillisPret {
 public:
  explicit TreillisPret(const Treillis& treillis);

 private:
  friend float distance(const TreillisPret& treillis, std::string_view cle);
  struct Lettre {
    int indice;   // the letter, 0 for a
    float oubli;  // left out
    float lue;    // read as a French vowel, an added vowel's extra cost
    float muet;   // read as the final mute e
  };
  struct Chemin {
    std::vector<Lettre> lettres;
    float cout;
  };
  std::vector<std::vector<Chemin>> segments_;
};

// The cheapest weighted edit distance from a path through the segments to
// the French key.
float distance(const TreillisPret& treillis, std::string_view cle);
float distance(const Treillis& treillis, const std::string& cle);

// The length of the shortest path through the segments.
std::size_t longueurMinimale(const Treillis& treillis);
// The score of a distance between a French key and a katakana's segments
// of those lengths: 1 for the same spelling, falling towards 0 as the
// distance grows beside the length of the words.
float score(float distance, std::size_t longueurCle, std::size_t longueurKatakana);

}  // namespace cognats

#endif
