// Test lectureXML.cpp: reading clause XML back into clause lists, one per
// alignment pair.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "pretolvan.h"
#include "soutien.h"
#include "systeme.h"

namespace {

// The reader names its output after the first five bytes of its input
// path, in the current directory: the tests work in the temporary one.
class LectureXML : public testing::Test {
 private:
  DansRepertoireTemporaire ici_;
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

// A reading as a caller sees it: the status of a stop (-1 when xml2tov
// returned), both streams, and the file written, if any.
struct Lecture {
  int statut;
  std::string sortie;
  std::string erreur;
  bool ecrit;
  std::string fichier;
};

// The run alone, the file written left unread.
Lecture lancerXML(const std::string& chemin, const pretolvan::Paires& p,
                  pretolvan::ListePhrases& listes, int cote = 1) {
  Lecture l{-1, "", "", false, ""};
  l.sortie = capturerSortie([&] {
    l.erreur = capturerErreur([&] { pretolvan::xml2tov(chemin.c_str(), p, listes, cote); }, &l.statut);
  });
  return l;
}

Lecture lireFichierXML(const std::string& chemin, const pretolvan::Paires& p,
                       pretolvan::ListePhrases& listes, int cote = 1) {
  std::string nomSortie = chemin.substr(0, 5) + "_tov.xml";
  Lecture l = lancerXML(chemin, p, listes, cote);
  l.ecrit = existe(nomSortie);
  if (l.ecrit) l.fichier = lireFichier(nomSortie);
  return l;
}

Lecture lireXML(const std::string& nom, const std::string& xml, const pretolvan::Paires& p) {
  ecrireFichier(nom, xml);
  pretolvan::ListePhrases listes;
  Lecture l = lireFichierXML(nom, p, listes);
  pretolvan::libererPhrases(listes);
  return l;
}

std::string phraseXML(int id, const std::vector<std::string>& elements) {
  std::string s = "\n<s id='" + std::to_string(id) + "' nbprop='" + std::to_string(elements.size()) + "'>\n";
  for (const std::string& e : elements) s += e;
  return s + "</s>\n";
}

// One pair per sentence, each taking its own row on the first side.
PairesTest unePaireParPhrase(int nbPhrases) {
  PairesTest p;
  for (int s = 0; s < nbPhrases; ++s) {
    ListeG<int> gauche = nombres({s});
    PAIRE<ListeG<int> > paire(gauche, ListeG<int>());
    p.ajout(paire);
    gauche.vider();
    paire.gauche.vider();
  }
  return p;
}

// Walking up the fathers of any clause ends within the pair, on clauses of
// the pair.
void verifierPeres(const pretolvan::ListePhrases& listes) {
  for (NoeudG<pretolvan::ListePropositions>* l = listes.Premier(); l != nullptr; l = l->suivant) {
    std::vector<const PROPOSITION<wchar_t>*> pair;
    for (NoeudG<PROPOSITION<wchar_t>*>* c = l->valeur.Premier(); c != nullptr; c = c->suivant) {
      pair.push_back(c->valeur);
    }
    for (const PROPOSITION<wchar_t>* c : pair) {
      std::size_t pas = 0;
      for (const PROPOSITION<wchar_t>* q = c->pere; q != nullptr; q = q->pere, ++pas) {
        ASSERT_LE(pas, pair.size()) << "a cycle above clause " << c->indice();
        ASSERT_NE(std::find(pair.begin(), pair.end(), q), pair.end()) << "a father outside the pair";
      }
    }
  }
}

const std::string attention = "Attention --- ";
const std::string resteSansPere = ", la proposition reste sans p\x8Fre\n";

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
  pretolvan::libererPhrases(listes);
  pretolvan::libererPhrases(autres);
  pretolvan::libererPhrases(hors);
}

TEST_F(LectureXML, MalformedAndEdgeLines) {
  pretolvan::ListePhrases listes;
  Lu lu = lire("vide.xml", "", paires({}), 1, listes);
  EXPECT_EQ(lu.nbPhrases, 0);
  EXPECT_EQ(lu.sortie, "nbph : 0\n");
  EXPECT_EQ(lu.fichier, "");

  // A last sentence without "</s>" still counts; "-1" reads as 0; an empty
  // text; a header without its attributes.
  std::string xml = "<s id='1'>\n" + entete(1, 0, "racine", 1) + "\t<txt1>a</txt1>\n</prop>\n</s>\n" +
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

// The text line of a 999-character clause reads (the round trip below);
// a line of 4000 characters is the overflow stop of every line reader.
TEST_F(LectureXML, ALineOf4000CharactersStops) {
  ecrireFichier("trop.xml", entete(1, 0, "racine", 1) + "\t<txt1>" + std::string(3986, 'a') +
                                "</txt1>\n</prop>\n</s>\n");
  pretolvan::ListePhrases listes;
  Lecture l = lireFichierXML("trop.xml", paires({{{0}, {}}}), listes);
  EXPECT_EQ(l.statut, 100);
  EXPECT_NE(l.erreur.find("Erreur --- m\x8Emoire insuffisante (fLireLigne)\n"), std::string::npos);
  EXPECT_FALSE(l.ecrit);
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
  // Folders count among the five bytes.
  executer({"/bin/mkdir", "-p", repertoireTemporaire() + "/sous/dossier"});
  ecrireFichier("sous/dossier/corpus.xml", "");
  capturerSortie([&] { pretolvan::xml2tov("sous/dossier/corpus.xml", paires({}), listes, 1); });
  EXPECT_TRUE(existe("sous/_tov.xml"));
  // An output that cannot be created: here a folder holds its name.
  executer({"/bin/mkdir", "-p", repertoireTemporaire() + "/ouvr_tov.xml"});
  ecrireFichier("ouvr", "");
  EXPECT_EXIT(pretolvan::xml2tov("ouvr", paires({}), listes, 1), testing::ExitedWithCode(1),
              "\\(fout != NULL\\), function xml2tov, file ../tolvan/pretolvan");
  pretolvan::libererPhrases(listes);
}

// An input that the output would replace is refused before anything is
// read or written, however the output's name reaches it.
TEST_F(LectureXML, AnInputThatTheOutputWouldReplaceIsLeftUntouched) {
  const std::string xml = phraseXML(1, {element(1, 0, "racine", 1, "Le chat dort")});
  ecrireFichier("autre.xml", xml);
  ASSERT_EQ(link("autre.xml", "autre_tov.xml"), 0);
  ecrireFichier("symbo.xml", xml);
  ASSERT_EQ(symlink("symbo.xml", "symbo_tov.xml"), 0);
  ecrireFichier("abcde_tov.xml", xml);
  const struct {
    const char* entree;
    const char* sortie;
  } cas[] = {
      {"abcde_tov.xml", "abcde_tov.xml"},  // named like its own output
      {"autre.xml", "autre_tov.xml"},      // a hard link
      {"symbo.xml", "symbo_tov.xml"},      // a symbolic link
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.entree);
    pretolvan::ListePhrases listes;
    Lecture l = lancerXML(c.entree, paires({{{0}, {}}}), listes);
    EXPECT_EQ(l.statut, 1);
    EXPECT_EQ(l.erreur, std::string("Erreur --- le fichier de sortie ") + c.sortie +
                          " est le fichier d'entr\x8E" "e " + c.entree +
                          ", lecture abandonn\x8E" "e sans rien \x8E" "crire\n");
    EXPECT_EQ(l.sortie, "");
    EXPECT_EQ(lireFichier(c.entree), xml);
    EXPECT_EQ(listes.Longueur(), 0);
  }
}

// Undecodable bytes, a NUL byte or a read error end the reading early: the reader says
// where, as the converter does, and writes nothing.
TEST_F(LectureXML, UndecodableOrUnreadableInputStopsWithItsLine) {
  const std::string premiere = phraseXML(1, {element(1, 0, "racine", 1, "Le chat dort")});
  const struct {
    const char* nom;
    std::string octets;
    std::string message;
  } cas[] = {
      // In the text of the second sentence, on line 10.
      {"octet.xml", premiere + "\n<s id='2' nbprop='1'>\n<prop id='1' pere='0' fils='' etq='racine' phrid='2'>\n\t<txt1>r\xFF" "ve</txt1>\n",
       "octet.xml, ligne 10 : suite d'octets non d\x8E" "codable"},
      {"latin.xml", premiere + "\n<s id='2' nbprop='1'>\n<prop id='1' pere='0' fils='' etq='racine' phrid='2'>\n\t<txt1>r\xEAve</txt1>\n",
       "latin.xml, ligne 10 : suite d'octets non d\x8E" "codable"},
      {"coupe.xml", premiere + "\xC3", "coupe.xml, ligne 7 : suite d'octets non d\x8E" "codable"},
      // A NUL byte is valid UTF-8, but would cut the text of its line short.
      {"nul.xml", premiere + "\n<s id='2' nbprop='1'>\n<prop id='1' pere='0' fils='' etq='racine' phrid='2'>\n\t<txt1>un" + std::string(1, '\0') + "deux</txt1>\n",
       "nul.xml, ligne 10 : octet nul"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Lecture l = lireXML(c.nom, c.octets, paires({{{0, 1}, {}}}));
    EXPECT_EQ(l.statut, 1);
    EXPECT_EQ(l.erreur, "Erreur --- " + c.message + ", conversion abandonn\x8E" "e\n");
    EXPECT_EQ(l.sortie, "");
    EXPECT_FALSE(l.ecrit);
  }
  // A directory opens for reading but cannot be read.
  executer({"/bin/mkdir", "-p", repertoireTemporaire() + "/dossier"});
  pretolvan::ListePhrases listes;
  Lecture l = lireFichierXML("dossier", paires({}), listes);
  EXPECT_EQ(l.statut, 1);
  EXPECT_EQ(l.erreur, "Erreur --- dossier, ligne 1 : erreur de lecture, conversion abandonn\x8E" "e\n");
  EXPECT_FALSE(l.ecrit);
  pretolvan::libererPhrases(listes);
}

// A father that names no clause of the sentence, the clause itself, or one
// of its own descendants is refused with one line, and the clause is left
// without a father.  Fathers count the clauses of their sentence.
TEST_F(LectureXML, FathersThatCannotBeAreRefused) {
  const std::string racine = element(1, 0, "racine", 1, "a");
  const struct {
    const char* nom;
    std::string xml;
    PairesTest paires;
    std::string attendu;
    std::string erreur;
  } cas[] = {
      {"beyond the sentence",
       phraseXML(1, {racine, element(2, 3, "subP", 1, "b")}), paires({{{0}, {}}}),
       phraseXML(1, {racine, element(2, 0, "subP", 1, "b")}),
       "phrase 1, proposition 2 : le p\x8Fre 3 ne d\x8Esigne aucune proposition de la phrase"},
      {"itself",
       phraseXML(1, {racine, element(2, 2, "subP", 1, "b")}), paires({{{0}, {}}}),
       phraseXML(1, {racine, element(2, 0, "subP", 1, "b")}),
       "phrase 1, proposition 2 : le p\x8Fre 2 est la proposition elle-m\x90me"},
      {"a cycle of two",
       phraseXML(1, {racine, element(2, 3, "subP", 1, "b"), element(3, 2, "subQ", 1, "c")}),
       paires({{{0}, {}}}),
       phraseXML(1, {racine, element(2, 3, "subP", 1, "b"), element(3, 0, "subQ", 1, "c")}),
       "phrase 1, proposition 3 : le p\x8Fre 2 fermerait un cycle"},
      {"a cycle of three",
       phraseXML(1, {element(1, 3, "subP", 1, "a"), element(2, 1, "subP", 1, "b"), element(3, 2, "subP", 1, "c")}),
       paires({{{0}, {}}}),
       phraseXML(1, {element(1, 3, "subP", 1, "a"), element(2, 1, "subP", 1, "b"), element(3, 0, "subP", 1, "c")}),
       "phrase 1, proposition 3 : le p\x8Fre 2 fermerait un cycle"},
      // Former bugs: a father of ten digits or more, from the second sentence
      // of a pair on, overflowed when shifted by the clauses before it, and
      // wrapped to a negative number that left the pair's root as father.
      {"ten digits in a later sentence",
       phraseXML(1, {racine}) + phraseXML(2, {element(1, 0, "racine", 2, "d"),
                                              "<prop id='2' pere='99999999999' fils='' etq='subP' phrid='2'>\n\t<txt1>e</txt1>\n</prop>\n"}),
       paires({{{0, 1}, {}}}),
       phraseXML(1, {racine, element(2, 1, "propcrd", 2, "d"), element(3, 0, "subP", 2, "e")}),
       "phrase 2, proposition 2 : le p\x8Fre 2147483647 ne d\x8Esigne aucune proposition de la phrase"},
      // A run of hundreds of digits made the number not a number, read as
      // negative: the clause passed for a root.
      {"four hundred digits",
       phraseXML(1, {racine, "<prop id='2' pere='1" + std::string(400, '0') +
                                 "' fils='' etq='subP' phrid='1'>\n\t<txt1>b</txt1>\n</prop>\n"}),
       paires({{{0}, {}}}),
       phraseXML(1, {racine, element(2, 0, "subP", 1, "b")}),
       "phrase 1, proposition 2 : le p\x8Fre 2147483647 ne d\x8Esigne aucune proposition de la phrase"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    ecrireFichier("peres.xml", c.xml);
    pretolvan::ListePhrases listes;
    Lecture l = lireFichierXML("peres.xml", c.paires, listes);
    EXPECT_EQ(l.statut, -1);
    EXPECT_EQ(l.fichier, c.attendu);
    EXPECT_EQ(l.erreur, c.erreur.empty() ? "" : attention + "peres.xml, " + c.erreur + resteSansPere);
    verifierPeres(listes);
    pretolvan::libererPhrases(listes);
  }
}

// The first line that the writer would not have written is reported, with
// its number, and the reading goes on as if it were not there.
TEST_F(LectureXML, TheFirstLineOfNoKnownFormIsReportedOnce) {
  const std::string ignoree = " : ligne hors du format XML des propositions, ignor\x8E" "e "
                              "(les suivantes ne sont pas signal\x8E" "es)\n";
  // An annotated file given by mistake: three sentences without a clause.
  std::string vrk = lireFichier(std::string(VRK2TOV_RACINE) + "/examples/chat.vrk");
  Lecture l = lireXML("chat.vrk", vrk, unePaireParPhrase(3));
  EXPECT_EQ(l.sortie, "nbph : 3\n");
  EXPECT_EQ(l.erreur, attention + "chat.vrk, ligne 1" + ignoree);
  EXPECT_EQ(l.fichier, phraseXML(1, {}) + phraseXML(2, {}) + phraseXML(3, {}));

  const struct {
    const char* nom;
    std::string xml;
    std::string attendu;
    std::string erreur;
  } cas[] = {
      {"two stray lines: the first is named",
       "\n<s id='1' nbprop='2'>\n" + element(1, 0, "racine", 1, "a") + "<commentaire>\n" +
           element(2, 1, "subP", 1, "b") + "   \n</s>\n",
       phraseXML(1, {element(1, 0, "racine", 1, "a"), element(2, 1, "subP", 1, "b")}), "ligne 6"},
      // The text still loses the seven characters of the tag it lacks.
      {"a text line without its closing tag",
       "\n<s id='1' nbprop='1'>\n" + entete(1, 0, "racine", 1) + "\t<txt1>Le chat dort\n</prop>\n</s>\n",
       phraseXML(1, {element(1, 0, "racine", 1, "Le ch")}), "ligne 4"},
      {"a header cut short",
       "\n<s id='1' nbprop='1'>\n<prop id='1' pere='0' fils='' etq='racine'\n\t<txt1>a</txt1>\n</prop>\n</s>\n",
       phraseXML(1, {element(1, 0, "racine", 1, "a")}), "ligne 3"},
      // Every form the writer writes, the text line's tab given as spaces.
      {"the writer's forms",
       "\n<s id='1' nbprop='1'>\n" + entete(1, 0, "racine", 1) + "  <txt1>a</txt1>\n</prop>\n</s>\n",
       phraseXML(1, {element(1, 0, "racine", 1, "a")}), ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Lecture m = lireXML("formes.xml", c.xml, paires({{{0}, {}}}));
    EXPECT_EQ(m.statut, -1);
    EXPECT_EQ(m.fichier, c.attendu);
    EXPECT_EQ(m.erreur, c.erreur.empty() ? "" : attention + "formes.xml, " + c.erreur + ignoree);
  }
}

// One byte order mark at the very start is not part of the first line.
TEST_F(LectureXML, AByteOrderMarkAtTheStartIsSkipped) {
  const std::string xml = phraseXML(1, {element(1, 0, "racine", 1, "Le chat dort")});
  const std::string marque = "\xEF\xBB\xBF";
  Lecture sans = lireXML("marqu.xml", xml, paires({{{0}, {}}}));
  Lecture avec = lireXML("marqu.xml", marque + xml, paires({{{0}, {}}}));
  EXPECT_EQ(avec.erreur, "");
  EXPECT_EQ(avec.fichier, sans.fichier);
  // A header on the first line is still a header.
  Lecture entete1 = lireXML("marqu.xml", marque + xml.substr(1), paires({{{0}, {}}}));
  EXPECT_EQ(entete1.erreur, "");
  EXPECT_EQ(entete1.fichier, sans.fichier);
  // A second mark is text of the line.
  Lecture deux = lireXML("marqu.xml", marque + marque + xml, paires({{{0}, {}}}));
  EXPECT_EQ(deux.erreur.rfind(attention + "marqu.xml, ligne 1 :", 0), 0u) << deux.erreur;
  EXPECT_EQ(deux.fichier, sans.fichier);
}

// Former bug: one pair over the whole file, 1,999 sentences of 49 clauses,
// was written with nbprop modulo 65,536 (and each header walked the pair's
// list from its head).
TEST_F(LectureXML, OnePairOfMoreThan65535Clauses) {
  constexpr int nbPhrases = 1999, nbClauses = 49;
  std::string xml;
  for (int s = 1; s <= nbPhrases; ++s) {
    xml += "\n<s id='" + std::to_string(s) + "' nbprop='49'>\n";
    for (int k = 1; k <= nbClauses; ++k) xml += element(k, k - 1, k == 1 ? "racine" : "subP", s, "t");
    xml += "</s>\n";
  }
  pretolvan::ListePhrases listes;
  ecrireFichier("grand.xml", xml);
  Lecture l = lireFichierXML("grand.xml", paires({{{0, nbPhrases - 1}, {}}}), listes);
  EXPECT_EQ(l.erreur, "");
  EXPECT_EQ(l.fichier.rfind("\n<s id='1' nbprop='97951'>\n", 0), 0u);
  // The last clause's father is the one before it, in the last sentence.
  EXPECT_NE(l.fichier.find("<prop id='97951' pere='97950' fils='' etq='subP' phrid='1999'>"),
            std::string::npos);
  // Each sentence's first clause is coordinated to the pair's root.
  EXPECT_NE(l.fichier.find("<prop id='97903' pere='1' fils='' etq='propcrd' phrid='1999'>"),
            std::string::npos);
  pretolvan::libererPhrases(listes);
}

TEST_F(LectureXML, AnOutputThatCannotBeWrittenIsReported) {
  if (!existe("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ASSERT_EQ(symlink("/dev/full", "plein_tov.xml"), 0);
  ecrireFichier("plein.xml", phraseXML(1, {element(1, 0, "racine", 1, "a")}));
  pretolvan::ListePhrases listes;
  // The output is not read back: /dev/full never ends.
  Lecture l = lancerXML("plein.xml", paires({{{0}, {}}}), listes);
  EXPECT_EQ(l.statut, 1);
  EXPECT_EQ(l.sortie, "nbph : 1\n");
  EXPECT_EQ(l.erreur, "Erreur --- \x8E" "criture impossible dans le fichier de sortie plein_tov.xml\n");
  pretolvan::libererPhrases(listes);
}

// Converted, read back one sentence per pair and written again, a file
// gives the converter's bytes, but for the children lists; and the
// rewritten file reads back as itself.  The sentences keep to clause types
// whose labels read back as themselves ("subPcrd" would read as "propcrd").
TEST_F(LectureXML, RoundTripGivesTheConverterBytesLessTheChildren) {
  const struct {
    const char* vrk;
    const char* nom;
  } cas[] = {
      {"/examples/chat.vrk", "chat.xml"},
      {"/tests/tolvan/relecture/lectureXML/chronique.vrk", "chron.xml"},
      // A clause text of 999 characters, the most the converter writes.
      {"/tests/tolvan/relecture/lectureXML/longue.vrk", "longu.xml"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.vrk);
    pretolvan::ListePhrases phrases;
    int nb = pretolvan::vrk2tov((std::string(VRK2TOV_RACINE) + c.vrk).c_str(), phrases);
    std::string converti = ecritDansFichier([&](FILE* f) { pretolvan::ecrirePhrases(f, phrases); });
    ecrireFichier(c.nom, converti);

    pretolvan::ListePhrases listes;
    Lecture l = lireFichierXML(c.nom, unePaireParPhrase(nb), listes);
    EXPECT_EQ(l.statut, -1);
    EXPECT_EQ(l.erreur, "");
    EXPECT_EQ(l.sortie, "nbph : " + std::to_string(nb) + "\n");
    EXPECT_EQ(l.fichier, std::regex_replace(converti, std::regex("fils='[^']*'"), "fils=''"));
    verifierPeres(listes);

    std::string relu = std::string(c.nom).substr(0, 5) + "_tov.xml";
    ecrireFichier("relu.xml", l.fichier);
    pretolvan::ListePhrases encore;
    EXPECT_EQ(lireFichierXML("relu.xml", unePaireParPhrase(nb), encore).fichier, l.fichier) << relu;
    for (pretolvan::ListePhrases* p : {&phrases, &listes, &encore}) pretolvan::libererPhrases(*p);
  }
}

// A disk that fills up while the output is written: the reading stops and
// says so, and the old output stays whole with nothing beside it, on a
// file system with unnamed temporary files and on one without.
TEST_F(LectureXML, AFullDiskLeavesTheOldOutputWhole) {
  ecrireFichier("disque.xml", phraseXML(1, {element(1, 0, "racine", 1, "a")}));
  for (bool anonyme : {true, false}) {
    SCOPED_TRACE(anonyme);
    ecrireFichier("disqu_tov.xml", "ancien");
    appelsSysteme().ecrire = [](int, const void*, std::size_t) -> ssize_t {
      errno = ENOSPC;
      return -1;
    };
    if (!anonyme) {
      appelsSysteme().ouvrir = ouvrirSansAnonyme;
    }
    pretolvan::ListePhrases listes;
    Lecture l = lancerXML("disque.xml", paires({{{0}, {}}}), listes);
    appelsSysteme() = appelsSystemeOrdinaires();
    EXPECT_EQ(l.statut, 1);
    EXPECT_EQ(l.erreur, "Erreur --- \x8E" "criture impossible dans le fichier de sortie disqu_tov.xml\n");
    EXPECT_EQ(lireFichier("disqu_tov.xml"), "ancien");
    const std::vector<std::string> noms = fichiersDuRepertoire(repertoireTemporaire(), "");
    EXPECT_EQ(std::count_if(noms.begin(), noms.end(),
                            [](const std::string& n) { return n.rfind(".disqu_tov.xml", 0) == 0; }),
              0);
    pretolvan::libererPhrases(listes);
  }
}

// Former bugs: a clause the reader could not read vanished without a word.
// A header whose text line never comes describes no clause: it is reported
// with its line, and each text takes the father and the label of the header
// just before it.
TEST_F(LectureXML, AHeaderWithoutItsTextIsReported) {
  const std::string racine = element(1, 0, "racine", 1, "a");
  const std::string seul = "<prop id='9' pere='0' fils='' etq='subR' phrid='1'>\n";
  const struct {
    const char* nom;
    std::string xml;
    std::string attendu;
    std::vector<long> lignes;
  } cas[] = {
      {"before another header", phraseXML(1, {seul + racine, element(2, 1, "subP", 1, "b")}),
       phraseXML(1, {racine, element(2, 1, "subP", 1, "b")}), {3}},
      {"with its closing line", phraseXML(1, {racine, seul + "</prop>\n", element(2, 1, "subP", 1, "b")}),
       phraseXML(1, {racine, element(2, 1, "subP", 1, "b")}), {6}},
      {"last of its sentence", phraseXML(1, {racine, seul}) + phraseXML(2, {element(1, 0, "racine", 2, "c")}),
       phraseXML(1, {racine}) + phraseXML(2, {element(1, 0, "racine", 2, "c")}), {6}},
      {"last of the file", phraseXML(1, {racine}) + "\n<s id='2' nbprop='1'>\n" + seul,
       phraseXML(1, {racine}) + phraseXML(2, {}), {9}},
      {"two in a row", phraseXML(1, {seul + seul + racine}), phraseXML(1, {racine}), {3, 4}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    ecrireFichier("entet.xml", c.xml);
    pretolvan::ListePhrases listes;
    int nbPhrases = c.xml.find("<s id='2'") != std::string::npos ? 2 : 1;
    Lecture l = lireFichierXML("entet.xml", unePaireParPhrase(nbPhrases), listes);
    EXPECT_EQ(l.statut, -1);
    EXPECT_EQ(l.fichier, c.attendu);
    std::string erreur;
    for (long ligne : c.lignes) {
      erreur += attention + "entet.xml, ligne " + std::to_string(ligne) +
                " : en-t\x90te de proposition sans sa ligne <txt1>, ignor\x8E : aucune proposition "
                "n'en est lue\n";
    }
    EXPECT_EQ(l.erreur, erreur);
    pretolvan::libererPhrases(listes);
  }
}

// Former bugs: the converter writes a clause's text unescaped, and a text
// holding "</txt1></prop></s>" ended its sentence there: the clauses of the
// sentence were lost and the sentences miscounted.  A text line is text
// whatever it holds.
TEST_F(LectureXML, ATextHoldingTheMarkupOfTheFormatIsText) {
  const char* textes[] = {"a</txt1></prop></s>b", "</s>", "<s id='3' nbprop='1'>", "x <prop id='1' pere='0'>",
                          "</prop>", "a</txt1>"};
  for (const char* texte : textes) {
    SCOPED_TRACE(texte);
    std::string xml = phraseXML(1, {element(1, 0, "racine", 1, texte), element(2, 1, "subP", 1, "b")}) +
                      phraseXML(2, {element(1, 0, "racine", 2, "c")});
    ecrireFichier("texte.xml", xml);
    pretolvan::ListePhrases listes;
    PairesTest p = unePaireParPhrase(2);
    Lecture l = lireFichierXML("texte.xml", p, listes);
    EXPECT_EQ(l.statut, -1);
    EXPECT_EQ(l.sortie, "nbph : 2\n");
    EXPECT_EQ(l.fichier, xml);
    EXPECT_EQ(l.erreur, "");
    pretolvan::libererPhrases(listes);
  }
}

// A father out of range is refused in any sentence of a pair, not only in a
// pair of one sentence.
TEST_F(LectureXML, AFatherOutOfRangeIsRefusedInAnySentenceOfAPair) {
  const std::string loin = "<prop id='2' pere='99999999999' fils='' etq='subP' phrid='%d'>\n\t<txt1>e</txt1>\n</prop>\n";
  auto phrase = [&](int s, bool fautive) {
    std::string e = loin;
    e.replace(e.find("%d"), 2, std::to_string(s));
    return phraseXML(s, {element(1, 0, "racine", s, "r"), fautive ? e : element(2, 1, "subP", s, "e")});
  };
  for (int fautive = 1; fautive <= 3; ++fautive) {
    SCOPED_TRACE(fautive);
    std::string xml = phrase(1, fautive == 1) + phrase(2, fautive == 2) + phrase(3, fautive == 3);
    ecrireFichier("peres.xml", xml);
    pretolvan::ListePhrases listes;
    Lecture l = lireFichierXML("peres.xml", paires({{{0, 2}, {}}}), listes);
    EXPECT_EQ(l.statut, -1);
    EXPECT_EQ(l.erreur, attention + "peres.xml, phrase " + std::to_string(fautive) +
                            ", proposition 2 : le p\x8Fre 2147483647 ne d\x8Esigne aucune proposition de "
                            "la phrase" + resteSansPere);
    verifierPeres(listes);
    pretolvan::libererPhrases(listes);
  }
}
