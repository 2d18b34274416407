// Test paramLocale.cpp: the locale the programs set.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "paramLocale.h"
#include "soutien.h"

TEST(Locale, FallsBackToCUtf8) {
  std::string avant = std::setlocale(LC_ALL, nullptr);
  EXPECT_STREQ(initialiserLocale("xx_XX.UTF-8"), "C.UTF-8");
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C.UTF-8");
  EXPECT_EQ(initialiserLocale(avant.c_str()), avant);
}

TEST(Locale, JapaneseLocaleIsSetWhereItExists) {
  std::string avant = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "ja_JP.UTF-8") == nullptr) {
    GTEST_SKIP() << "ja_JP.UTF-8 is not available here";
  }
  EXPECT_STREQ(initialiserLocale(), "ja_JP.UTF-8");
  initialiserLocale(avant.c_str());
}
