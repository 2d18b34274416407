// Test lecturePhrases.cpp: the checker's reading of a file a sentence at a
// time, as its observer is told it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fichier.h"
#include "lecturePhrases.h"

namespace {

using pretolvan::Constat;
using pretolvan::TypeConstat;

// What the observer is told, in order: "phrase N" when sentence N is
// stored, and each finding's kind with its sentence.
struct Journal : pretolvan::Observateur {
  std::vector<std::string> appels;
  void phrase(int numero, long premiereLigne) override {
    appels.push_back("phrase " + std::to_string(numero) + " ligne " +
                     std::to_string(premiereLigne));
  }
  void constat(const Constat& c) override {
    appels.push_back("constat " + std::to_string(static_cast<int>(c.type)) + " phrase " +
                     std::to_string(c.phrase));
  }
};

std::vector<std::string> lire(const std::string& octets,
                              std::vector<pretolvan::LecturePhrases::TexteLong>* longs = nullptr) {
  Journal journal;
  pretolvan::LecturePhrases lecture(journal);
  FILE* f = ouvrirOctets(octets.data(), octets.size());
  pretolvan::decouperPhrases(f, "f", lecture, &journal);
  fermerFichier(f);
  if (longs != nullptr) *longs = lecture.textesLongs();
  return journal.appels;
}

std::string constat(TypeConstat t, int phrase) {
  return "constat " + std::to_string(static_cast<int>(t)) + " phrase " + std::to_string(phrase);
}

}  // namespace

// Each sentence is built as soon as it is stored: its own findings come
// after it is told and before the next sentence's lines are read.
TEST(LecturePhrases, EachSentenceIsBuiltWhenItEnds) {
  const std::string octets =
      "égarée\n<s>\n<phrase>\n<prop>\nun\n</phrase>\n</s>\n"
      "<s>\n<phrase>\n<prop>\ndeux\n</prop>\n</phrase>\n</s>\n";
  const std::vector<std::string> attendu = {
      constat(TypeConstat::LIGNE_HORS_PHRASE, 1),
      "phrase 1 ligne 2",
      constat(TypeConstat::PROPOSITION_NON_FERMEE, 1),
      "phrase 2 ligne 8",
  };
  EXPECT_EQ(lire(octets), attendu);
}

// A clause text too long does not stop the reading: it is told, kept for
// the caller, and the sentences after it are built.
TEST(LecturePhrases, AClauseTextTooLongIsKeptAndTheReadingGoesOn) {
  std::string octets = "<s>\n<phrase>\n<prop>\n";
  for (int i = 0; i < 4; ++i) octets += std::string(300, 'm') + "\n";
  octets += "</prop>\n</phrase>\n</s>\n<s>\n<phrase>\n<prop>\nx\n</phrase>\n</s>\n";
  std::vector<pretolvan::LecturePhrases::TexteLong> longs;
  const std::vector<std::string> appels = lire(octets, &longs);
  ASSERT_EQ(longs.size(), 1u);
  EXPECT_EQ(longs[0].proposition, 1);
  EXPECT_EQ(longs[0].phrase, 1);
  ASSERT_GE(appels.size(), 4u);
  EXPECT_EQ(appels[0], "phrase 1 ligne 1");
  EXPECT_EQ(appels[1], constat(TypeConstat::TEXTE_TROP_LONG, 1));
  EXPECT_EQ(appels[appels.size() - 2], "phrase 2 ligne 11");
  EXPECT_EQ(appels.back(), constat(TypeConstat::PROPOSITION_NON_FERMEE, 2));
}
