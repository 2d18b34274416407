// Test fichier.cpp: the file seam, and the output put in place once
// complete (SortieDifferee).

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "arret.h"
#include "fichier.h"
#include "soutien.h"

namespace {

// A fresh folder of its own for each case.
std::string dossier(const std::string& nom) {
  std::string d = repertoireTemporaire() + "/" + nom;
  mkdir(d.c_str(), 0755);
  return d;
}

std::vector<std::string> contenu(const std::string& d) {
  std::vector<std::string> noms;
  DIR* r = opendir(d.c_str());
  while (dirent* e = readdir(r)) {
    std::string n = e->d_name;
    if (n != "." && n != "..") noms.push_back(n);
  }
  closedir(r);
  std::sort(noms.begin(), noms.end());
  return noms;
}

void ecrire(const std::string& chemin, const std::string& texte) {
  FILE* f = std::fopen(chemin.c_str(), "w");
  std::fputs(texte.c_str(), f);
  std::fclose(f);
}

}  // namespace

// Until valider the path keeps what it held (nothing, or the old file);
// then it holds what was written, and nothing else is left in the folder.
TEST(SortieDifferee, ThePathChangesOnlyWhenTheOutputIsPutInPlace) {
  for (bool ancien : {false, true}) {
    SCOPED_TRACE(ancien);
    const std::string d = dossier(ancien ? "remplace" : "nouveau");
    const std::string chemin = d + "/sortie.xml";
    if (ancien) ecrire(chemin, "ancien");
    SortieDifferee sortie(chemin.c_str());
    EXPECT_EQ(contenu(d), ancien ? std::vector<std::string>{"sortie.xml"} : std::vector<std::string>{});
    ASSERT_NE(sortie.flux(), nullptr);
    EXPECT_TRUE(sortie.parRenommage());
    std::fputs("nouveau", sortie.flux());
    std::fflush(sortie.flux());
    EXPECT_EQ(existe(chemin) ? lireFichier(chemin) : "<rien>", ancien ? "ancien" : "<rien>");
    EXPECT_EQ(sortie.valider(), SortieDifferee::ECRITE);
    EXPECT_EQ(lireFichier(chemin), "nouveau");
    EXPECT_EQ(contenu(d), std::vector<std::string>{"sortie.xml"});
  }
}

// Where renaming would change what writing into the file keeps (a link,
// a file of other names, a device), the output is copied into the path.
TEST(SortieDifferee, LinksAndDevicesAreWrittenIntoNotReplaced) {
  const std::string d = dossier("liens");
  ecrire(d + "/cible", "ancien");
  ASSERT_EQ(symlink("cible", (d + "/lien").c_str()), 0);
  ecrire(d + "/un", "ancien");
  ASSERT_EQ(link((d + "/un").c_str(), (d + "/deux").c_str()), 0);
  for (const char* nom : {"lien", "deux"}) {
    SCOPED_TRACE(nom);
    SortieDifferee sortie((d + "/" + nom).c_str());
    EXPECT_FALSE(sortie.parRenommage());
    std::fputs(nom, sortie.flux());
    EXPECT_EQ(sortie.valider(), SortieDifferee::ECRITE);
  }
  EXPECT_EQ(lireFichier(d + "/cible"), "lien");
  EXPECT_EQ(lireFichier(d + "/un"), "deux");
  struct stat infos;
  ASSERT_EQ(lstat((d + "/lien").c_str(), &infos), 0);
  EXPECT_TRUE(S_ISLNK(infos.st_mode));
  EXPECT_EQ(contenu(d), (std::vector<std::string>{"cible", "deux", "lien", "un"}));

  SortieDifferee nulle("/dev/null");
  EXPECT_FALSE(nulle.parRenommage());
  std::fputs("perdu", nulle.flux());
  EXPECT_EQ(nulle.valider(), SortieDifferee::ECRITE);
  ASSERT_EQ(stat("/dev/null", &infos), 0);
  EXPECT_TRUE(S_ISCHR(infos.st_mode));
}

TEST(SortieDifferee, FailuresAreToldWhenTheOutputIsPutInPlace) {
  const std::string d = dossier("echecs");
  SortieDifferee introuvable((d + "/pas/la.xml").c_str());
  std::fputs("x", introuvable.flux());
  EXPECT_EQ(introuvable.valider(), SortieDifferee::OUVERTURE_IMPOSSIBLE);
  EXPECT_EQ(contenu(d), std::vector<std::string>{});

  if (!existe("/dev/full")) GTEST_SKIP() << "no /dev/full";
  SortieDifferee pleine("/dev/full");
  std::fputs("x", pleine.flux());
  EXPECT_EQ(pleine.valider(), SortieDifferee::ECRITURE_IMPOSSIBLE);
}

// An open stream (the standard output) gets the bytes at valider and stays
// open.
TEST(SortieDifferee, AnOpenStreamGetsTheBytesAndStaysOpen) {
  FILE* ouvert = std::tmpfile();
  std::fputs("avant|", ouvert);
  {
    SortieDifferee sortie(ouvert);
    std::fputs(std::string(300000, 'o').c_str(), sortie.flux());
    EXPECT_EQ(sortie.valider(), SortieDifferee::ECRITE);
  }
  std::fputs("|apres", ouvert);
  std::rewind(ouvert);
  std::string lu;
  for (int c; (c = std::fgetc(ouvert)) != EOF;) lu += static_cast<char>(c);
  std::fclose(ouvert);
  EXPECT_EQ(lu, "avant|" + std::string(300000, 'o') + "|apres");
}

// An output never put in place leaves nothing: destroyed, or at a stop of
// the process.
TEST(SortieDifferee, AnOutputNotPutInPlaceLeavesNothing) {
  const std::string d = dossier("abandon");
  ecrire(d + "/sortie.xml", "ancien");
  {
    SortieDifferee sortie((d + "/sortie.xml").c_str());
    std::fputs("perdu", sortie.flux());
  }
  EXPECT_EQ(contenu(d), std::vector<std::string>{"sortie.xml"});
  EXPECT_EQ(lireFichier(d + "/sortie.xml"), "ancien");

  EXPECT_EXIT(
      {
        static SortieDifferee* sortie = new SortieDifferee((d + "/sortie.xml").c_str());
        std::fputs("perdu", sortie->flux());
        arreter(STATUT_ASSERTION);
      },
      testing::ExitedWithCode(STATUT_ASSERTION), "");
  EXPECT_EQ(contenu(d), std::vector<std::string>{"sortie.xml"});
  EXPECT_EQ(lireFichier(d + "/sortie.xml"), "ancien");
}
