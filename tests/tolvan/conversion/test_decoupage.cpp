// Test decoupage.cpp: the sentence splitter, called as a library caller would.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "observateur.h"
#include "pretolvan.h"
#include "soutien.h"

namespace {

using Phrases = std::vector<std::vector<std::wstring>>;

Phrases decouper(const std::string& octets, pretolvan::Observateur* observateur = nullptr) {
  std::string chemin = ecrireFichier("decoupage", octets);
  FILE* f = std::fopen(chemin.c_str(), "r");
  wchar_t*** table = nullptr;
  int n = pretolvan::creeListePhrases(f, table, "decoupage", observateur);
  std::fclose(f);
  Phrases phrases;
  for (int s = 0; s < n; ++s) {
    std::vector<std::wstring> lignes;
    for (wchar_t** l = table[s]; *l != nullptr; ++l) lignes.push_back(*l);
    phrases.push_back(lignes);
  }
  EXPECT_EQ(table[n], nullptr);
  pretolvan::libererPhrases(table, n);
  return phrases;
}

}  // namespace

TEST(Decoupage, SentencesAndKeptLines) {
  const struct {
    const char* nom;
    std::string octets;
    Phrases phrases;
  } cas[] = {
      {"une phrase", "<s>\nun\n</phrase>\n</s>", {{L"<s>", L"un", L"</phrase>", L"</s>"}}},
      // An empty file gives one sentence with no lines.
      {"fichier vide", "", {{}}},
      // What follows the last complete sentence is a sentence only if it
      // holds "<s>".
      {"lignes vides seules", "\n\n", {}},
      {"saut final", "<s>\n</phrase>\n</s>\n", {{L"<s>", L"</phrase>", L"</s>"}}},
      {"lignes vides a la fin", "<s>\n</phrase>\n</s>\n\n\n", {{L"<s>", L"</phrase>", L"</s>"}}},
      {"lignes sans <s> a la fin", "<s>\n</phrase>\n</s>\nreste\n</phrase>",
       {{L"<s>", L"</phrase>", L"</s>"}}},
      {"phrase sans <s> au milieu", "x\n</phrase>\n</s>\n<s>\n</phrase>\n</s>",
       {{}, {L"<s>", L"</phrase>", L"</s>"}}},
      // One byte order mark at the very start is skipped.
      {"marque d'ordre", "\xEF\xBB\xBF<s>\n</phrase>\n</s>", {{L"<s>", L"</phrase>", L"</s>"}}},
      {"marque ailleurs", "<s>\n\xEF\xBB\xBFun\n</phrase>\n</s>",
       {{L"<s>", L"\uFEFFun", L"</phrase>", L"</s>"}}},
      {"lignes avant <s>", "\navant\n<s>\n</phrase>\n</s>",
       {{L"<s>", L"</phrase>", L"</s>"}}},
      {"<s> avec attributs", "<s id='1'>\nx\n</phrase>\n</s>", {{}}},
      {"</s> avant </phrase>", "<s>\n</s>\n</phrase>\n</s>",
       {{L"<s>", L"</s>", L"</phrase>", L"</s>"}}},
      {"</phrase> et </s> sur une ligne", "<s>\n</phrase></s>\n</s>\n<s>\n</phrase>\n</s>",
       {{L"<s>", L"</phrase></s>", L"</s>"}, {L"<s>", L"</phrase>", L"</s>"}}},
      {"fichier coupe", "<s>\n</phrase>\n</s>\n<s>\ndeux", {{L"<s>", L"</phrase>", L"</s>"}, {L"<s>", L"deux"}}},
      {"<s> dans le texte", "x <s> y\nz\n</phrase>\n</s>", {{L"x <s> y", L"z", L"</phrase>", L"</s>"}}},
  };
  for (const auto& c : cas) EXPECT_EQ(decouper(c.octets), c.phrases) << c.nom;

  // The splitter cuts the same sentences when an observer listens.
  struct : pretolvan::Observateur {
    void constat(const pretolvan::Constat&) override {}
  } muet;
  for (const auto& c : cas) EXPECT_EQ(decouper(c.octets, &muet), c.phrases) << c.nom;
}

TEST(Decoupage, LinesAreCopiedToTheirLength) {
  wchar_t tampon[3][pretolvan::LGLIGNE] = {{L"avant"}, {L"<s>"}, {L"été"}};
  wchar_t** lignes = nullptr;
  pretolvan::stockageLignes(lignes, tampon, 3);
  ASSERT_NE(lignes, nullptr);
  EXPECT_STREQ(lignes[0], L"<s>");
  EXPECT_STREQ(lignes[1], L"été");
  EXPECT_EQ(lignes[2], nullptr);
  tampon[2][0] = L'X';
  EXPECT_STREQ(lignes[1], L"été");
  pretolvan::libererLignes(lignes);
}
