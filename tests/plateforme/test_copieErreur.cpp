// Test copieErreur.cpp: what reaches the standard error stream, kept too.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "copieErreur.h"
#include "ecriture.h"
#include "soutien.h"

// Every way of writing to the stream is copied, in order, and still
// reaches it; the stream is put back after.
TEST(CopieErreur, KeepsWhatReachesTheStreamAndLetsItThrough) {
  FILE* avant = stderr;
  std::string garde;
  std::string ecrit = capturerErreur([&] {
    CopieErreur copie;
    std::fputs("un ", stderr);
    std::fprintf(stderr, "%d ", 2);
    ecrireLarge(stderr, L"trois é ");
    ecrireFormat(stderr, "%s\n", "quatre");
    garde = copie.texte();
  });
  EXPECT_EQ(ecrit, "un 2 trois é quatre\n");
  EXPECT_EQ(garde, ecrit);
  EXPECT_EQ(stderr, avant);
}

// A copy within a copy: the inner keeps its own part, the outer all.
TEST(CopieErreur, Nests) {
  std::string dehors, dedans;
  std::string ecrit = capturerErreur([&] {
    CopieErreur externe;
    std::fputs("a", stderr);
    {
      CopieErreur interne;
      std::fputs("b", stderr);
      dedans = interne.texte();
    }
    std::fputs("c", stderr);
    dehors = externe.texte();
  });
  EXPECT_EQ(ecrit, "abc");
  EXPECT_EQ(dedans, "b");
  EXPECT_EQ(dehors, "abc");
}
