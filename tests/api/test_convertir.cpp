// Test convertir.cpp and corpus.cpp: convertir, convertirTexte, Corpus and
// its texte and ecrire, against the vrk2tov program on the same files (the
// same bytes, the same refusals with the same messages).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "soutienApi.h"

namespace {

using vrk2tov::Corpus;
using vrk2tov::Erreur;
using vrk2tov::Format;

// Runs the library and the vrk2tov program on the same input and requires equal output or, for a
// refusal, an equal message. lancerVrk2tov supplies the program's statut, sortie and message,
// while erreurDe supplies the Erreur that the library call throws; enUtf8 is applied to the
// program's message before the two are compared. The writing tests at the end compare ecrire with
// texte and with the file left on disk. The table here pairs each Format with the word passed to
// the program, and that word doubles as the extension of the files written.
const std::pair<Format, const char*> formats[] = {
    {Format::tov, "tov"}, {Format::xml, "xml"}, {Format::jsonl, "jsonl"}};

TEST(Convertir, GivesTheProgramsBytesForEveryFileAndFormat) {
  const std::vector<std::string> fichiers = fichiersConvertis();
  // Without this floor, a list that came back empty would let the loop pass with nothing compared.
  ASSERT_GE(fichiers.size(), 15u);
  for (const std::string& f : fichiers) {
    const Corpus corpus = vrk2tov::convertir(f);
    const std::string octets = lireFichier(f);
    for (const auto& [format, nom] : formats) {
      const Programme p = lancerVrk2tov(f, nom);
      ASSERT_EQ(p.statut, 0) << f << ": " << p.message;
      // Comparing with == inside EXPECT_TRUE keeps a failure short: it names the file and the
      // format instead of printing two whole texts.
      EXPECT_TRUE(corpus.texte(format) == p.sortie) << f << " --format " << nom;
      // The same text given as bytes, under the name the program saw.
      EXPECT_TRUE(vrk2tov::convertirTexte(octets, f).texte(format) == p.sortie)
          << f << " --format " << nom;
    }
  }
}

TEST(Convertir, WalksTheClausesOfTheExample) {
  const Corpus c = vrk2tov::convertir(std::string(VRK2TOV_RACINE) + "/examples/chat.vrk");
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].numero, 1);
  EXPECT_EQ(c[2].numero, 3);
  std::size_t n = 0;
  for (const vrk2tov::Phrase& p : c) {
    for (std::size_t k = 0; k < p.propositions.size(); ++k) {
      const vrk2tov::Proposition& q = p.propositions[k];
      // Ids count from 1 within each sentence, so the clause at index k has id k + 1. The check on
      // the children depends on it: child id f is found at index f - 1.
      EXPECT_EQ(q.id, static_cast<int>(k) + 1);
      // Father and children agree.
      for (int f : q.fils) EXPECT_EQ(p.propositions[static_cast<std::size_t>(f) - 1].pere, q.id);
      ++n;
    }
  }
  // The total over the three sentences; it fails if the walk skips a clause, which the checks
  // inside the loop could not notice.
  EXPECT_EQ(n, 12u);
  const vrk2tov::Proposition& racine = c[0].propositions[0];
  EXPECT_EQ(racine.etq, "racine");
  // 0 means no father, since the first id is 1.
  EXPECT_EQ(racine.pere, 0);
  EXPECT_EQ(racine.fils, (std::vector<int>{2, 3}));
  // The text keeps a marker where another clause was taken out: [@subR] carries the label of the
  // clause at index 1. The trailing space is part of the expected text.
  EXPECT_EQ(racine.texte, "Le vieux chat [@subR] ne se réveille pas [@subP] ");
  EXPECT_EQ(c[0].propositions[1].etq, "subR");
  EXPECT_EQ(c[0].propositions[1].pere, 1);
  EXPECT_EQ(c[1].propositions[2].etq, "propcrd");
}

TEST(Convertir, TextsAreTheFilesUtf8) {
  const Corpus c = vrk2tov::convertirTexte(
      "<s>\n<phrase>\n<prop>\nL'été, déjà « ici » 日本\n</prop>\n</phrase>\n</s>\n");
  ASSERT_EQ(c.size(), 1u);
  ASSERT_EQ(c[0].propositions.size(), 1u);
  // The line break that ended the input line is not part of the clause text.
  EXPECT_EQ(c[0].propositions[0].texte, "L'été, déjà « ici » 日本");
}

TEST(Convertir, AnEmptyTextIsOneEmptySentenceAsTheProgramWrites) {
  const std::string vide = ecrireFichier("vide.vrk", "");
  // No format is given to the program or to texte(), so this also checks that both have the same
  // default.
  const Programme p = lancerVrk2tov(vide);
  EXPECT_EQ(vrk2tov::convertirTexte("").texte(), p.sortie);
  EXPECT_EQ(vrk2tov::convertir(vide).texte(), p.sortie);
}

// ---------------------------------------------------------------------------
// What the program refuses.

std::string phrase(const std::string& texte) {
  // The text must bring its own final line break, because </prop> follows it directly. A text of
  // one line gives seven lines: three before it and three after.
  return "<s>\n<phrase>\n<prop>\n" + texte + "</prop>\n</phrase>\n</s>\n";
}

// The bytes are a std::string because a case may hold a NUL, where a C string would end. The line
// number counts from 1.
struct Refus {
  const char* nom;
  std::string octets;
  long ligne;
  // A piece of the message, in UTF-8.
  const char* morceau;
};

// The program no longer refuses a line of 1,000 characters, a sentence of
// 100 lines, 2,000 sentences or a clause text of more than 999 characters:
// only unreadable input is left.
std::vector<Refus> refus() {
  return {
      // Bytes that are not UTF-8, on the third line.
      {"octets non UTF-8", "<s>\n<phrase>\ncaf\xE9\n</phrase>\n</s>\n", 3,
       "ligne 3 : suite d'octets non décodable, conversion abandonnée"},
      {"octet NUL", phrase("un\n") + std::string("a\0b\n", 4), 8, "ligne 8 : octet nul"},
  };
}

TEST(Convertir, ThrowsWhatTheProgramRefusesWithItsMessageAndLine) {
  for (const Refus& r : refus()) {
    SCOPED_TRACE(r.nom);
    const std::string f = ecrireFichier("refus.vrk", r.octets);
    const Programme p = lancerVrk2tov(f);
    ASSERT_NE(p.statut, 0);
    const Erreur e = erreurDe([&] { vrk2tov::convertir(f); });
    EXPECT_EQ(std::string(e.what()), enUtf8(p.message));
    EXPECT_NE(std::string(e.what()).find(r.morceau), std::string::npos) << e.what();
    EXPECT_EQ(e.fichier(), f);
    EXPECT_EQ(e.ligne(), r.ligne);
    // The file opened and was read; its content was refused, so there is no errno to report.
    EXPECT_EQ(e.code(), 0);
    // The bytes are given the name f so that a file name in the message cannot make the two
    // messages differ.
    const Erreur t = erreurDe([&] { vrk2tov::convertirTexte(r.octets, f); });
    EXPECT_EQ(std::string(t.what()), std::string(e.what()));
    EXPECT_EQ(t.ligne(), r.ligne);
  }
}

// What the old fixed tables refused (2,000 sentences, 100 lines in a
// sentence, 1,000 characters in a line or a clause text) converts, as the
// program converts it.
TEST(Convertir, HasNoCeilingAsTheProgramHasNone) {
  std::string beaucoup;
  for (int i = 0; i < 2100; ++i) beaucoup += phrase("phrase " + std::to_string(i) + "\n");
  std::string longue = "<s>\n<phrase>\n<prop>\n";
  for (int i = 0; i < 300; ++i) longue += "ligne " + std::to_string(i) + "\n";
  longue += "</prop>\n</phrase>\n</s>\n";
  const struct {
    const char* nom;
    std::string octets;
  } cas[] = {
      {"2,100 sentences", beaucoup},
      {"a sentence of 300 lines", longue},
      {"a line of 20,000 characters", phrase(std::string(20000, 'e') + "\n")},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string f = ecrireFichier("sans-plafond.vrk", c.octets);
    const Programme p = lancerVrk2tov(f, "tov");
    ASSERT_EQ(p.statut, 0) << p.message;
    const Corpus corpus = vrk2tov::convertir(f);
    EXPECT_TRUE(corpus.texte(Format::tov) == p.sortie);
  }
}

TEST(Convertir, AMissingFileThrowsTheProgramsMessageAndErrno) {
  const std::string f = repertoireTemporaire() + "/absent.vrk";
  const Programme p = lancerVrk2tov(f);
  const Erreur e = erreurDe([&] { vrk2tov::convertir(f); });
  EXPECT_EQ(std::string(e.what()), enUtf8(p.message));
  // The program's assertion text reaches the caller as the message of an exception, so the calling
  // process can go on.
  EXPECT_NE(std::string(e.what()).find("Assertion failed: (fin != NULL), function vrk2tov"),
            std::string::npos);
  EXPECT_EQ(e.code(), ENOENT);
  // Nothing was read, so no line is at fault and the number stays 0.
  EXPECT_EQ(e.ligne(), 0);
  EXPECT_EQ(e.fichier(), f);
}

TEST(Convertir, AFileThatCannotBeReadThrows) {
  // A folder opens, and its first read fails.
  const std::string dossier = repertoireTemporaire() + "/dossier.vrk";
  // mkdir also fails when the folder already exists, so the name must be new in the temporary
  // directory.
  ASSERT_EQ(mkdir(dossier.c_str(), 0755), 0);
  const Programme p = lancerVrk2tov(dossier);
  const Erreur e = erreurDe([&] { vrk2tov::convertir(dossier); });
  EXPECT_EQ(std::string(e.what()), enUtf8(p.message));
  EXPECT_NE(std::string(e.what()).find("erreur de lecture"), std::string::npos) << e.what();
  EXPECT_EQ(e.ligne(), 1);
  // A file without the right to read it (root reads everything).
  if (geteuid() == 0) return;
  const std::string ferme = ecrireFichier("ferme.vrk", phrase("un\n"));
  // Mode 0 takes away every permission, the owner's included, so the opening fails with EACCES.
  ASSERT_EQ(chmod(ferme.c_str(), 0), 0);
  EXPECT_EQ(erreurDe([&] { vrk2tov::convertir(ferme); }).code(), EACCES);
}

// ---------------------------------------------------------------------------
// Writing.

TEST(Ecrire, WritesTheSameBytesAsTexte) {
  const Corpus c = vrk2tov::convertir(std::string(VRK2TOV_RACINE) + "/examples/chat.vrk");
  for (const auto& [format, nom] : formats) {
    const std::string f = repertoireTemporaire() + "/chat." + nom;
    c.ecrire(f, format);
    EXPECT_EQ(lireFichier(f), c.texte(format)) << nom;
  }
  // The shipped example must equal the default output byte for byte, so a change to that output
  // means updating chat.xml too.
  EXPECT_EQ(lireFichier(std::string(VRK2TOV_RACINE) + "/examples/chat.xml"), c.texte());
}

TEST(Ecrire, OverTheConvertedFileItself) {
  const std::string f = ecrireFichier("soi.vrk", phrase("un\n"));
  const Corpus c = vrk2tov::convertir(f);
  // The source is overwritten here, so the texte() below has to come from what the corpus holds.
  c.ecrire(f);
  EXPECT_EQ(lireFichier(f), c.texte());
}

TEST(Ecrire, AFailureThrowsWithErrnoAndLeavesNothing) {
  const Corpus c = vrk2tov::convertirTexte(phrase("un\n"));
  // The folder in the path does not exist, so the opening itself fails.
  const std::string dansAbsent = repertoireTemporaire() + "/absent/sortie.xml";
  Erreur e = erreurDe([&] { c.ecrire(dansAbsent); });
  EXPECT_EQ(std::string(e.what()),
            "Erreur --- impossible d'ouvrir le fichier de sortie " + dansAbsent);
  EXPECT_EQ(e.code(), ENOENT);
  EXPECT_EQ(e.fichier(), dansAbsent);
  EXPECT_FALSE(existe(dansAbsent));
  // On Linux /dev/full opens normally and refuses each write with ENOSPC, which reaches the write
  // failure and its separate message.
  e = erreurDe([&] { c.ecrire("/dev/full"); });
  EXPECT_EQ(std::string(e.what()),
            "Erreur --- écriture impossible dans le fichier de sortie /dev/full");
  EXPECT_EQ(e.code(), ENOSPC);
}

}  // namespace
