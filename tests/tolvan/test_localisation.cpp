// Test localisation.cpp, the aligned-word locator: the sentence-to-pair table
// and the search of the words in the clauses.

#include <gtest/gtest.h>

#include <vector>

#include "pretolvan.h"
#include "soutien.h"

namespace {

std::vector<int> table(pretolvan::Paires p, int taille, int cote) {
  std::vector<int> t(taille, -7);
  pretolvan::creePhrasesIndex(p, t.data(), taille, cote);
  return t;
}

// A clause list of one pair: (sentence number, text) per clause.
pretolvan::ListePropositions propositions(std::initializer_list<std::pair<int, const wchar_t*>> v) {
  pretolvan::ListePropositions l;
  int k = 0;
  for (const auto& c : v) {
    l.ajout(new PROPOSITION<wchar_t>(++k, c.second, SUBP, nullptr, pretolvan::ListePropositions(), c.first));
  }
  return l;
}

// A word with one occurrence record, the way callers make them.
CHAINEPH<wchar_t> mot(const wchar_t* texte, int phrase, int pos) {
  auto* bloc = new CHAINE<wchar_t>::Bloc{const_cast<wchar_t*>(texte), 0, 1};
  CHAINEPH<wchar_t> m{CHAINE<wchar_t>(bloc)};
  m.ajoutLocal(phrase, pos);
  return m;
}

std::vector<int> positions(const CHAINEPH<wchar_t>& m, int k) {
  std::vector<int> v;
  const Locaux& l = (*m.listeLocal())[k];
  for (int i = 1; i <= l.positions.Longueur(); ++i) v.push_back(l.positions[i]);
  return v;
}

}  // namespace

TEST(Localisation, SentenceToPairTable) {
  EXPECT_EQ(table(paires({{{0, 1}, {4}}, {{2, 3}, {5}}}), 6, 1), (std::vector<int>{1, 1, 2, 2, 0, 0}));
  EXPECT_EQ(table(paires({{{0, 1}, {4}}, {{2, 3}, {5}}}), 6, 2), (std::vector<int>{0, 0, 0, 0, 1, 2}));
  // The last pair that lists a sentence wins; numbers outside the table are
  // ignored.
  EXPECT_EQ(table(paires({{{1}, {}}, {{2}, {}}, {{1, -1, 9}, {}}}), 3, 1), (std::vector<int>{0, 3, 2}));
}

TEST(Localisation, WordsAreFoundInTheLoweredClausesOfTheirSentence) {
  pretolvan::ListePhrases listes;
  listes.ajout(propositions({{1, L"Le Chat dort"}, {1, L"CHATON"}, {2, L"chat"}, {1, L"un chat"}}));
  int t[] = {1, 1};
  ListeG<CHAINEPH<wchar_t> > mots;
  mots.ajout(mot(L"chat", 1, 9));
  mots.ajout(mot(L"Chat", 1, 9));  // only the clause texts are lowered
  mots.ajout(mot(L"chien", 1, 9));
  std::string erreur = capturerErreur([&] { pretolvan::localiseMotsAlignes(listes, mots, t); });
  EXPECT_EQ(erreur, "");
  // Clauses 1, 2 (inside a longer word) and 4; clause 3 is another sentence.
  EXPECT_EQ(positions(mots[1], 1), (std::vector<int>{9, 1, 2, 4}));
  EXPECT_EQ(mots[1].nbOcc, 4);
  EXPECT_EQ(mots[1].nbPhrases, 1);
  EXPECT_EQ(positions(mots[2], 1), std::vector<int>{9});
  EXPECT_EQ(positions(mots[3], 1), std::vector<int>{9});
}

TEST(Localisation, SentencesInNoPairAreReported) {
  pretolvan::ListePhrases listes;
  listes.ajout(propositions({{1, L"été"}}));
  int t[] = {1, 0, 0, 0, 0};
  ListeG<CHAINEPH<wchar_t> > mots;
  mots.ajout(mot(L"été", 5, 1));
  mots[1].ajoutLocal(1, 3);
  std::string erreur = capturerErreur([&] { pretolvan::localiseMotsAlignes(listes, mots, t); });
  EXPECT_EQ(erreur, "noperle = 0 : 5\n");
  EXPECT_EQ(positions(mots[1], 1), std::vector<int>{1});
  EXPECT_EQ(positions(mots[1], 2), (std::vector<int>{3, 1}));

  // With the table's size, numbers outside it are reported, never read.
  ListeG<CHAINEPH<wchar_t> > hors;
  hors.ajout(mot(L"x", 6, 1));
  hors[1].ajoutLocal(0, 1);
  erreur = capturerErreur([&] { pretolvan::localiseMotsAlignes(listes, hors, t, 5); });
  EXPECT_EQ(erreur, "noperle = 0 : 6\nnoperle = 0 : 0\n");
}

TEST(Localisation, LongClauseTextStopsInToutEnMin) {
  std::wstring long_(2000, L'a');
  pretolvan::ListePhrases listes;
  listes.ajout(propositions({{1, long_.c_str()}}));
  int t[] = {1};
  ListeG<CHAINEPH<wchar_t> > mots;
  mots.ajout(mot(L"a", 1, 1));
  int statut = 0;
  std::string erreur = capturerErreur([&] { pretolvan::localiseMotsAlignes(listes, mots, t); }, &statut);
  EXPECT_EQ(statut, 100);
  EXPECT_EQ(erreur, "Erreur --- m\x8Emoire insuffisante (ToutEnMin)\n");
}
