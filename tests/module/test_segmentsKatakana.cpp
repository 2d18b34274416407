// Test segmentsKatakana.cpp: katakana words cut into segments, each with
// the keys of every spelling the transducer gives it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "segmentsKatakana.h"
#include "soutien.h"

namespace {

using cognats::Treillis;

bool contient(const cognats::Segment& s, const std::string& cle) {
  return std::any_of(s.begin(), s.end(), [&](const cognats::Orthographe& o) { return o.cle == cle; });
}

std::string cles(const cognats::Segment& s) {
  std::string t;
  for (const auto& o : s) t += o.cle + " ";
  return t;
}

TEST(TreillisKatakana, OneSegmentAKanaWithItsSmallKanaTsuAndLongMark) {
  struct {
    const wchar_t* mot;
    std::size_t segments;
    std::size_t segment;
    const char* cle;
  } const cas[] = {
      // the long mark joins its kana; its vowel is written once
      {L"\u30B3\u30FC\u30D2\u30FC", 2, 0, "ko"},  // コーヒー
      {L"\u30B3\u30FC\u30D2\u30FC", 2, 1, "hi"},
      // the small tsu joins the kana after it, which is then one sound
      {L"\u30DE\u30C3\u30C1", 2, 1, "xi"},  // マッチ
      // a small kana joins the kana before it
      {L"\u30C6\u30A3\u30FC", 1, 0, "ti"},  // ティー
      {L"\u30AD\u30E3\u30D9\u30C4", 3, 0, "ka"},  // キャベツ
      {L"\u30AD\u30E3\u30D9\u30C4", 3, 2, "tu"},
      // every spelling of the transducer: シ is shi and si, ン n and m
      {L"\u30B7\u30F3", 2, 0, "xi"},  // シン
      {L"\u30B7\u30F3", 2, 0, "si"},
      {L"\u30B7\u30F3", 2, 1, "n"},
      {L"\u30B7\u30F3", 2, 1, "m"},
      // a long a is also the r the source language did not sound
      {L"\u30BB\u30F3\u30BF\u30FC", 3, 2, "tar"},  // センター
      {L"\u30BB\u30F3\u30BF\u30FC", 3, 2, "tr"},
      // the a of ai may go (パイロット pilot)
      {L"\u30D1\u30A4\u30ED\u30C3\u30C8", 4, 0, "p"},
  };
  for (const auto& c : cas) {
    Treillis t;
    ASSERT_TRUE(cognats::treillisKatakana(c.mot, t));
    ASSERT_EQ(t.size(), c.segments);
    EXPECT_TRUE(contient(t[c.segment], c.cle)) << c.cle << " in " << cles(t[c.segment]);
  }
}

// The vowel of a kana with a small kana is never one Japanese adds.
TEST(TreillisKatakana, TheVowelsOfAKanaWithASmallKanaAreItsOwn) {
  Treillis t;
  ASSERT_TRUE(cognats::treillisKatakana(L"\u30E1\u30CB\u30E5\u30FC\u30B9", t));  // メニュース
  ASSERT_EQ(t.size(), 3u);
  for (const auto& o : t[1]) EXPECT_TRUE(o.voyellesPropres) << o.cle;
  for (const auto& o : t[2]) EXPECT_FALSE(o.voyellesPropres) << o.cle;
}

TEST(TreillisKatakana, NoSegmentsForWhatIsNotAllKatakana) {
  for (const wchar_t* mot : {L"", L"abc", L"\u30A2\u30FB\u30A4", L"\u3042\u3044", L"\u30A2a"}) {
    Treillis t{{{"x", 0.0f}}};
    EXPECT_FALSE(cognats::treillisKatakana(mot, t));
    EXPECT_TRUE(t.empty());
  }
  // Katakana without any spelling: the iteration mark, the half-width forms.
  Treillis t;
  EXPECT_FALSE(cognats::treillisKatakana(L"\u30FD\uFF71", t));
}

// The transducer's messages (its construction, a kana without a path)
// never reach the standard output.
TEST(TreillisKatakana, NothingReachesTheStandardOutput) {
  const std::string sortie = capturerSortie([] {
    Treillis t;
    cognats::treillisKatakana(L"\u30A2\u30A1\u30F4\u30F5\u30C3\u30FC", t);
  });
  EXPECT_EQ(sortie, "");
}

}  // namespace
