// Test ecriture.cpp: mixed narrow and wide output, in program order.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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
