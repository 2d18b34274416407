// Test lexique.cpp: vrk2tov::Lexique, the cognate finder from the API.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "soutienApi.h"

namespace {

const std::string fixture = std::string(VRK2TOV_DONNEES_TESTS) + "/module/lexiqueCognats.txt";

TEST(Lexique, GivesTheFrenchWordsBehindALoanwordBestFirst) {
  const vrk2tov::Lexique lexique(fixture);
  EXPECT_GT(lexique.size(), 30u);
  const std::vector<vrk2tov::Cognat> r = lexique.cognats("アクセント", 3);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].mot, "accent");
  EXPECT_EQ(r[1].mot, "accents");
  EXPECT_GE(r[0].score, r[1].score);
  EXPECT_LE(r[0].score, 1.0);
  EXPECT_EQ(lexique.cognats("ホテル", 1).at(0).mot, "hôtel");
  EXPECT_DOUBLE_EQ(lexique.cognats("ピアノ").at(0).score, 1.0);
  EXPECT_EQ(lexique.cognats("ピアノ").size(), 5u);
  EXPECT_TRUE(lexique.cognats("piano").empty());
  EXPECT_TRUE(lexique.cognats("ピアノ", 0).empty());
  // Copies share the index.
  const vrk2tov::Lexique copie = lexique;
  EXPECT_EQ(copie.cognats("ラジオ", 1).at(0).mot, "radio");
}

TEST(Lexique, AListThatCannotBeReadThrowsWithTheFileTheLineAndErrno) {
  const std::string absent = repertoireTemporaire() + "/absent.txt";
  vrk2tov::Erreur e = erreurDe([&] { vrk2tov::Lexique l(absent); });
  EXPECT_EQ(std::string(e.what()), "impossible d'ouvrir le lexique " + absent + " : No such file or directory");
  EXPECT_EQ(e.fichier(), absent);
  EXPECT_EQ(e.ligne(), 0);
  EXPECT_EQ(e.code(), ENOENT);
  const std::string latin1 = ecrireFichier("latin1-lexique.txt", "piano\nt\xE9l\xE9\n");
  e = erreurDe([&] { vrk2tov::Lexique l(latin1); });
  EXPECT_EQ(std::string(e.what()), "le lexique " + latin1 + " n'est pas en UTF-8 (ligne 2)");
  EXPECT_EQ(e.ligne(), 2);
  EXPECT_EQ(e.code(), 0);
}

// No locale set by the test's main, nothing on the caller's streams, and
// the same answers from many threads at once (the first query of the
// process, which makes the segments' spellings, among them).
TEST(Lexique, ManyThreadsNoLocaleNothingOnTheStreams) {
  std::string erreur;
  const std::string sortie = capturerSortie([&] {
    erreur = capturerErreur([] {
      const vrk2tov::Lexique lexique(fixture);
      std::vector<std::string> premiers(4);
      std::vector<std::thread> fils;
      for (std::size_t f = 0; f < premiers.size(); ++f) {
        fils.emplace_back([&, f] { premiers[f] = lexique.cognats("センター", 1).at(0).mot; });
      }
      for (std::thread& t : fils) t.join();
      for (const std::string& p : premiers) EXPECT_EQ(p, "centre");
    });
  });
  EXPECT_EQ(sortie, "");
  EXPECT_EQ(erreur, "");
}

}  // namespace
