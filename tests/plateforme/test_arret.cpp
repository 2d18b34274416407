// Test arret.cpp, arret.h and arretInterne.h: orderly stops, their statuses
// and their handler; the checks in both spellings; the redirection of one
// thread's stops.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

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

// ---------------------------------------------------------------------------
// The redirection of one thread's stops.

namespace {
struct ArretDuFil {
  int statut;
};
[[noreturn]] void lancerArretDuFil(int statut) { throw ArretDuFil{statut}; }
[[noreturn]] void lancerAutre(int statut) { throw ArretDuFil{-statut}; }
bool processusAppele = false;
void gestionnaireProcessus(int) { processusAppele = true; }
}  // namespace

TEST(DetournementArret, TheThreadsHandlerComesFirstAndNests) {
  const GestionnaireArret avant = definirGestionnaireArret(gestionnaireProcessus);
  {
    DetournementArret d(lancerArretDuFil);
    try {
      arreter(7);
      ADD_FAILURE() << "the stop returned";
    } catch (const ArretDuFil& a) {
      EXPECT_EQ(a.statut, 7);
    }
    {
      DetournementArret interieur(lancerAutre);
      EXPECT_THROW(
          try { arreter(3); } catch (const ArretDuFil& a) {
            EXPECT_EQ(a.statut, -3);
            throw;
          },
          ArretDuFil);
    }
    // The outer one again.
    try {
      echecAssertion("x", "f", "s", 1);
    } catch (const ArretDuFil& a) {
      EXPECT_EQ(a.statut, STATUT_ASSERTION);
    }
  }
  EXPECT_FALSE(processusAppele);
  // The process's handler was left in place all along.
  EXPECT_EQ(definirGestionnaireArret(avant), gestionnaireProcessus);
}

TEST(DetournementArret, OtherThreadsAreNotConcerned) {
  DetournementArret d(lancerArretDuFil);
  int statut = 0;
  std::thread autre([&] {
    // This thread has none: the process's handler (here the tests' own)
    // sees the stop.
    std::string erreur = capturerErreur([] { arreter(9); }, &statut);
  });
  autre.join();
  EXPECT_EQ(statut, 9);
}
