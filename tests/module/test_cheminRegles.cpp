// Test cheminRegles.cpp: the path of the transcription rules file, chosen by
// the caller, for one thread, or found among the shipped copies.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "cheminRegles.h"
#include "ouvertureRegles.h"

#include "soutien.h"
#include "transcription.h"

namespace {

const char* const cheminParDefaut = "/Applications/QuBeRo/Donnees/reglesTrans.txt";

}  // namespace

TEST(CheminRegles, UnCheminChoisiEstCopieEtGardeTelQuel) {
  char chemin[] = "/tmp/ailleurs/regles.txt";
  definirCheminRegles(chemin);
  chemin[1] = 'X';
  // No file there: the choice stands all the same, and the stop will name it.
  EXPECT_STREQ(cheminRegles(), "/tmp/ailleurs/regles.txt");
  // The default path chosen by name gets no fallback either.
  definirCheminRegles(cheminParDefaut);
  EXPECT_STREQ(cheminRegles(), cheminParDefaut);
  definirCheminRegles(nullptr);
}

TEST(CheminRegles, SansChoixLesReglesDesSourcesRemplacentLeDefautAbsent) {
  definirCheminRegles(nullptr);
  if (existe(cheminParDefaut)) {
    EXPECT_STREQ(cheminRegles(), cheminParDefaut);
    GTEST_SKIP() << cheminParDefaut << " exists on this machine";
  }
  if (existe(VRK2TOV_REGLES_INSTALLEES)) {
    EXPECT_STREQ(cheminRegles(), VRK2TOV_REGLES_INSTALLEES);
    GTEST_SKIP() << "this build is installed: " << VRK2TOV_REGLES_INSTALLEES;
  }
  std::string sources = std::string(VRK2TOV_RACINE) + "/data/reglesTrans.txt";
  EXPECT_EQ(cheminRegles(), sources);

  // A choice taken back gives the shipped rules again.
  definirCheminRegles((repertoireTemporaire() + "/regles.txt").c_str());
  definirCheminRegles(nullptr);
  EXPECT_EQ(cheminRegles(), sources);
}

TEST(CheminRegles, UnCheminDuFilPasseAvantLeReglageSurCeFilSeulement) {
  definirCheminRegles("/tmp/reglage.txt");
  {
    CheminReglesDuFil duFil("/tmp/du-fil.txt");
    EXPECT_STREQ(cheminRegles(), "/tmp/du-fil.txt");
    std::string autre;
    std::thread([&] { autre = cheminRegles(); }).join();
    EXPECT_EQ(autre, "/tmp/reglage.txt");
  }
  EXPECT_STREQ(cheminRegles(), "/tmp/reglage.txt");
  definirCheminRegles(nullptr);
}
