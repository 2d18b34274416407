// Test chcar.cpp: allocation, copying, measuring, searching and digit
// strings; editing in place (insertion, extraction of a prefix or a suffix,
// deletion).

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "arret.h"
#include "caractere.h"
#include "chcar.h"
#include "soutien.h"
#include "tampon.h"

// A count passed to Alloue leaves out the terminator, so n characters get n + 1 elements. Each
// block is released here with delete[], so ownership passes to the caller.
TEST(Alloue, GivesRoomForTheTerminator) {
  wchar_t* w = nullptr;
  // Even a count of 0 must yield one element, since w[0] is written just below.
  Alloue(w, 0);
  w[0] = L'\0';
  delete[] w;
  char* c = nullptr;
  // The largest 16-bit count: 65,535 + 1 must be computed in a wider type, because in 16 bits it
  // would become 0.
  Alloue(c, 65535);
  c[65535] = '\0';  // 65,536 elements
  delete[] c;
  // The one-argument form returns the block instead of setting a reference. Three characters leave
  // four elements, just what strcpy writes for "abc".
  char* t = Alloue(static_cast<unsigned short>(3));
  std::strcpy(t, "abc");
  delete[] t;
  char* copie = AllocChaine("chat", 4);
  EXPECT_STREQ(copie, "chat");
  delete[] copie;
}

// The steps build on one another: each call edits what the previous one left in d, so their order
// matters.
TEST(Copie, CopyCutAndJoin) {
  char d[16];
  copiech(d, "chat");
  EXPECT_STREQ(d, "chat");
  concatene(d, " noir");
  EXPECT_STREQ(d, "chat noir");
  EXPECT_EQ(longueur(d), 9);
  // finChaine ends the string at index n. At 9, the current length, the terminator is already
  // there and nothing changes; 4 then keeps "chat", and 0 empties the string.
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
  // The length counts wide elements, not bytes: 3 for the first word, 1 for the space and 2 for
  // the last word.
  EXPECT_EQ(longueur(w), 6);
  finChaine(w, 3);
  EXPECT_STREQ(w, L"été");
  EXPECT_FALSE(EstChaineVide(L" "));
  EXPECT_TRUE(EstChaineVide(L""));
  EXPECT_FALSE(EstChaineVide(" "));
}

TEST(Copie, CopienCopiesAtMostNAndPads) {
  char d[12];
  // Filling with 'x' first makes padding zeros and untouched elements distinguishable from
  // whatever the array held before.
  std::memset(d, 'x', sizeof d);
  copien(d, "abcde", 3);
  EXPECT_STREQ(d, "abc");
  std::memset(d, 'x', sizeof d);
  // With n = 10 the call writes 11 elements: five letters at 0 to 4, then zeros at 5 to 10. Index
  // 11 must keep its 'x', which shows that the padding stops at n.
  copien(d, "abcde", 10);
  EXPECT_STREQ(d, "abcde");
  for (int i = 5; i <= 10; ++i) EXPECT_EQ(d[i], '\0') << i;
  EXPECT_EQ(d[11], 'x');

  wchar_t w[12];
  // wmemset counts elements, so the size is given as 12 and not as sizeof w, which is in bytes and
  // would run past the array.
  std::wmemset(w, L'x', 12);
  copien(w, L"abcde", 10);
  for (int i = 5; i <= 10; ++i) EXPECT_EQ(w[i], L'\0') << i;
  EXPECT_EQ(w[11], L'x');

  // n = 0: the empty string; the wide form says so.
  EXPECT_EQ(capturerErreur([&] { copien(w, L"abc", 0); }), "n == 0!!! (chcar::copien)\n");
  EXPECT_STREQ(w, L"");
  // The narrow form gives the same empty result for n = 0 but prints nothing.
  EXPECT_EQ(capturerErreur([&] { copien(d, "abc", 0); }), "");
  EXPECT_STREQ(d, "");
}

// The valid range of n runs from 0, which changes nothing, to the full length, which leaves the
// empty string. The same table drives the narrow and the wide form.
TEST(Copie, SuppnPremiersDropsAPrefix) {
  const struct {
    const char* avant;
    unsigned short n;
    const char* apres;
  } cas[] = {{"abcde", 0, "abcde"}, {"abcde", 2, "cde"}, {"abcde", 5, ""}, {"", 0, ""}};
  for (const auto& c : cas) {
    // Eight elements hold the longest case, five letters and the terminator. The string is copied
    // because SuppnPremiers edits its argument in place.
    char d[8];
    std::strcpy(d, c.avant);
    SuppnPremiers(d, c.n);
    EXPECT_STREQ(d, c.apres) << c.avant << " " << c.n;
    wchar_t w[8];
    // The limit of 8 counts wide elements and exceeds the longest case, so the terminator is
    // converted along with the letters.
    std::mbstowcs(w, c.avant, 8);
    SuppnPremiers(w, c.n);
    EXPECT_EQ(longueur(w), static_cast<int>(std::strlen(c.apres)));
  }
}

// POccC gives a position counted from 1, which leaves 0 free to mean absent. occurrence gives a
// number of matches.
TEST(Recherche, FirstPositionAndCount) {
  EXPECT_EQ(POccC("abcb", 'b'), 2);
  EXPECT_EQ(POccC("abcb", 'a'), 1);
  EXPECT_EQ(POccC("abcb", 'z'), 0);
  // The terminator is not part of the searched text: the answer is 0, not 5.
  EXPECT_EQ(POccC("abcb", '\0'), 0);
  // A char above 0x7F can be negative, so the searched character and the string elements must be
  // compared as the same type. The 'v' is no hexadecimal digit and therefore ends the escape.
  EXPECT_EQ(POccC("r\x8Ave", '\x8A'), 2);
  EXPECT_EQ(occurrence(L"abcb", L'b'), 2);
  // This word separates a count from a position: the letter first stands at position 1 but occurs
  // twice.
  EXPECT_EQ(occurrence(L"été", L'é'), 2);
  EXPECT_EQ(occurrence(L"abc", L'\0'), 0);
  EXPECT_EQ(occurrence(L"", L'a'), 0);
}

// Both forms of charToNombre must agree on each row. In "1a" the total is 10 + 49 = 59; in "-1"
// the sign counts as a digit of value 45 - 48 = -3, giving -30 + 1 = -29. With 400 zeros behind
// it, that same -3 drives the total below the int range, and it is held at INT_MIN.
TEST(Nombres, DigitStrings) {
  const struct {
    std::wstring chiffres;
    int valeur;
  } cas[] = {
      {L"407", 407}, {L"007", 7}, {L"", 0}, {L"0", 0}, {L"2147483647", 2147483647},
      // Not validated: each character adds (code - '0') times its power.
      {L"1a", 10 + ('a' - '0')}, {L"-1", -30 + 1},
      // Too large for an int: held at the bound.
      {L"99999999999999999999", 2147483647},
      // Former bugs: past 309 digits the power of ten is infinite, and a zero
      // there made the total not a number, cast to an int.
      {L"1" + std::wstring(309, L'0'), 2147483647},
      {L"1" + std::wstring(400, L'0'), 2147483647},
      {std::wstring(309, L'9'), 2147483647},
      {std::wstring(400, L'0') + L"407", 407},
      {L"-" + std::wstring(400, L'0'), INT_MIN},
  };
  for (const auto& c : cas) {
    const std::wstring& w = c.chiffres;
    // data() gives a writable wchar_t* on a non-const string only, hence the copy.
    std::wstring modifiable = w;
    EXPECT_EQ(charToNombre(modifiable.data()), c.valeur) << testing::PrintToString(w);
    // The vector carries no terminator, so the end of the number comes from its size. Each wide
    // character is narrowed to a char, which loses nothing for the digits, sign and letter used
    // here.
    std::vector<char> v(w.begin(), w.end());
    EXPECT_EQ(charToNombre(v), c.valeur);
  }
  // A char is read as a value from -128 to 127.
  EXPECT_EQ(charToNombre(std::vector<char>{'\xFF'}), -1 - '0');
}

// All the output goes to one file, so the expected text also shows what each printer adds: the
// string printers add nothing, while the integer printer puts a space after the number, as in "-5
// " and "0 ".
TEST(Impression, StringAndIntegerPrinters) {
  std::string chemin = repertoireTemporaire() + "/impression";
  FILE* f = std::fopen(chemin.c_str(), "w");
  // A non-const array, so that the calls below also cover a wchar_t* argument besides the const
  // one.
  wchar_t modifiable[] = L"là";
  fprintT(f, L"été ");
  fprintT(f, modifiable);
  fprintTC(f, static_cast<const wchar_t*>(L"|"));
  fprintTC(f, modifiable);
  fprintT(f, -5);
  fprintT(f, 0);
  // Closing flushes the buffered output; read back earlier, the file could be incomplete.
  std::fclose(f);
  EXPECT_EQ(lireFichier(chemin), "été là|là-5 0 ");
}

namespace {

// The literal is split after \x8E because a hexadecimal escape takes in all the hexadecimal digits
// that follow, and 'e' is one of them.
const std::string POSITION = "Valeur incorrecte : la position demand\x8E" "e n'existe pas\n";
const std::string MEMOIRE_INSERE = "Erreur---m\x8Emoire insuffisante (Insere) \n";

// ------------------------------------------------------- character insertion

struct CasInsereCar {
  const char* initial;
  char c;
  // Counted from 1: the new character takes this place and the rest moves right. For "abc", 4
  // appends and 5 does not exist.
  unsigned short position;
  // Counts elements, the terminator included. It can be smaller than what the initial text already
  // occupies, as in the rows with 0 and 1.
  unsigned short capacite;
  // Text after the call; a refused insertion must leave the initial text as it was.
  const char* attendu;
  std::string erreur;
  int statut;  // -1: the function returned
};

TEST(InsereCaractere, CasDesDeuxLargeurs) {
  const CasInsereCar cas[] = {
      // every position from the start to the end
      {"abc", 'x', 1, 5, "xabc", "", -1},
      {"abc", 'x', 2, 5, "axbc", "", -1},
      {"abc", 'x', 3, 5, "abxc", "", -1},
      {"abc", 'x', 4, 5, "abcx", "", -1},
      {"", 'x', 1, 2, "x", "", -1},
      // positions that do not exist
      {"abc", 'x', 0, 5, "abc", POSITION, -1},
      {"abc", 'x', 5, 5, "abc", POSITION, -1},
      {"abc", 'x', 65535, 5, "abc", POSITION, -1},
      {"", 'x', 2, 5, "", POSITION, -1},
      // capacity: four characters and the terminator need 5
      {"abc", 'x', 4, 4, "abc", MEMOIRE_INSERE, STATUT_MEMOIRE},
      {"abc", 'x', 1, 0, "abc", MEMOIRE_INSERE, STATUT_MEMOIRE},
      {"", 'x', 1, 1, "", MEMOIRE_INSERE, STATUT_MEMOIRE},
      // an unknown position is reported before the capacity is looked at
      {"abc", 'x', 9, 1, "abc", POSITION, -1},
  };
  for (const CasInsereCar& c : cas) {
    SCOPED_TRACE(std::string(c.initial) + " position " + std::to_string(c.position) +
                 " capacite " + std::to_string(c.capacite));
    // capturerErreur has to overwrite this, since 0 is not the -1 expected when the function
    // returns. Both widths use the same variable in turn.
    int statut = 0;
    Tampon<char> etroit(c.initial, c.capacite);
    EXPECT_EQ(capturerErreur([&] { Insere(c.c, etroit.ch(), c.position, etroit.capacite()); },
                             &statut),
              c.erreur);
    EXPECT_EQ(statut, c.statut);
    EXPECT_EQ(etroit.texte(), c.attendu);
    // Checked besides the text, because a write outside the buffer would not show in the string
    // itself.
    EXPECT_TRUE(etroit.gardeIntacte());

    Tampon<wchar_t> lg(large(c.initial), c.capacite);
    // The conversion to wchar_t makes the call match the wide target; the message expected is the
    // same as for the narrow form.
    EXPECT_EQ(capturerErreur([&] { Insere(wchar_t(c.c), lg.ch(), c.position, lg.capacite()); },
                             &statut),
              c.erreur);
    EXPECT_EQ(statut, c.statut);
    EXPECT_EQ(lg.texte(), large(c.attendu));
    EXPECT_TRUE(lg.gardeIntacte());
  }
}

// U+0153 does not fit in one byte, so it shows that the wide form does not pass through char. The
// byte 0x8F, which can be a negative char, must likewise arrive unchanged.
TEST(InsereCaractere, CaracteresLargesEtOctetsAccentues) {
  Tampon<wchar_t> lg(L"cur", 6);
  Insere(L'\u0153', lg.ch(), 2, lg.capacite());
  EXPECT_EQ(lg.texte(), L"c\u0153ur");
  Tampon<char> etroit("lve", 6);
  Insere('\x8F', etroit.ch(), 2, etroit.capacite());
  EXPECT_EQ(etroit.texte(), "l\x8Fve");
}

// A target of nearly 65,535 characters plus the inserted one must not wrap
// around to a length that passes the capacity check.
TEST(InsereCaractere, LongueurProcheDeSeizeBits) {
  // With 65,534 characters the result would need 65,534 + 1 + 1 = 65,536 elements, which is 0 in
  // 16 bits and would look smaller than the capacity.
  for (std::size_t l : {65533u, 65534u}) {
    SCOPED_TRACE(l);
    int statut = 0;
    Tampon<char> etroit(std::string(l, 'a'), 65535);
    std::string erreur =
        capturerErreur([&] { Insere('x', etroit.ch(), 1, etroit.capacite()); }, &statut);
    Tampon<wchar_t> lg(std::wstring(l, L'a'), 65535);
    int statutLarge = 0;
    std::string erreurLarge =
        capturerErreur([&] { Insere(L'x', lg.ch(), 1, lg.capacite()); }, &statutLarge);
    if (l == 65533) {  // 65,534 characters and the terminator: it fits exactly
      EXPECT_EQ(statut, -1);
      EXPECT_EQ(etroit.texte(), "x" + std::string(l, 'a'));
      EXPECT_EQ(statutLarge, -1);
      EXPECT_EQ(lg.texte(), L"x" + std::wstring(l, L'a'));
    } else {
      EXPECT_EQ(statut, STATUT_MEMOIRE);
      EXPECT_EQ(erreur, MEMOIRE_INSERE);
      EXPECT_EQ(etroit.texte(), std::string(l, 'a'));
      EXPECT_EQ(statutLarge, STATUT_MEMOIRE);
      EXPECT_EQ(erreurLarge, MEMOIRE_INSERE);
      EXPECT_EQ(lg.texte(), std::wstring(l, L'a'));
    }
    EXPECT_TRUE(etroit.gardeIntacte());
    EXPECT_TRUE(lg.gardeIntacte());
  }
}

TEST(InsereCaractere, ArretVuParLUtilisateur) {
  // The statement runs in a child process, so the real exit code and error text are seen from
  // outside, without capturerErreur. "abc" fills the four elements and a fifth is needed. The
  // parentheses are escaped because the text is a regular expression.
  EXPECT_EXIT(
      {
        char ch[4] = "abc";
        Insere('x', ch, 1, 4);
      },
      testing::ExitedWithCode(100), "insuffisante \\(Insere\\)");
}

// ---------------------------------------------------------- string insertion

TEST(InsereChaine, Cas) {
  // The space needed is both lengths plus the terminator: "XY" into "abc" takes 2 + 3 + 1 = 6, so
  // 5 is refused. The check also applies when nothing is inserted: the empty string into "abc"
  // needs 4 and is refused with 3.
  struct {
    const char* ins;
    const char* initial;
    unsigned short position;
    unsigned short capacite;
    const char* attendu;
    std::string erreur;
    int statut;
  } const cas[] = {
      // positions
      {"XY", "abc", 1, 6, "XYabc", "", -1},
      {"XY", "abc", 2, 6, "aXYbc", "", -1},
      {"XY", "abc", 4, 6, "abcXY", "", -1},
      {"XY", "", 1, 3, "XY", "", -1},
      {"\x8E\x8F", "lve", 2, 6, "l\x8E\x8Fve", "", -1},
      // the empty string changes nothing, wherever it goes
      {"", "abc", 1, 4, "abc", "", -1},
      {"", "abc", 4, 4, "abc", "", -1},
      // positions that do not exist
      {"XY", "abc", 0, 6, "abc", POSITION, -1},
      {"XY", "abc", 5, 6, "abc", POSITION, -1},
      // capacity: the message names the capacity and the inserted string
      {"XY", "abc", 2, 5, "abc", "Erreur---m\x8Emoire insuffisante 5 XY(Insere)\n",
       STATUT_MEMOIRE},
      {"", "abc", 1, 3, "abc", "Erreur---m\x8Emoire insuffisante 3 (Insere)\n", STATUT_MEMOIRE},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.ins) + " dans " + c.initial + " position " +
                 std::to_string(c.position));
    int statut = 0;
    Tampon<char> t(c.initial, c.capacite);
    // The argument order differs from the character form: here the position comes before the
    // target, there it comes after.
    EXPECT_EQ(capturerErreur([&] { Insere(c.ins, c.position, t.ch(), t.capacite()); }, &statut),
              c.erreur);
    EXPECT_EQ(statut, c.statut);
    EXPECT_EQ(t.texte(), c.attendu);
    EXPECT_TRUE(t.gardeIntacte());
  }
}

// The sum of the two lengths is taken beyond 16 bits: 65,534 + 2 + 1 does
// not become 1.
TEST(InsereChaine, SommeDesLongueursAuDelaDeSeizeBits) {
  int statut = 0;
  Tampon<char> t(std::string(65534, 'a'), 65535);
  EXPECT_EQ(capturerErreur([&] { Insere("XY", 1, t.ch(), t.capacite()); }, &statut),
            "Erreur---m\x8Emoire insuffisante 65535 XY(Insere)\n");
  EXPECT_EQ(statut, STATUT_MEMOIRE);
  EXPECT_EQ(t.texte(), std::string(65534, 'a'));
  EXPECT_TRUE(t.gardeIntacte());

  // The largest case that fits: 65,532 + 2 + 1 = 65,535. Position 65,533 is the length plus one,
  // so the string is appended at the far end of the 16-bit range.
  Tampon<char> juste(std::string(65532, 'a'), 65535);
  EXPECT_EQ(capturerErreur([&] { Insere("XY", 65533, juste.ch(), juste.capacite()); }, &statut),
            "");
  EXPECT_EQ(juste.texte(), std::string(65532, 'a') + "XY");
  EXPECT_TRUE(juste.gardeIntacte());
}

// --------------------------------------------------------------- extractions

struct CasExtraction {
  const char* source;
  unsigned short valeur;  // position of the suffix, count of the prefix
  // Elements in the destination, with one needed for the terminator even when the result is empty.
  unsigned short capacite;
  const char* attendu;  // destination after the call, nullptr: untouched
  std::string erreur;
  int statut;
};

// Each extraction names itself in its message, so a case also shows which function refused.
const std::string MEMOIRE_SUFFIXALE = "Erreur --- m\x8Emoire insuffisante (SChaineSuffixale)\n";
const std::string MEMOIRE_PREFIXALE = "Erreur --- m\x8Emoire insuffisante (SChainePrefixale)\n";

// Runs one extraction case in both widths: the message, the status, and
// either the result with the guard intact or a destination left untouched.
template <class Etroite, class Large>
void verifierExtraction(const CasExtraction& c, const char* quoi, Etroite etroite, Large largeF) {
  SCOPED_TRACE(std::string(c.source) + " " + quoi + " " + std::to_string(c.valeur) +
               " capacite " + std::to_string(c.capacite));
  int statut = 0;
  // The destination starts with no text, only the buffer's own initial content, so that vierge()
  // can later tell whether anything was written.
  Tampon<char> etroit(c.capacite);
  EXPECT_EQ(capturerErreur([&] { etroite(c.source, c.valeur, etroit.ch(), etroit.capacite()); },
                           &statut),
            c.erreur);
  EXPECT_EQ(statut, c.statut);
  // A refusal must not even write a terminator into the destination.
  if (c.attendu == nullptr) {
    EXPECT_TRUE(etroit.vierge());
  } else {
    EXPECT_EQ(etroit.texte(), c.attendu);
    EXPECT_TRUE(etroit.gardeIntacte());
  }

  // A named string keeps the wide copy alive while the call reads through c_str().
  std::wstring source = large(c.source);
  Tampon<wchar_t> lg(c.capacite);
  EXPECT_EQ(capturerErreur([&] { largeF(source.c_str(), c.valeur, lg.ch(), lg.capacite()); },
                           &statut),
            c.erreur);
  EXPECT_EQ(statut, c.statut);
  if (c.attendu == nullptr) {
    EXPECT_TRUE(lg.vierge());
  } else {
    EXPECT_EQ(lg.texte(), large(c.attendu));
    EXPECT_TRUE(lg.gardeIntacte());
  }
}

// A suffix from position p of a string of length L needs L - p + 2 elements: for "abcde" from 3, 5
// - 3 + 2 = 4. Position L + 1 is valid and gives the empty string, which still needs one element.
TEST(SChaineSuffixale, CasDesDeuxLargeurs) {
  const CasExtraction cas[] = {
      // from the start, the middle, the end
      {"abcde", 1, 6, "abcde", "", -1},
      {"abcde", 3, 4, "cde", "", -1},
      {"abcde", 5, 2, "e", "", -1},
      {"abcde", 6, 1, "", "", -1},
      {"", 1, 1, "", "", -1},
      // one element short
      {"abcde", 1, 5, nullptr, MEMOIRE_SUFFIXALE, STATUT_MEMOIRE},
      {"abcde", 3, 3, nullptr, MEMOIRE_SUFFIXALE, STATUT_MEMOIRE},
      {"abcde", 6, 0, nullptr, MEMOIRE_SUFFIXALE, STATUT_MEMOIRE},
      // positions outside 1 to length + 1 are refused, not read
      {"abcde", 0, 10, nullptr, POSITION, -1},
      {"abcde", 7, 10, nullptr, POSITION, -1},
      {"abcde", 65535, 10, nullptr, POSITION, -1},
      {"", 2, 10, nullptr, POSITION, -1},
  };
  for (const CasExtraction& c : cas) {
    // The extraction functions are overloaded by width, so a bare name could not be deduced as a
    // template argument; each lambda fixes one overload.
    verifierExtraction(
        c, "position",
        [](const char* s, unsigned short p, char* d, unsigned short n) { SChaineSuffixale(s, p, d, n); },
        [](const wchar_t* s, unsigned short p, wchar_t* d, unsigned short n) {
          SChaineSuffixale(s, p, d, n);
        });
  }
}

// Here valeur is a count, so 0 is valid, unlike a position, and n characters need n + 1 elements.
TEST(SChainePrefixale, CasDesDeuxLargeurs) {
  const CasExtraction cas[] = {
      // counts from none to all
      {"abcde", 0, 1, "", "", -1},
      {"abcde", 3, 4, "abc", "", -1},
      {"abcde", 5, 6, "abcde", "", -1},
      {"", 0, 1, "", "", -1},
      // one element short
      {"abcde", 3, 3, nullptr, MEMOIRE_PREFIXALE, STATUT_MEMOIRE},
      {"abcde", 0, 0, nullptr, MEMOIRE_PREFIXALE, STATUT_MEMOIRE},
      // a count beyond the source is refused, not read
      {"abcde", 6, 10, nullptr, POSITION, -1},
      {"", 1, 10, nullptr, POSITION, -1},
      {"abcde", 65535, 10, nullptr, POSITION, -1},
  };
  for (const CasExtraction& c : cas) {
    verifierExtraction(
        c, "nombre",
        [](const char* s, unsigned short p, char* d, unsigned short n) { SChainePrefixale(s, p, d, n); },
        [](const wchar_t* s, unsigned short p, wchar_t* d, unsigned short n) {
          SChainePrefixale(s, p, d, n);
        });
  }
}

// Prefix and suffix of one string, both holding the character at the
// position where they meet; and the source may be the destination.
TEST(Extractions, SeRecouvrentEtAcceptentLeMemeTampon) {
  // The loop starts at 1 because a prefix of 0 characters has no last one to compare at k - 1. For
  // k = 3 the parts are "abc" and "cde"; skipping the first character of the suffix avoids
  // doubling the 'c'.
  for (unsigned short k = 1; k <= 5; ++k) {
    char prefixe[6], suffixe[6];
    SChainePrefixale("abcde", k, prefixe, 6);
    SChaineSuffixale("abcde", k, suffixe, 6);
    EXPECT_EQ(std::string(prefixe) + (suffixe + 1), "abcde") << k;
    EXPECT_EQ(prefixe[k - 1], suffixe[0]) << k;
  }
  char ch[] = "abcde";
  // Source and destination overlap: the characters move two places to the left within the same
  // array. strcpy does not allow this, so the copy must be done in a way that does.
  SChaineSuffixale(ch, 3, ch, 6);
  EXPECT_STREQ(ch, "cde");
  wchar_t lg[] = L"abcde";
  SChainePrefixale(lg, 2, lg, 6);
  EXPECT_STREQ(lg, L"ab");
}

// A result of 65,535 characters needs 65,536 elements, more than any 16-bit
// capacity: the count plus one must not wrap around to 0.
TEST(Extractions, ResultatDeSeizeBitsPlein) {
  std::string source(65535, 'a');
  std::wstring sourceLarge(65535, L'a');
  int statut = 0;
  Tampon<char> t(65535);
  // Position 1 asks for the whole source. The prefix call below reaches the same size through its
  // count, so both ways of computing the length are tried at the limit.
  EXPECT_EQ(capturerErreur([&] { SChaineSuffixale(source.c_str(), 1, t.ch(), 65535); }, &statut),
            MEMOIRE_SUFFIXALE);
  EXPECT_EQ(statut, STATUT_MEMOIRE);
  EXPECT_EQ(capturerErreur([&] { SChainePrefixale(source.c_str(), 65535, t.ch(), 65535); },
                           &statut),
            MEMOIRE_PREFIXALE);
  EXPECT_EQ(statut, STATUT_MEMOIRE);
  // One check covers both refusals, since the two calls were given the same buffer.
  EXPECT_TRUE(t.vierge());
  Tampon<wchar_t> lg(65535);
  EXPECT_EQ(capturerErreur([&] { SChaineSuffixale(sourceLarge.c_str(), 1, lg.ch(), 65535); },
                           &statut),
            MEMOIRE_SUFFIXALE);
  EXPECT_EQ(capturerErreur([&] { SChainePrefixale(sourceLarge.c_str(), 65535, lg.ch(), 65535); },
                           &statut),
            MEMOIRE_PREFIXALE);
  EXPECT_TRUE(lg.vierge());
  // One character less fits exactly.
  Tampon<char> juste(65535);
  // Starting at 2 leaves 65,534 characters, which with the terminator fill the 65,535 elements.
  SChaineSuffixale(source.c_str(), 2, juste.ch(), 65535);
  EXPECT_EQ(juste.texte(), std::string(65534, 'a'));
  EXPECT_TRUE(juste.gardeIntacte());
}

// Both calls exceed two elements: the suffix "abc" needs four and the prefix "ab" needs three.
// Each runs in its own child process, so the first exit does not end the test.
TEST(Extractions, ArretVuParLUtilisateur) {
  EXPECT_EXIT(
      {
        char d[2];
        SChaineSuffixale("abc", 1, d, 2);
      },
      testing::ExitedWithCode(100), "insuffisante \\(SChaineSuffixale\\)");
  EXPECT_EXIT(
      {
        char d[2];
        SChainePrefixale("abc", 2, d, 2);
      },
      testing::ExitedWithCode(100), "insuffisante \\(SChainePrefixale\\)");
}

// ------------------------------------------------------------------ deletions

TEST(Supprime, Caractere) {
  // An absent character changes nothing and is reported, but the function returns normally, so
  // these rows carry no status.
  struct {
    char c;
    const char* initial;
    const char* attendu;
    std::string erreur;
  } const cas[] = {
      // the first occurrence only, wherever it stands
      {'b', "abcb", "acb", ""},
      {'a', "abc", "bc", ""},
      {'c', "abc", "ab", ""},
      {'a', "a", "", ""},
      {'\x8E', "\x8Et\x8E", "t\x8E", ""},
      // absent
      {'z', "abc", "abc", "\n\nLe mot initial ne contient pas z\n"},
      {'z', "", "", "\n\nLe mot initial ne contient pas z\n"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.initial);
    // The copy supplies a writable, terminated buffer. Deleting in place moves the terminator but
    // not the size the std::string records, so the result is compared through c_str().
    std::string ch = c.initial;
    EXPECT_EQ(capturerErreur([&] { Supprime(c.c, &ch[0]); }), c.erreur);
    EXPECT_STREQ(ch.c_str(), c.attendu);
  }
}

// "bcd" in "abcbcd" tests a search that must resume after a partial match: "bc" matches at
// position 2, then fails on the next 'b', and the full match is found at 4.
TEST(Supprime, SousChaine) {
  const std::string VIDE = "C'est une ch\x94ne vide\n";
  struct {
    const char* sch;
    const char* initial;
    const char* attendu;
    std::string erreur;
  } const cas[] = {
      // the first occurrence only
      {"bc", "abcbc", "abc", ""},
      {"ab", "abcbc", "cbc", ""},
      {"abcbc", "abcbc", "", ""},
      {"bcd", "abcbcd", "abc", ""},
      // absent, or running past the end
      {"bd", "abcbc", "abcbc", "\n\nLe mot initial ne contient pas bd\n"},
      {"cd", "abc", "abc", "\n\nLe mot initial ne contient pas cd\n"},
      {"abcd", "abc", "abc", "\n\nLe mot initial ne contient pas abcd\n"},
      // an empty string or substring is reported once, then not found
      {"", "abc", "abc", VIDE + "\n\nLe mot initial ne contient pas \n"},
      {"a", "", "", VIDE + "\n\nLe mot initial ne contient pas a\n"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.sch) + " / " + c.initial);
    std::string ch = c.initial;
    EXPECT_EQ(capturerErreur([&] { Supprime(c.sch, &ch[0]); }), c.erreur);
    EXPECT_STREQ(ch.c_str(), c.attendu);
  }
}

// The substring is removed only if it starts exactly at the given position, counted from 1. For
// "abcbc", 6 is the length plus one: it is accepted, but the rest of the string is empty, so two
// messages appear. 7 is refused with the position message alone.
TEST(Supprime, SousChaineALaPosition) {
  const std::string VIDE = "C'est une ch\x94ne vide\n";
  struct {
    const char* sch;
    unsigned short position;
    const char* initial;
    const char* attendu;
    std::string erreur;
  } const cas[] = {
      // where it stands
      {"bc", 4, "abcbc", "abc", ""},
      {"bc", 2, "abcbc", "abc", ""},
      {"ab", 1, "abcbc", "cbc", ""},
      // not at the position
      {"bc", 3, "abcbc", "abcbc", "\n\nLe mot initial ne contient pas bc \x88 la position 3\n"},
      {"bcd", 4, "abcbc", "abcbc",
       "\n\nLe mot initial ne contient pas bcd \x88 la position 4\n"},
      // at the end: nothing is left to match
      {"bc", 6, "abcbc", "abcbc",
       VIDE + "\n\nLe mot initial ne contient pas bc \x88 la position 6\n"},
      // positions that do not exist are refused, not read
      {"bc", 0, "abcbc", "abcbc", POSITION},
      {"bc", 7, "abcbc", "abcbc", POSITION},
      {"bc", 65535, "abcbc", "abcbc", POSITION},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.sch) + " position " + std::to_string(c.position));
    std::string ch = c.initial;
    EXPECT_EQ(capturerErreur([&] { Supprime(c.sch, c.position, &ch[0]); }), c.erreur);
    EXPECT_STREQ(ch.c_str(), c.attendu);
  }
}

TEST(SupprimeSuffixe, Cas) {
  const std::string VIDE = "C'est une ch\x94ne vide\n";
  // The comparison distinguishes case, and a suffix equal to the whole word leaves the empty
  // string. "xparlent" is longer than the word, so the length must be settled before comparing
  // from the end, or the start would fall before the buffer. The empty suffix is reported as not
  // matching.
  struct {
    const char* suffixe;
    const char* initial;
    const char* attendu;
    std::string erreur;
  } const cas[] = {
      {"ent", "parlent", "parl", ""},
      {"parlent", "parlent", "", ""},
      {"\x8E" "e", "cr\x8E\x8E" "e", "cr\x8E", ""},
      {"ons", "parlent", "parlent", "\n\nons n'est pas une cha\x94ne suffixale du mot initial\n"},
      {"Ent", "parlent", "parlent", "\n\nEnt n'est pas une cha\x94ne suffixale du mot initial\n"},
      {"xparlent", "parlent", "parlent",
       "\n\nxparlent n'est pas une cha\x94ne suffixale du mot initial\n"},
      {"", "parlent", "parlent",
       VIDE + "\n\n n'est pas une cha\x94ne suffixale du mot initial\n"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.suffixe) + " / " + c.initial);
    std::string ch = c.initial;
    // On failure the message repeats the suffix and the word stays as it was, which the next check
    // confirms.
    EXPECT_EQ(capturerErreur([&] { SupprimeSuffixe(c.suffixe, &ch[0]); }), c.erreur);
    EXPECT_STREQ(ch.c_str(), c.attendu);
  }
}

}  // namespace
