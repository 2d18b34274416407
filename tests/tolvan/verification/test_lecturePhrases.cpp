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

std::vector<std::string> lire(const std::string& octets) {
  Journal journal;
  pretolvan::LecturePhrases lecture(journal);
  FILE* f = ouvrirOctets(octets.data(), octets.size());
  pretolvan::decouperPhrases(f, "f", lecture, pretolvan::sansPlafond, &journal);
  fermerFichier(f);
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

// A clause text of any length is built, as the program converts it, and
// the reading goes on.
TEST(LecturePhrases, AClauseTextOfAnyLength) {
  std::string octets = "<s>\n<phrase>\n<prop>\n";
  for (int i = 0; i < 40; ++i) octets += std::string(300, 'm') + "\n";
  octets += "</prop>\n</phrase>\n</s>\n<s>\n<phrase>\n<prop>\nx\n</phrase>\n</s>\n";
  const std::vector<std::string> attendu = {
      "phrase 1 ligne 1",
      "phrase 2 ligne 47",
      constat(TypeConstat::PROPOSITION_NON_FERMEE, 2),
  };
  EXPECT_EQ(lire(octets), attendu);
}
