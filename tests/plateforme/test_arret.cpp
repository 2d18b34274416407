// Test arret.cpp, arret.h and arretInterne.h: orderly stops, their statuses
// and their handler; the checks in both spellings.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "arretInterne.h"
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

// Both spellings of a check stop alike and quote the call as it is written,
// before NULL or any other macro in it is expanded; the line is the call's.
TEST(Arret, BothSpellingsOfTheChecksQuoteTheCallAsWritten) {
  const char* p = nullptr;
  int statut = 0;
  int ligne = __LINE__ + 1;
  std::string erreur = capturerErreur([&] { VERIFIER(p != NULL, "essai", "../tests/essai"); }, &statut);
  EXPECT_EQ(statut, STATUT_ASSERTION);
  EXPECT_EQ(erreur, "Assertion failed: (p != NULL), function essai, file ../tests/essai, line " +
                        std::to_string(ligne) + ".\n");
  ligne = __LINE__ + 2;
  erreur = capturerErreur(
      [&] { VRK2TOV_VERIFIER(p != NULL, "essai", "../tests/essai"); }, &statut);
  EXPECT_EQ(statut, STATUT_ASSERTION);
  EXPECT_EQ(erreur, "Assertion failed: (p != NULL), function essai, file ../tests/essai, line " +
                        std::to_string(ligne) + ".\n");

  // Both allocate (a failed allocation is not made to happen here: the
  // sanitizer build would stop on the request first).
  long* tableau = nullptr;
  ALLOUER(tableau, long, 4, "essai", "s");
  ASSERT_NE(tableau, nullptr);
  delete[] tableau;
  tableau = nullptr;
  VRK2TOV_ALLOUER(tableau, long, 4, "essai", "s");
  ASSERT_NE(tableau, nullptr);
  delete[] tableau;
}
