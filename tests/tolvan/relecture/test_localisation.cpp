// Test localisation.cpp, the aligned-word locator: the sentence-to-pair table
// and the search of the words in the clauses.

#include <gtest/gtest.h>

#include <vector>

#include "pretolvan.h"
#include "soutien.h"

namespace {

std::vector<int> table(PairesTest p, int taille, int cote) {
  std::vector<int> t(taille, -7);
  pretolvan::creePhrasesIndex(p, t.data(), taille, cote);
  return t;
}

// Appends the clause list of one pair: (sentence number, text) per clause.
void ajouterPropositions(pretolvan::ListePhrases& listes,
                         std::initializer_list<std::pair<int, const wchar_t*>> v) {
  pretolvan::ListePropositions& l = listes.ajout(pretolvan::ListePropositions());
  int k = 0;
  for (const auto& c : v) {
    l.ajout(new PROPOSITION<wchar_t>(++k, c.second, SUBP, nullptr, pretolvan::ListePropositions(), c.first));
  }
}

// Appends a word with one occurrence record, the way callers make them.
void ajouterMot(ListeG<CHAINEPH<wchar_t> >& mots, const wchar_t* texte, int phrase, int pos) {
  auto* bloc = new CHAINE<wchar_t>::Bloc{const_cast<wchar_t*>(texte), 0, 0};
  mots.ajout(CHAINEPH<wchar_t>{CHAINE<wchar_t>(bloc)}).ajoutLocal(phrase, pos);
}

// Words release nothing themselves: their records, their positions and the
// blocks the test made go here.
void libererMots(ListeG<CHAINEPH<wchar_t> >& mots) {
  for (NoeudG<CHAINEPH<wchar_t> >* m = mots.Premier(); m != nullptr; m = m->suivant) {
    for (NoeudG<Locaux>* l = m->valeur.lieux.Premier(); l != nullptr; l = l->suivant) {
      l->valeur.positions.vider();
    }
    m->valeur.lieux.vider();
    delete m->valeur.mot.rep;
  }
  mots.vider();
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
  ajouterPropositions(listes, {{1, L"Le Chat dort"}, {1, L"CHATON"}, {2, L"chat"}, {1, L"un chat"}});
  int t[] = {1, 1};
  ListeG<CHAINEPH<wchar_t> > mots;
  ajouterMot(mots, L"chat", 1, 9);
  ajouterMot(mots, L"Chat", 1, 9);  // only the clause texts are lowered
  ajouterMot(mots, L"chien", 1, 9);
  std::string erreur = capturerErreur([&] { pretolvan::localiseMotsAlignes(listes, mots, t); });
  EXPECT_EQ(erreur, "");
  // Clauses 1, 2 (inside a longer word) and 4; clause 3 is another sentence.
  EXPECT_EQ(positions(mots[1], 1), (std::vector<int>{9, 1, 2, 4}));
  EXPECT_EQ(mots[1].nbOcc, 4);
  EXPECT_EQ(mots[1].nbPhrases, 1);
  EXPECT_EQ(positions(mots[2], 1), std::vector<int>{9});
  EXPECT_EQ(positions(mots[3], 1), std::vector<int>{9});
  libererMots(mots);
  pretolvan::libererPhrases(listes);
}

TEST(Localisation, SentencesInNoPairAreReported) {
  pretolvan::ListePhrases listes;
  ajouterPropositions(listes, {{1, L"été"}});
  int t[] = {1, 0, 0, 0, 0};
  ListeG<CHAINEPH<wchar_t> > mots;
  ajouterMot(mots, L"été", 5, 1);
  mots[1].ajoutLocal(1, 3);
  std::string erreur = capturerErreur([&] { pretolvan::localiseMotsAlignes(listes, mots, t); });
  EXPECT_EQ(erreur, "noperle = 0 : 5\n");
  EXPECT_EQ(positions(mots[1], 1), std::vector<int>{1});
  EXPECT_EQ(positions(mots[1], 2), (std::vector<int>{3, 1}));

  // With the table's size, numbers outside it are reported, never read.
  ListeG<CHAINEPH<wchar_t> > hors;
  ajouterMot(hors, L"x", 6, 1);
  hors[1].ajoutLocal(0, 1);
  erreur = capturerErreur([&] { pretolvan::localiseMotsAlignes(listes, hors, t, 5); });
  EXPECT_EQ(erreur, "noperle = 0 : 6\nnoperle = 0 : 0\n");
  libererMots(mots);
  libererMots(hors);
  pretolvan::libererPhrases(listes);
}

TEST(Localisation, LongClauseTextStopsInToutEnMin) {
  std::wstring long_(2000, L'a');
  pretolvan::ListePhrases listes;
  ajouterPropositions(listes, {{1, long_.c_str()}});
  int t[] = {1};
  ListeG<CHAINEPH<wchar_t> > mots;
  ajouterMot(mots, L"a", 1, 1);
  int statut = 0;
  std::string erreur = capturerErreur([&] { pretolvan::localiseMotsAlignes(listes, mots, t); }, &statut);
  EXPECT_EQ(statut, 100);
  EXPECT_EQ(erreur, "Erreur --- m\x8Emoire insuffisante (ToutEnMin)\n");
  libererMots(mots);
  pretolvan::libererPhrases(listes);
}
