// Test arbre.cpp: the clause tree builder, called as a library caller would.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "observateur.h"
#include "pretolvan.h"
#include "soutien.h"

namespace {

// Renders the list as clause XML through fprintTC, so one string comparison covers numbers,
// fathers, children, labels, sentence numbers and texts. Ranks in these lists start at 1, hence
// the loop bounds.
std::string xml(const pretolvan::ListePropositions& liste) {
  return ecritDansFichier([&](FILE* f) {
    for (int k = 1; k <= liste.Longueur(); ++k) fprintTC(f, liste[k]);
  });
}

// The vector holds just the pointers: the texts stay in the literals behind the const_cast, so
// nothing may write through them. The closing null entry marks the end of the sentence, and the
// vector must outlive the table built on its data().
std::vector<wchar_t*> lignes(std::initializer_list<const wchar_t*> textes) {
  std::vector<wchar_t*> v;
  for (const wchar_t* t : textes) v.push_back(const_cast<wchar_t*>(t));
  v.push_back(nullptr);
  return v;
}

}  // namespace

TEST(Arbre, RecordsAreNumberedInOpeningOrderAndLinked) {
  std::vector<wchar_t*> l = lignes({L"<s>", L"<prop>", L"a ", L"<subP>", L"b ", L"<subQ>", L"c ",
                                    L"</subQ>", L"</subP>", L"</prop>", L"</phrase>", L"</s>"});
  wchar_t** phrase[] = {l.data(), nullptr};
  wchar_t*** table = phrase;
  pretolvan::ListePropositions liste;
  // Both bounds are zero-based and inclusive: 0, 0 is the first sentence alone, and 0, 1 in the
  // next test covers two.
  pretolvan::creeListePropositions(table, 0, 0, liste);
  ASSERT_EQ(liste.Longueur(), 3);
  EXPECT_EQ(liste[1]->pere, nullptr);
  EXPECT_EQ(liste[2]->pere, liste[1]);
  EXPECT_EQ(liste[3]->pere, liste[2]);
  EXPECT_EQ(liste[1]->fils[1], liste[2]);
  EXPECT_EQ(liste[2]->fils[1], liste[3]);
  EXPECT_EQ(liste[3]->type, SUBQ);
  // A nested clause leaves a marker with its label in its father's text, here "b " followed by
  // "[@subQ] ", while "c " goes to the nested record itself.
  EXPECT_STREQ(liste[2]->txtProp(), L"b [@subQ] ");
  // The trailing space counts: "c " is two characters.
  EXPECT_EQ(liste[3]->lgTxt, 2);
  pretolvan::libererPropositions(liste);
}

TEST(Arbre, AWiderRangeSharesOneListOneNumberingAndOneRoot) {
  std::vector<wchar_t*> un = lignes({L"<s>", L"<prop>", L"un ", L"</prop>", L"</phrase>", L"</s>"});
  std::vector<wchar_t*> deux = lignes({L"<s>", L"<prop>", L"deux", L"</prop>", L".", L"</phrase>", L"</s>"});
  wchar_t** phrases[] = {un.data(), deux.data(), nullptr};
  wchar_t*** table = phrases;
  pretolvan::ListePropositions liste;
  // If this entry stayed, the first clause would not be at rank 1 and the numbers below would
  // shift.
  liste.ajout(nullptr);  // emptied first
  pretolvan::creeListePropositions(table, 0, 1, liste);
  // The second sentence's "<prop>" finds a root already set by the first, so it becomes a subP
  // under clause 1 and appears in that clause's children. The "." outside any clause gets a record
  // of its own with father 0, and numbering runs 1, 2, 3 across both sentences.
  EXPECT_EQ(xml(liste),
            "<prop id='1' pere='0' fils='2;' etq='racine' phrid='1'>\n\t<txt1>un </txt1>\n</prop>\n"
            "<prop id='2' pere='1' fils='' etq='subP' phrid='2'>\n\t<txt1>deux</txt1>\n</prop>\n"
            "<prop id='3' pere='0' fils='' etq='non_proposition' phrid='2'>\n\t<txt1>.</txt1>\n</prop>\n");
  pretolvan::libererPropositions(liste);
}

TEST(Arbre, SentenceLevelTagsThatOpenNothing) {
  // "<subQ>", "<subQcrd>", "<subRcrd>" and "<subPcrd>" open nothing at
  // sentence level; the text after them is a non_proposition clause.
  for (const wchar_t* balise : {L"<subQ>", L"<subQcrd>", L"<subRcrd>", L"<subPcrd>", L"<inconnue>"}) {
    std::vector<wchar_t*> l = lignes({L"<s>", balise, L"texte", L"</phrase>", L"</s>"});
    wchar_t** lignesPhrase = l.data();
    pretolvan::ListePropositions liste;
    PROPOSITION<wchar_t>* racine = nullptr;
    pretolvan::listeUnePhrase(lignesPhrase, liste, racine, 1);
    ASSERT_EQ(liste.Longueur(), 1);
    EXPECT_EQ(liste[1]->type, NON_PROPOSITION);
    EXPECT_STREQ(liste[1]->txtProp(), L"texte");
    // A non_proposition clause does not become the root, so the caller's pointer is left null for
    // a later sentence to set.
    EXPECT_EQ(racine, nullptr);
    pretolvan::libererPropositions(liste);
  }
  // With only tag lines, or no line at all, the sentence has no clause.
  std::vector<wchar_t*> l = lignes({L"<s>", L"<phrase>", L"</phrase>", L"</s>"});
  wchar_t** lignesPhrase = l.data();
  pretolvan::ListePropositions liste;
  PROPOSITION<wchar_t>* racine = nullptr;
  pretolvan::listeUnePhrase(lignesPhrase, liste, racine, 1);
  EXPECT_EQ(liste.Longueur(), 0);
  // Here the null entry comes first, without even an "<s>" line before it.
  std::vector<wchar_t*> aucune = lignes({});
  lignesPhrase = aucune.data();
  pretolvan::listeUnePhrase(lignesPhrase, liste, racine, 1);
  EXPECT_EQ(liste.Longueur(), 0);
  pretolvan::libererPropositions(liste);
}

TEST(Arbre, PropcrdAtSentenceLevelHasNoFather) {
  std::vector<wchar_t*> l = lignes({L"<s>", L"<prop>", L"a", L"</prop>", L"<propcrd>", L"b",
                                    L"</propcrd>", L"<subrel>", L"c", L"</subrel>", L"</s>"});
  wchar_t** lignesPhrase = l.data();
  pretolvan::ListePropositions liste;
  PROPOSITION<wchar_t>* racine = nullptr;
  pretolvan::listeUnePhrase(lignesPhrase, liste, racine, 3);
  ASSERT_EQ(liste.Longueur(), 3);
  // The root is known by the time "<propcrd>" and "<subrel>" are read, yet neither is attached to
  // it: their fathers stay null and the root's child list stays empty.
  EXPECT_EQ(racine, liste[1]);
  EXPECT_EQ(liste[2]->type, PROPCRD);
  EXPECT_EQ(liste[2]->pere, nullptr);
  EXPECT_EQ(liste[3]->type, SUBR);
  EXPECT_EQ(liste[3]->pere, nullptr);
  EXPECT_EQ(liste[1]->fils.Longueur(), 0);
  // The last argument is stored as the sentence number, independently of the clause's rank.
  EXPECT_EQ(liste[3]->indicephr(), 3);
  pretolvan::libererPropositions(liste);
}

TEST(Arbre, TheEndOfTheLinesClosesEveryOpenClause) {
  // Nothing beyond the null entry is read, at any depth.
  std::vector<wchar_t*> l = lignes({L"<s>", L"<prop>", L"a ", L"<subinc>", L"b ", L"<subP>", L"c "});
  wchar_t** phrase[] = {l.data(), nullptr};
  wchar_t*** table = phrase;
  pretolvan::ListePropositions liste;
  pretolvan::creeListePropositions(table, 0, 0, liste);
  EXPECT_EQ(xml(liste),
            "<prop id='1' pere='0' fils='2;' etq='racine' phrid='1'>\n\t<txt1>a [@Inc] </txt1>\n</prop>\n"
            "<prop id='2' pere='1' fils='3;' etq='Inc' phrid='1'>\n\t<txt1>b [@subP] </txt1>\n</prop>\n"
            "<prop id='3' pere='2' fils='' etq='subP' phrid='1'>\n\t<txt1>c </txt1>\n</prop>\n");
  // A text line as the last line at sentence level.
  std::vector<wchar_t*> fin = lignes({L"<s>", L"fin"});
  wchar_t** lignesPhrase = fin.data();
  PROPOSITION<wchar_t>* racine = nullptr;
  // Unlike creeListePropositions, this call appends to the list it is given: the three clauses
  // above stay and the new one becomes the fourth.
  pretolvan::listeUnePhrase(lignesPhrase, liste, racine, 1);
  EXPECT_EQ(liste.Longueur(), 4);  // numbering goes on from the list's length
  EXPECT_EQ(liste[4]->indice(), 4);
  EXPECT_STREQ(liste[4]->txtProp(), L"fin");
  pretolvan::libererPropositions(liste);
}

namespace {

// Listens and keeps nothing but the number of findings.
struct Compteur : pretolvan::Observateur {
  // One counter serves all the files, since a well-formed file may give no finding.
  int nb = 0;
  void constat(const pretolvan::Constat&) override { ++nb; }
};

}  // namespace

// The builder builds the same clause lists whether an observer listens or
// not, on well-formed fixtures and on those full of mistakes.
TEST(Arbre, AnObserverChangesNothingInTheClauseLists) {
  std::string conversion = std::string(VRK2TOV_DONNEES_TESTS) + "/tolvan/conversion";
  std::vector<std::string> chemins;
  for (const std::string& nom : fichiersDuRepertoire(conversion, ".vrk")) {
    chemins.push_back(conversion + "/" + nom);
  }
  chemins.push_back(std::string(VRK2TOV_RACINE) + "/examples/chat.vrk");
  Compteur compteur;
  for (const std::string& chemin : chemins) {
    FILE* f = std::fopen(chemin.c_str(), "r");
    // The assertion leaves the test at once, so a missing fixture never reaches the reader as a
    // null file.
    ASSERT_NE(f, nullptr) << chemin;
    wchar_t*** table = nullptr;
    int n = pretolvan::creeListePhrases(f, table);
    std::fclose(f);
    for (int s = 0; s < n; ++s) {
      // Each sentence is built twice from the same lines, in a range of its own, so numbering and
      // root start afresh for both lists.
      pretolvan::ListePropositions seule, ecoutee;
      pretolvan::creeListePropositions(table, s, s, seule);
      pretolvan::creeListePropositions(table, s, s, ecoutee, &compteur);
      // The two lists hold distinct records, so their XML is compared rather than their pointers.
      EXPECT_EQ(xml(ecoutee), xml(seule)) << chemin << ", phrase " << s + 1;
      pretolvan::libererPropositions(seule);
      pretolvan::libererPropositions(ecoutee);
      // Releasing also empties the list, so no freed record can be reached through it.
      EXPECT_EQ(seule.Longueur(), 0);
    }
    pretolvan::libererPhrases(table, n);
    EXPECT_EQ(table, nullptr);
  }
  // Without at least one finding, the comparisons above would prove nothing about a listening
  // observer.
  EXPECT_GT(compteur.nb, 0);
}
