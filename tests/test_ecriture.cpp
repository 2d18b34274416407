// The platform layer: mixed narrow and wide output, the converter's reading
// source, the locale, and the stops.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "arret.h"
#include "ecriture.h"
#include "lecture.h"
#include "paramLocale.h"
#include "soutien.h"

// Checks the output helpers, LecteurLarge, initialiserLocale and the stopping functions by exact
// bytes, line numbers and exit statuses. Output cases pass a callback that writes, then compare
// what it left. Reader cases go through lireAvecLecteur, which puts the bytes in a file, drains
// the reader and gathers text and flags in a Lecture. The locale belongs to the whole process and
// drives the UTF-8 conversions, so the cases that change it put the saved one back.
TEST(Ecriture, NarrowAndWidePiecesKeepTheirOrder) {
  std::string octets = ecritDansFichier([](FILE* f) {
    std::fprintf(f, "\n<s id='%d'>\n", 1);
    ecrireFormatLarge(f, L"<a b='%d'>%ls</a>", -3, L"été 字");
    // 0x8A alone is not valid UTF-8, so the expected bytes show that narrow text goes out without
    // conversion.
    ecrireTexte(f, "r\x8Ave");
    ecrireCarLarge(f, L'€');
    std::fputs("|", f);
    // The count of 2 leaves out z.
    ecrireLarge(f, L"xyz", 2);
    ecrireTexte(f, static_cast<const wchar_t*>(L"ü"));
  });
  EXPECT_EQ(octets, "\n<s id='1'>\n<a b='-3'>été 字</a>r\x8Ave€|xyü");
}

TEST(Ecriture, LongFormattedTextIsWrittenWhole) {
  // Each é takes two bytes, so with the brackets 200,002 bytes must come out.
  std::wstring long_(100000, L'é');
  std::string attendu;
  for (int i = 0; i < 100000; ++i) attendu += "é";
  EXPECT_EQ(ecritDansFichier([&](FILE* f) { ecrireFormatLarge(f, L"[%ls]", long_.c_str()); }),
            "[" + attendu + "]");
}

TEST(Ecriture, CharactersTheLocaleCannotEncodeBecomeQuestionMarks) {
  // A lone surrogate has no UTF-8 form.
  EXPECT_EQ(ecritDansFichier([](FILE* f) { ecrireLarge(f, L"a\xD800" L"b"); }), "a?b");
}

TEST(Ecriture, StandardErrorGetsBothKindsInOrder) {
  std::string erreur = capturerErreur([] {
    std::fprintf(stderr, "un ");
    ecrireFormatLarge(stderr, L"%ls ", L"deux é");
    std::fputs("trois\n", stderr);
  });
  EXPECT_EQ(erreur, "un deux é trois\n");
}

namespace {

// What LecteurLarge reads from the bytes, as UTF-8, and how it ended.
struct Lecture {
  std::string texte;
  bool decodage;
  bool lecture;
  long ligne;
};

Lecture lireAvecLecteur(const std::string& octets) {
  std::string chemin = ecrireFichier("lecteur", octets);
  FILE* f = std::fopen(chemin.c_str(), "r");
  LecteurLarge lecteur(f);
  Lecture r{"", false, false, 0};
  char tampon[8];
  for (wint_t c; (c = lecteur.lire()) != WEOF;) {
    std::mbstate_t etat{};
    // wcrtomb returns the byte count, so a null character is appended as one zero byte instead of
    // ending the text.
    r.texte.append(tampon, std::wcrtomb(tampon, static_cast<wchar_t>(c), &etat));
  }
  EXPECT_EQ(lecteur.lire(), WEOF);  // the end is final
  r.decodage = lecteur.erreurDecodage();
  r.lecture = lecteur.erreurLecture();
  r.ligne = lecteur.ligne();
  std::fclose(f);
  return r;
}

}  // namespace

TEST(LecteurLarge, CharacterSplitAcrossTheBufferEdge) {
  // The buffer holds 65,536 bytes: é (two bytes) and 字 (three) straddle it.
  for (std::size_t avant : {65535u, 65534u, 65536u * 2 - 1}) {
    // With 65,535 letters first, é has one byte on each side of the edge; with 65,534 it ends
    // exactly there; with 131,071 it straddles the second edge.
    std::string octets = std::string(avant, 'a') + "é\n字";
    Lecture r = lireAvecLecteur(octets);
    EXPECT_EQ(r.texte, octets) << avant;
    EXPECT_FALSE(r.decodage);
    EXPECT_EQ(r.ligne, 2);
  }
}

// Reading stops before the first byte of the bad sequence and nothing after it is delivered: ab,
// 0xC3, x gives ab, without the x. A sequence cut by the end of input counts as undecodable too.
TEST(LecteurLarge, UndecodableBytesEndTheInputAndAreRemembered) {
  const struct {
    const char* nom;
    std::string octets;
    std::string lu;
    // Starts at 1 and grows with each line feed read: ab and two line feeds give 3.
    long ligne;
  } cas[] = {
      {"octet invalide", "ab\ncd\xFF" "ef", "ab\ncd", 2},
      {"suite coupee", "ab\xC3" "x", "ab", 1},
      {"fin au milieu d'un caractere", "ab\n\n\xE5\xAD", "ab\n\n", 3},
      {"au-dela de U+10FFFF", "ab\n\xF4\x90\x80\x80", "ab\n", 2},
      {"forme de cinq octets", "a\xF8\x88\x80\x80\x80", "a", 1},
      {"surrogat", "a\xED\xA0\x80", "a", 1},
      {"forme trop longue", "a\xC0\xAF", "a", 1},
      {"suite coupee au bord du tampon", std::string(65535, 'a') + "\xC3", std::string(65535, 'a'), 1},
  };
  for (const auto& c : cas) {
    Lecture r = lireAvecLecteur(c.octets);
    EXPECT_EQ(r.texte, c.lu) << c.nom;
    EXPECT_TRUE(r.decodage) << c.nom;
    EXPECT_FALSE(r.lecture) << c.nom;
    EXPECT_EQ(r.ligne, c.ligne) << c.nom;
  }
  Lecture r = lireAvecLecteur("");
  EXPECT_FALSE(r.decodage);
  EXPECT_EQ(r.ligne, 1);
}

TEST(LecteurLarge, NullCharacterIsOrdinary) {
  // The explicit length keeps the bytes after the null, which a plain C string would drop.
  Lecture r = lireAvecLecteur(std::string("a\0b", 3));
  EXPECT_EQ(r.texte, std::string("a\0b", 3));
}

TEST(LecteurLarge, ReadErrorIsRemembered) {
  // On Linux a directory opens for reading but reading it fails, which gives a read error without
  // a special device.
  FILE* f = std::fopen(repertoireTemporaire().c_str(), "r");
  ASSERT_NE(f, nullptr);
  LecteurLarge lecteur(f);
  EXPECT_EQ(lecteur.lire(), WEOF);
  EXPECT_TRUE(lecteur.erreurLecture());
  EXPECT_FALSE(lecteur.erreurDecodage());
  std::fclose(f);
}

TEST(Locale, FallsBackToCUtf8) {
  // Copied because a later setlocale call may overwrite the string it returned.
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

TEST(Arret, StopsAreOrderlyAndCarryTheirStatus) {
  EXPECT_EXIT(arretMemoire("Erreur --- m\x8Emoire insuffisante (essai)\n"),
              testing::ExitedWithCode(100), "insuffisante \\(essai\\)");
  EXPECT_EXIT(echecAssertion("i < dm", "fLireTexte", "../module/entsortF", 42),
              testing::ExitedWithCode(STATUT_ASSERTION),
              "^Assertion failed: \\(i < dm\\), function fLireTexte, file ../module/entsortF, "
              "line 42\\.\n$");
  int x = 3;
  // The line number depends on where the macro stands, so the pattern accepts any digits.
  EXPECT_EXIT(VERIFIER(x < 2, "essai", "../tests/essai"), testing::ExitedWithCode(1),
              "\\(x < 2\\), function essai, file ../tests/essai, line [0-9]+\\.");
  VERIFIER(x > 2, "essai", "../tests/essai");  // holds: nothing happens
}

TEST(Arret, AHandlerSeesTheStop) {
  int statut = 0;
  std::string erreur = capturerErreur([] { echecAssertion("a", "f", "s", 1); }, &statut);
  EXPECT_EQ(statut, STATUT_ASSERTION);
  EXPECT_EQ(erreur, "Assertion failed: (a), function f, file s, line 1.\n");
  // arreter passes its status on and writes no message of its own.
  erreur = capturerErreur([] { arreter(7); }, &statut);
  EXPECT_EQ(statut, 7);
  EXPECT_EQ(erreur, "");
}
