// Test lecture.cpp: the converter's buffered reading source and its decoder.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "lecture.h"
#include "nonDecodables.h"
#include "soutien.h"

namespace {

// What LecteurLarge reads from the bytes, as UTF-8, and how it ended.
struct Lecture {
  std::string texte;
  bool decodage;
  bool lecture;
  // Line number the reader reports once the input has ended, counted from 1.
  long ligne;
};

Lecture lireAvecLecteur(const std::string& octets) {
  std::string chemin = ecrireFichier("lecteur", octets);
  FILE* f = std::fopen(chemin.c_str(), "r");
  LecteurLarge lecteur(f);
  Lecture r{"", false, false, 0};
  char tampon[8];
  for (wint_t c; (c = lecteur.lire()) != WEOF;) {
    // A fresh state for each character keeps every conversion independent of the one before.
    std::mbstate_t etat{};
    // The returned length is what lets a null character through: wcrtomb gives 1 for it and the
    // zero byte is appended.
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
    // With 65535, the first byte of é is the buffer's last; with 65534, é ends exactly at the
    // edge; with 131071, the second edge cuts it.
    std::string octets = std::string(avant, 'a') + "é\n字";
    Lecture r = lireAvecLecteur(octets);
    EXPECT_EQ(r.texte, octets) << avant;
    EXPECT_FALSE(r.decodage);
    EXPECT_EQ(r.ligne, 2);
  }
}

TEST(LecteurLarge, UndecodableBytesEndTheInputAndAreRemembered) {
  std::vector<NonDecodable> cas = nonDecodables();
  // The lead byte fills the buffer's last place, so its missing continuation only shows at the
  // next read, yet the fault stays at offset 65535.
  cas.push_back({"suite coupee au bord du tampon", std::string(65535, 'a') + "\xC3", 65535});
  for (const NonDecodable& c : cas) {
    Lecture r = lireAvecLecteur(c.octets);
    EXPECT_EQ(r.texte, c.avant()) << c.nom;
    EXPECT_TRUE(r.decodage) << c.nom;
    EXPECT_FALSE(r.lecture) << c.nom;
    EXPECT_EQ(r.ligne, c.ligne()) << c.nom;
  }
  Lecture r = lireAvecLecteur("");
  EXPECT_FALSE(r.decodage);
  EXPECT_EQ(r.ligne, 1);
}

TEST(LecteurLarge, NullCharacterIsOrdinary) {
  // The explicit length keeps the bytes after the null.
  Lecture r = lireAvecLecteur(std::string("a\0b", 3));
  EXPECT_EQ(r.texte, std::string("a\0b", 3));
}

TEST(LecteurLarge, ReadErrorIsRemembered) {
  // On Linux a directory opens for reading, but reading from it fails.
  FILE* f = std::fopen(repertoireTemporaire().c_str(), "r");
  ASSERT_NE(f, nullptr);
  LecteurLarge lecteur(f);
  EXPECT_EQ(lecteur.lire(), WEOF);
  EXPECT_TRUE(lecteur.erreurLecture());
  EXPECT_FALSE(lecteur.erreurDecodage());
  std::fclose(f);
}
