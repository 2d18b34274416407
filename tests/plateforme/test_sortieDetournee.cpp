// Test sortieDetournee.cpp: the standard output turned aside for a while.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ecriture.h"
#include "soutien.h"
#include "sortieDetournee.h"

TEST(SortieDetournee, WhatIsWrittenMeanwhileIsCountedAndKeptAway) {
  const std::string sortie = capturerSortie([] {
    std::printf("avant ");
    {
      SortieDetournee detournee;
      EXPECT_EQ(detournee.octetsEcrits(), 0);
      ecrireTexte(stdout, "cach\xE9");
      std::printf("%d", 42);
      // The five bytes of "cach\xE9", where \xE9 is one byte, and the two of "42" make 7; the test
      // calls no fflush before asking.
      EXPECT_EQ(detournee.octetsEcrits(), 7);
      std::fputs("!", stdout);
      EXPECT_EQ(detournee.octetsEcrits(), 8);
    }
    std::printf("apr\xE8s");
  });
  // Only the text printed outside the inner block comes out, in order: the 8 bytes counted inside
  // it are missing.
  EXPECT_EQ(sortie, "avant apr\xE8s");
}

TEST(SortieDetournee, TwoInARowEachCountFromTheirStart) {
  const std::string sortie = capturerSortie([] {
    {
      SortieDetournee premiere;
      std::printf("abc");
      EXPECT_EQ(premiere.octetsEcrits(), 3);
    }
    // Built once the first is destroyed, so its count starts at 0, not at the 3 bytes of "abc".
    SortieDetournee seconde;
    EXPECT_EQ(seconde.octetsEcrits(), 0);
  });
  EXPECT_EQ(sortie, "");
}
