// Test cognats.cpp and indexCognats.cpp: the lexicon (reading, errors), its
// answers for katakana words (ranks, scores, k), the katakana words of a
// text.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "cognats.h"
#include "soutien.h"

namespace {

const std::string lexiqueFixture = std::string(VRK2TOV_DONNEES_TESTS) + "/module/lexiqueCognats.txt";

const Lexique& lexique() {
  static const Lexique l(lexiqueFixture);
  return l;
}

std::string premier(const std::string& katakana) {
  const std::vector<Cognat> r = lexique().cognats(katakana, 1);
  return r.empty() ? "" : r[0].mot;
}

TEST(Lexique, TheFrenchWordBehindALoanwordComesFirst) {
  struct {
    const char* katakana;
    const char* mot;
  } const cas[] = {
      // the added vowels (ku, to, ru, mu)
      {"アクセント", "accent"},
      {"アルバム", "album"},
      {"ホテル", "hôtel"},
      // a final mute e; the soft g and c before it
      {"アンテナ", "antenne"},
      {"サラダ", "salade"},
      {"ガレージ", "garage"},
      {"ソース", "sauce"},
      {"ページ", "page"},
      // -tion; ch, qu, c
      {"フィクション", "fiction"},
      {"チョコレート", "chocolat"},
      {"チケット", "ticket"},
      // the long a for an r (center, centre); ai for i (pilot)
      {"センター", "centre"},
      {"パイロット", "pilote"},
      {"バイオリン", "violon"},
      // ジ once di; v written b
      {"ラジオ", "radio"},
      {"ビデオ", "vidéo"},
      // the vowel of a kana with a small kana is the word's own
      {"メニュー", "menu"},
      // a plural after its singular
      {"レストラン", "restaurant"},
  };
  for (const auto& c : cas) EXPECT_EQ(premier(c.katakana), c.mot) << c.katakana;
}

TEST(Lexique, ScoresFromOneDownBestFirst) {
  const std::vector<Cognat> r = lexique().cognats("ピアノ", 5);
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0].mot, "piano");
  EXPECT_FLOAT_EQ(r[0].score, 1.0f);
  for (std::size_t i = 1; i < r.size(); ++i) {
    EXPECT_LE(r[i].score, r[i - 1].score) << r[i].mot;
    EXPECT_GE(r[i].score, 0.0f);
    EXPECT_NE(r[i].mot, r[i - 1].mot);
  }
  // The plural ranks after the singular, however alike.
  const std::vector<Cognat> a = lexique().cognats("アクセント", 2);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].mot, "accent");
  EXPECT_EQ(a[1].mot, "accents");
  EXPECT_LT(a[1].score, a[0].score);
}

TEST(Lexique, KWordsAtMostAndNoneForWhatIsNotKatakana) {
  EXPECT_EQ(lexique().cognats("ピアノ", 3).size(), 3u);
  EXPECT_TRUE(lexique().cognats("ピアノ", 0).empty());
  EXPECT_TRUE(lexique().cognats("ピアノ", -1).empty());
  const Lexique petit(std::vector<std::string>{"piano", "pian"});
  EXPECT_EQ(petit.cognats("ピアノ", 5).size(), 2u);
  for (const char* mot : {"", "piano", "ピア・ノ", "ぴあの", "ピアノ!", "\xE3\x83"}) {
    EXPECT_TRUE(lexique().cognats(mot, 5).empty()) << mot;
  }
}

// Former bugs: an u that may go after a long o left a spelling without a
// letter, whose last letter the next small vowel read (found by the fuzz
// target, under the sanitizers).
TEST(Lexique, SegmentsWithoutALetterAreReadSafely) {
  for (const char* mot : {"ホーゥゥ", "ホウゥ", "ケイィィ", "ボウルゥ"}) {
    const std::vector<Cognat> trouves = lexique().cognats(mot, 5);
    for (const Cognat& c : trouves) EXPECT_FALSE(c.mot.empty()) << mot;
  }
}

TEST(Lexique, ReadsLinesSkipsBlankOnesAndCarriageReturnsAndGivesAWordOnce) {
  const std::string chemin = ecrireFichier("crlf.txt", "piano\r\n\r\n\npian\npiano\n\xC3\xA9t\xC3\xA9");
  const Lexique l(chemin);
  EXPECT_TRUE(l.ok());
  EXPECT_EQ(l.erreur(), "");
  EXPECT_EQ(l.taille(), 4u);
  const std::vector<Cognat> r = l.cognats("ピアノ", 5);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].mot, "piano");
  EXPECT_EQ(r[1].mot, "pian");
}

TEST(Lexique, AnAbsentFileIsAStatusThatNamesIt) {
  const std::string chemin = repertoireTemporaire() + "/absent.txt";
  const Lexique l(chemin);
  EXPECT_FALSE(l.ok());
  EXPECT_EQ(l.erreur(), "impossible d'ouvrir le lexique " + chemin + " : No such file or directory");
  EXPECT_EQ(l.numeroErreur(), ENOENT);
  EXPECT_EQ(l.ligneErreur(), 0);
  EXPECT_EQ(l.taille(), 0u);
  EXPECT_TRUE(l.cognats("ピアノ", 5).empty());
}

TEST(Lexique, AListThatIsNotUtf8NamesItsFirstBadLine) {
  // Latin-1 é on line 3.
  const std::string chemin = ecrireFichier("latin1.txt", "piano\npian\nt\xE9l\xE9\nradio\n");
  const Lexique l(chemin);
  EXPECT_FALSE(l.ok());
  EXPECT_EQ(l.erreur(), "le lexique " + chemin + " n'est pas en UTF-8 (ligne 3)");
  EXPECT_EQ(l.ligneErreur(), 3);
  EXPECT_EQ(l.numeroErreur(), 0);
  EXPECT_EQ(l.taille(), 0u);
  const Lexique mots(std::vector<std::string>{"piano", "t\xE9l\xE9"});
  EXPECT_FALSE(mots.ok());
  EXPECT_EQ(mots.ligneErreur(), 2);
}

// A lexicon serves many threads at once: each query keeps its own scratch.
TEST(Lexique, ManyThreadsGetTheAnswersOfOne) {
  const std::vector<std::string> mots{"アクセント", "ピアノ", "センター", "ラジオ", "ソース"};
  std::vector<std::vector<Cognat>> attendus;
  for (const std::string& m : mots) attendus.push_back(lexique().cognats(m, 5));
  std::vector<std::thread> fils;
  std::vector<int> differences(4, 0);
  for (int f = 0; f < 4; ++f) {
    fils.emplace_back([&, f] {
      for (int tour = 0; tour < 50; ++tour) {
        const std::size_t i = static_cast<std::size_t>(tour + f) % mots.size();
        const std::vector<Cognat> r = lexique().cognats(mots[i], 5);
        bool pareil = r.size() == attendus[i].size();
        for (std::size_t j = 0; pareil && j < r.size(); ++j) {
          pareil = r[j].mot == attendus[i][j].mot && r[j].score == attendus[i][j].score;
        }
        if (!pareil) ++differences[static_cast<std::size_t>(f)];
      }
    });
  }
  for (std::thread& t : fils) t.join();
  EXPECT_EQ(differences, std::vector<int>(4, 0));
}

// Building a lexicon writes nothing on the standard output (the
// transducer's progress is turned aside).
TEST(Lexique, WritesNothingOnTheStandardStreams) {
  std::string erreur;
  const std::string sortie = capturerSortie([&] {
    erreur = capturerErreur([] {
      const Lexique l(lexiqueFixture);
      l.cognats("ヴァイオリン", 5);
    });
  });
  EXPECT_EQ(sortie, "");
  EXPECT_EQ(erreur, "");
}

TEST(MotsKatakana, DistinctRunsOfKatakanaInOrder) {
  struct {
    const char* texte;
    std::vector<std::string> mots;
  } const cas[] = {
      {"", {}},
      {"pas de katakana", {}},
      {"アクセント", {"アクセント"}},
      // other scripts split, and a word is given once
      {"アクセントとアルバム。アクセント!", {"アクセント", "アルバム"}},
      {"ホテルのコーヒーは美味しい", {"ホテル", "コーヒー"}},
      // the long-vowel mark is part of the word, the middle dot splits
      {"コーヒー・カップ", {"コーヒー", "カップ"}},
      // undecodable bytes split as any other character
      {"ピアノ\xFFラジオ", {"ピアノ", "ラジオ"}},
  };
  for (const auto& c : cas) EXPECT_EQ(motsKatakana(c.texte), c.mots) << c.texte;
}

}  // namespace
