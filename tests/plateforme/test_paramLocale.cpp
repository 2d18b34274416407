// Test paramLocale.cpp: the locale the programs set, and the same on one
// thread for the length of a call.

#include <gtest/gtest.h>

#include <locale.h>

#include <climits>
#include <clocale>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <thread>
#include <string>

#include "paramLocale.h"
#include "soutien.h"

TEST(Locale, FallsBackToCUtf8) {
  std::string avant = std::setlocale(LC_CTYPE, nullptr);
  EXPECT_STREQ(initialiserLocale("xx_XX.UTF-8"), "C.UTF-8");
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C.UTF-8");
  EXPECT_EQ(initialiserLocale(avant.c_str()), avant);
}

// Only the character category is set, and what the programs observe of the
// locale is what setting every category gave: UTF-8 conversions, the wide
// classes and case mapping, and numbers written with a full stop.
TEST(Locale, SetsTheCharacterCategoryOnly) {
  std::string avantTout = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "C");
  const char* nom = initialiserLocale();
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), nom);
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  EXPECT_STREQ(std::setlocale(LC_COLLATE, nullptr), "C");
  char octets[MB_LEN_MAX];
  std::mbstate_t etat{};
  ASSERT_EQ(std::wcrtomb(octets, L'\u00e9', &etat), 2u);
  EXPECT_EQ(std::string(octets, 2), "\xC3\xA9");
  EXPECT_TRUE(std::iswalpha(L'\u00e9'));
  EXPECT_EQ(std::towupper(L'\u0153'), L'\u0152');
  char nombre[16];
  std::snprintf(nombre, sizeof nombre, "%f", 0.5);
  EXPECT_STREQ(nombre, "0.500000");
  std::setlocale(LC_ALL, avantTout.c_str());
}

TEST(Locale, JapaneseLocaleIsSetWhereItExists) {
  std::string avant = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "ja_JP.UTF-8") == nullptr) {
    GTEST_SKIP() << "ja_JP.UTF-8 is not available here";
  }
  EXPECT_STREQ(initialiserLocale(), "ja_JP.UTF-8");
  initialiserLocale(avant.c_str());
}

TEST(LocaleDuFil, TheProgramsLocaleOnThisThreadOnly) {
  const std::string avant = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "C");
  {
    LocaleDuFil locale;
    // UTF-8 on this thread, the process's locale unchanged.
    char octets[MB_LEN_MAX];
    std::mbstate_t etat{};
    EXPECT_EQ(std::wcrtomb(octets, L'é', &etat), 2u);
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    std::thread([] {
      char o[MB_LEN_MAX];
      std::mbstate_t e{};
      EXPECT_EQ(std::wcrtomb(o, L'é', &e), static_cast<std::size_t>(-1));
    }).join();
  }
  char octets[MB_LEN_MAX];
  std::mbstate_t etat{};
  EXPECT_EQ(std::wcrtomb(octets, L'é', &etat), static_cast<std::size_t>(-1));
  EXPECT_EQ(uselocale(static_cast<locale_t>(0)), LC_GLOBAL_LOCALE);
  std::setlocale(LC_ALL, avant.c_str());
}
