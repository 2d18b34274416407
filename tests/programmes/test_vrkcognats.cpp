// Test vrkcognats.cpp, the cognate finder as its users run it: the program
// on texts and on aligned annotated files (status, standard output,
// standard error), with the small lexicon beside this file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soutien.h"

namespace {

// Runs the built cognate finder and compares its exit status, standard output and standard error
// with literal expectations. The lexicon mode prints a katakana word followed by word and score
// pairs; the aligned mode prints a sentence number, the katakana word, its French word and the
// score. lignes cuts this tabbed output into fields where a test looks at its shape rather than
// the whole text. The expected scores depend on the lexicon and annotated files in the data
// directory, so a change there must be matched here.
const std::string programme = VRKCOGNATS_PROGRAMME;
const std::string dossier = std::string(VRK2TOV_DONNEES_TESTS) + "/programmes/cognats";
const std::string lexique = dossier + "/lexique.txt";

Execution lancer(const std::vector<std::string>& arguments) {
  std::vector<std::string> a{programme};
  a.insert(a.end(), arguments.begin(), arguments.end());
  return executer(a);
}

// The fields of each line of the output.
std::vector<std::vector<std::string>> lignes(const std::string& sortie) {
  // An empty output gives no line, an empty line gives one empty field, and a last line without
  // its newline is still kept. "ラジオ\tradio\t0.92\n" gives one line of three fields.
  std::vector<std::vector<std::string>> r;
  std::size_t debut = 0;
  while (debut < sortie.size()) {
    std::size_t fin = sortie.find('\n', debut);
    if (fin == std::string::npos) fin = sortie.size();
    std::vector<std::string> champs;
    std::size_t d = debut;
    for (;;) {
      const std::size_t t = sortie.find('\t', d);
      // The search for a tab runs over the whole output and may find one in a later line; beyond
      // fin it counts as absent, and the rest of this line is its last field.
      if (t == std::string::npos || t > fin) {
        champs.push_back(sortie.substr(d, fin - d));
        break;
      }
      champs.push_back(sortie.substr(d, t - d));
      d = t + 1;
    }
    r.push_back(champs);
    debut = fin + 1;
  }
  return r;
}

}  // namespace

TEST(Vrkcognats, OneLineAKatakanaWordInOrderWithItsBestWordsAndScores) {
  // The second line repeats ホテル and ピアノ, yet four lines are expected: a word is printed once,
  // where it first appears. The middle dot in ピアノ・ラジオ parts two words.
  const std::string texte = ecrireFichier(
      "texte.txt", "ホテルでコーヒーを飲む。ピアノ・ラジオ\nホテルのピアノ\n");
  const Execution e = lancer({"--lexique", lexique, texte});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.erreur, "");
  const auto l = lignes(e.sortie);
  ASSERT_EQ(l.size(), 4u) << e.sortie;
  const char* mots[] = {"ホテル", "コーヒー", "ピアノ", "ラジオ"};
  const char* premiers[] = {"hôtel", "café", "piano", "radio"};
  for (std::size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(l[i][0], mots[i]);
    ASSERT_GE(l[i].size(), 3u) << e.sortie;
    EXPECT_EQ(l[i][1], premiers[i]);
    // word, then word and score pairs, scores with two decimals
    EXPECT_EQ(l[i].size() % 2, 1u);
    for (std::size_t j = 2; j < l[i].size(); j += 2) {
      EXPECT_EQ(l[i][j].size(), 4u) << l[i][j];
      EXPECT_EQ(l[i][j][1], '.') << l[i][j];
    }
  }
  EXPECT_EQ(l[2][2], "1.00");
  // lignes would accept a last line without its newline, so the final byte is checked apart.
  EXPECT_EQ(e.sortie.substr(e.sortie.size() - 1), "\n");
}

TEST(Vrkcognats, KBestWordsFromTheStandardInputAndSeveralFiles) {
  const std::string a = ecrireFichier("a.txt", "ラジオ");
  const std::string b = ecrireFichier("b.txt", "ラジオとホテル");
  Execution e = lancer({"-k", "1", "--lexique=" + lexique, a, b});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.sortie, "ラジオ\tradio\t0.92\nホテル\thôtel\t0.98\n");
  // The shell provides the pipe, and the status it returns is that of the last command, the
  // program. The lone - names the standard input; the single quotes keep paths with spaces whole.
  e = executer({"/bin/sh", "-c", "printf 'ラジオ' | '" + programme + "' -k 2 --lexique '" + lexique + "' -"});
  EXPECT_EQ(e.statut, 0);
  const auto l = lignes(e.sortie);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].size(), 5u) << e.sortie;
  // A text without katakana gives nothing; a word without any near word
  // gives its line alone.
  const std::string vide = ecrireFichier("vide.txt", "rien ici\n");
  e = lancer({"--lexique", lexique, vide});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.sortie, "");
  const std::string lointain = ecrireFichier("lointain.txt", "hibou\n");
  e = lancer({"--lexique", lointain, a});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.sortie, "ラジオ\n");
}

TEST(Vrkcognats, AnAbsentOrUndecodableLexiconOrInputIsStatusTwoAndNamesIt) {
  const std::string texte = ecrireFichier("t.txt", "ラジオ\n");
  const std::string absent = repertoireTemporaire() + "/absent.txt";
  const std::string latin1 = ecrireFichier("latin1.txt", "radio\nt\xE9l\xE9\n");
  struct {
    std::vector<std::string> arguments;
    std::string message;
  } const cas[] = {
      {{"--lexique", absent, texte},
       "vrkcognats : impossible d'ouvrir le lexique " + absent + " : No such file or directory\n"},
      {{"--lexique", latin1, texte},
       "vrkcognats : le lexique " + latin1 + " n'est pas en UTF-8 (ligne 2)\n"},
      {{"--lexique", lexique, absent},
       "vrkcognats : impossible d'ouvrir " + absent + " : No such file or directory\n"},
      {{"--lexique", lexique, texte, latin1},
       "vrkcognats : " + latin1 + ", ligne 2 : suite d'octets non décodable\n"},
  };
  // In the last case the first text is readable and holds ラジオ, but the expected output is still
  // empty: nothing may be printed before the later input has been read.
  for (const auto& c : cas) {
    const Execution e = lancer(c.arguments);
    EXPECT_EQ(e.statut, 2) << c.message;
    EXPECT_EQ(e.sortie, "");
    EXPECT_EQ(e.erreur, c.message);
  }
}

TEST(Vrkcognats, TheDefaultLexiconIsDebiansFrenchWordList) {
  // The help is checked ahead of the skip, so the default path is tested even where the word list
  // is not installed.
  const Execution e = lancer({"--help"});
  EXPECT_EQ(e.statut, 0);
  EXPECT_NE(e.sortie.find("/usr/share/dict/french"), std::string::npos);
  if (!existe("/usr/share/dict/french")) GTEST_SKIP() << "wfrench is not installed";
  const std::string texte = ecrireFichier("accent.txt", "アクセント\n");
  const Execution r = lancer({"-k", "3", texte});
  EXPECT_EQ(r.statut, 0);
  // The tabs on both sides demand the whole field accent, at one of the three ranks, and not a
  // longer word that contains it.
  EXPECT_NE(r.sortie.find("\taccent\t"), std::string::npos) << r.sortie;
}

TEST(Vrkcognats, AlignedSentencesGiveTheirKatakanaWithTheFrenchWordAboveTheThreshold) {
  const std::string fr = dossier + "/fr.vrk", ja = dossier + "/ja.vrk";
  Execution e = lancer({"--aligne", fr, ja});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.erreur, "");
  EXPECT_EQ(e.sortie,
            "1\tホテル\thôtel\t0.98\n"
            "1\tコーヒー\tcafé\t0.70\n"
            "2\tマリー\tMarie\t0.99\n"
            "2\tピアノ\tpiano\t1.00\n"
            "2\tラジオ\tradio\t0.92\n");
  // A higher threshold keeps fewer; the French words of the other sentence
  // are never taken.
  e = lancer({"--seuil", "0.95", "--aligne", fr, ja});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.sortie, "1\tホテル\thôtel\t0.98\n2\tマリー\tMarie\t0.99\n2\tピアノ\tpiano\t1.00\n");
}

TEST(Vrkcognats, FilesOfUnequalLengthsPairTheirFirstSentencesAndSayIt) {
  const std::string fr = dossier + "/fr.vrk";
  const std::string ja = ecrireFichier(
      "un.vrk", "<s>\n<phrase>\n<prop>\nホテル\n</prop>\n。\n</phrase>\n</s>\n");
  const Execution e = lancer({"--aligne", fr, ja});
  // Unequal lengths are status 1, not 2: the pairs that exist are still printed, and the message
  // goes to the standard error.
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.sortie, "1\tホテル\thôtel\t0.98\n");
  EXPECT_EQ(e.erreur, "vrkcognats : " + fr + " a 2 phrases, " + ja + " 1 : les 1 premières sont appariées\n");
  const std::string absent = repertoireTemporaire() + "/absent.vrk";
  const Execution a = lancer({"--aligne", fr, absent});
  EXPECT_EQ(a.statut, 2);
  EXPECT_EQ(a.sortie, "");
  EXPECT_EQ(a.erreur, "vrkcognats : impossible d'ouvrir " + absent + " : No such file or directory\n");
  const std::string latin1 = ecrireFichier(
      "latin1.vrk", "<s>\n<phrase>\n<prop>\nh\xF4tel\n</prop>\n.\n</phrase>\n</s>\n");
  const Execution l = lancer({"--aligne", latin1, ja});
  EXPECT_EQ(l.statut, 2);
  EXPECT_EQ(l.sortie, "");
  EXPECT_EQ(l.erreur, "vrkcognats : " + latin1 + ", ligne 4 : suite d'octets non décodable\n");
}

TEST(Vrkcognats, UsageMistakesAreStatusTwoWithTheSyntax) {
  const std::string syntaxe =
      "Syntaxe : vrkcognats [-k N] [--lexique FICHIER] [FICHIER]...\n"
      "          vrkcognats [--seuil S] --aligne FR.vrk JA.vrk\n"
      "          (vrkcognats --help pour l'aide)\n";
  // -k needs at least 1 and --seuil at most 1. -k3 is an unknown option, since the value must be a
  // separate argument. fr.vrk is not created here: the missing second file is reported before one
  // is opened.
  struct {
    std::vector<std::string> arguments;
    std::string message;
  } const cas[] = {
      {{"--inconnue"}, "vrkcognats : option inconnue : --inconnue\n"},
      {{"-k"}, "vrkcognats : l'option -k attend une valeur (N)\n"},
      {{"-k3"}, "vrkcognats : option inconnue : -k3\n"},
      {{"-k", "0"}, "vrkcognats : -k attend un nombre entier positif : 0\n"},
      {{"-k", "deux"}, "vrkcognats : -k attend un nombre entier positif : deux\n"},
      {{"--seuil", "2"}, "vrkcognats : --seuil attend un nombre de 0 à 1 : 2\n"},
      {{"--aligne", "fr.vrk"}, "vrkcognats : --aligne attend deux fichiers annotés, FR.vrk JA.vrk\n"},
  };
  for (const auto& c : cas) {
    const Execution e = lancer(c.arguments);
    EXPECT_EQ(e.statut, 2) << c.message;
    EXPECT_EQ(e.sortie, "");
    EXPECT_EQ(e.erreur, c.message + syntaxe);
  }
  const Execution v = lancer({"--version"});
  EXPECT_EQ(v.statut, 0);
  EXPECT_EQ(v.sortie, std::string("vrkcognats ") + VRK2TOV_VERSION_PROJET + "\n");
}
