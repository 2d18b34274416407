// Allocation, copying, measuring, searching and digit strings.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "chcar.h"
#include "soutien.h"

// Each block belongs to the caller and is released with delete[], so the functions have to
// allocate with new[]. The length passed leaves out the terminator: a length of 0 still gives one
// writable element.
TEST(Alloue, GivesRoomForTheTerminator) {
  wchar_t* w = nullptr;
  Alloue(w, 0);
  w[0] = L'\0';
  delete[] w;
  char* c = nullptr;
  // 65535 is the largest 16-bit length. One more for the terminator makes 65,536, which would wrap
  // to 0 if the sum were kept in 16 bits.
  Alloue(c, 65535);
  c[65535] = '\0';  // 65,536 elements
  delete[] c;
  char* t = Alloue(static_cast<unsigned short>(3));
  std::strcpy(t, "abc");
  delete[] t;
  char* copie = AllocChaine("chat", 4);
  EXPECT_STREQ(copie, "chat");
  delete[] copie;
}

TEST(Copie, CopyCutAndJoin) {
  char d[16];
  copiech(d, "chat");
  EXPECT_STREQ(d, "chat");
  concatene(d, " noir");
  EXPECT_STREQ(d, "chat noir");
  EXPECT_EQ(longueur(d), 9);
  // Cutting at the current length writes the terminator over itself, so the text stays whole.
  finChaine(d, 9);
  EXPECT_STREQ(d, "chat noir");
  finChaine(d, 4);
  EXPECT_STREQ(d, "chat");
  finChaine(d, 0);
  EXPECT_TRUE(EstChaineVide(d));

  wchar_t w[16];
  copiech(w, L"été");
  concatene(w, L" là");
  EXPECT_STREQ(w, L"été là");
  EXPECT_EQ(longueur(w), 6);
  finChaine(w, 3);
  EXPECT_STREQ(w, L"été");
  EXPECT_FALSE(EstChaineVide(L" "));
  EXPECT_TRUE(EstChaineVide(L""));
  EXPECT_FALSE(EstChaineVide(" "));
}

TEST(Copie, CopienCopiesAtMostNAndPads) {
  char d[12];
  // Filling with 'x' leaves no zero byte behind, so any terminator or padding found later was
  // written by copien.
  std::memset(d, 'x', sizeof d);
  copien(d, "abcde", 3);
  EXPECT_STREQ(d, "abc");
  std::memset(d, 'x', sizeof d);
  copien(d, "abcde", 10);
  EXPECT_STREQ(d, "abcde");
  // With n = 10, five characters are copied and indices 5 to 10 are zeroed. That is n + 1 elements
  // written, so the destination needs room for 11, and d[11] keeps its mark.
  for (int i = 5; i <= 10; ++i) EXPECT_EQ(d[i], '\0') << i;
  EXPECT_EQ(d[11], 'x');

  wchar_t w[12];
  std::wmemset(w, L'x', 12);
  copien(w, L"abcde", 10);
  for (int i = 5; i <= 10; ++i) EXPECT_EQ(w[i], L'\0') << i;
  EXPECT_EQ(w[11], L'x');

  // n = 0: the empty string; the wide form says so.
  EXPECT_EQ(capturerErreur([&] { copien(w, L"abc", 0); }), "n == 0!!! (chcar::copien)\n");
  EXPECT_STREQ(w, L"");
  // The narrow form gives the same empty result but prints nothing.
  EXPECT_EQ(capturerErreur([&] { copien(d, "abc", 0); }), "");
  EXPECT_STREQ(d, "");
}

TEST(Copie, SuppnPremiersDropsAPrefix) {
  const struct {
    const char* avant;
    unsigned short n;
    const char* apres;
  } cas[] = {{"abcde", 0, "abcde"}, {"abcde", 2, "cde"}, {"abcde", 5, ""}, {"", 0, ""}};
  for (const auto& c : cas) {
    char d[8];
    std::strcpy(d, c.avant);
    SuppnPremiers(d, c.n);
    EXPECT_STREQ(d, c.apres) << c.avant << " " << c.n;
    wchar_t w[8];
    std::mbstowcs(w, c.avant, 8);
    SuppnPremiers(w, c.n);
    // Only the length of the wide result is compared, the expected text being narrow.
    EXPECT_EQ(longueur(w), static_cast<int>(std::strlen(c.apres)));
  }
}

TEST(Recherche, FirstPositionAndCount) {
  // Positions count from 1, which leaves 0 free to mean absent. The terminator is not searched, so
  // '\0' also gives 0.
  EXPECT_EQ(POccC("abcb", 'b'), 2);
  EXPECT_EQ(POccC("abcb", 'a'), 1);
  EXPECT_EQ(POccC("abcb", 'z'), 0);
  EXPECT_EQ(POccC("abcb", '\0'), 0);
  EXPECT_EQ(POccC("r\x8Ave", '\x8A'), 2);
  EXPECT_EQ(occurrence(L"abcb", L'b'), 2);
  EXPECT_EQ(occurrence(L"été", L'é'), 2);
  EXPECT_EQ(occurrence(L"abc", L'\0'), 0);
  EXPECT_EQ(occurrence(L"", L'a'), 0);
}

TEST(Nombres, DigitStrings) {
  // Worked values: "1a" gives 10 + (97 - 48) = 59, and "-1" gives (45 - 48) * 10 + 1 = -29, the
  // minus sign being taken as a digit.
  const struct {
    const wchar_t* chiffres;
    int valeur;
  } cas[] = {
      {L"407", 407}, {L"007", 7}, {L"", 0}, {L"0", 0}, {L"2147483647", 2147483647},
      // Not validated: each character adds (code - '0') times its power.
      {L"1a", 10 + ('a' - '0')}, {L"-1", -30 + 1},
      // Too large for an int: held at the bound.
      {L"99999999999999999999", 2147483647},
  };
  for (const auto& c : cas) {
    std::wstring w = c.chiffres;
    EXPECT_EQ(charToNombre(w.data()), c.valeur) << testing::PrintToString(w);
    // The vector holds no terminator, so its size alone marks where the digits end.
    std::vector<char> v(w.begin(), w.end());
    EXPECT_EQ(charToNombre(v), c.valeur);
  }
  // A char is read as a value from -128 to 127.
  EXPECT_EQ(charToNombre(std::vector<char>{'\xFF'}), -1 - '0');
}

TEST(Impression, StringAndIntegerPrinters) {
  std::string chemin = repertoireTemporaire() + "/impression";
  FILE* f = std::fopen(chemin.c_str(), "w");
  wchar_t modifiable[] = L"là";
  fprintT(f, L"été ");
  fprintT(f, modifiable);
  fprintTC(f, static_cast<const wchar_t*>(L"|"));
  fprintTC(f, modifiable);
  // The integer form adds a space after the number, while the string forms add nothing.
  fprintT(f, -5);
  fprintT(f, 0);
  // Closing flushes the buffered output, which has to happen before the file is read back.
  std::fclose(f);
  EXPECT_EQ(lireFichier(chemin), "été là|là-5 0 ");
}
