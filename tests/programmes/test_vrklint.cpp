// Test vrklint.cpp, the checker as its users run it: the vrklint program on
// files (status, standard output, standard error).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soutien.h"

namespace {

// Runs the vrklint program on annotated files and checks its exit status and both output streams.
// Status 0 with no output is expected for well-formed files, 1 when events are printed, and 2 for
// an unreadable file, a usage mistake or a failed write. Several tests share two sample sentences,
// one well formed and one with an unclosed clause, and a function that gives the events of the
// second. A shell is used where a test needs a working directory or a redirection.
const std::string programme = VRKLINT_PROGRAMME;

Execution verifier(const std::vector<std::string>& fichiers) {
  std::vector<std::string> arguments{programme};
  arguments.insert(arguments.end(), fichiers.begin(), fichiers.end());
  return executer(arguments);
}

const std::string bonne = "<s>\n<phrase>\n<prop>\nLe chat dort \n</prop>\n.\n</phrase>\n</s>\n";
const std::string ouverte =
    "<s>\n<phrase>\n<prop>\nLe chat \n<subrel>\nqui dort \n</prop>\n</phrase>\n</s>\n";

// The numbers hold just for a file that begins with ouverte. chemin must be the name as given on
// the command line, since the events repeat it.
std::string evenementsOuverte(const std::string& chemin) {
  return chemin +
         ":5: la proposition <subrel> ouverte ici n'est jamais fermée : elle prend le reste de la "
         "phrase (phrase 1)\n" +
         chemin +
         ":7: </prop> ne ferme rien : la proposition <subrel> de la ligne 5 n'est pas fermée avant "
         "; ligne ignorée (phrase 1)\n";
}

}  // namespace

TEST(Vrklint, StatusZeroAndNothingWrittenForWellFormedFiles) {
  std::string a = ecrireFichier("bonne-a.vrk", bonne);
  std::string b = ecrireFichier("bonne-b.vrk", bonne + bonne);
  Execution e = verifier({a, b, std::string(VRK2TOV_RACINE) + "/examples/chat.vrk"});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.sortie, "");
  EXPECT_EQ(e.erreur, "");
}

TEST(Vrklint, EventsGoToTheStandardOutputAsFileLineMessage) {
  std::string a = ecrireFichier("bonne.vrk", bonne);
  std::string b = ecrireFichier("ouverte.vrk", ouverte);
  Execution e = verifier({a, b});
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.sortie, evenementsOuverte(b));
  EXPECT_EQ(e.erreur, "");
}

// Every file is checked, whatever happened to the one before; a file that
// cannot be read or is not UTF-8 gives status 2 and the converter's message.
TEST(Vrklint, EveryFileIsCheckedAndAnUnreadableOneGivesStatus2) {
  std::string ouv = ecrireFichier("ouverte2.vrk", ouverte);
  std::string latin1 = ecrireFichier("latin1.vrk", "<s>\n<prop>\nr\xEAve\n</prop>\n</phrase>\n</s>\n");
  std::string absent = repertoireTemporaire() + "/absent.vrk";
  // A line of 20,000 characters, checked like any other.
  std::string longue = ecrireFichier(
      "longue.vrk", ouverte + "<s>\n<phrase>\n<prop>\n" + std::string(20000, 'a') +
                        "\n</prop>\n</phrase>\n</s>\n" + ouverte);

  // Failures stand before and between readable files, to show that checking goes on after them.
  // ouv comes twice and is reported twice. Status 2 for the unreadable files prevails over the 1
  // that events alone would give.
  Execution e = verifier({latin1, ouv, absent, longue, ouv});
  EXPECT_EQ(e.statut, 2);
  EXPECT_EQ(e.sortie, evenementsOuverte(ouv) + evenementsOuverte(longue) + longue +
                          ":21: la proposition <subrel> ouverte ici n'est jamais fermée : elle "
                          "prend le reste de la phrase (phrase 3)\n" +
                          longue +
                          ":23: </prop> ne ferme rien : la proposition <subrel> de la ligne 21 "
                          "n'est pas fermée avant ; ligne ignorée (phrase 3)\n" +
                          evenementsOuverte(ouv));
  std::string attendue = "Erreur --- " + latin1 +
                         ", ligne 3 : suite d'octets non dé" "codable, conversion abandonné" "e\n";
  // rfind from position 0 can match nowhere but at the start, so this tests a prefix: the message
  // on latin1, the first file, must come first.
  EXPECT_EQ(e.erreur.rfind(attendue, 0), 0u) << e.erreur;
  EXPECT_NE(e.erreur.find("Assertion failed: (fin != NULL), function vrk2tov, file ../tolvan/pretolvan"),
            std::string::npos)
      << e.erreur;
  EXPECT_EQ(e.erreur.find("insuffisante"), std::string::npos) << e.erreur;
}

// What the converter once refused (a file of 5,000 sentences, a sentence of
// 300 lines, a line of 20,000 characters) is a file like any other: with
// nothing else to say, nothing is said.
TEST(Vrklint, NoLimitIsReported) {
  std::string cinqMille;
  for (int i = 0; i < 5000; ++i) cinqMille += bonne;
  std::string troisCents = "<s>\n<phrase>\n<prop>\n";
  // Three lines before, 294 words and three lines after make the 300.
  for (int i = 0; i < 294; ++i) troisCents += "mot \n";
  troisCents += "</prop>\n</phrase>\n</s>\n";
  const std::string ligne =
      "<s>\n<phrase>\n<prop>\n" + std::string(20000, 'a') + "\n</prop>\n</phrase>\n</s>\n";
  Execution e = verifier({ecrireFichier("cinq-mille.vrk", cinqMille),
                          ecrireFichier("trois-cents.vrk", troisCents),
                          ecrireFichier("vingt-mille.vrk", ligne)});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.sortie, "");
  EXPECT_EQ(e.erreur, "");
}

// As for vrk2tov: -h or --help, --version, wherever they stand, answer
// alone on the standard output.
TEST(Vrklint, HelpAndVersion) {
  Execution aide = executer({programme, "--help"});
  EXPECT_EQ(aide.statut, 0);
  EXPECT_EQ(aide.sortie.rfind("Syntaxe : vrklint [OPTION]... FICHIER...\n", 0), 0u) << aide.sortie;
  for (const char* texte : {"-h, --help", "--version", "--  ", "Statut : 0 sans constat, 1 si"}) {
    EXPECT_NE(aide.sortie.find(texte), std::string::npos) << texte;
  }
  EXPECT_EQ(aide.erreur, "");
  // absent.vrk stands before --help and is not created, yet status 0 and an empty standard error
  // are expected: the options are looked at before a file is opened.
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {programme, "-h"}, {programme, "absent.vrk", "--help"}}) {
    Execution e = executer(arguments);
    EXPECT_EQ(e.statut, 0);
    EXPECT_EQ(e.sortie, aide.sortie);
    EXPECT_EQ(e.erreur, "");
  }

  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {programme, "--version"}, {programme, "absent.vrk", "--version"}}) {
    Execution version = executer(arguments);
    EXPECT_EQ(version.statut, 0);
    EXPECT_EQ(version.sortie, std::string("vrklint ") + VRK2TOV_VERSION_PROJET + "\n");
    EXPECT_EQ(version.erreur, "");
  }
}

TEST(Vrklint, UsageMistakesGiveStatus2AndTheSyntax) {
  const std::string syntaxe =
      "Syntaxe : vrklint [OPTION]... FICHIER...  (vrklint --help pour l'aide)\n";
  for (const auto& arguments :
       std::vector<std::vector<std::string>>{{programme}, {programme, "--"}}) {
    Execution rien = executer(arguments);
    EXPECT_EQ(rien.statut, 2);
    EXPECT_EQ(rien.sortie, "");
    EXPECT_EQ(rien.erreur, syntaxe);
  }

  // The file comes before the wrong option and has events to report; the empty output shows that
  // options are settled before checking starts.
  std::string fichier = ecrireFichier("option.vrk", ouverte);
  for (const char* option : {"--tout", "-x"}) {
    Execution e = executer({programme, fichier, option});
    EXPECT_EQ(e.statut, 2);
    EXPECT_EQ(e.sortie, "");
    EXPECT_EQ(e.erreur, "vrklint : option inconnue : " + std::string(option) + "\n" + syntaxe);
  }
}

// "--" ends the options; "-" is the standard input, named so in the events.
TEST(Vrklint, DoubleDashAndStandardInput) {
  std::string fichier = ecrireFichier("-h.vrk", ouverte);
  // The argument must begin with a dash to need the --, so the shell first moves to the directory
  // and gives the name alone; the events then carry that short name.
  Execution e = executer({"/bin/sh", "-c", "cd '" + repertoireTemporaire() + "' && exec '" +
                                               programme + "' -- -h.vrk"});
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.sortie, evenementsOuverte("-h.vrk"));

  e = executer({"/bin/sh", "-c", "exec '" + programme + "' - < '" + fichier + "'"});
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.sortie, evenementsOuverte("-"));
  EXPECT_EQ(e.erreur, "");
}

TEST(Vrklint, AnOutputThatCannotBeWrittenGivesStatus2) {
  if (!existe("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::string fichier = ecrireFichier("plein.vrk", ouverte);
  // /dev/full refuses writes for lack of space. With a working output the file would give status 1
  // and the help 0; both must become 2 when the text is lost.
  for (const std::string& arguments : {"'" + fichier + "'", std::string("--help")}) {
    Execution e = executer({"/bin/sh", "-c", "exec '" + programme + "' " + arguments + " > /dev/full"});
    EXPECT_EQ(e.statut, 2) << arguments;
    EXPECT_EQ(e.erreur, "vrklint : écriture impossible sur la sortie standard\n");
  }
}
