// Test cleCognat.cpp: the spelling keys of French words and of romaji, the
// weighted distance between a katakana's segments and a key, the score.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cleCognat.h"

namespace {

using cognats::Orthographe;
using cognats::Segment;
using cognats::Treillis;

// Segments of one spelling each, of no cost, made into keys as the finder
// makes them.
Treillis treillis(const std::vector<std::vector<std::string>>& segments) {
  Treillis t;
  for (const auto& s : segments) {
    Segment segment;
    for (const std::string& r : s) segment.push_back({cognats::cleRomaji(r), 0.0f});
    t.push_back(segment);
  }
  return t;
}

TEST(CleFrancaise, WritesAlikeWhatALoanwordSpellsAlike) {
  struct {
    const char* neutre;
    const char* cle;
  } const cas[] = {
      // c, k, q: hard c is k, soft c s; the final mute e (#) softens too
      {"accent", "aksent"},
      {"coq", "kok"},
      {"bouquet", "buket"},
      {"sauc#", "sos#"},
      {"ciment", "siment"},
      // soft and hard g
      {"pag#", "paj#"},
      {"guid#", "gid#"},
      {"orangead#", "oranjad#"},
      // ph, th, ch, sh
      {"photo", "foto"},
      {"rythm#", "ritm#"},
      {"chocolat", "xokorat"},
      {"sherif", "xerif"},
      // -tion, -ssion
      {"fiction", "fikxon"},
      {"passion", "paxon"},
      // letters a katakana does not tell apart, x
      {"villa", "bira"},
      {"taxi", "taksi"},
      // vowels French writes with two letters
      {"bateau", "bato"},
      {"moteur", "moter"},
      {"soupap#", "supap#"},
      // doubled letters once, m before b and p as n
      {"antenn#", "anten#"},
      {"alcool", "arkor"},
      {"album", "arbum"},
      {"hamburger", "hanburjer"},
      // what is not a letter goes
      {"porte-monnai#", "portemone#"},
  };
  for (const auto& c : cas) EXPECT_EQ(cognats::cleFrancaise(c.neutre), c.cle) << c.neutre;
}

TEST(CleRomaji, LongVowelsOnceAndPalatalYLeftOut) {
  struct {
    const char* romaji;
    const char* cle;
  } const cas[] = {
      {"koohii", "kohi"},
      {"coohii", "kohi"},
      {"matchi", "maxi"},
      {"macchi", "maxi"},
      {"telebi", "terebi"},
      {"televi", "terebi"},
      {"kyabetsu", "kabetu"},
      {"nyuusu", "nusu"},
      {"shisutemu", "xisutemu"},
      // only French spelling reads ou as u and has a mute e
      {"bouru", "bouru"},
      {"ke", "ke"},
  };
  for (const auto& c : cas) EXPECT_EQ(cognats::cleRomaji(c.romaji), c.cle) << c.romaji;
}

TEST(Distance, TheSameSpellingCostsNothing) {
  EXPECT_FLOAT_EQ(cognats::distance(treillis({{"pi"}, {"a"}, {"no"}}), "piano"), 0.0f);
  EXPECT_FLOAT_EQ(cognats::distance(treillis({}), ""), 0.0f);
}

// The vowel Japanese adds after a consonant costs less than any other
// letter: テント is nearer to tente and to teint than to tenta.
TEST(Distance, TheAddedVowelCostsLittle) {
  const Treillis tento = treillis({{"te"}, {"n"}, {"to"}});
  const float ajoutee = cognats::distance(tento, "tent");
  EXPECT_LT(ajoutee, 0.2f);
  EXPECT_LE(cognats::distance(tento, "tent#"), ajoutee);
  EXPECT_LT(ajoutee, cognats::distance(tento, "tenta"));
  EXPECT_LT(ajoutee, cognats::distance(tento, "ten"));
  // A vowel that is no added one (the a of ta) costs more.
  EXPECT_LT(ajoutee, cognats::distance(treillis({{"te"}, {"n"}, {"ta"}}), "tent"));
  // Nor is the vowel of a kana with a small kana (ニュ, the u of menu).
  Treillis menyu = treillis({{"me"}, {"nyu"}});
  EXPECT_LT(cognats::distance(menyu, "men"), cognats::distance(menyu, "menu"));
  menyu[1][0].voyellesPropres = true;
  EXPECT_GT(cognats::distance(menyu, "men"), cognats::distance(menyu, "menu"));
}

TEST(Distance, TheCheapestSpellingOfEachSegmentIsTaken) {
  Treillis t = treillis({{"ka", "xa"}, {"to"}});
  EXPECT_LT(cognats::distance(t, "xat"), 0.2f);
  EXPECT_LT(cognats::distance(t, "kat"), 0.2f);
  // A spelling's own cost counts.
  t[0][1].cout = 0.5f;
  EXPECT_GT(cognats::distance(t, "xat"), 0.45f);
  EXPECT_LT(cognats::distance(t, "kat"), 0.2f);
}

TEST(Distance, SwappedConsonantsCostLessThanOthers) {
  const Treillis basu = treillis({{"ba"}, {"su"}});
  EXPECT_LT(cognats::distance(basu, "baz"), cognats::distance(basu, "bak"));
  EXPECT_LT(cognats::distance(basu, "pas"), cognats::distance(basu, "ras"));
}

TEST(Score, OneForTheSameSpellingFallingWithTheDistance) {
  EXPECT_FLOAT_EQ(cognats::score(0.0f, 5, 5), 1.0f);
  EXPECT_GT(cognats::score(0.5f, 5, 5), cognats::score(1.0f, 5, 5));
  // The same distance weighs less in longer words.
  EXPECT_GT(cognats::score(1.0f, 10, 10), cognats::score(1.0f, 4, 4));
  EXPECT_FLOAT_EQ(cognats::score(100.0f, 3, 3), 0.0f);
  EXPECT_EQ(cognats::longueurMinimale(treillis({{"ko", "kou"}, {"hi"}})), 4u);
}

}  // namespace
