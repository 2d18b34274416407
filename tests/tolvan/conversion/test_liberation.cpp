// Test liberation.cpp: releasing what a conversion and a reading make, and
// the converter's and the reader's own tables, which they release
// themselves.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "pretolvan.h"
#include "soutien.h"
#include "verification.h"

// Every block made by new in this program is counted, so that a test can
// see that a call gave back all it took, in any build.  The replacements
// take their blocks from malloc and give them back to free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
long blocsVivants = 0;

void* allouer(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p != nullptr) ++blocsVivants;
  return p;
}

void rendre(void* p) {
  if (p == nullptr) return;
  --blocsVivants;
  std::free(p);
}
}  // namespace

void* operator new(std::size_t n) {
  void* p = allouer(n);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allouer(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allouer(n); }
void operator delete(void* p) noexcept { rendre(p); }
void operator delete[](void* p) noexcept { rendre(p); }
void operator delete(void* p, std::size_t) noexcept { rendre(p); }
void operator delete[](void* p, std::size_t) noexcept { rendre(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { rendre(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { rendre(p); }

namespace {

const std::string fixtures = std::string(VRK2TOV_DONNEES_TESTS) + "/tolvan/conversion/";

// The annotated files: every construct of the format, and several sentences.
const char* const fichiersAnnotes[] = {
    "deux-propositions",  "meme-nature",       "phrase-travaillee",
    "plusieurs-phrases",  "proposition-ouverte", "subinc-imbriquees",
    "subp-dans-subpcrd",  "texte-hors-proposition",
};

std::string chemin(const char* nom, const char* extension) {
  return fixtures + nom + extension;
}

int nbPropositions(const pretolvan::ListePhrases& phrases) {
  int n = 0;
  for (NoeudG<pretolvan::ListePropositions>* p = phrases.Premier(); p != nullptr; p = p->suivant) {
    n += p->valeur.Longueur();
  }
  return n;
}

// The converter makes a few tables at its first use and keeps them for the
// life of the process (the same for every file, made once): one conversion
// before the first count, so that the counts see only what each call makes
// and must give back.
void preparerConvertisseur() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  pretolvan::ListePhrases phrases;
  pretolvan::vrk2tov(chemin(fichiersAnnotes[0], ".vrk").c_str(), phrases);
  pretolvan::libererPhrases(phrases);
}

void attendreVide(const pretolvan::ListePhrases& phrases) {
  EXPECT_EQ(phrases.Longueur(), 0);
  EXPECT_EQ(phrases.Premier(), nullptr);
  EXPECT_EQ(phrases.Dernier(), nullptr);
}

}  // namespace

TEST(Liberation, AConversionGivesBackEverythingItTook) {
  preparerConvertisseur();
  for (const char* nom : fichiersAnnotes) {
    std::string entree = chemin(nom, ".vrk");
    long avant = blocsVivants;
    pretolvan::ListePhrases phrases;
    int n = pretolvan::vrk2tov(entree.c_str(), phrases);
    ASSERT_GT(nbPropositions(phrases), 0) << nom;
    // A second conversion appends to the same list; both go together.
    EXPECT_EQ(pretolvan::vrk2tov(entree.c_str(), phrases), n) << nom;
    EXPECT_EQ(phrases.Longueur(), 2 * n) << nom;
    pretolvan::libererPhrases(phrases);
    attendreVide(phrases);
    EXPECT_EQ(blocsVivants, avant) << nom;

    // The list may be filled again, and gives the same clause XML.
    pretolvan::vrk2tov(entree.c_str(), phrases);
    EXPECT_EQ(ecritDansFichier([&](FILE* f) { pretolvan::ecrirePhrases(f, phrases); }),
              lireFichier(chemin(nom, ".xml")))
        << nom;
    pretolvan::libererPhrases(phrases);
  }
}

TEST(Liberation, AReadingGivesBackEverythingItTook) {
  // The reader writes its output in the current directory.
  DansRepertoireTemporaire ici;
  for (const char* nom : fichiersAnnotes) {
    ecrireFichier("lu.xml", lireFichier(chemin(nom, ".xml")));
    long avant = blocsVivants;
    {
      PairesTest p = paires({{{0}, {0, 1}}, {{1, 2}, {}}, {{0, 9}, {2}}});
      pretolvan::ListePhrases listes;
      for (int cote : {1, 2}) {
        capturerSortie([&] { pretolvan::xml2tov("lu.xml", p, listes, cote); });
      }
      EXPECT_EQ(listes.Longueur(), 6) << nom;
      ASSERT_GT(nbPropositions(listes), 0) << nom;
      pretolvan::libererPhrases(listes);
      attendreVide(listes);
    }
    EXPECT_EQ(blocsVivants, avant) << nom;
  }
}

TEST(Liberation, EmptyListsAndNullTables) {
  long avant = blocsVivants;
  pretolvan::ListePhrases phrases;
  pretolvan::libererPhrases(phrases);
  attendreVide(phrases);
  // Empty clause lists and null entries among the records.
  phrases.ajout(pretolvan::ListePropositions());
  pretolvan::ListePropositions& propositions = phrases.ajout(pretolvan::ListePropositions());
  propositions.ajout(nullptr);
  propositions.ajout(new PROPOSITION<wchar_t>());
  pretolvan::libererPhrases(phrases);
  attendreVide(phrases);

  wchar_t*** table = nullptr;
  pretolvan::libererPhrases(table, 0);
  EXPECT_EQ(table, nullptr);
  wchar_t** lignes = nullptr;
  pretolvan::libererLignes(lignes);
  EXPECT_EQ(lignes, nullptr);
  EXPECT_EQ(blocsVivants, avant);
}

TEST(Liberation, TheStepsTablesAreReleased) {
  preparerConvertisseur();
  for (const char* nom : fichiersAnnotes) {
    std::string entree = chemin(nom, ".vrk");
    long avant = blocsVivants;
    FILE* f = std::fopen(entree.c_str(), "r");
    ASSERT_NE(f, nullptr);
    wchar_t*** table = nullptr;
    int n = pretolvan::creeListePhrases(f, table);
    std::fclose(f);
    pretolvan::ListePropositions liste;
    pretolvan::creeListePropositions(table, 0, n - 1, liste);
    EXPECT_GT(liste.Longueur(), 0) << nom;
    pretolvan::libererPropositions(liste);
    EXPECT_EQ(liste.Longueur(), 0) << nom;
    pretolvan::libererPhrases(table, n);
    EXPECT_EQ(table, nullptr) << nom;
    EXPECT_EQ(blocsVivants, avant) << nom;
  }
}

// Former bug: a stop turned into an exception in the middle of a clause
// (the library's ceiling on a clause text, over 999 characters) unwound the
// builder's frames, which kept the cells of the children already built.
// The checker, which has no such ceiling, checks the same text and keeps
// nothing of it either.
TEST(Liberation, AStopTurnedIntoAnExceptionLeavesNoCellsBehind) {
  preparerConvertisseur();
  const std::string annote = "<s>\n<phrase>\n<prop>\nun \n<subP>\ndeux \n</subP>\n" +
                             std::string(600, 'a') + "\n" + std::string(600, 'b') +
                             "\n</prop>\n</phrase>\n</s>\n";
  long avant = blocsVivants;
  {
    FILE* f = ouvrirOctets(annote.data(), annote.size());
    ASSERT_NE(f, nullptr);
    wchar_t*** table = nullptr;
    int n = pretolvan::creeListePhrases(f, table);
    fermerFichier(f);
    pretolvan::ListePropositions liste;
    bool arrete = false;
    std::string erreur = capturerErreur([&] {
      InterceptionArret interception;
      try {
        pretolvan::creeListePropositions(table, 0, n - 1, liste);
      } catch (const ArretIntercepte&) {
        arrete = true;
      }
    });
    EXPECT_TRUE(arrete);
    EXPECT_NE(erreur.find("d\x8Epasse 999 caract\x8Fres"), std::string::npos) << erreur;
    pretolvan::libererPropositions(liste);
    pretolvan::libererPhrases(table, n);
  }
  EXPECT_EQ(blocsVivants, avant);
  {
    pretolvan::Verification v;
    std::string erreur = capturerErreur(
        [&] { v = pretolvan::verifierOctets(annote.data(), annote.size(), "long.vrk"); });
    EXPECT_TRUE(v.lisible);
    EXPECT_TRUE(v.evenements.empty());
    EXPECT_EQ(erreur, "");
  }
  EXPECT_EQ(blocsVivants, avant);
}

TEST(Liberation, ARecordReleasesItsTextAndItsChildrenCells) {
  PROPOSITION<wchar_t> enfant;
  ListeG<PROPOSITION<wchar_t>*> enfants;
  enfants.ajout(&enfant);
  enfants.ajout(&enfant);
  long avant = blocsVivants;
  {
    PROPOSITION<wchar_t> p(1, L"texte", SUBP, nullptr, enfants, 1);
    PROPOSITION<wchar_t> copie(p);
    copie.ajoutFils(&enfant);
    PROPOSITION<wchar_t> cible;
    cible = copie;
  }
  EXPECT_EQ(blocsVivants, avant);
  // The children themselves are not the record's.
  EXPECT_EQ(enfants.Longueur(), 2);
  EXPECT_EQ(enfants[1], &enfant);
  enfants.vider();
}
