// Test alignement.h: the records of word alignment.

#include <gtest/gtest.h>

#include <vector>

#include "alignement.h"

namespace {

// List indices run from 1 to Longueur() inclusive, so the copy starts at 1; index 0 would stop the
// program.
std::vector<int> positions(const Locaux& l) {
  std::vector<int> v;
  for (int i = 1; i <= l.positions.Longueur(); ++i) v.push_back(l.positions[i]);
  return v;
}

// The records release nothing themselves: their owner empties their lists.
void liberer(CHAINEPH<wchar_t>& mot) {
  // The position lists go first: they are reached through the nodes of lieux, which vider() then
  // releases.
  for (NoeudG<Locaux>* nd = mot.lieux.Premier(); nd != nullptr; nd = nd->suivant) {
    nd->valeur.positions.vider();
  }
  mot.lieux.vider();
}

}  // namespace

TEST(Alignement, OccurrencesAreRecordedPerSentence) {
  wchar_t texte[] = L"chat";
  CHAINE<wchar_t>::Bloc bloc{texte, 0, 1};
  CHAINEPH<wchar_t> mot{CHAINE<wchar_t>(&bloc)};
  EXPECT_EQ(mot.Item(), texte);
  EXPECT_EQ(mot.phraseDansListe(7), -1);

  mot.ajoutLocal(7, 3);
  ASSERT_EQ(mot.listeLocal()->Longueur(), 1);
  EXPECT_EQ(static_cast<int>((*mot.listeLocal())[1]), 7);
  EXPECT_EQ(positions((*mot.listeLocal())[1]), std::vector<int>{3});
  EXPECT_EQ(mot.nbPhrases, 1);
  EXPECT_EQ(mot.nbOcc, 1);

  // A second occurrence in sentence 7 extends its record: nbOcc rises to 2 while nbPhrases stays
  // 1.
  mot.ajoutLocal(7, 5);
  EXPECT_EQ(positions(mot.lieux[1]), (std::vector<int>{3, 5}));
  EXPECT_EQ(mot.lieux[1].nbPositions, 2);
  EXPECT_EQ(mot.nbPhrases, 1);
  EXPECT_EQ(mot.nbOcc, 2);

  mot.ajoutLocal(9, 1);
  // The result is a position in lieux counted from 1, not a sentence number: 9 is in the second
  // record.
  EXPECT_EQ(mot.phraseDansListe(9), 2);
  EXPECT_EQ(mot.phraseDansListe(8), -1);

  // A record added other than through ajoutLocal lies beyond nbPhrases.
  Locaux ajoute(11, 1);
  mot.lieux.ajout(ajoute);
  // The list holds a copy with its own positions, so the local record's are released here and the
  // copy's by liberer.
  ajoute.positions.vider();
  EXPECT_EQ(mot.phraseDansListe(11), -1);
  // The exit happens in a child process, so mot is intact here and still has to be released.
  EXPECT_EXIT(mot.ajoutNouvellePos(5, 1), testing::ExitedWithCode(1), "\\(i > 0\\)&&\\(i <= nb\\)");
  liberer(mot);
}

TEST(Alignement, CopiedRecordHasPositionsOfItsOwn) {
  Locaux source(4, 1);
  Locaux copie(source);
  // Adding to the list directly leaves nbPositions behind, hence the increment by hand.
  copie.positions.ajout(2);
  ++copie.nbPositions;
  EXPECT_EQ(positions(source), std::vector<int>{1});
  EXPECT_EQ(positions(copie), (std::vector<int>{1, 2}));
  EXPECT_EQ(static_cast<int>(copie), 4);
  source.positions.vider();
  copie.positions.vider();
}

TEST(Alignement, PairsHoldTwoSides) {
  ListeG<int> g, d;
  g.ajout(0);
  g.ajout(1);
  d.ajout(5);
  PAIRE<ListeG<int> > p(g, d);
  // The pair copied g when it held 0 and 1, so this third element must not appear in p.gauche.
  g.ajout(2);
  EXPECT_EQ(p.gauche.Longueur(), 2);
  EXPECT_EQ(p.droite[1], 5);
  ListeG<PAIRE<ListeG<int> > > paires;
  paires.ajout(p);
  EXPECT_EQ(paires[1].gauche[2], 1);
  // Six lists own separate nodes: the originals, the pair's copies and the copies inside paires,
  // which must be emptied before paires itself.
  for (ListeG<int>* l : {&g, &d, &p.gauche, &p.droite, &paires[1].gauche, &paires[1].droite}) {
    l->vider();
  }
  paires.vider();
}
