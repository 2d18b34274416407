// Test arret.cpp: orderly stops, their statuses and their handler.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "arret.h"
#include "soutien.h"

TEST(Arret, StopsAreOrderlyAndCarryTheirStatus) {
  EXPECT_EXIT(arretMemoire("Erreur --- m\x8Emoire insuffisante (essai)\n"),
              testing::ExitedWithCode(100), "insuffisante \\(essai\\)");
  EXPECT_EXIT(echecAssertion("i < dm", "fLireTexte", "../module/entsortF", 42),
              testing::ExitedWithCode(STATUT_ASSERTION),
              "^Assertion failed: \\(i < dm\\), function fLireTexte, file ../module/entsortF, "
              "line 42\\.\n$");
  int x = 3;
  EXPECT_EXIT(VERIFIER(x < 2, "essai", "../tests/essai"), testing::ExitedWithCode(1),
              "\\(x < 2\\), function essai, file ../tests/essai, line [0-9]+\\.");
  VERIFIER(x > 2, "essai", "../tests/essai");  // holds: nothing happens
}

TEST(Arret, AHandlerSeesTheStop) {
  int statut = 0;
  std::string erreur = capturerErreur([] { echecAssertion("a", "f", "s", 1); }, &statut);
  EXPECT_EQ(statut, STATUT_ASSERTION);
  EXPECT_EQ(erreur, "Assertion failed: (a), function f, file s, line 1.\n");
  erreur = capturerErreur([] { arreter(7); }, &statut);
  EXPECT_EQ(statut, 7);
  EXPECT_EQ(erreur, "");
}
