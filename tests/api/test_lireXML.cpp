// Test lireXML.cpp: lireXML, the clause XML read back.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "soutienApi.h"

namespace {

// Two corpora alike, clause by clause.
void comparer(const vrk2tov::Corpus& a, const vrk2tov::Corpus& b, const std::string& nom) {
  // A failed ASSERT leaves only this function, not the test that called it, so a caller that goes
  // on to index must check the size itself. Here the ASSERTs on sizes keep the indexing of b
  // within range.
  ASSERT_EQ(a.size(), b.size()) << nom;
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].numero, b[i].numero) << nom;
    ASSERT_EQ(a[i].propositions.size(), b[i].propositions.size()) << nom << " phrase " << i + 1;
    for (std::size_t k = 0; k < a[i].propositions.size(); ++k) {
      const vrk2tov::Proposition& p = a[i].propositions[k];
      const vrk2tov::Proposition& q = b[i].propositions[k];
      EXPECT_EQ(p.id, q.id);
      EXPECT_EQ(p.pere, q.pere) << nom << " phrase " << i + 1 << " proposition " << k + 1;
      EXPECT_EQ(p.fils, q.fils) << nom << " phrase " << i + 1 << " proposition " << k + 1;
      EXPECT_EQ(p.etq, q.etq) << nom << " phrase " << i + 1 << " proposition " << k + 1;
      EXPECT_EQ(p.texte, q.texte) << nom << " phrase " << i + 1 << " proposition " << k + 1;
    }
  }
}

TEST(LireXML, ReadsBackWhatTheConverterWritesForEveryFile) {
  for (const std::string& f : fichiersConvertis()) {
    const vrk2tov::Corpus c = vrk2tov::convertir(f);
    // The same path serves for each file, so ecrire has to replace the previous content whole: a
    // leftover tail from a longer file would be read back too.
    const std::string xml = repertoireTemporaire() + "/relu.xml";
    c.ecrire(xml);
    const vrk2tov::Corpus relu = vrk2tov::lireXML(xml);
    // Labels as written (subQcrd stays subQcrd), children from the fathers.
    comparer(relu, c, f);
    EXPECT_TRUE(relu.texte() == c.texte()) << f;
  }
}

// A clause text holding what the reader would take for markup comes back
// as it went: it is text, not a header or the end of a sentence.
TEST(LireXML, ReadsBackATextHoldingMarkup) {
  const std::string texte = "un <prop id='7' pere='0'> deux </txt1></prop></s> trois";
  // The second sentence shows whether the false </s> in the first one ended it early or shifted
  // what follows.
  const vrk2tov::Corpus c = vrk2tov::convertirTexte(
      "<s>\n<phrase>\n<prop>\n" + texte + "\n</prop>\n</phrase>\n</s>\n"
      "<s>\n<phrase>\n<prop>\nfin\n</prop>\n</phrase>\n</s>\n");
  const std::string xml = repertoireTemporaire() + "/balisage.xml";
  c.ecrire(xml);
  const vrk2tov::Corpus relu = vrk2tov::lireXML(xml);
  comparer(relu, c, "balisage");
  ASSERT_EQ(relu.size(), 2u);
  EXPECT_NE(relu[0].propositions.at(0).texte.find(texte), std::string::npos);
}

TEST(LireXML, HasNoLimitOnSentencesOrClauses) {
  // 2,500 sentences, one of them of 120 clauses: beyond the sentence table
  // of xml2tov (1,999 rows of 99 lines).
  std::string xml;
  for (int s = 1; s <= 2500; ++s) {
    const int nb = s == 7 ? 120 : 1;
    // The text is compared with texte() at the end, so its layout must be exactly the writer's,
    // down to the empty line before each sentence and the tab before <txt1>.
    xml += "\n<s id='" + std::to_string(s) + "' nbprop='" + std::to_string(nb) + "'>\n";
    std::string fils;
    // Only sentence 7 gets a list, 2;3; and so on up to 120; which makes 119 children, each id
    // followed by a semicolon.
    for (int k = 2; k <= nb; ++k) fils += std::to_string(k) + ";";
    for (int k = 1; k <= nb; ++k) {
      // Clause 1 is the root, with father 0 and the whole list of children; the others have father
      // 1 and an empty list.
      xml += "<prop id='" + std::to_string(k) + "' pere='" + std::to_string(k == 1 ? 0 : 1) +
             "' fils='" + (k == 1 ? fils : "") + "' etq='" + (k == 1 ? "racine" : "subR") + "' phrid='" + std::to_string(s) +
             "'>\n\t<txt1>t" + std::to_string(k) + "</txt1>\n</prop>\n";
    }
    xml += "</s>\n";
  }
  const vrk2tov::Corpus c = vrk2tov::lireXML(ecrireFichier("grand.xml", xml));
  ASSERT_EQ(c.size(), 2500u);
  // Indexes start at 0 and numbers at 1: sentence 7 is c[6], and its clause 120 is at index 119.
  ASSERT_EQ(c[6].propositions.size(), 120u);
  EXPECT_EQ(c[6].propositions[0].fils.size(), 119u);
  EXPECT_EQ(c[6].propositions[119].texte, "t120");
  EXPECT_EQ(c[2499].numero, 2500);
  EXPECT_TRUE(c.texte() == xml);
}

TEST(LireXML, KeepsNoStateFromOneCallToTheNext) {
  const std::string f = std::string(VRK2TOV_RACINE) + "/examples/chat.xml";
  const std::string premier = vrk2tov::lireXML(f).texte();
  // Anything left over from the first reading, such as sentences or a count, would change the
  // second.
  EXPECT_EQ(vrk2tov::lireXML(f).texte(), premier);
  EXPECT_EQ(premier, lireFichier(f));
}

TEST(LireXML, RefusedFathersAndStrayLinesAreReadAsTheReaderReadsThem) {
  // Two irregularities: a line of text outside any clause, and a clause whose father 9 does not
  // exist in a sentence of two.
  const std::string xml =
      "\n<s id='1' nbprop='2'>\nune ligne de trop\n"
      "<prop id='1' pere='0' fils='' etq='racine' phrid='1'>\n\t<txt1>a</txt1>\n</prop>\n"
      "<prop id='2' pere='9' fils='' etq='subR' phrid='1'>\n\t<txt1>b</txt1>\n</prop>\n</s>\n";
  const vrk2tov::Corpus c = vrk2tov::lireXML(ecrireFichier("refus.xml", xml));
  ASSERT_EQ(c.size(), 1u);
  ASSERT_EQ(c[0].propositions.size(), 2u);
  // The unknown father becomes 0, and clause 1 gains no child from it.
  EXPECT_EQ(c[0].propositions[1].pere, 0);
  EXPECT_TRUE(c[0].propositions[0].fils.empty());
}

TEST(LireXML, Errors) {
  const std::string absent = repertoireTemporaire() + "/absent.xml";
  vrk2tov::Erreur e = erreurDe([&] { vrk2tov::lireXML(absent); });
  EXPECT_EQ(e.code(), ENOENT);
  EXPECT_EQ(e.fichier(), absent);
  EXPECT_NE(std::string(e.what()).find(absent), std::string::npos);
  const std::string latin1 = ecrireFichier(
      "latin1.xml", "\n<s id='1' nbprop='1'>\n<prop id='1' pere='0' fils='' etq='racine' "
                    "phrid='1'>\n\t<txt1>caf\xE9</txt1>\n</prop>\n</s>\n");
  e = erreurDe([&] { vrk2tov::lireXML(latin1); });
  EXPECT_EQ(std::string(e.what()), "Erreur --- " + latin1 +
                                       ", ligne 4 : suite d'octets non décodable, conversion "
                                       "abandonnée");
  EXPECT_EQ(e.ligne(), 4);
  // The opening worked, so there is no errno, unlike the absent file above.
  EXPECT_EQ(e.code(), 0);
}

}  // namespace
