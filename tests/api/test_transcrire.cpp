// Test transcrire.cpp: Regles, transcrire and romaji.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "soutienApi.h"

namespace {

using Liste = std::vector<std::string>;

const std::string reglesLivrees = std::string(VRK2TOV_RACINE) + "/data/reglesTrans.txt";

TEST(Regles, TheShippedRulesGiveTheirSpellingsInOrder) {
  const vrk2tov::Regles regles(reglesLivrees);
  EXPECT_EQ(regles.chemin(), reglesLivrees);
  // Worked examples of the rules: the most usual spelling first.
  EXPECT_EQ(regles.transcrire("テレビ"), (Liste{"terebi", "telebi", "terevi", "televi"}));
  EXPECT_EQ(regles.transcrire("マッチ"), (Liste{"matchi", "macchi"}));
  const Liste cafe = regles.transcrire("コーヒー");
  ASSERT_FALSE(cafe.empty());
  EXPECT_EQ(cafe.front(), "koohii");
  EXPECT_EQ(cafe.back(), "cohi");
  // Not katakana: no candidate.
  EXPECT_TRUE(regles.transcrire("chat").empty());
  EXPECT_TRUE(regles.transcrire("").empty());
  // The default rules are the shipped ones where nothing else is installed.
  EXPECT_EQ(vrk2tov::transcrire("テレビ"), regles.transcrire("テレビ"));
  EXPECT_EQ(vrk2tov::Regles().transcrire("マッチ"), regles.transcrire("マッチ"));
}

TEST(Regles, ARulesFileOfOneSWordGrowsTheRoomForItsCandidates) {
  // Three spellings for each of six characters: 729 candidates, more than
  // the first room holds.
  const vrk2tov::Regles regles(ecrireFichier("trois.txt", "s(k1 a b c)\nt(X \u30AB ; k1)\n"));
  const Liste c = regles.transcrire("カカカカカカ");
  ASSERT_EQ(c.size(), 729u);
  EXPECT_EQ(c.front(), "aaaaaa");
  EXPECT_EQ(c.back(), "cccccc");
  // Beyond any room: the library's stop.
  const vrk2tov::Erreur e = erreurDe([&] { regles.transcrire("カカカカカカカカカカカカ"); });
  EXPECT_NE(std::string(e.what()).find("(nb <= dm), function TransKata"), std::string::npos)
      << e.what();
}

TEST(Regles, ABadRulesFileThrows) {
  const std::string absent = repertoireTemporaire() + "/absentes.txt";
  vrk2tov::Erreur e = erreurDe([&] { vrk2tov::Regles r(absent); });
  EXPECT_EQ(e.code(), ENOENT);
  EXPECT_EQ(e.fichier(), absent);
  EXPECT_EQ(std::string(e.what()).find("Erreur --- impossible d'ouvrir le fichier de règles de "
                                       "transcription " + absent + "\nAssertion failed: "),
            0u)
      << e.what();
  // Rules that break the grammar, each with the check that stops.
  const struct {
    const char* regles;
    const char* verification;
  } mauvaises[] = {
      {"s(k1 abcde)\n", "(itmp < 5)"},
      {"s(k1 a)\nt(k2 \u30AB ; k1)\n", "(x < nb_etats)"},
      {"s(k1 a)\nt(X \u30AB ; k1)", "(i<cmp)"},
      {"s(k1 a)\nt(X \u30AB ; k1 k1 k1 k1 k1 k1 k1 k1)\n", "(nbCibles < maxCibles)"},
  };
  for (const auto& m : mauvaises) {
    const std::string f = ecrireFichier("mauvaises.txt", m.regles);
    e = erreurDe([&] { vrk2tov::Regles r(f); });
    EXPECT_NE(std::string(e.what()).find(std::string("Assertion failed: ") + m.verification +
                                          ", function creerTabTransKata"),
              std::string::npos)
        << e.what();
    EXPECT_EQ(e.code(), 0);
  }
}

TEST(Romaji, SpellsOneCharacterAtATime) {
  // The first of kataEnRomaji's candidates.
  EXPECT_EQ(vrk2tov::romaji("コーヒー"), "korhir");
  EXPECT_EQ(vrk2tov::romaji("チョ"), "chiyo");
  EXPECT_EQ(vrk2tov::romaji("ティ"), "tei");
  // Characters outside the table are left out, without a word on any stream.
  EXPECT_EQ(vrk2tov::romaji("カaキ"), "kaki");
  EXPECT_EQ(vrk2tov::romaji(""), "");
}

TEST(Transcription, TextThatIsNotUtf8Throws) {
  for (const std::string& mauvais : {std::string("\xE3\x83"), std::string("a\0b", 3)}) {
    vrk2tov::Erreur e = erreurDe([&] { vrk2tov::romaji(mauvais); });
    EXPECT_NE(std::string(e.what()).find("suite d'octets non décodable"), std::string::npos);
    e = erreurDe([&] { vrk2tov::transcrire(mauvais); });
    EXPECT_NE(std::string(e.what()).find("non décodable (octet "), std::string::npos);
  }
}

}  // namespace

namespace {

TEST(Regles, CopiesShareTheTablesAndAMovedOneHasNone) {
  vrk2tov::Regles regles(reglesLivrees);
  const vrk2tov::Regles copie = regles;
  const vrk2tov::Regles deplacee = std::move(regles);
  EXPECT_EQ(copie.transcrire("テレビ"), deplacee.transcrire("テレビ"));
  EXPECT_EQ(copie.chemin(), reglesLivrees);
  erreurDe([&] { regles.transcrire("テレビ"); });  // NOLINT: used after the move on purpose
}

}  // namespace
