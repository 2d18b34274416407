// Test verifier.cpp: verifier and to_string against the vrklint program
// on the same files.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "soutienApi.h"

namespace {

// The lines vrklint prints for the file, and its message, without the line
// that names a file it cannot open with the system's reason ("vrklint:
// FILE: reason"): the API gives those as fichier() and code().
Execution vrklint(const std::string& fichier) {
  Execution e = executer({VRKLINT_PROGRAMME, fichier}, {"LOCPATH=" VRK2TOV_LOCPATH});
  const std::string nomme = "vrklint: " + fichier + ": ";
  if (e.erreur.compare(0, nomme.size(), nomme) == 0) e.erreur.erase(0, e.erreur.find('\n') + 1);
  return e;
}

std::string lignes(const std::vector<vrk2tov::Evenement>& evenements) {
  std::string s;
  for (const vrk2tov::Evenement& e : evenements) s += vrk2tov::to_string(e) + "\n";
  return s;
}

TEST(Verifier, GivesVrklintsLinesForEveryFile) {
  int avecConstats = 0;
  for (const std::string& f : fichiersConvertis()) {
    const Execution e = vrklint(f);
    ASSERT_LE(e.statut, 1) << f << ": " << e.erreur;
    const std::vector<vrk2tov::Evenement> evenements = vrk2tov::verifier(f);
    EXPECT_EQ(lignes(evenements), e.sortie) << f;
    if (!evenements.empty()) ++avecConstats;
  }
  EXPECT_GE(avecConstats, 5);
}

TEST(Verifier, EventsNameTheirSentenceAndClause) {
  const std::string f = ecrireFichier(
      "constat.vrk", "<s>\n<phrase>\n<prop>\nun\n<subR>\ndeux\n</phrase>\n</s>\n");
  const std::vector<vrk2tov::Evenement> v = vrk2tov::verifier(f);
  ASSERT_FALSE(v.empty());
  EXPECT_EQ(v[0].fichier, f);
  EXPECT_EQ(v[0].phrase, 1);
  EXPECT_GT(v[0].ligne, 0);
  EXPECT_EQ(vrk2tov::to_string(v[0]), f + ":" + std::to_string(v[0].ligne) + ": " + v[0].message);
  EXPECT_EQ(vrk2tov::to_string(v[0]) + "\n", vrklint(f).sortie.substr(0, vrk2tov::to_string(v[0]).size() + 1));
}

// A sentence of 100 lines was a limit; it is checked like any other, as
// vrklint checks it.
TEST(Verifier, TheFormerLimitsAreCheckedAsVrklintChecksThem) {
  std::string f = "<s>\n<phrase>\n<prop>\n";
  for (int i = 0; i < 100; ++i) f += "mot\n";
  const std::string chemin = ecrireFichier("limite.vrk", f);
  const std::vector<vrk2tov::Evenement> v = vrk2tov::verifier(chemin);
  EXPECT_EQ(lignes(v), vrklint(chemin).sortie);
  ASSERT_FALSE(v.empty());
  for (const vrk2tov::Evenement& e : v) {
    EXPECT_EQ(e.message.find("s'arrête"), std::string::npos) << e.message;
  }
}

TEST(Verifier, AFileVrklintCannotReadThrowsItsMessage) {
  const std::string absent = repertoireTemporaire() + "/absent.vrk";
  vrk2tov::Erreur e = erreurDe([&] { vrk2tov::verifier(absent); });
  EXPECT_EQ(std::string(e.what()), enUtf8(vrklint(absent).erreur));
  EXPECT_EQ(e.code(), ENOENT);
  const std::string latin1 = ecrireFichier("latin1.vrk", "<s>\n<phrase>\ncaf\xE9\n</phrase>\n</s>\n");
  e = erreurDe([&] { vrk2tov::verifier(latin1); });
  EXPECT_EQ(std::string(e.what()), enUtf8(vrklint(latin1).erreur));
  EXPECT_NE(std::string(e.what()).find("non décodable"), std::string::npos);
  EXPECT_EQ(e.ligne(), 3);
  EXPECT_EQ(e.code(), 0);
}

}  // namespace
