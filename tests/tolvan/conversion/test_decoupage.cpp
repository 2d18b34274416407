// Test decoupage.cpp: the sentence splitter, called as a library caller would
// (the library's table and its ceilings) and as the checker does (the table
// without ceilings).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "observateur.h"
#include "pretolvan.h"
#include "soutien.h"
#include "etapes.h"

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

namespace {

std::string phrase(const std::string& texte) {
  return "<s>\n<phrase>\n<prop>\n" + texte + "\n</prop>\n</phrase>\n</s>\n";
}

std::string phraseDeLignes(int nbLignes) {
  std::string s = "<s>\n<prop>\n";
  for (int i = 0; i < nbLignes - 5; ++i) s += "mot\n";
  return s + "</prop>\n</phrase>\n</s>\n";
}

std::string phrases(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += phrase("p");
  return s;
}

// The sentences of the table, up to its first null entry; a table stopped
// at its last entry has none.
int nbStockees(wchar_t*** table, int capacite) {
  int n = 0;
  while (n < capacite && table[n] != nullptr) ++n;
  return n;
}

}  // namespace

// The library's table keeps the ceilings of its fixed arrays, and their
// stops, for the callers that use it: fewer than LGLIGNE characters a line,
// DMPH lines a sentence, NOPH sentences a file.
TEST(Decoupage, TheLibrarysTableKeepsItsCeilings) {
  const struct {
    const char* nom;
    std::string octets;
    int statut;  // -1: read to its end
    std::string erreur;
  } cas[] = {
      {"999 caracteres", phrase(std::string(999, 'a')), -1, ""},
      {"1000 caracteres", phrase(std::string(1000, 'a')), 100,
       std::string(999, 'a') + "\nErreur --- m\x8Emoire insuffisante (fLireLigne)\n"},
      {"99 lignes", phraseDeLignes(99), -1, ""},
      {"100 lignes", phraseDeLignes(100), 1,
       "Assertion failed: (i < DMPH), function creeListePhrases, file ../tolvan/pretolvan, line "},
      {"une ligne avant 99", "\n" + phraseDeLignes(99), 1, "Assertion failed: (i < DMPH)"},
      {"1999 phrases", phrases(1999), -1, ""},
      {"2000 phrases", phrases(2000), 1,
       "Assertion failed: (iph < NOPH), function creeListePhrases, file ../tolvan/pretolvan, "
       "line "},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string chemin = ecrireFichier("plafonds.vrk", c.octets);
    FILE* f = std::fopen(chemin.c_str(), "r");
    ASSERT_NE(f, nullptr);
    wchar_t*** table = nullptr;
    int statut = 0;
    std::string erreur =
        capturerErreur([&] { pretolvan::creeListePhrases(f, table, "plafonds.vrk"); }, &statut);
    std::fclose(f);
    EXPECT_EQ(statut, c.statut);
    EXPECT_EQ(erreur.compare(0, c.erreur.size(), c.erreur), 0) << erreur.substr(0, 200);
    pretolvan::libererPhrases(table, nbStockees(table, pretolvan::NOPH));
  }
}

namespace {

// What the checker's reading hands on: the number of lines and the length
// of the longest line of each sentence.
struct Releve final : pretolvan::SuiteTable {
  std::vector<std::pair<int, std::size_t>> phrases;
  void phrase(int indice, wchar_t** lignes) override {
    EXPECT_EQ(indice, static_cast<int>(phrases.size()));
    int n = 0;
    std::size_t plusLongue = 0;
    for (; lignes[n] != nullptr; ++n) plusLongue = std::max(plusLongue, std::wcslen(lignes[n]));
    phrases.emplace_back(n, plusLongue);
  }
};

}  // namespace

// The checker's table has no ceiling; it grows as sentences come, or keeps
// none of them, and after a stop still reaches every sentence stored.
TEST(Decoupage, TheCheckersTableHasNoCeiling) {
  std::string melange;
  for (int i = 0; i < 5000; ++i) melange += "é字a ";
  const std::string octets = phraseDeLignes(300) + phrase(melange) + phrases(4998);
  for (bool garder : {true, false}) {
    SCOPED_TRACE(garder ? "gardees" : "relachees");
    std::string chemin = ecrireFichier("sans-plafond.vrk", octets);
    FILE* f = std::fopen(chemin.c_str(), "r");
    wchar_t*** table = nullptr;
    Releve releve;
    int n = pretolvan::lireTablePhrases(f, table, "sans-plafond.vrk", nullptr, releve, garder);
    std::fclose(f);
    EXPECT_EQ(n, 5000);
    ASSERT_EQ(releve.phrases.size(), 5000u);
    // Its longest line is "</phrase>".
    EXPECT_EQ(releve.phrases[0], std::make_pair(300, std::size_t{9}));
    EXPECT_EQ(releve.phrases[1], std::make_pair(7, std::size_t{20000}));
    EXPECT_EQ(releve.phrases[4999], std::make_pair(7, std::size_t{9}));
    if (garder) {
      EXPECT_EQ(nbStockees(table, n + 1), n);
      EXPECT_EQ(std::wcslen(table[1][3]), 20000u);
      EXPECT_STREQ(table[4999][3], L"p");
    } else {
      EXPECT_EQ(table[0], nullptr);
    }
    pretolvan::libererPhrases(table, garder ? n : 0);
  }

  // Undecodable bytes in the 3000th sentence: the 2999 before it are in
  // the table, which has grown past its first size.
  std::string chemin = ecrireFichier("arret.vrk", phrases(2999) + phrase("r\xEAve"));
  FILE* f = std::fopen(chemin.c_str(), "r");
  wchar_t*** table = nullptr;
  Releve releve;
  int statut = 0;
  std::string erreur = capturerErreur(
      [&] { pretolvan::lireTablePhrases(f, table, "arret.vrk", nullptr, releve, true); }, &statut);
  std::fclose(f);
  EXPECT_EQ(statut, 1);
  EXPECT_EQ(erreur, "Erreur --- arret.vrk, ligne 20997 : suite d'octets non d\x8E"
                    "codable, conversion abandonn\x8E" "e\n");
  EXPECT_EQ(releve.phrases.size(), 2999u);
  EXPECT_EQ(nbStockees(table, 3000), 2999);
  EXPECT_STREQ(table[2998][3], L"p");
  pretolvan::libererPhrases(table, 2999);
}
