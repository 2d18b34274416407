// Test ecriture.cpp: mixed narrow and wide output, in program order, the
// output buffer, and the capture of one thread's messages.

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "ecriture.h"
#include "soutien.h"

TEST(Ecriture, NarrowAndWidePiecesKeepTheirOrder) {
  std::string octets = ecritDansFichier([](FILE* f) {
    std::fprintf(f, "\n<s id='%d'>\n", 1);
    ecrireFormatLarge(f, L"<a b='%d'>%ls</a>", -3, L"été 字");
    ecrireTexte(f, "r\x8Ave");
    ecrireCarLarge(f, L'€');
    std::fputs("|", f);
    ecrireLarge(f, L"xyz", 2);
    ecrireTexte(f, static_cast<const wchar_t*>(L"ü"));
  });
  EXPECT_EQ(octets, "\n<s id='1'>\n<a b='-3'>été 字</a>r\x8Ave€|xyü");
}

TEST(Ecriture, LongFormattedTextIsWrittenWhole) {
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

// TamponSortie: pieces of every size, the buffer's edge, decimal numbers.
TEST(TamponSortie, PiecesReachTheStreamInOrderWhateverTheBufferSize) {
  std::string attendu;
  for (int i = 0; i < 300; ++i) attendu += std::to_string(i) + ";" + std::string(i % 37, 'x') + "é";
  attendu += std::string(5000, 'L') + "fin";
  // A buffer of 16 bytes, one of 64 and one larger than the whole text.
  for (std::size_t taille : {16u, 64u, 100000u}) {
    SCOPED_TRACE(taille);
    std::string octets = ecritDansFichier([&](FILE* f) {
      std::vector<char> stockage(taille);
      TamponSortie t(f, stockage.data(), stockage.size());
      for (int i = 0; i < 300; ++i) {
        t.entier(i);
        t.car(';');
        t.octets(std::string(static_cast<std::size_t>(i % 37), 'x').data(),
                 static_cast<std::size_t>(i % 37));
        t.large(L"é");
      }
      t.texte(std::string(5000, 'L').c_str());
      t.litteral("fin");
    });
    EXPECT_EQ(octets, attendu);
  }
}

TEST(TamponSortie, DecimalNumbersAndReservedRoom) {
  const struct {
    long n;
    const char* texte;
  } cas[] = {
      {0, "0"}, {7, "7"}, {10, "10"}, {99, "99"}, {100, "100"}, {-1, "-1"}, {-10, "-10"},
      {65536, "65536"}, {2147483647L, "2147483647"}, {LONG_MAX, "9223372036854775807"},
      {LONG_MIN, "-9223372036854775808"},
  };
  for (const auto& c : cas) {
    char chiffres[24];
    char* fin = TamponSortie::decimal(chiffres, c.n);
    EXPECT_EQ(std::string(chiffres, fin), c.texte);
  }
  std::string octets = ecritDansFichier([](FILE* f) {
    char stockage[32];
    TamponSortie t(f, stockage, sizeof stockage);
    t.litteral("abc");
    char* p = t.reserver(32);  // the whole buffer, after emptying it
    ASSERT_NE(p, nullptr);
    std::memcpy(p, "0123456789", 10);
    t.avancer(p + 10);
    EXPECT_EQ(t.reserver(33), nullptr);  // more than the buffer holds
    t.litteral("!");
  });
  EXPECT_EQ(octets, "abc0123456789!");
}

// ---------------------------------------------------------------------------
// The capture of one thread's messages.

TEST(CaptureSorties, TakesWhatTheThreadWritesOnTheStandardStreams) {
  std::string dehors;
  const std::string ailleurs = ecritDansFichier([&](FILE* f) {
    dehors = capturerErreur([&] {
      CaptureSorties capture;
      ecrireTexte(stderr, "un ");
      ecrireFormat(stderr, "%d %s ", 2, "trois");
      ecrireLarge(stderr, L"été");
      {
        char stockage[4];
        TamponSortie tampon(stderr, stockage, sizeof stockage);
        tampon.texte(" quatre cinq");
      }
      ecrireTexte(stdout, "perdu");
      ecrireFormat(stdout, "%s", "perdu");
      // Any other stream is written as always.
      ecrireTexte(f, "fichier");
      EXPECT_EQ(capture.erreur(), "un 2 trois \xC3\xA9t\xC3\xA9 quatre cinq");
      {
        CaptureSorties interieure;
        ecrireTexte(stderr, "dedans");
        EXPECT_EQ(interieure.erreur(), "dedans");
      }
      ecrireOctets(stderr, "!", 1);
      EXPECT_EQ(capture.erreur(), "un 2 trois \xC3\xA9t\xC3\xA9 quatre cinq!");
      // Another thread writes on the stream itself.
      std::thread([] { ecrireTexte(stderr, "autre fil"); }).join();
    });
  });
  EXPECT_EQ(ailleurs, "fichier");
  EXPECT_EQ(dehors, "autre fil");
}

TEST(CaptureSorties, ALongFormattedMessageIsTakenWhole) {
  CaptureSorties capture;
  const std::string long_(5000, 'x');
  ecrireFormat(stderr, "<%s>", long_.c_str());
  EXPECT_EQ(capture.erreur(), "<" + long_ + ">");
}
