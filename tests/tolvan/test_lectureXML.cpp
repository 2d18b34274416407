// Test lectureXML.cpp: reading clause XML back into clause lists, one per
// alignment pair.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "pretolvan.h"
#include "soutien.h"

namespace {

// The reader names its output after the first five bytes of its input
// path, in the current directory: the tests work in the temporary one.
class LectureXML : public testing::Test {
 protected:
  void SetUp() override {
    char tampon[4096];
    ASSERT_NE(getcwd(tampon, sizeof tampon), nullptr);
    avant_ = tampon;
    ASSERT_EQ(chdir(repertoireTemporaire().c_str()), 0);
  }
  void TearDown() override { ASSERT_EQ(chdir(avant_.c_str()), 0); }

 private:
  std::string avant_;
};

std::string entete(int id, int pere, const std::string& etq, int phrid) {
  return "<prop id='" + std::to_string(id) + "' pere='" + std::to_string(pere) + "' fils='' etq='" +
         etq + "' phrid='" + std::to_string(phrid) + "'>\n";
}

std::string element(int id, int pere, const std::string& etq, int phrid, const std::string& texte) {
  return entete(id, pere, etq, phrid) + "\t<txt1>" + texte + "</txt1>\n</prop>\n";
}

struct Lu {
  int nbPhrases;
  std::string sortie;
  std::string fichier;
};

Lu lire(const std::string& nom, const std::string& xml, const pretolvan::Paires& p, int cote,
        pretolvan::ListePhrases& listes) {
  ecrireFichier(nom, xml);
  Lu lu{0, "", ""};
  lu.sortie = capturerSortie([&] { lu.nbPhrases = pretolvan::xml2tov(nom.c_str(), p, listes, cote); });
  lu.fichier = lireFichier(nom.substr(0, 5) + "_tov.xml");
  return lu;
}

}  // namespace

TEST_F(LectureXML, ConverterOutputReadsBackPairByPair) {
  std::string xml = lireFichier(std::string(VRK2TOV_RACINE) + "/examples/chat.xml");
  pretolvan::ListePhrases listes;
  Lu lu = lire("chat.xml", xml, paires({{{0}, {9}}, {{1, 2}, {9}}}), 1, listes);
  EXPECT_EQ(lu.nbPhrases, 3);
  EXPECT_EQ(lu.sortie, "nbph : 3\n");
  ASSERT_EQ(listes.Longueur(), 2);
  // The second pair gathers sentences 2 and 3 under the root of the first:
  // its roots after the first sentence are coordinated, fathers shift by the
  // clauses read before, clauses without a father get the pair's root: the last clause without
  // a father in its first sentence.
  EXPECT_EQ(lu.fichier,
            "\n<s id='1' nbprop='4'>\n" +
                element(1, 0, "racine", 1, "Le vieux chat [@subR] ne se réveille pas [@subP] ") +
                element(2, 1, "subR", 1, "qui dort près du feu ") +
                element(3, 1, "subP", 1, "quand les enfants rentrent de l’école ") +
                element(4, 0, "non_proposition", 1, ".") + "</s>\n" +
                "\n<s id='2' nbprop='8'>\n" +
                element(1, 0, "racine", 2, "Marie pense [@subQ] ") +
                element(2, 1, "subQ", 2, "que la pluie cessera bientôt ") +
                element(3, 0, "propcrd", 2, "et elle prépare déjà son vélo ") +
                element(4, 0, "non_proposition", 2, ".") +
                element(5, 4, "propcrd", 3, "Il répète [@ED] ") +
                element(6, 5, "ED", 3, "« Je ne partirai pas » ") +
                element(7, 5, "subP", 3, "puis il sourit") +
                element(8, 4, "non_proposition", 3, ".") + "</s>\n");
  // The records themselves: numbers within the pair, sentence numbers.
  EXPECT_EQ(listes[2][6]->pere, listes[2][5]);
  EXPECT_EQ(listes[2][5]->pere, listes[2][4]);
  EXPECT_EQ(listes[2][5]->type, PROPCRD);
  EXPECT_EQ(listes[2][8]->indicephr(), 3);
  EXPECT_EQ(listes[2][1]->fils.Longueur(), 0);  // children are not restored
  pretolvan::libererPhrases(listes);
}

TEST_F(LectureXML, SidesRowsAndEmptyPairs) {
  std::string xml;
  for (int s = 1; s <= 6; ++s) {
    xml += "\n<s id='" + std::to_string(s) + "' nbprop='1'>\n" + element(1, 0, "subP", s, "p" + std::to_string(s)) + "</s>\n";
  }
  pretolvan::ListePhrases listes;
  // Side list 3, 5 takes rows 3, 4 and 5 (the later ones under the root of
  // the first); side 0 or 2 takes the second
  // lists; an empty side gives an empty sentence.
  Lu lu = lire("rangs.xml", xml, paires({{{0}, {3, 5}}, {{1}, {}}}), 2, listes);
  EXPECT_EQ(lu.nbPhrases, 6);
  EXPECT_EQ(lu.fichier, "\n<s id='1' nbprop='3'>\n" + element(1, 0, "subP", 4, "p4") +
                            element(2, 1, "subP", 5, "p5") + element(3, 1, "subP", 6, "p6") +
                            "</s>\n\n<s id='2' nbprop='0'>\n</s>\n");
  pretolvan::ListePhrases autres;
  lu = lire("rangs.xml", xml, paires({{{0}, {3, 5}}}), 0, autres);
  EXPECT_EQ(autres[1].Longueur(), 3);
  // Rows that were not read name nothing.
  pretolvan::ListePhrases hors;
  lu = lire("rangs.xml", xml, paires({{{-3, 1}, {}}, {{5, 40}, {}}}), 1, hors);
  EXPECT_EQ(hors[1].Longueur(), 2);
  EXPECT_EQ(hors[2].Longueur(), 1);
  for (pretolvan::ListePhrases* l : {&listes, &autres, &hors}) pretolvan::libererPhrases(*l);
}

TEST_F(LectureXML, MalformedAndEdgeLines) {
  pretolvan::ListePhrases listes;
  Lu lu = lire("vide.xml", "", paires({}), 1, listes);
  EXPECT_EQ(lu.nbPhrases, 0);
  EXPECT_EQ(lu.sortie, "nbph : 0\n");
  EXPECT_EQ(lu.fichier, "");

  // A text containing "</s>" ends its sentence unstored; a last sentence
  // without "</s>" still counts; "-1" reads as 0; an empty text; a header
  // without its attributes.
  std::string xml = "<s id='1'>\n" + entete(1, 0, "racine", 1) + "\t<txt1>a</s>b</txt1>\n" +
                    entete(1, -1, "subP", 2) + "\t<txt1></txt1>\n" + "<prop id='2'>\n" +
                    "\t<txt1>x</txt1>\n";
  pretolvan::ListePhrases l2;
  int statut = 0;
  std::string erreur = capturerErreur([&] { lu = lire("bord.xml", xml, paires({{{1}, {}}}), 1, l2); }, &statut);
  EXPECT_EQ(statut, -1);
  EXPECT_EQ(erreur, "pas de définition du type  (char2TypeProp - proposition)\n");
  EXPECT_EQ(lu.nbPhrases, 2);
  EXPECT_EQ(lu.fichier, "\n<s id='1' nbprop='2'>\n" + element(1, 0, "subP", 2, "") +
                            element(2, 0, "non_proposition", 2, "x") + "</s>\n");
  // In the pair's first sentence the root is not known yet when its clauses
  // are built.
  EXPECT_EQ(l2[1][2]->pere, nullptr);
  pretolvan::libererPhrases(listes);
  pretolvan::libererPhrases(l2);
}

TEST_F(LectureXML, LabelsOfUpTo49Characters) {
  pretolvan::ListePhrases listes;
  std::string xml49 = entete(1, 0, std::string(49, 'x') + "subP", 1) + "\t<txt1>t</txt1>\n</s>\n";
  std::string xml = entete(1, 0, std::string(45, 'x') + "subP", 1) + "\t<txt1>t</txt1>\n</s>\n";
  Lu lu = lire("etq.xml", xml, paires({{{0}, {}}}), 1, listes);
  EXPECT_EQ(listes[1][1]->type, SUBP);
  ecrireFichier("long.xml", xml49);
  EXPECT_EXIT(
      {
        pretolvan::ListePhrases l;
        pretolvan::xml2tov("long.xml", paires({{{0}, {}}}), l, 1);
      },
      testing::ExitedWithCode(1), "\\(j<50\\), function stockePropositions, file ../tolvan/pretolvan");
  pretolvan::libererPhrases(listes);
}

TEST_F(LectureXML, OutputIsNamedAfterTheFirstFiveBytes) {
  pretolvan::ListePhrases listes;
  ecrireFichier("ab", "");
  capturerSortie([&] { pretolvan::xml2tov("ab", paires({}), listes, 1); });
  EXPECT_TRUE(existe("ab_tov.xml"));
  executer({"/bin/mkdir", "-p", repertoireTemporaire() + "/corpus"});
  ecrireFichier("corpus/fr.xml", "");
  capturerSortie([&] { pretolvan::xml2tov("corpus/fr.xml", paires({}), listes, 1); });
  EXPECT_TRUE(existe("corpu_tov.xml"));
  EXPECT_EXIT(pretolvan::xml2tov("absent.xml", paires({}), listes, 1), testing::ExitedWithCode(1),
              "\\(fin != NULL\\), function xml2tov");
  pretolvan::libererPhrases(listes);
}
