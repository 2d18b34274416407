// Test options.cpp and options.h: the programs' one option parser, walked
// over a table of command lines.

#include "options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soutien.h"

namespace {

// Everything the walk tells the program, in order: "a:x" for an argument,
// "o:--nom" for a flag, "o:--nom=valeur" for an option and its value.
struct Journal {
  std::string texte;
  int nbArguments = 0;
  void noter(const std::string& s) { texte += (texte.empty() ? "" : " ") + s; }
};

const options::Option<Journal> table[] = {
    {"--help", "-h", nullptr, L"affiche cette aide",
     [](Journal& j, const char*) { j.noter("o:--help"); }},
    {"--format", nullptr, "FORMAT", L"le format",
     [](Journal& j, const char* v) { j.noter(std::string("o:--format=") + v); }},
    {"--nombre", "-j", "N", L"un nombre",
     [](Journal& j, const char* v) { j.noter(std::string("o:--nombre=") + v); }},
};

const options::Regles<Journal> strictes = {
    [](Journal& j, const char* a) {
      j.noter(std::string("a:") + a);
      ++j.nbArguments;
    },
};

// As vrk2tov's: an unknown option after two arguments is passed over.
const options::Regles<Journal> tolerantes = {
    strictes.argument,
    [](const Journal& j, const char*) { return j.nbArguments >= 2; },
};

struct Cas {
  std::vector<const char*> arguments;  // after the program's name
  bool tolerantes;
  options::Issue::Genre genre;
  std::string journal;   // what was told before the walk ended
  std::string argument;  // Issue::argument ("" when null)
  std::string valeur;    // Issue::valeur ("" when null)
};

const Cas cas[] = {
    // Arguments and options in any order.
    {{}, false, options::Issue::LUE, "", "", ""},
    {{"a", "b"}, false, options::Issue::LUE, "a:a a:b", "", ""},
    {{"-h", "a", "--help"}, false, options::Issue::LUE, "o:--help a:a o:--help", "", ""},
    {{"a", "-j", "4", "b"}, false, options::Issue::LUE, "a:a o:--nombre=4 a:b", "", ""},
    // "-" alone is an argument; "--" ends the options, once.
    {{"-", "-h"}, false, options::Issue::LUE, "a:- o:--help", "", ""},
    {{"--", "-h", "--", "-x"}, false, options::Issue::LUE, "a:-h a:-- a:-x", "", ""},
    // A value: the next argument whatever it looks like, or after "=".
    {{"--format", "-h"}, false, options::Issue::LUE, "o:--format=-h", "", ""},
    {{"--format", "--"}, false, options::Issue::LUE, "o:--format=--", "", ""},
    {{"--format=xml"}, false, options::Issue::LUE, "o:--format=xml", "", ""},
    {{"--format="}, false, options::Issue::LUE, "o:--format=", "", ""},
    {{"--format=a=b"}, false, options::Issue::LUE, "o:--format=a=b", "", ""},
    {{"-j", "8"}, false, options::Issue::LUE, "o:--nombre=8", "", ""},
    // A missing value names the option by its long name, even when the
    // short one was written.
    {{"a", "--format"}, false, options::Issue::VALEUR_MANQUANTE, "a:a", "--format", "FORMAT"},
    {{"-j"}, false, options::Issue::VALEUR_MANQUANTE, "", "--nombre", "N"},
    // Unknown options: a prefix, a flag with "=", a short name with "=", a
    // value glued to a short name.
    {{"-x"}, false, options::Issue::OPTION_INCONNUE, "", "-x", ""},
    {{"--form", "xml"}, false, options::Issue::OPTION_INCONNUE, "", "--form", ""},
    {{"--formatx"}, false, options::Issue::OPTION_INCONNUE, "", "--formatx", ""},
    {{"--help=1"}, false, options::Issue::OPTION_INCONNUE, "", "--help=1", ""},
    {{"-j=4"}, false, options::Issue::OPTION_INCONNUE, "", "-j=4", ""},
    {{"-j4"}, false, options::Issue::OPTION_INCONNUE, "", "-j4", ""},
    // The walk stops at the first error: what follows is not read.
    {{"-h", "-x", "a", "-j"}, false, options::Issue::OPTION_INCONNUE, "o:--help", "-x", ""},
    {{"-j", "1", "--format"}, false, options::Issue::VALEUR_MANQUANTE, "o:--nombre=1",
     "--format", "FORMAT"},
    // Passed over when the program says so, and only then.
    {{"-x", "a", "b"}, true, options::Issue::OPTION_INCONNUE, "", "-x", ""},
    {{"a", "-x", "b"}, true, options::Issue::OPTION_INCONNUE, "a:a", "-x", ""},
    {{"a", "b", "-x", "-h", "c"}, true, options::Issue::LUE, "a:a a:b o:--help a:c", "", ""},
    // A known option is read as such even when unknown ones are passed over.
    {{"a", "b", "--format"}, true, options::Issue::VALEUR_MANQUANTE, "a:a a:b", "--format",
     "FORMAT"},
};

std::string ouVide(const char* s) { return s != nullptr ? s : ""; }

TEST(LireOptions, TableOfCommandLines) {
  for (const Cas& c : cas) {
    std::vector<char*> argv{const_cast<char*>("programme")};
    std::string ligne;
    for (const char* a : c.arguments) {
      argv.push_back(const_cast<char*>(a));
      ligne += std::string(" ") + a;
    }
    Journal journal;
    options::Issue issue = options::lireOptions(static_cast<int>(argv.size()), argv.data(), table,
                                                c.tolerantes ? tolerantes : strictes, journal);
    EXPECT_EQ(issue.genre, c.genre) << ligne;
    EXPECT_EQ(journal.texte, c.journal) << ligne;
    EXPECT_EQ(ouVide(issue.argument), c.argument) << ligne;
    EXPECT_EQ(ouVide(issue.valeur), c.valeur) << ligne;
  }
}

TEST(LireOptions, AnOptionMayStopTheProgramWhereItStands) {
  const options::Option<Journal> arret[] = {
      {"--stop", nullptr, "V", L"s'arrête", [](Journal&, const char*) { arreter(STATUT_MEMOIRE); }},
  };
  std::vector<char*> argv{const_cast<char*>("programme"), const_cast<char*>("a"),
                          const_cast<char*>("--stop"), const_cast<char*>("1"),
                          const_cast<char*>("b")};
  Journal journal;
  int statut = 0;
  capturerErreur(
      [&] { options::lireOptions(static_cast<int>(argv.size()), argv.data(), arret, strictes, journal); },
      &statut);
  EXPECT_EQ(statut, STATUT_MEMOIRE);
  EXPECT_EQ(journal.texte, "a:a");
}

// The names in a column of their own, padded to the widest long name and
// value, then the help texts in UTF-8; "--" last.
TEST(EcrireListeOptions, OneAlignedLinePerRowThenTheDoubleDash) {
  // The widest is "--format FORMAT" (15): the others are padded to it.
  std::string attendu =
      "  -h, --help           affiche cette aide\n"
      "      --format FORMAT  le format\n"
      "  -j, --nombre N       un nombre\n"
      "      --               termine les options\n";
  EXPECT_EQ(ecritDansFichier([](FILE* f) { options::ecrireListeOptions(f, table); }), attendu);

  // A text of several lines goes on in its column; the text is written in
  // the locale's encoding.
  const options::Option<Journal> surDeuxLignes[] = {
      {"--x", nullptr, "V", L"à\nü", nullptr},
  };
  EXPECT_EQ(ecritDansFichier([&](FILE* f) { options::ecrireListeOptions(f, surDeuxLignes); }),
            "      --x V  \xC3\xA0\n"
            "             \xC3\xBC\n"
            "      --     termine les options\n");
}

}  // namespace
