// Test listeG.h and listeG2.h: the general list, its pointer variant and the
// string handle.

#include <gtest/gtest.h>

#include "listeG.h"
#include "listeG2.h"
#include "soutien.h"

namespace {

template <class L>
std::vector<int> valeurs(const L& liste) {
  std::vector<int> v;
  for (int i = 1; i <= liste.Longueur(); ++i) v.push_back(liste[i]);
  return v;
}

std::vector<int> pointes(const ListeG<int*>& liste) {
  std::vector<int> v;
  for (int i = 1; i <= liste.Longueur(); ++i) v.push_back(*liste[i]);
  return v;
}

// Copie leaves the nodes a list held before to whoever kept them.
void libererNoeuds(NoeudG<int>* nd) {
  while (nd != nullptr) {
    NoeudG<int>* suivant = nd->suivant;
    delete nd;
    nd = suivant;
  }
}

}  // namespace

TEST(ListeG, NewListIsEmpty) {
  ListeG<int> l;
  EXPECT_EQ(l.Longueur(), 0);
  EXPECT_EQ(l.Premier(), nullptr);
  EXPECT_EQ(l.Dernier(), nullptr);
}

TEST(ListeG, AppendAndPrependKeepFirstAndLastRight) {
  ListeG<int> l;
  l.ajout(2);
  EXPECT_EQ(l.Premier(), l.Dernier());
  l.ajout(3);
  NoeudG<int>* dernier = l.Dernier();
  l.ajoutT(1);
  EXPECT_EQ(l.Dernier(), dernier);
  EXPECT_EQ(l.Premier()->valeur, 1);
  l.ajout(4) = 40;  // the stored copy is returned
  EXPECT_EQ(valeurs(l), (std::vector<int>{1, 2, 3, 40}));
  EXPECT_EQ(l[1], 1);
  EXPECT_EQ(l[4], 40);
  EXPECT_EQ(l.Dernier()->suivant, nullptr);

  ListeG<int> un(9);
  EXPECT_EQ(un.Longueur(), 1);
  EXPECT_EQ(un.Premier(), un.Dernier());
  l.vider();
  un.vider();
}

TEST(ListeG, PositionsOutsideTheListStop) {
  ListeG<int> l;
  l.ajout(1);
  l.ajout(2);
  const ListeG<int>& lecture = l;
  EXPECT_EXIT(l[0], testing::ExitedWithCode(1),
              "Assertion failed: \\(\\(i > 0\\)&&\\(i <= nb\\)\\), function operator\\[\\], file "
              "../conteneurs/listeG, line [0-9]+\\.\n");
  EXPECT_EXIT(lecture[3], testing::ExitedWithCode(1), "\\(i > 0\\)&&\\(i <= nb\\)");
  ListeG<int*> p;
  EXPECT_EXIT(p[1], testing::ExitedWithCode(1),
              "\\(i > 0 && i <= nb\\), function operator\\[\\], file ../conteneurs/listeG2");
  l.vider();
}

TEST(ListeG, CopiesHaveNodesOfTheirOwn) {
  ListeG<int> source;
  for (int i = 1; i <= 3; ++i) source.ajout(i);
  ListeG<ListeG<int> > listes;
  listes.ajout(source);
  source.ajout(4);
  source[1] = 10;
  EXPECT_EQ(valeurs(listes[1]), (std::vector<int>{1, 2, 3}));

  // Assignment copies too: emptying one list leaves the other whole.
  ListeG<int> copie;
  copie.ajout(99);
  copie = source;
  source.vider();
  EXPECT_EQ(valeurs(copie), (std::vector<int>{10, 2, 3, 4}));
  copie = copie;
  EXPECT_EQ(valeurs(copie), (std::vector<int>{10, 2, 3, 4}));
  NoeudG<int>* anciens = copie.Premier();
  copie.Copie(copie);
  EXPECT_EQ(valeurs(copie), (std::vector<int>{10, 2, 3, 4}));
  libererNoeuds(anciens);

  // Copying an empty list empties the target, whatever it held.
  anciens = copie.Premier();
  copie.Copie(source);
  EXPECT_EQ(copie.Longueur(), 0);
  EXPECT_EQ(copie.Premier(), nullptr);
  EXPECT_EQ(copie.Dernier(), nullptr);
  libererNoeuds(anciens);
  listes[1].vider();
  listes.vider();
}

TEST(ListeG, EmptiedListStartsAgain) {
  ListeG<int> l;
  l.ajout(1);
  l.ajout(2);
  l.vider();
  EXPECT_EQ(l.Longueur(), 0);
  EXPECT_EQ(l.Dernier(), nullptr);
  l.ajout(5);
  EXPECT_EQ(l.Premier(), l.Dernier());
  EXPECT_EQ(valeurs(l), std::vector<int>{5});
  l.vider();
}

TEST(ListeG, HoldsTheLargest16BitLength) {
  ListeG<int> l;
  for (int i = 0; i < 65535; ++i) l.ajout(i);
  EXPECT_EQ(l.Longueur(), 65535);
  EXPECT_EQ(l[65535], 65534);
  EXPECT_EQ(l[30000], 29999);
  l.vider();
}

TEST(ListeGPointeurs, StoresPointersWithoutOwningThem) {
  int a = 1, b = 2, c = 3;
  ListeG<int*> l;
  EXPECT_EQ(l.ajout(&b), &b);
  EXPECT_EQ(l.ajoutT(&a), &a);
  l.ajout() = &c;
  EXPECT_EQ(pointes(l), (std::vector<int>{1, 2, 3}));
  int*& tete = l.ajoutT();
  EXPECT_EQ(tete, nullptr);
  tete = &c;
  EXPECT_EQ(pointes(l), (std::vector<int>{3, 1, 2, 3}));

  // A copy shares the objects pointed to, not the cells.
  ListeG<int*> copie(l);
  l.ajout(&a);
  *copie[2] = 100;
  EXPECT_EQ(copie.Longueur(), 4);
  EXPECT_EQ(a, 100);
  copie.vider();
  EXPECT_EQ(l.Longueur(), 5);
  EXPECT_EQ(*l[5], 100);

  ListeG<int*> vide;
  vide.ajout() = &b;  // on an empty list, appending is prepending
  EXPECT_EQ(vide.Premier(), vide.Dernier());
  l.vider();
  vide.vider();
}

TEST(Chaine, CopiesShareTheBlockAndCountIt) {
  wchar_t texte[] = L"mot";
  CHAINE<wchar_t>::Bloc bloc{texte, 0, 1};
  CHAINE<wchar_t> h(&bloc);
  CHAINE<wchar_t> copie(h);
  EXPECT_EQ(copie.texte(), texte);
  EXPECT_EQ(bloc.nbRef, 2);
  ListeG<CHAINE<wchar_t> > l;
  l.ajout(h);
  l.ajout(h);
  EXPECT_EQ(bloc.nbRef, 4);
  ListeG<CHAINE<wchar_t> > autre(l);
  EXPECT_EQ(bloc.nbRef, 6);
  EXPECT_STREQ(autre[2].texte(), L"mot");
  l.vider();
  autre.vider();
}

// An emptied list that keeps its nodes reuses them, and they come back as
// the additions ask: a null slot is null again, the head and the tail are
// linked afresh.  vider() releases the kept nodes with the others (the
// sanitizer build checks that nothing leaks).
TEST(ListeGPointeurs, EmptiedKeepingItsNodesReusesThem) {
  int a = 1, b = 2, c = 3;
  ListeG<int*> l;
  l.ajout(&a);
  l.ajout(&b);
  l.ajout(&c);
  NoeudG<int*>* premier = l.Premier();
  l.viderEnGardant();
  EXPECT_EQ(l.Longueur(), 0);
  EXPECT_EQ(l.Premier(), nullptr);
  EXPECT_EQ(l.Dernier(), nullptr);

  l.ajout(&c);
  EXPECT_EQ(l.Premier(), premier);
  EXPECT_EQ(l.Premier()->suivant, nullptr);
  EXPECT_EQ(l.ajout(), nullptr);
  l.ajoutT(&b);
  l.ajout(&a);  // the kept nodes are used up: a new one
  EXPECT_EQ(l.Longueur(), 4);
  EXPECT_EQ(l[3], nullptr);
  l[3] = &b;
  EXPECT_EQ(pointes(l), (std::vector<int>{2, 3, 2, 1}));
  EXPECT_EQ(l.Dernier()->suivant, nullptr);

  // A copy takes none of the kept nodes.
  l.viderEnGardant();
  l.ajout(&a);
  ListeG<int*> copie(l);
  EXPECT_EQ(pointes(copie), std::vector<int>{1});
  EXPECT_NE(copie.Premier(), l.Premier());
  copie.vider();

  ListeG<int*> vide;
  vide.viderEnGardant();
  EXPECT_EQ(vide.Longueur(), 0);
  vide.ajout(&a);
  EXPECT_EQ(pointes(vide), std::vector<int>{1});
  vide.vider();
  l.vider();
}
