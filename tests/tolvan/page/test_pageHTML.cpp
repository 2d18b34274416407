// Test pageHTML.cpp, the page of a corpus: its escaping, and the page read
// back as a document by an HTML parser: sentences, boxes, nesting, markers,
// findings, escaped text.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ecriture.h"
#include "fichier.h"
#include "pageHTML.h"
#include "lirePage.h"
#include "soutien.h"

namespace {

using pretolvan::ConstatPage;
using pretolvan::FichierPage;
using namespace lecturePage;


// ---------------------------------------------------------------------------
// Escaping.

TEST(EchappementHTML, TexteLarge) {
  const struct {
    const wchar_t* texte;
    std::string attendu;
  } cas[] = {
      // The five markup characters.
      {L"a<b>c", "a&lt;b&gt;c"},
      {L"Pierre & Marie", "Pierre &amp; Marie"},
      {L"\"cité\" l'a dit", "&quot;cité&quot; l&#39;a dit"},
      {L"&amp;", "&amp;amp;"},
      {L"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      // Everything else as written, UTF-8 under the locale.
      {L"", ""},
      {L"élève « là » [@subP] ", "élève « là » [@subP] "},
      {L"日本語", "日本語"},
      {L"a\tb", "a\tb"},
      // Control characters show as their pictures.
      {L"a\x01" L"b", "a\u2401b"},
      {L"\x1b[31m", "\u241b[31m"},
      {L"\x7f", "\u2421"},
      // Former bugs: characters that are not XML's were written raw.
      {L"a\xFFFE" L"b\xFFFF" L"c", "a\uFFFDb\uFFFDc"},
      {L"\xD800" L"x\xDFFF", "\uFFFDx\uFFFD"},
      {L"\x110000", "\uFFFD"},
      {L"\xFFFD\xFDD0\U0010FFFF", "\uFFFD\uFDD0\U0010FFFF"},
  };
  for (const auto& c : cas) {
    std::string ecrit = ecritDansFichier([&](FILE* f) { pretolvan::ecrireEchappeHTML(f, c.texte); });
    EXPECT_EQ(ecrit, c.attendu) << "texte: " << ecritDansFichier([&](FILE* f) {
      ecrireLarge(f, c.texte);
    });
  }
}

TEST(EchappementHTML, TexteEtroitEtLongueur) {
  EXPECT_EQ(ecritDansFichier([](FILE* f) { pretolvan::ecrireEchappeHTML(f, "a<b>&\"'.vrk"); }),
            "a&lt;b&gt;&amp;&quot;&#39;.vrk");
  // Bytes that are not ASCII go through unchanged (a UTF-8 file name).
  EXPECT_EQ(ecritDansFichier([](FILE* f) { pretolvan::ecrireEchappeHTML(f, "\xC3\xA9t\xC3\xA9"); }),
            "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(ecritDansFichier([](FILE* f) { pretolvan::ecrireEchappeHTML(f, "a\x02z"); }),
            "a\u2402z");
  // Former bugs: a file name's bytes that are not UTF-8 were written raw,
  // and the page was then not UTF-8.  Each stands as U+FFFD, as do U+FFFE
  // and U+FFFF.
  const struct {
    const char* nom;
    const char* attendu;
  } noms[] = {
      {"r\xEAve.vrk", "r\uFFFDve.vrk"},
      {"\xFF\xFE", "\uFFFD\uFFFD"},
      {"a\xC3", "a\uFFFD"},                        // cut short at the end
      {"\xC3(", "\uFFFD("},
      {"\xC0\xAF<", "\uFFFD\uFFFD&lt;"},          // an overlong '/'
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},    // a surrogate
      {"\xEF\xBF\xBE\xEF\xBF\xBF", "\uFFFD\uFFFD"},  // U+FFFE, U+FFFF
      {"\xF0\x9F\x98\x80\xE6\x97\xA5", "\U0001F600\u65E5"},
  };
  for (const auto& n : noms) {
    EXPECT_EQ(ecritDansFichier([&](FILE* f) { pretolvan::ecrireEchappeHTML(f, n.nom); }), n.attendu)
        << n.nom;
  }
  // Only the first n characters, even across a character to escape.
  EXPECT_EQ(ecritDansFichier([](FILE* f) { pretolvan::ecrireEchappeHTML(f, L"a&b<c", 3); }),
            "a&amp;b");
}

// ---------------------------------------------------------------------------
// The page read back.

// A file converted as the converter does it, its lines kept for the page;
// its clause lists go with it.
struct Converti {
  pretolvan::ListePhrases phrases;
  FichierPage fichier;

  Converti() = default;
  Converti(const Converti&) = delete;
  Converti& operator=(const Converti&) = delete;
  ~Converti() { pretolvan::libererPhrases(phrases); }
};

void convertir(const std::string& chemin, const std::string& nom, Converti& c) {
  FILE* fin = ouvrirFichier(chemin.c_str(), "r");
  ASSERT_NE(fin, nullptr) << chemin;
  wchar_t*** table = nullptr;
  int n = pretolvan::creeListePhrases(fin, table, chemin.c_str());
  fermerFichier(fin);
  for (int s = 0; s < n; ++s) {
    pretolvan::ListePropositions liste;
    pretolvan::creeListePropositions(table, s, s, liste);
    c.phrases.ajout(liste);
    liste.vider();
  }
  c.fichier.nom = nom;
  c.fichier.phrases = &c.phrases;
  pretolvan::copierLignes(c.fichier, table, n);
  pretolvan::libererPhrases(table, n);
}

std::string ecrirePage(const std::vector<FichierPage>& fichiers, const std::string& nom) {
  return ecrireFichier(nom, ecritDansFichier([&](FILE* f) { pretolvan::ecrirePageHTML(f, fichiers); }));
}

class PageConstats : public testing::Test {
 protected:
  void SetUp() override {
    convertir(VRK2TOV_DONNEES_TESTS "/tolvan/page/constats.vrk", "constats.vrk", c_);
    c_.fichier.premieresLignes = {1, 24, 33};
    c_.fichier.constats = {
        {23, 0, 0, L"ligne hors phrase", L"ligne hors de toute phrase : elle est ignorée"},
        {28, 2, 1, L"balise inconnue", L"balise <sbuP> inconnue : la ligne est ignorée (phrase 2)"},
        {37, 3, 2, L"proposition non fermée",
         L"la proposition <subrel> ouverte ici n'est jamais fermée : elle prend le reste de la "
         L"phrase (phrase 3)"},
    };
    plan_ = lire("plan", ecrirePage({c_.fichier}, "constats.html"));
  }

  Converti c_;
  std::string plan_;
};

TEST_F(PageConstats, ResumeGraphiquesEtLiens) {
  verifierSain(plan_);
  verifierDansLOrdre(plan_, {
      "titre Propositions : constats.vrk",
      "resume Fichier | Phrases | Propositions | Constats",
      "resume constats.vrk | 3 | 9 | 3 -> #f1",
      // The clauses per label, in the order of the types; the findings per
      // kind.
      "graphique graphique-etiquettes | Propositions par étiquette | racine 3 | subQ 1 | subP 2 | "
      "subR 2 | non_proposition 1",
      "graphique graphique-constats | Constats par genre | ligne hors phrase 1 | balise inconnue 1 | "
      "proposition non fermée 1",
      "legende racine subQ subP subR non_proposition",
      "aller #f1-hors | constats.vrk, hors des phrases (1)",
      "aller #f1-s2 | constats.vrk, phrase 2 (1)",
      "aller #f1-s3 | constats.vrk, phrase 3 (1)",
  });
}

TEST_F(PageConstats, PhrasesBoitesEtMarques) {
  verifierDansLOrdre(plan_, {
      "fichier #f1 | constats.vrk",
      "phrase #f1-hors k | Hors des phrases",
      "  constat #f1-c1 | ligne 23 | ligne hors phrase | ligne hors de toute phrase : elle est ignorée",
      // One section per sentence, its clauses nested as in the tree, in
      // reading order; each marker links to its clause's box.
      "phrase #f1-s1 | Phrase 1 · lignes 1-22 · 6 propositions",
      "  prop #f1-s1-p1 racine n° 1 sans père | Le chat [@subR] ronronne [@subP] ",
      "    marque [@subR] -> #f1-s1-p2 = subR n° 2 père 1",
      "    marque [@subP] -> #f1-s1-p3 = subP n° 3 père 1",
      "    prop #f1-s1-p2 subR n° 2 père 1 | qui dort ",
      "    prop #f1-s1-p3 subP n° 3 père 1 | quand il dit [@subQ] tout va bien ",
      "      marque [@subQ] -> #f1-s1-p4 = subQ n° 4 père 3",
      "      prop #f1-s1-p4 subQ n° 4 père 3 | que ",
      // The second "<prop>" joins the root without a marker.
      "    prop #f1-s1-p5 subP n° 5 père 1 | Il rêve",
      "  prop #f1-s1-p6 non_proposition n° 6 sans père | .",
      // A sentence without findings shows no lines.
      "phrase #f1-s2 k | Phrase 2 · lignes 24-32 · 1 proposition · 1 constat",
  });
}

TEST_F(PageConstats, ConstatsSurLaPhraseLaLigneEtLaProposition) {
  verifierDansLOrdre(plan_, {
      "phrase #f1-s2 k | Phrase 2 · lignes 24-32 · 1 proposition · 1 constat",
      "  constat #f1-c2 | ligne 28 -> #f1-l28 | balise inconnue | balise <sbuP> inconnue : la ligne "
      "est ignorée (phrase 2)",
      "  prop #f1-s2-p1 k racine n° 1 sans père ⚠ balise inconnue | Le mot <b>gras</b> & \"cité\" "
      "l'a dit sans fin ",
      "    lien ⚠ balise inconnue -> #f1-c2 = li#f1-c2",
      "  ligne 24 | <s>",
      "  ligne 27 | Le mot <b>gras</b> & \"cité\" l'a dit ",
      "  ligne 28 #f1-l28 k | <sbuP> ! balise <sbuP> inconnue : la ligne est ignorée (phrase 2) -> "
      "#f1-c2",
      "  ligne 32 | </s>",
      "phrase #f1-s3 k | Phrase 3 · lignes 33-41 · 2 propositions · 1 constat",
      "  constat #f1-c3 | ligne 37 -> #f1-l37 | proposition non fermée | la proposition <subrel> "
      "ouverte ici n'est jamais fermée : elle prend le reste de la phrase (phrase 3)",
      "  prop #f1-s3-p1 racine n° 1 sans père | Il part [@subR] ",
      "    prop #f1-s3-p2 k subR n° 2 père 1 ⚠ proposition non fermée | qu'il pleuve ",
      "  ligne 37 #f1-l37 k | <subrel> ! la proposition <subrel> ouverte ici n'est jamais fermée : "
      "elle prend le reste de la phrase (phrase 3) -> #f1-c3",
  });
}

// Text that holds markup shows as written and adds no element: the
// sentence and the messages that hold "<b>", "<sbuP>" or "<subrel>" give no
// element inside the texts the page quotes, and no element of those names.
TEST_F(PageConstats, LeTexteNAjouteAucunElement) {
  verifierSain(plan_);
  std::string balises;
  for (const std::string& l : lignes(plan_)) {
    if (l.rfind("balises ", 0) == 0) balises = l + " ";
  }
  EXPECT_NE(balises, "");
  for (const char* nom : {" sbup ", " subrel ", " gras ", " script "}) {
    EXPECT_EQ(balises.find(nom), std::string::npos) << nom << " in " << balises;
  }
}

// File names are text too, in the title, the summary, the links and the
// file's heading.
TEST(PageHTML, NomDeFichierEchappe) {
  Converti c;
  convertir(VRK2TOV_DONNEES_TESTS "/tolvan/page/constats.vrk", "<i>a</i>&\"b\".vrk", c);
  c.fichier.constats = {{28, 2, 0, L"g", L"m"}};
  std::string plan = lire("plan", ecrirePage({c.fichier}, "nom.html"));
  verifierSain(plan);
  verifierDansLOrdre(plan, {
      "titre Propositions : <i>a</i>&\"b\".vrk",
      "resume <i>a</i>&\"b\".vrk | 3 | 9 | 1 -> #f1",
      "aller #f1-s2 | <i>a</i>&\"b\".vrk, phrase 2 (1)",
      "fichier #f1 | <i>a</i>&\"b\".vrk",
  });
}

// The boxes of every converter fixture, read back from the page alone, give
// the clause XML the converter writes for it, byte for byte: the page shows
// the very tree of the clause XML.
TEST(PageHTML, LesBoitesRedonnentLeXMLDesPropositions) {
  std::vector<std::string> entrees = {VRK2TOV_RACINE "/examples/chat"};
  for (const char* nom : {"deux-propositions", "meme-nature", "phrase-travaillee",
                          "plusieurs-phrases", "proposition-ouverte", "subinc-imbriquees",
                          "subp-dans-subpcrd", "texte-hors-proposition"}) {
    entrees.push_back(std::string(VRK2TOV_DONNEES_TESTS "/tolvan/conversion/") + nom);
  }
  for (const std::string& entree : entrees) {
    SCOPED_TRACE(entree);
    Converti c;
    convertir(entree + ".vrk", "f.vrk", c);
    std::string xml = ecritDansFichier([&](FILE* f) { pretolvan::ecrirePhrases(f, c.phrases); });
    ASSERT_EQ(xml, lireFichier(entree + ".xml")) << "the fixture is not the converter's output";
    std::string page = ecrirePage({c.fichier}, "fixture.html");
    EXPECT_EQ(lire("xml", page), xml);
    verifierSain(lire("plan", page));
  }
}

// A file of nearly 2000 sentences of real prose gives a page a few times
// its size: the markup of a box stays short beside the text it shows.
TEST(PageHTML, TailleDUnGrandFichier) {
  std::string prose = lireFichier(VRK2TOV_DONNEES_TESTS "/tolvan/verification/prose.vrk");
  if (prose.back() != '\n') prose += '\n';
  std::string corpus;
  for (int i = 0; i < 66; ++i) corpus += prose;
  Converti c;
  convertir(ecrireFichier("grand.vrk", corpus), "grand.vrk", c);
  ASSERT_EQ(c.phrases.Longueur(), 1980);
  std::string page =
      ecritDansFichier([&](FILE* f) { pretolvan::ecrirePageHTML(f, {c.fichier}); });
  EXPECT_LT(page.size(), 5 * corpus.size());
}

// Several files: one section each, anchors of their own.
TEST(PageHTML, PlusieursFichiers) {
  Converti a, b;
  convertir(VRK2TOV_RACINE "/examples/chat.vrk", "chat.vrk", a);
  convertir(VRK2TOV_DONNEES_TESTS "/tolvan/page/constats.vrk", "constats.vrk", b);
  b.fichier.constats = {{37, 3, 2, L"g", L"m"}};
  std::string page = ecrirePage({a.fichier, b.fichier}, "deux.html");
  std::string plan = lire("plan", page);
  verifierSain(plan);
  verifierDansLOrdre(plan, {
      "titre Propositions : chat.vrk, constats.vrk",
      "resume chat.vrk | 3 | 12 | 0 -> #f1",
      "resume constats.vrk | 3 | 9 | 1 -> #f2",
      "resume Total | 6 | 21 | 1",
      "aller #f2-s3 | constats.vrk, phrase 3 (1)",
      "fichier #f1 | chat.vrk",
      "phrase #f1-s3 | Phrase 3 · 4 propositions",
      "fichier #f2 | constats.vrk",
      "    prop #f2-s3-p2 k subR n° 2 père 1 ⚠ g | qu'il pleuve ",
  });
  EXPECT_EQ(lire("xml", page), lireFichier(VRK2TOV_RACINE "/examples/chat.xml"));
}

// Lists from elsewhere (a clause XML read back) may link their clauses in
// ways the converter never does: every clause is still drawn once and the
// writer ends.
TEST(PageHTML, ListesBouclees) {
  auto* un = new PROPOSITION<wchar_t>(1, L"un [@subP] ", RACINE, nullptr, ListeG<PROPOSITION<wchar_t>*>(), 1);
  auto* deux = new PROPOSITION<wchar_t>(2, L"deux", SUBP, un, ListeG<PROPOSITION<wchar_t>*>(), 1);
  auto* trois = new PROPOSITION<wchar_t>(3, L"trois", SUBP, deux, ListeG<PROPOSITION<wchar_t>*>(), 1);
  un->ajoutFils(deux);
  deux->ajoutFils(un);  // a loop
  deux->ajoutFils(deux);
  pretolvan::ListePropositions liste;
  liste.ajout(un);
  liste.ajout(deux);
  liste.ajout(trois);  // its father does not list it
  pretolvan::ListePhrases phrases;
  phrases.ajout(liste);
  FichierPage f;
  f.nom = "boucle";
  f.phrases = &phrases;
  std::string plan = lire("plan", ecrirePage({f}, "boucle.html"));
  verifierSain(plan);
  verifierDansLOrdre(plan, {
      "  prop #f1-s1-p1 racine n° 1 sans père | un [@subP] ",
      "    prop #f1-s1-p2 subP n° 2 père 1 | deux",
      "  prop #f1-s1-p3 subP n° 3 père 2 | trois",
  });
  liste.vider();
  pretolvan::libererPhrases(phrases);
}

}  // namespace
