// Test vrk2tov.cpp, the converter as its users run it: the vrk2tov program on
// files and standard streams, and its options, checked byte for byte
// (status, output, standard error).

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "soutien.h"

namespace {

const std::string programme = VRK2TOV_PROGRAMME;

Execution convertir(const std::string& entree, const std::string& sortie,
                    const std::vector<std::string>& environnement = {}) {
  return executer({programme, entree, sortie}, environnement);
}

// Converts the given input bytes; the output file's bytes go to *xml.
Execution convertirOctets(const std::string& octets, std::string* xml) {
  static int n = 0;
  std::string base = "conversion-" + std::to_string(++n);
  std::string entree = ecrireFichier(base + ".vrk", octets);
  std::string sortie = repertoireTemporaire() + "/" + base + ".xml";
  Execution e = convertir(entree, sortie);
  *xml = existe(sortie) ? lireFichier(sortie) : "<pas de fichier>";
  return e;
}

// Runs the program through the shell, for what executer cannot give it: a
// redirection of its standard streams ("< file", "> /dev/full") and a
// working directory.
Execution executerShell(const std::vector<std::string>& arguments, const std::string& redirection,
                        const std::string& repertoire = "/") {
  std::vector<std::string> commande = {"/bin/sh", "-c",
                                       "cd \"$1\" && shift && exec \"$0\" \"$@\" " + redirection,
                                       programme, repertoire};
  commande.insert(commande.end(), arguments.begin(), arguments.end());
  return executer(commande);
}

std::string usage() {
  return "Syntaxe de la commande : \n[" + programme + "] [fichier VORKe FR] [fichier de sortie]\n[" +
         programme + "] -o [dossier de sortie] [fichier ou dossier VORKe]...\n";
}

std::string phrase(const std::string& texte) {
  return "<s>\n<phrase>\n<prop>\n" + texte + "\n</prop>\n</phrase>\n</s>";
}

std::string elementPhrase(int id, const std::string& propositions, int nb) {
  return "\n<s id='" + std::to_string(id) + "' nbprop='" + std::to_string(nb) + "'>\n" +
         propositions + "</s>\n";
}

std::string racine(const std::string& texte, int phrid = 1) {
  return "<prop id='1' pere='0' fils='' etq='racine' phrid='" + std::to_string(phrid) +
         "'>\n\t<txt1>" + texte + "</txt1>\n</prop>\n";
}

std::vector<std::string> fixtures(const std::string& repertoire) {
  std::vector<std::string> noms;
  DIR* d = opendir(repertoire.c_str());
  if (d == nullptr) return noms;
  while (dirent* e = readdir(d)) {
    std::string nom = e->d_name;
    if (nom.size() > 4 && nom.compare(nom.size() - 4, 4, ".vrk") == 0) {
      noms.push_back(nom.substr(0, nom.size() - 4));
    }
  }
  closedir(d);
  std::sort(noms.begin(), noms.end());
  return noms;
}

void verifierFixture(const std::string& repertoire, const std::string& nom) {
  SCOPED_TRACE(nom);
  std::string sortie = repertoireTemporaire() + "/" + nom + ".xml";
  Execution e = convertir(repertoire + "/" + nom + ".vrk", sortie);
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.erreur, ligneLocale());
  EXPECT_EQ(e.sortie, "");
  EXPECT_EQ(lireFichier(sortie), lireFichier(repertoire + "/" + nom + ".xml"));
}

}  // namespace

// Each tests/tolvan/conversion/NAME.vrk converts into NAME.xml, byte for byte: the
// worked sentences, the nesting rules of each tag, several sentences.
TEST(Conversion, FixturesConvertByteForByte) {
  std::string repertoire = std::string(VRK2TOV_DONNEES_TESTS) + "/tolvan/conversion";
  std::vector<std::string> noms = fixtures(repertoire);
  ASSERT_GE(noms.size(), 7u);
  for (const std::string& nom : noms) verifierFixture(repertoire, nom);
}

TEST(Conversion, BundledExampleConvertsAsShipped) {
  verifierFixture(std::string(VRK2TOV_RACINE) + "/examples", "chat");
}

TEST(LigneDeCommande, FewerThanTwoArgumentsGiveTheUsageAndStatus100) {
  std::string sortie = repertoireTemporaire() + "/jamais.xml";
  std::string entree = ecrireFichier("usage.vrk", phrase("x"));
  // "--" does not count as a file.
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {programme}, {programme, entree}, {programme, "--", entree}, {programme, entree, "--"}}) {
    Execution e = executer(arguments);
    EXPECT_EQ(e.statut, 100);
    EXPECT_EQ(e.erreur, ligneLocale() + usage());
    EXPECT_EQ(e.sortie, "");
  }
  EXPECT_FALSE(existe(sortie));
}

// An unknown option after the two files is passed over; a third file is
// refused (test_lot.cpp).
TEST(LigneDeCommande, UnknownOptionsAfterTheSecondFileAreIgnored) {
  std::string entree = ecrireFichier("trois.vrk", phrase("un"));
  std::string sortie = repertoireTemporaire() + "/trois.xml";
  Execution e = executer({programme, entree, sortie, "--plus", "-x"});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(lireFichier(sortie), elementPhrase(1, racine("un"), 1));
}

// --help and --version answer on the standard output, wherever they stand,
// and nothing is converted.
TEST(LigneDeCommande, HelpAndVersionAnswerOnStandardOutputWithStatus0) {
  std::string entree = ecrireFichier("options.vrk", phrase("un"));
  std::string sortie = repertoireTemporaire() + "/options.xml";
  const std::string version = std::string("vrk2tov ") + VRK2TOV_VERSION_PROJET + "\n";
  struct Cas {
    std::vector<std::string> arguments;
    bool aide;  // the help, or else the version
  };
  const Cas cas[] = {
      {{"--help"}, true},
      {{"-h"}, true},
      {{"-h", entree, sortie}, true},
      {{entree, sortie, "--help"}, true},
      {{entree, "--help", sortie}, true},
      {{"--version"}, false},
      {{"--version", entree, sortie}, false},
      {{entree, sortie, "--version"}, false},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> arguments = {programme};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    SCOPED_TRACE(arguments[1]);
    Execution e = executer(arguments);
    EXPECT_EQ(e.statut, 0);
    EXPECT_EQ(e.erreur, ligneLocale());
    if (c.aide) {
      EXPECT_EQ(e.sortie.rfind(usage(), 0), 0u) << e.sortie;
      for (const char* option : {"-h, --help", "--version", "--  "}) {
        EXPECT_NE(e.sortie.find(option), std::string::npos) << option;
      }
    } else {
      EXPECT_EQ(e.sortie, version);
    }
    EXPECT_FALSE(existe(sortie));
  }
}

TEST(LigneDeCommande, UnknownOptionBeforeTheSecondFileIsAUsageError) {
  std::string entree = ecrireFichier("inconnue.vrk", phrase("un"));
  std::string sortie = repertoireTemporaire() + "/inconnue.xml";
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {programme, "-x", entree, sortie}, {programme, entree, "--plus", sortie}, {programme, "--help=oui"}}) {
    SCOPED_TRACE(arguments[1]);
    Execution e = executer(arguments);
    std::string option = arguments[1] == entree ? arguments[2] : arguments[1];
    EXPECT_EQ(e.statut, 100);
    EXPECT_EQ(e.erreur, ligneLocale() + "Option inconnue : " + option + "\n" + usage());
    EXPECT_EQ(e.sortie, "");
    EXPECT_FALSE(existe(sortie));
  }
}

TEST(LigneDeCommande, DoubleDashEndsTheOptions) {
  // "--version" after "--" is a file, which does not exist.
  std::string sortie = repertoireTemporaire() + "/tirets.xml";
  Execution e = executer({programme, "--", "--version", sortie});
  EXPECT_EQ(e.statut, 1);
  EXPECT_NE(e.erreur.find("(fin != NULL), function vrk2tov"), std::string::npos) << e.erreur;
  EXPECT_EQ(e.sortie, "");
  EXPECT_FALSE(existe(sortie));

  // A file whose name starts with "-".
  ecrireFichier("-h.vrk", phrase("un"));
  e = executerShell({"--", "-h.vrk", "-h.xml"}, "", repertoireTemporaire());
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.sortie, "");
  EXPECT_EQ(lireFichier(repertoireTemporaire() + "/-h.xml"), elementPhrase(1, racine("un"), 1));
}

// "-" is the standard input as the input, the standard output as the output.
TEST(LigneDeCommande, DashIsStandardInputOrStandardOutput) {
  std::string exemple = std::string(VRK2TOV_RACINE) + "/examples/chat.vrk";
  std::string xml = lireFichier(std::string(VRK2TOV_RACINE) + "/examples/chat.xml");
  std::string sortie = repertoireTemporaire() + "/tiret.xml";

  Execution e = executerShell({"-", sortie}, "< '" + exemple + "'");
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.erreur, ligneLocale());
  EXPECT_EQ(e.sortie, "");
  EXPECT_EQ(lireFichier(sortie), xml);

  for (const std::string& entree : {exemple, std::string("-")}) {
    SCOPED_TRACE(entree);
    e = executerShell({entree, "-"}, "< '" + exemple + "'");
    EXPECT_EQ(e.statut, 0);
    EXPECT_EQ(e.erreur, ligneLocale());
    EXPECT_EQ(e.sortie, xml);
  }
  EXPECT_FALSE(existe(repertoireTemporaire() + "/-"));
}

// The standard output, like a file, receives nothing from a conversion that
// stops; the standard input is named in the messages.
TEST(LigneDeCommande, StandardStreamsInAConversionThatStops) {
  std::string nul = ecrireFichier("nul-stdin.vrk", phrase("un") + "\n" + phrase(std::string("b\0c", 3)));
  Execution e = executerShell({"-", "-"}, "< '" + nul + "'");
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.sortie, "");

  std::string invalide = ecrireFichier("invalide-stdin.vrk", "<s>\n<prop>\nab\xFF" "cd\n</prop>\n</phrase>\n</s>");
  e = executerShell({"-", "-"}, "< '" + invalide + "'");
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.sortie, "");
  EXPECT_EQ(e.erreur, ligneLocale() + "Erreur --- (entré" "e standard), ligne 3 : suite d'octets non dé"
                                      "codable, conversion abandonné" "e\n");
}

// Output lost on the standard output is a failure, not a success.
TEST(LigneDeCommande, StandardOutputThatCannotBeWrittenIsReported) {
  if (!existe("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::string entree = ecrireFichier("plein.vrk", phrase("un"));
  for (const auto& arguments : std::vector<std::vector<std::string>>{{entree, "-"}, {"--version"}, {"--help"}}) {
    SCOPED_TRACE(arguments[0]);
    Execution e = executerShell(arguments, "> /dev/full");
    EXPECT_EQ(e.statut, 1);
    EXPECT_EQ(e.erreur, ligneLocale() +
                            "Erreur --- é" "criture impossible dans le fichier de sortie (sortie standard)\n");
  }
}

TEST(Conversion, EmptyFileGivesOneEmptySentence) {
  std::string xml;
  Execution e = convertirOctets("", &xml);
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(xml, elementPhrase(1, "", 0));
}

// What is left after the last complete sentence makes a sentence only if it
// holds a "<s>" line.
TEST(Conversion, LinesAfterTheLastSentenceMakeASentenceOnlyWithAnSTag) {
  const struct {
    const char* nom;
    std::string octets;
    std::string xml;
  } cas[] = {
      {"rien que des lignes vides", "\n\n", ""},
      {"sans saut final", phrase("un"), elementPhrase(1, racine("un"), 1)},
      {"saut final", phrase("un") + "\n", elementPhrase(1, racine("un"), 1)},
      {"lignes vides a la fin", phrase("un") + "\n\n \n", elementPhrase(1, racine("un"), 1)},
      {"lignes egarees a la fin", phrase("un") + "\nfin\n</phrase>\n", elementPhrase(1, racine("un"), 1)},
      // A file cut off inside a sentence still gives that sentence.
      {"phrase coupee", phrase("un") + "\n<s>\n<prop>\ndeux\n",
       elementPhrase(1, racine("un"), 1) + elementPhrase(2, racine("deux", 2), 1)},
      // Inside the file, a sentence without "<s>" is still an empty one.
      {"phrase sans <s> au milieu", "<phrase>\n</phrase>\n</s>\n" + phrase("deux"),
       elementPhrase(1, "", 0) + elementPhrase(2, racine("deux", 2), 1)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string xml;
    Execution e = convertirOctets(c.octets, &xml);
    EXPECT_EQ(e.statut, 0);
    EXPECT_EQ(xml, c.xml);
  }
}

// Some editors start a UTF-8 file with a byte order mark: the converter
// skips one at the very start, and only there.
TEST(Conversion, AByteOrderMarkAtTheStartIsSkipped) {
  const std::string marque = "\xEF\xBB\xBF";
  std::string repertoire = std::string(VRK2TOV_DONNEES_TESTS) + "/tolvan/conversion";
  std::string xml;
  Execution e = convertirOctets(marque + lireFichier(repertoire + "/phrase-travaillee.vrk"), &xml);
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(xml, lireFichier(repertoire + "/phrase-travaillee.xml"));
  // Elsewhere the character is text like any other.
  convertirOctets(phrase(marque + "un"), &xml);
  EXPECT_EQ(xml, elementPhrase(1, racine(marque + "un"), 1));
  // The mark is no character of the first line, which may still hold 999.
  e = convertirOctets(marque + std::string(999, 'a') + "\n" + phrase("un"), &xml);
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(xml, elementPhrase(1, racine("un"), 1));
  // A second mark at the start is text too: the first line is then a text
  // line at sentence level.
  convertirOctets(marque + marque + phrase("un"), &xml);
  EXPECT_NE(xml.find("etq='non_proposition'"), std::string::npos) << xml;
}

TEST(Conversion, CarriageReturnsAreDropped) {
  std::string repertoire = std::string(VRK2TOV_DONNEES_TESTS) + "/tolvan/conversion";
  std::string lf = lireFichier(repertoire + "/phrase-travaillee.vrk");
  std::string crlf;
  for (char c : lf) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  std::string xml;
  EXPECT_EQ(convertirOctets(crlf, &xml).statut, 0);
  EXPECT_EQ(xml, lireFichier(repertoire + "/phrase-travaillee.xml"));
  // Inside a line too.
  convertirOctets(phrase("x\ry"), &xml);
  EXPECT_EQ(xml, elementPhrase(1, racine("xy"), 1));
}

TEST(Conversion, MarkupCharactersInTextsAreWrittenUnchanged) {
  std::string xml;
  convertirOctets(phrase("a < b && c > \"d\" 'e' </txt1>"), &xml);
  EXPECT_EQ(xml, elementPhrase(1, racine("a < b && c > \"d\" 'e' </txt1>"), 1));
}

namespace {

std::string phraseDeLignes(int nbLignes) {
  // "<s>", "<prop>", text lines, "</prop>", "</phrase>", "</s>".
  std::string s = "<s>\n<prop>\n";
  for (int i = 0; i < nbLignes - 5; ++i) s += "mot \n";
  return s + "</prop>\n</phrase>\n</s>";
}

std::string mots(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "mot ";
  return s;
}

}  // namespace

// The program has no ceiling: a line, a clause text, a sentence or a file
// of any size converts, and what converted before converts as it did.
TEST(SansPlafond, LinesClauseTextsAndSentencesOfAnyLengthConvertWhole) {
  std::string accents, melange;
  for (int i = 0; i < 999; ++i) accents += "é";
  for (int i = 0; i < 5000; ++i) melange += "é字a ";
  // 20,000 characters in 35,000 bytes.
  ASSERT_EQ(melange.size(), 5000u * 7);
  // Two lines and a marker that make 999 characters, then one more.
  const std::string debut(500, 'a'), fin(999 - 500 - 8, 'c');
  std::string trois;
  for (int i = 0; i < 300; ++i) trois += std::string(99, 'm') + " \n";
  const struct {
    const char* nom;
    std::string vrk;
    std::string xml;
  } cas[] = {
      // Lines: 999 characters were the most before; multibyte ones count as one.
      {"ligne de 999 caracteres", phrase(std::string(999, 'a')),
       elementPhrase(1, racine(std::string(999, 'a')), 1)},
      {"ligne de 999 caracteres accentues", phrase(accents), elementPhrase(1, racine(accents), 1)},
      {"ligne de 1000 caracteres", phrase(std::string(1000, 'b')),
       elementPhrase(1, racine(std::string(1000, 'b')), 1)},
      {"ligne de 20000 caracteres", phrase(melange), elementPhrase(1, racine(melange), 1)},
      // Clause texts: 999 characters were the most before.
      {"texte de 999 caracteres",
       "<s>\n<prop>\n" + debut + "\n<subP>\nz\n</subP>\n" + fin + "\n</prop>\n</phrase>\n</s>",
       elementPhrase(1,
                     "<prop id='1' pere='0' fils='2;' etq='racine' phrid='1'>\n\t<txt1>" + debut +
                         "[@subP] " + fin + "</txt1>\n</prop>\n<prop id='2' pere='1' fils='' "
                         "etq='subP' phrid='1'>\n\t<txt1>z</txt1>\n</prop>\n",
                     2)},
      {"texte de 1000 caracteres",
       "<s>\n<prop>\n" + debut + "\n<subP>\nz\n</subP>\n" + fin + "c\n</prop>\n</phrase>\n</s>",
       elementPhrase(1,
                     "<prop id='1' pere='0' fils='2;' etq='racine' phrid='1'>\n\t<txt1>" + debut +
                         "[@subP] " + fin + "c</txt1>\n</prop>\n<prop id='2' pere='1' fils='' "
                         "etq='subP' phrid='1'>\n\t<txt1>z</txt1>\n</prop>\n",
                     2)},
      {"texte de 30000 caracteres sur 300 lignes", "<s>\n<prop>\n" + trois + "</prop>\n</phrase>\n</s>",
       [&] {
         std::string t;
         for (int i = 0; i < 300; ++i) t += std::string(99, 'm') + " ";
         return elementPhrase(1, racine(t), 1);
       }()},
      // Sentences: 99 lines were the most, the lines before "<s>" counted.
      {"99 lignes", phraseDeLignes(99), elementPhrase(1, racine(mots(94)), 1)},
      {"100 lignes", phraseDeLignes(100), elementPhrase(1, racine(mots(95)), 1)},
      {"une ligne avant 99", "\n" + phraseDeLignes(99), elementPhrase(1, racine(mots(94)), 1)},
      {"300 lignes puis une phrase", phraseDeLignes(300) + "\n" + phrase("fin"),
       elementPhrase(1, racine(mots(295)), 1) + elementPhrase(2, racine("fin", 2), 1)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string xml;
    Execution e = convertirOctets(c.vrk, &xml);
    EXPECT_EQ(e.statut, 0);
    EXPECT_EQ(e.erreur, ligneLocale());
    EXPECT_EQ(xml, c.xml);
  }
}

namespace {

// The clause XML of a file of copies of one, as the copies' sentences
// follow one another: the sentence numbers of the copy k (from 0) of a file
// of n sentences go on from k * n.
std::string renumeroter(const std::string& tov, int decalage) {
  std::string r;
  std::size_t i = 0;
  for (;;) {
    std::size_t a = tov.find("<s id='", i), b = tov.find("phrid='", i);
    std::size_t p = std::min(a, b);
    if (p == std::string::npos) break;
    p += 7;
    std::size_t q = tov.find('\'', p);
    r += tov.substr(i, p - i) + std::to_string(std::stoi(tov.substr(p, q - p)) + decalage);
    i = q;
  }
  return r + tov.substr(i);
}

}  // namespace

// 1,999 sentences were the most a file held.  A file of 5,000 sentences
// converts; its first 1,999 give the bytes that the library's conversion,
// which keeps its ceilings, gives them, and the numbers go on past them.
TEST(SansPlafond, AFileOf5000SentencesConvertsAndItsNumbersGoOn) {
  const std::string dossier = std::string(VRK2TOV_DONNEES_TESTS) + "/tolvan/conversion/";
  const std::string corpus = lireFichier(dossier + "corpus-genere.vrk");
  const std::string attendu = lireFichier(dossier + "corpus-genere.xml");
  // The fixture's 40 sentences, 125 times.
  std::string grand, premieres;
  for (int k = 0; k < 125; ++k) {
    grand += (k ? "\n" : "") + corpus;
    if (k == 49) premieres = grand;
  }
  const std::string entree = ecrireFichier("cinq-mille.vrk", grand);
  const std::string sortie = repertoireTemporaire() + "/cinq-mille.xml";
  Execution e = convertir(entree, sortie);
  ASSERT_EQ(e.statut, 0) << e.erreur;
  EXPECT_EQ(e.erreur, ligneLocale());
  const std::string tov = lireFichier(sortie);

  std::string renumerote;
  for (int k = 0; k < 125; ++k) renumerote += renumeroter(attendu, 40 * k);
  EXPECT_TRUE(tov == renumerote) << "the copies' sentences are not those of the fixture";
  EXPECT_NE(tov.find("\n<s id='5000' nbprop="), std::string::npos);

  // The first 1,999 sentences: 49 copies and 39 sentences of the 50th.
  std::string debut = premieres.substr(0, premieres.rfind("<s>"));
  debut = debut.substr(0, debut.find_last_not_of('\n') + 1);
  const std::string avant = ecrireFichier("mille-neuf-cent-quatre-vingt-dix-neuf.vrk", debut);
  pretolvan::ListePhrases phrases;
  ASSERT_EQ(pretolvan::vrk2tov(avant.c_str(), phrases), 1999);
  const std::string bibliotheque =
      ecritDansFichier([&](FILE* f) { pretolvan::ecrirePhrases(f, phrases); });
  pretolvan::libererPhrases(phrases);
  EXPECT_TRUE(tov.compare(0, bibliotheque.size(), bibliotheque) == 0)
      << "the first 1999 sentences differ from the library's";
  EXPECT_EQ(tov.compare(bibliotheque.size(), 15, "\n<s id='2000' n"), 0);
}

TEST(Fichiers, OutputMayBeTheInputItself) {
  std::string chemin = ecrireFichier("meme.vrk", phrase("un") + "\n" + phrase("deux"));
  Execution e = convertir(chemin, chemin);
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(lireFichier(chemin),
            elementPhrase(1, racine("un"), 1) + elementPhrase(2, racine("deux", 2), 1));
}

TEST(Fichiers, MissingInputStopsWithoutTouchingTheOutput) {
  std::string sortie = repertoireTemporaire() + "/absente.xml";
  Execution e = convertir(repertoireTemporaire() + "/absente.vrk", sortie);
  EXPECT_EQ(e.statut, 1);
  EXPECT_NE(e.erreur.find("(fin != NULL), function vrk2tov, file ../tolvan/pretolvan"),
            std::string::npos);
  EXPECT_FALSE(existe(sortie));
}

// Undecodable bytes or a read error end the input early; the converter says
// where and writes nothing, rather than converting a shorter file.
TEST(Fichiers, UndecodableOrUnreadableInputIsReportedWithItsLine) {
  struct Cas {
    const char* nom;
    std::string octets;
    std::string message;
  };
  const Cas cas[] = {
      {"invalide", "<s>\n<prop>\nab\xFF" "cd\n</prop>\n</phrase>\n</s>",
       ", ligne 3 : suite d'octets non dé" "codable, conversion abandonné" "e\n"},
      {"tronque", phrase("fin") + "\n\xC3", ", ligne 8 : suite d'octets non dé" "codable, conversion abandonné" "e\n"},
      {"latin1", "<s>\n<prop>\nr\xEAve\n</prop>\n</phrase>\n</s>",
       ", ligne 3 : suite d'octets non dé" "codable, conversion abandonné" "e\n"},
      // Former bugs: a NUL byte cut its line there ("ab") and the file was
      // converted with status 0.
      {"octet nul", "<s>\n<prop>\nab" + std::string(1, '\0') + "cd\n</prop>\n</phrase>\n</s>",
       ", ligne 3 : octet nul, conversion abandonné" "e\n"},
      {"octet nul en fin de fichier", phrase("fin") + "\n\n" + std::string(1, '\0'),
       ", ligne 9 : octet nul, conversion abandonné" "e\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string entree = ecrireFichier(std::string(c.nom) + ".vrk", c.octets);
    std::string sortie = repertoireTemporaire() + "/" + c.nom + ".xml";
    Execution e = convertir(entree, sortie);
    EXPECT_EQ(e.statut, 1);
    EXPECT_EQ(e.erreur, ligneLocale() + "Erreur --- " + entree + c.message);
    EXPECT_FALSE(existe(sortie));
  }
  // The fault is named even on a line that also breaks a limit.
  std::string centieme = "<s>\n";
  for (int i = 0; i < 98; ++i) centieme += "x\n";
  std::string entree = ecrireFichier("centieme.vrk", centieme + "a\xFF\n");
  Execution limite = convertir(entree, repertoireTemporaire() + "/centieme.xml");
  EXPECT_EQ(limite.statut, 1);
  EXPECT_EQ(limite.erreur, ligneLocale() + "Erreur --- " + entree +
                               ", ligne 100 : suite d'octets non dé" "codable, conversion abandonné" "e\n");
  // A directory opens for reading but cannot be read.
  std::string sortie = repertoireTemporaire() + "/repertoire.xml";
  Execution e = convertir(repertoireTemporaire(), sortie);
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.erreur, ligneLocale() + "vrk2tov: " + repertoireTemporaire() + ": Is a directory\n" +
                          "Erreur --- " + repertoireTemporaire() +
                          ", ligne 1 : erreur de lecture, conversion abandonné" "e\n");
  EXPECT_FALSE(existe(sortie));
}

TEST(Fichiers, OutputThatCannotBeOpenedOrWrittenIsReported) {
  std::string entree = ecrireFichier("sortie.vrk", phrase("un"));
  std::string introuvable = repertoireTemporaire() + "/pas/de/repertoire.xml";
  Execution e = convertir(entree, introuvable);
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.erreur, ligneLocale() + "vrk2tov: " + introuvable + ": No such file or directory\n" +
                          "Erreur --- impossible d'ouvrir le fichier de sortie " + introuvable + "\n");

  if (!existe("/dev/full")) GTEST_SKIP() << "no /dev/full";
  e = convertir(entree, "/dev/full");
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.erreur, ligneLocale() +
                          "Erreur --- é" "criture impossible dans le fichier de sortie /dev/full\n");
}

TEST(Locale, FallsBackToCUtf8AndStillReadsUtf8) {
  std::string vide = repertoireTemporaire() + "/sans-locale";
  executer({"/bin/mkdir", "-p", vide});
  std::string entree = ecrireFichier("repli.vrk", phrase("Il rêve d'été"));
  std::string sortie = repertoireTemporaire() + "/repli.xml";
  Execution e = convertir(entree, sortie, {"LOCPATH=" + vide});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(lireFichier(sortie), elementPhrase(1, racine("Il rêve d'été"), 1));
  // Unless ja_JP.UTF-8 is installed system-wide, it cannot be found there.
  if (!existe("/usr/lib/locale/ja_JP.utf8") && !existe("/usr/lib/locale/locale-archive")) {
    EXPECT_EQ(e.erreur, "local : C.UTF-8\n\n");
  } else {
    EXPECT_EQ(e.erreur.rfind("local : ", 0), 0u);
  }
}

namespace {

// The path of a program of the system, searched in PATH; empty if none.
std::string programmeDuSysteme(const std::string& nom) {
  const char* chemin = std::getenv("PATH");
  std::string reste = chemin != nullptr ? chemin : "/usr/bin:/bin";
  for (std::size_t debut = 0; debut <= reste.size();) {
    std::size_t fin = reste.find(':', debut);
    if (fin == std::string::npos) fin = reste.size();
    std::string candidat = reste.substr(debut, fin - debut) + "/" + nom;
    if (access(candidat.c_str(), X_OK) == 0) return candidat;
    debut = fin + 1;
  }
  return "";
}

const std::string schema = std::string(VRK2TOV_RACINE) + "/data/vrk2tov.rng";
const std::string lecteurPropositions =
    std::string(VRK2TOV_DONNEES_TESTS) + "/programmes/propositions.py";

// The sentences and clauses of a file in a format, one line each, the same
// for every format (propositions.py).
std::string propositions(const std::string& python, const std::string& format,
                         const std::string& chemin) {
  Execution e = executer({python, lecteurPropositions, format, chemin});
  EXPECT_EQ(e.statut, 0) << e.erreur;
  return e.sortie;
}

std::string convertirEn(const std::string& format, const std::string& entree,
                        const std::string& nom) {
  std::string sortie = repertoireTemporaire() + "/" + nom + "." + format;
  Execution e = executer({programme, "--format", format, entree, sortie});
  EXPECT_EQ(e.statut, 0) << e.erreur;
  EXPECT_EQ(e.erreur, ligneLocale());
  return sortie;
}

}  // namespace

// For each converter fixture and the bundled example: the xml output
// validates against the shipped schema, and the xml and jsonl outputs, read
// by the tools of their formats, give exactly the clauses of the tov output.
TEST(Formats, XmlValidatesAndEveryFormatGivesTheClausesOfTov) {
  const std::string xmllint = programmeDuSysteme("xmllint");
  const std::string python = programmeDuSysteme("python3");
  if (xmllint.empty() && python.empty()) {
    GTEST_SKIP() << "neither xmllint (Debian package libxml2-utils) nor python3 is installed";
  }
  std::string repertoire = std::string(VRK2TOV_DONNEES_TESTS) + "/tolvan/conversion";
  std::vector<std::string> chemins;
  for (const std::string& nom : fixtures(repertoire)) chemins.push_back(repertoire + "/" + nom);
  chemins.push_back(std::string(VRK2TOV_RACINE) + "/examples/chat");
  for (const std::string& base : chemins) {
    SCOPED_TRACE(base);
    const std::string nom = base.substr(base.rfind('/') + 1);
    const std::string tov = convertirEn("tov", base + ".vrk", nom);
    const std::string xml = convertirEn("xml", base + ".vrk", nom);
    const std::string jsonl = convertirEn("jsonl", base + ".vrk", nom);
    EXPECT_EQ(lireFichier(tov), lireFichier(base + ".xml"));
    if (!xmllint.empty()) {
      Execution e = executer({xmllint, "--noout", "--relaxng", schema, xml});
      EXPECT_EQ(e.statut, 0) << e.erreur;
    }
    if (!python.empty()) {
      const std::string attendu = propositions(python, "tov", tov);
      EXPECT_NE(attendu, "");
      EXPECT_EQ(propositions(python, "xml", xml), attendu);
      EXPECT_EQ(propositions(python, "jsonl", jsonl), attendu);
    }
  }
  if (xmllint.empty()) GTEST_SKIP() << "xmllint is missing (Debian package libxml2-utils)";
  if (python.empty()) GTEST_SKIP() << "python3 is missing: the outputs were not read back";
}

// A text holding '&', '<', '>', quotes, "]]>" and tabs comes back from the
// xml and jsonl outputs as the tov output writes it, unchanged.
TEST(Formats, TextsWithMarkupCharactersAndTabsRoundTrip) {
  const std::string python = programmeDuSysteme("python3");
  if (python.empty()) GTEST_SKIP() << "python3 is missing: the outputs cannot be read back";
  const std::string entree = std::string(VRK2TOV_DONNEES_TESTS) + "/tolvan/conversion/echappements.vrk";
  const std::string attendu =
      "[\"s\", 1, 2]\n"
      "[1, 1, 0, [2], \"racine\", \"Tom & Jerry <3 \\\"citation\\\"\\tet\\ttab ; a<b>c & d[@subP] \"]\n"
      "[1, 2, 1, [], \"subP\", \"si x < y && y > z alors \\\"a\\\" 'b' ]]> \"]\n";
  for (const char* format : {"tov", "xml", "jsonl"}) {
    SCOPED_TRACE(format);
    EXPECT_EQ(propositions(python, format, convertirEn(format, entree, "aller-retour")), attendu);
  }
}

TEST(Formats, TheOptionStandsAnywhereAndUnknownFormatsAreRefused) {
  std::string entree = ecrireFichier("option.vrk", phrase("a & b"));
  std::string reference = convertirEn("xml", entree, "reference");
  const std::vector<std::vector<std::string>> formes = {
      {"--format", "xml", entree, "@"},
      {entree, "--format=xml", "@"},
      {entree, "@", "--format", "xml"},
  };
  int n = 0;
  for (std::vector<std::string> arguments : formes) {
    std::string sortie = repertoireTemporaire() + "/option-" + std::to_string(++n) + ".xml";
    std::replace(arguments.begin(), arguments.end(), std::string("@"), sortie);
    arguments.insert(arguments.begin(), programme);
    Execution e = executer(arguments);
    EXPECT_EQ(e.statut, 0) << e.erreur;
    EXPECT_EQ(lireFichier(sortie), lireFichier(reference));
  }
  EXPECT_EQ(lireFichier(reference),
            "<?xml version='1.0' encoding='UTF-8'?>\n<corpus source='" + entree + "'>\n" +
                elementPhrase(1, racine("a &amp; b"), 1) + "</corpus>\n");

  std::string jamais = repertoireTemporaire() + "/jamais-format.xml";
  Execution e = executer({programme, "--format", "html", entree, jamais});
  EXPECT_EQ(e.statut, 100);
  EXPECT_EQ(e.erreur, ligneLocale() + "Erreur --- format de sortie inconnu : html (tov, xml ou jsonl)\n");
  e = executer({programme, entree, "--format"});
  EXPECT_EQ(e.statut, 100);
  EXPECT_EQ(e.erreur, ligneLocale() + "L'option --format attend une valeur (FORMAT)\n" + usage());
}

// The program builds each sentence from its UTF-8 bytes and writes it at
// once; the library widens the whole file first.  On a file of several
// blocks they give the same bytes, in every format.
TEST(Formats, TheProgramAgreesWithTheLibraryOnAFileOfSeveralBlocks) {
  const std::string corpus =
      lireFichier(std::string(VRK2TOV_DONNEES_TESTS) + "/tolvan/conversion/corpus-genere.vrk");
  std::string grand;
  for (int i = 0; i < 14; ++i) grand += (i ? "\n" : "") + corpus;
  ASSERT_GT(grand.size(), 4u * 262144);
  const std::string entree = ecrireFichier("grand.vrk", grand);
  pretolvan::ListePhrases phrases;
  pretolvan::vrk2tov(entree.c_str(), phrases);
  for (FormatSortie format : {FORMAT_TOV, FORMAT_XML, FORMAT_JSONL}) {
    const char* noms[] = {"tov", "xml", "jsonl"};
    SCOPED_TRACE(noms[format]);
    std::string bibliotheque = ecritDansFichier(
        [&](FILE* f) { pretolvan::ecrirePhrases(f, phrases, format, entree.c_str()); });
    EXPECT_EQ(lireFichier(convertirEn(noms[format], entree, "grand")), bibliotheque);
  }
  for (NoeudG<pretolvan::ListePropositions>* p = phrases.Premier(); p != nullptr; p = p->suivant) {
    pretolvan::libererPropositions(p->valeur);
  }
  phrases.vider();
}

// The output replaces the file its path names as writing into it would:
// its permissions, the file a symbolic link points to, the other names of
// a file with several; nothing else is left in the folder.
TEST(Fichiers, ReplacedOutputKeepsItsPermissionsLinksAndFolder) {
  const std::string dossier = repertoireTemporaire() + "/remplacee";
  executer({"/bin/mkdir", "-p", dossier});
  const std::string entree = ecrireFichier("remplacee.vrk", phrase("neuf"));
  const std::string attendu = elementPhrase(1, racine("neuf"), 1);
  auto ecrireAncien = [&](const std::string& chemin) {
    FILE* f = std::fopen(chemin.c_str(), "w");
    std::fputs("ancien", f);
    std::fclose(f);
  };

  const std::string restreint = dossier + "/restreint.xml";
  ecrireAncien(restreint);
  chmod(restreint.c_str(), 0640);
  EXPECT_EQ(convertir(entree, restreint).statut, 0);
  struct stat infos;
  ASSERT_EQ(stat(restreint.c_str(), &infos), 0);
  EXPECT_EQ(infos.st_mode & 07777, 0640u);
  EXPECT_EQ(lireFichier(restreint), attendu);

  const std::string cible = dossier + "/cible.xml", lien = dossier + "/lien.xml";
  ecrireAncien(cible);
  ASSERT_EQ(symlink("cible.xml", lien.c_str()), 0);
  EXPECT_EQ(convertir(entree, lien).statut, 0);
  ASSERT_EQ(lstat(lien.c_str(), &infos), 0);
  EXPECT_TRUE(S_ISLNK(infos.st_mode));
  EXPECT_EQ(lireFichier(cible), attendu);

  const std::string premier = dossier + "/premier.xml", second = dossier + "/second.xml";
  ecrireAncien(premier);
  ASSERT_EQ(link(premier.c_str(), second.c_str()), 0);
  EXPECT_EQ(convertir(entree, second).statut, 0);
  EXPECT_EQ(lireFichier(premier), attendu);

  std::vector<std::string> noms;
  DIR* d = opendir(dossier.c_str());
  while (dirent* e = readdir(d)) noms.push_back(e->d_name);
  closedir(d);
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{".", "..", "cible.xml", "lien.xml", "premier.xml",
                                            "restreint.xml", "second.xml"}));
}

// A conversion that stops, on a fault found anywhere in the file, leaves
// the output as it was and no temporary beside it.
TEST(Fichiers, AConversionThatStopsLeavesTheOutputAsItWas) {
  const std::string dossier = repertoireTemporaire() + "/intacte";
  executer({"/bin/mkdir", "-p", dossier});
  std::string debut;
  for (int i = 0; i < 1500; ++i) debut += phrase(std::string(300, 'a')) + "\n";
  const struct {
    const char* nom;
    std::string fin;
    int statut;
  } cas[] = {
      {"octets non decodables", "\xFF", 1},
      {"octet nul", phrase(std::string(1200, 'b') + '\0'), 1},
      {"caractere coupe a la fin", phrase(std::string(990, 'c')) + "\n<s>\n\xC3", 1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string sortie = dossier + "/sortie.xml";
    FILE* f = std::fopen(sortie.c_str(), "w");
    std::fputs("ancien", f);
    std::fclose(f);
    const std::string entree = ecrireFichier("intacte.vrk", debut + c.fin);
    EXPECT_EQ(convertir(entree, sortie).statut, c.statut);
    EXPECT_EQ(lireFichier(sortie), "ancien");
    DIR* d = opendir(dossier.c_str());
    int n = 0;
    while (readdir(d) != nullptr) ++n;
    closedir(d);
    EXPECT_EQ(n, 3);
  }
}
