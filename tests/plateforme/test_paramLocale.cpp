// Test paramLocale.cpp: the locale the programs set, and the same on one
// thread for the length of a call.

#include <gtest/gtest.h>

#include <locale.h>

#include <climits>
#include <clocale>
#include <cwchar>
#include <thread>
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
