// Test comparer.cpp: comparer, cleTri and similarite over UTF-8 words.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "soutienApi.h"

namespace {

int signe(int n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

TEST(Comparer, OrdersAFrenchWordList) {
  // Worked examples of the order: letters, then digits, then the rest;
  // neutral forms first, then no accent before an accent, upper case
  // before lower case.
  const std::vector<std::string> ordre = {"a",     "A",      "à",    "abbé", "abbe", "Abbé",
                                          "côte",  "cote",   "Côte", "coté", "côté", "cœur",
                                          "coeur", "zèbre",  "1er",  "2e",   "",     "«"};
  std::vector<std::string> trie = ordre;
  std::reverse(trie.begin(), trie.end());
  std::stable_sort(trie.begin(), trie.end(),
                   [](const std::string& a, const std::string& b) { return vrk2tov::comparer(a, b) < 0; });
  for (std::size_t i = 0; i + 1 < trie.size(); ++i) {
    EXPECT_EQ(vrk2tov::comparer(trie[i], trie[i + 1]), -1) << trie[i] << " " << trie[i + 1];
    EXPECT_EQ(vrk2tov::comparer(trie[i + 1], trie[i]), 1);
  }
  for (const std::string& m : ordre) EXPECT_EQ(vrk2tov::comparer(m, m), 0) << m;
}

TEST(CleTri, KeysSortAsComparerOverTheTestWordList) {
  std::ifstream flux(std::string(VRK2TOV_DONNEES_TESTS) + "/data/mots_francais.txt");
  std::vector<std::string> mots;
  for (std::string mot; std::getline(flux, mot);) {
    if (!mot.empty()) mots.push_back(mot);
  }
  ASSERT_GT(mots.size(), 100u);
  std::vector<std::string> cles;
  for (const std::string& m : mots) cles.push_back(vrk2tov::cleTri(m));
  for (std::size_t i = 0; i < mots.size(); ++i) {
    for (std::size_t j = i; j < mots.size(); j += 7) {
      const int parCles = signe(cles[i].compare(cles[j]));
      EXPECT_EQ(parCles, vrk2tov::comparer(mots[i], mots[j])) << mots[i] << " " << mots[j];
    }
  }
}

TEST(CleTri, LongWordsHaveKeysWhereComparerStops) {
  // A neutral form of 100 characters or more stops the word order; its key
  // has no limit.
  const std::string long1(150, 'e'), long2 = std::string(149, 'e') + "é";
  EXPECT_LT(vrk2tov::cleTri(long1), vrk2tov::cleTri(long2));
  const vrk2tov::Erreur e = erreurDe([&] { vrk2tov::comparer(long1, "Z" + long2); });
  EXPECT_NE(std::string(e.what()).find("mémoire insuffisante (ToutEnMin)"), std::string::npos)
      << e.what();
}

TEST(Similarite, ScoresFromMinusOneToOne) {
  EXPECT_EQ(vrk2tov::similarite("chat", "le chat dort"), 1.0);
  EXPECT_EQ(vrk2tov::similarite("xyz", "abc"), -1.0);
  const double s = vrk2tov::similarite("chaton", "chateau");
  EXPECT_GT(s, 0.0);
  EXPECT_LT(s, 1.0);
  // Case and accents set aside count for less.
  EXPECT_EQ(vrk2tov::similarite("étx", "étage"), 0.5);
  EXPECT_EQ(vrk2tov::similarite("Étx", "étage"), 0.25);
}

TEST(Comparaison, TextThatIsNotUtf8Throws) {
  EXPECT_NE(std::string(erreurDe([] { vrk2tov::comparer("\xE9t\xE9", "a"); }).what())
                .find("(octet 1)"),
            std::string::npos);
  erreurDe([] { vrk2tov::cleTri("caf\xC3"); });
  erreurDe([] { vrk2tov::similarite("a", std::string("a\0", 2)); });
}

}  // namespace
