// Test arbre.cpp and balises.cpp: the clause tree builder, called as a
// library caller would and in both widths, and its tag tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "etapes.h"
#include "observateur.h"
#include "pretolvan.h"
#include "soutien.h"

namespace {

std::string xml(const pretolvan::ListePropositions& liste) {
  return ecritDansFichier([&](FILE* f) {
    for (int k = 1; k <= liste.Longueur(); ++k) fprintTC(f, liste[k]);
  });
}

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
  pretolvan::creeListePropositions(table, 0, 0, liste);
  ASSERT_EQ(liste.Longueur(), 3);
  EXPECT_EQ(liste[1]->pere, nullptr);
  EXPECT_EQ(liste[2]->pere, liste[1]);
  EXPECT_EQ(liste[3]->pere, liste[2]);
  EXPECT_EQ(liste[1]->fils[1], liste[2]);
  EXPECT_EQ(liste[2]->fils[1], liste[3]);
  EXPECT_EQ(liste[3]->type, SUBQ);
  EXPECT_STREQ(liste[2]->txtProp(), L"b [@subQ] ");
  EXPECT_EQ(liste[3]->lgTxt, 2);
  pretolvan::libererPropositions(liste);
}

TEST(Arbre, AWiderRangeSharesOneListOneNumberingAndOneRoot) {
  std::vector<wchar_t*> un = lignes({L"<s>", L"<prop>", L"un ", L"</prop>", L"</phrase>", L"</s>"});
  std::vector<wchar_t*> deux = lignes({L"<s>", L"<prop>", L"deux", L"</prop>", L".", L"</phrase>", L"</s>"});
  wchar_t** phrases[] = {un.data(), deux.data(), nullptr};
  wchar_t*** table = phrases;
  pretolvan::ListePropositions liste;
  liste.ajout(nullptr);  // emptied first
  pretolvan::creeListePropositions(table, 0, 1, liste);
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
  EXPECT_EQ(racine, liste[1]);
  EXPECT_EQ(liste[2]->type, PROPCRD);
  EXPECT_EQ(liste[2]->pere, nullptr);
  EXPECT_EQ(liste[3]->type, SUBR);
  EXPECT_EQ(liste[3]->pere, nullptr);
  EXPECT_EQ(liste[1]->fils.Longueur(), 0);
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
  pretolvan::listeUnePhrase(lignesPhrase, liste, racine, 1);
  EXPECT_EQ(liste.Longueur(), 4);  // numbering goes on from the list's length
  EXPECT_EQ(liste[4]->indice(), 4);
  EXPECT_STREQ(liste[4]->txtProp(), L"fin");
  pretolvan::libererPropositions(liste);
}

namespace {

// Every tag the builder and the splitter test, with the bit of its kind.
const struct {
  const char* texte;
  std::uint32_t bit;
} toutesLesBalises[] = {
    {"<prop>", pretolvan::bitOuvrante(RACINE)},
    {"</prop>", pretolvan::bitFermante(RACINE)},
    {"<propcrd>", pretolvan::bitOuvrante(PROPCRD)},
    {"</propcrd>", pretolvan::bitFermante(PROPCRD)},
    {"<subinc>", pretolvan::bitOuvrante(INC)},
    {"</subinc>", pretolvan::bitFermante(INC)},
    {"<subT>", pretolvan::bitOuvrante(ED)},
    {"</subT>", pretolvan::bitFermante(ED)},
    {"<subQcrd>", pretolvan::bitOuvrante(SUBQCRD)},
    {"</subQcrd>", pretolvan::bitFermante(SUBQCRD)},
    {"<subRcrd>", pretolvan::bitOuvrante(SUBRCRD)},
    {"</subRcrd>", pretolvan::bitFermante(SUBRCRD)},
    {"<subPcrd>", pretolvan::bitOuvrante(SUBPCRD)},
    {"</subPcrd>", pretolvan::bitFermante(SUBPCRD)},
    {"<subP>", pretolvan::bitOuvrante(SUBP)},
    {"</subP>", pretolvan::bitFermante(SUBP)},
    {"<subQ>", pretolvan::bitOuvrante(SUBQ)},
    {"</subQ>", pretolvan::bitFermante(SUBQ)},
    {"<subrel>", pretolvan::bitOuvrante(SUBR)},
    {"</subrel>", pretolvan::bitFermante(SUBR)},
    {"</phrase>", pretolvan::FERME_PHRASE},
    {"<s>", pretolvan::OUVRE_S},
    {"</s>", pretolvan::FERME_S},
};

// What a tag test is: the tag anywhere in the line (strstr, wcsstr); and
// a tag line is one that starts with '<'.
std::uint32_t parRecherche(const std::string& ligne) {
  std::uint32_t bits = !ligne.empty() && ligne[0] == '<' ? static_cast<std::uint32_t>(pretolvan::LIGNE_DE_BALISE) : 0u;
  for (const auto& b : toutesLesBalises) {
    if (std::strstr(ligne.c_str(), b.texte) != nullptr) bits |= b.bit;
  }
  return bits;
}

}  // namespace

// The tags of a line, found in one look at each '<', are those that a
// search for each tag in the whole line finds: each tag alone, and within
// every text around it, in both widths.
TEST(Balises, EveryTagIsFoundWhereASearchFindsIt) {
  std::vector<std::string> lignes = {
      // Near misses.
      "", "<", ">", "<>", "<prop", "prop>", "< prop>", "<prop >", "<Prop>", "<propcrd",
      "<subPc>", "<subPcrd >", "</ s>", "<<prop>>", "<s id='1'>", "<phrase>", "</phrase",
      "<subPcrdX>", "</propcrdX>", "<subrel/>", "<s><", "x<y>z", "<\xC3\xA9t\xC3\xA9>",
      // Several tags, and tags in text.
      "<prop><subP></subP></prop>", "texte <subinc> suite", "</phrase></s>", "a<s>b</s>c",
      "</subT></subQcrd></subRcrd>", "<subQ>\xE5\xAD\x97</subQ>",
  };
  const std::string avants[] = {"", " ", "texte ", "<", "\xC3\xA9", std::string(7, 'x'),
                                std::string(8, 'y'), std::string(40, 'z') + "<"};
  const std::string apres[] = {"", " ", ">", "</", "\xE5\xAD\x97", std::string(9, 'w')};
  for (const auto& b : toutesLesBalises) {
    for (const std::string& a : avants) {
      for (const std::string& p : apres) lignes.push_back(a + b.texte + p);
    }
  }
  for (const std::string& ligne : lignes) {
    SCOPED_TRACE(ligne);
    // Room past the line, which the narrow form may read.
    std::string tampon = ligne + std::string(16, '\0');
    EXPECT_EQ(pretolvan::masqueBalises(tampon.data(), ligne.size()), parRecherche(ligne));
    std::vector<wchar_t> large(ligne.size() + 1);
    std::size_t n = std::mbstowcs(large.data(), ligne.c_str(), large.size());
    ASSERT_NE(n, static_cast<std::size_t>(-1));
    EXPECT_EQ(pretolvan::masqueBalises(large.data(), n), parRecherche(ligne));
  }
}

namespace {

// A clause as a case expects it: its number, its father's (0 for none), its
// label and its text, markers included.
struct Attendue {
  int id;
  int pere;
  const char* etiquette;
  const char* texte;
};

// One sentence's lines, without its "<s>" and "</s>" lines when they change
// nothing, and the clauses built from them in list order.
struct CasConstruction {
  const char* nom;
  std::vector<const char*> lignes;
  std::vector<Attendue> propositions;
};

const CasConstruction casConstruction[] = {
    // Nesting: a clause's text holds its children's markers where they
    // opened.
    {"relative dans la racine",
     {"<s>", "<prop>", "Le chat ", "<subrel>", "qui dort ", "</subrel>", "ronfle.", "</prop>",
      "</phrase>", "</s>"},
     {{1, 0, "racine", "Le chat [@subR] ronfle."}, {2, 1, "subR", "qui dort "}}},
    {"trois niveaux",
     {"<prop>", "a ", "<subP>", "b ", "<subQ>", "c ", "</subQ>", "</subP>", "</prop>"},
     {{1, 0, "racine", "a [@subP] "}, {2, 1, "subP", "b [@subQ] "}, {3, 2, "subQ", "c "}}},
    {"incise et discours, l'une apres l'autre",
     {"<prop>", "<subinc>", "x ", "</subinc>", "<subT>", "y ", "</subT>", "z", "</prop>"},
     {{1, 0, "racine", "[@Inc] [@ED] z"}, {2, 1, "Inc", "x "}, {3, 1, "ED", "y "}}},
    {"deux incises de suite se ferment chacune a sa balise",
     {"<prop>", "<subinc>", "a ", "<subinc>", "b ", "</subinc>", "c", "</subinc>", "</prop>"},
     {{1, 0, "racine", "[@Inc] c"}, {2, 1, "Inc", "a [@Inc] "}, {3, 2, "Inc", "b "}}},

    // Coordination: a coordinating clause takes its members' text, the
    // members' own tags open nothing directly inside it.
    {"subP dans subPcrd",
     {"<prop>", "a ", "<subPcrd>", "<subP>", "b ", "</subP>", "</subPcrd>", "</prop>"},
     {{1, 0, "racine", "a [@subPcrd] "}, {2, 1, "subPcrd", "b "}}},
    {"deux subQ dans subQcrd",
     {"<prop>", "dit ", "<subQcrd>", "<subQ>", "que a ", "</subQ>", "<subQ>", "que b", "</subQ>",
      "</subQcrd>", "</prop>"},
     {{1, 0, "racine", "dit [@subQcrd] "}, {2, 1, "subQcrd", "que a que b"}}},
    {"propcrd au niveau de la phrase, sans pere",
     {"<prop>", "a", "</prop>", "<propcrd>", "b", "</propcrd>"},
     {{1, 0, "racine", "a"}, {2, 0, "propcrd", "b"}}},
    {"une seconde racine devient subP de la premiere",
     {"<prop>", "a", "</prop>", "<prop>", "b", "</prop>"},
     {{1, 0, "racine", "a"}, {2, 1, "subP", "b"}}},

    // Text outside clauses, and text that no clause takes.
    {"texte apres la racine",
     {"<prop>", "a ", "</prop>", ". ", "</phrase>"},
     {{1, 0, "racine", "a "}, {2, 0, "non_proposition", ". "}}},
    {"le texte hors proposition va jusqu'a </phrase> et prend la racine",
     {"<s>", "Avant", "<prop>", "a", "</prop>", "</phrase>", "</s>"},
     {{1, 0, "non_proposition", "Avanta"}}},
    {"le texte sur une ligne de balise est perdu",
     {"<prop> perdu", "a", "</prop> aussi"},
     {{1, 0, "racine", "a"}}},
    {"une balise indentee dans une proposition reste du texte",
     {"<prop>", "a ", "  <subP>", "b", "</prop>"},
     {{1, 0, "racine", "a   <subP>b"}}},
    {"une balise indentee ouvre au niveau de la phrase",
     {"  <subP>", "b", "</subP>"},
     {{1, 0, "subP", "b"}}},
    {"une balise inconnue est une ligne ignoree",
     {"<prop>", "a", "<subp>", "b", "</prop>"},
     {{1, 0, "racine", "ab"}}},

    // Former bugs.
    {"<prop> dans une proposition n'ouvre rien et son </prop> ferme la racine",
     {"<prop>", "a ", "<prop>", "b ", "</prop>", "c", "</prop>"},
     {{1, 0, "racine", "a b "}, {2, 0, "non_proposition", "c"}}},
    {"une proposition ouverte a la fin des lignes prend le reste",
     {"<prop>", "a ", "<subP>", "b"},
     {{1, 0, "racine", "a [@subP] "}, {2, 1, "subP", "b"}}},
    {"sur la ligne qui ferme une incise, une balise qui suit s'ouvre dans l'incise",
     {"<prop>", "<subinc>", "x ", "</subinc><subP>", "y ", "</subP>", "</prop>"},
     {{1, 0, "racine", "[@Inc] "}, {2, 1, "Inc", "x [@subP] "}, {3, 2, "subP", "y "}}},
};

template <class Car>
std::string etroit(const Car* texte) {
  std::string s;
  for (const Car* c = texte; c != nullptr && *c != Car(); ++c) s += static_cast<char>(*c);
  return s;
}

// One clause a line: "id father label «text»".
std::string ligneDeProposition(int id, int pere, const std::string& etiquette,
                               const std::string& texte) {
  return std::to_string(id) + " " + std::to_string(pere) + " " + etiquette + " \xC2\xAB" + texte +
         "\xC2\xBB\n";
}

template <class Car>
std::string decrire(const ListeG<PROPOSITION<Car>*>& liste) {
  std::string s;
  for (const NoeudG<PROPOSITION<Car>*>* n = liste.Premier(); n != nullptr; n = n->suivant) {
    const PROPOSITION<Car>& p = *n->valeur;
    s += ligneDeProposition(p.indice(), p.printpere(), etroit(p.printetq()), etroit(p.txtProp()));
  }
  return s;
}

std::string decrire(const std::vector<Attendue>& attendues) {
  std::string s;
  for (const Attendue& a : attendues) s += ligneDeProposition(a.id, a.pere, a.etiquette, a.texte);
  return s;
}

}  // namespace

// Each case through the library's wide lines and through the program's
// narrow ones: the builder is written once for both, and both give the
// clauses the case expects.
TEST(Arbre, TableOfSentences) {
  for (const CasConstruction& cas : casConstruction) {
    SCOPED_TRACE(cas.nom);
    const std::string attendu = decrire(cas.propositions);

    std::vector<std::wstring> larges;
    for (const char* l : cas.lignes) larges.emplace_back(l, l + std::strlen(l));
    std::vector<wchar_t*> l;
    for (std::wstring& w : larges) l.push_back(&w[0]);
    l.push_back(nullptr);
    wchar_t** phrase[] = {l.data(), nullptr};
    wchar_t*** table = phrase;
    pretolvan::ListePropositions liste;
    pretolvan::creeListePropositions(table, 0, 0, liste);
    EXPECT_EQ(decrire(liste), attendu) << "large";
    pretolvan::libererPropositions(liste);

    // Room past each line, which the narrow tag reader may read.
    std::vector<std::string> tampons;
    for (const char* t : cas.lignes) tampons.push_back(std::string(t) + std::string(16, '\0'));
    std::vector<pretolvan::LignePhrase<char>> etroites;
    for (std::size_t k = 0; k < tampons.size(); ++k) {
      const std::size_t n = std::strlen(cas.lignes[k]);
      etroites.push_back({tampons[k].data(), n, n, pretolvan::masqueBalises(tampons[k].data(), n)});
    }
    etroites.push_back({nullptr, 0, 0, 0});
    ListeG<PROPOSITION<char>*> listeEtroite;
    PROPOSITION<char>* racine = nullptr;
    pretolvan::ContexteOrdinaire<char> contexte;
    pretolvan::construirePhrase(etroites.data(), listeEtroite, racine, 1, contexte);
    EXPECT_EQ(decrire(listeEtroite), attendu) << "etroit";
    for (NoeudG<PROPOSITION<char>*>* n = listeEtroite.Premier(); n != nullptr; n = n->suivant) {
      delete n->valeur;
    }
    listeEtroite.vider();
  }
}

namespace {

// Listens and keeps nothing but the number of findings.
struct Compteur : pretolvan::Observateur {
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
    ASSERT_NE(f, nullptr) << chemin;
    wchar_t*** table = nullptr;
    int n = pretolvan::creeListePhrases(f, table);
    std::fclose(f);
    for (int s = 0; s < n; ++s) {
      pretolvan::ListePropositions seule, ecoutee;
      pretolvan::creeListePropositions(table, s, s, seule);
      pretolvan::creeListePropositions(table, s, s, ecoutee, &compteur);
      EXPECT_EQ(xml(ecoutee), xml(seule)) << chemin << ", phrase " << s + 1;
      pretolvan::libererPropositions(seule);
      pretolvan::libererPropositions(ecoutee);
      EXPECT_EQ(seule.Longueur(), 0);
    }
    pretolvan::libererPhrases(table, n);
    EXPECT_EQ(table, nullptr);
  }
  EXPECT_GT(compteur.nb, 0);
}
