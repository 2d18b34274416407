// The line reader, narrow and wide.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "entsortF.h"
#include "soutien.h"

namespace {

// Runs the wide and narrow forms of fLireLigne over small files and checks code, text and length
// line by line. lireTout writes the bytes to a file and calls the reader until code 2; large and
// etroit choose its character and length types. Wide text becomes UTF-8, so one table of expected
// lines serves both. Code 0 is a line ended by a line feed, 1 is text ended by the end of input,
// and 2 means no text was left.
struct Ligne {
  int code;
  std::string texte;  // UTF-8 for the wide reader, bytes for the narrow one
  bool operator==(const Ligne& o) const { return code == o.code && texte == o.texte; }
};

// Must stay in the namespace of Ligne: GoogleTest finds it by argument-dependent lookup when it
// prints a mismatch.
void PrintTo(const Ligne& l, std::ostream* o) { *o << "{" << l.code << ", \"" << l.texte << "\"}"; }

std::string utf8(const wchar_t* s) {
  std::string r;
  char tampon[8];
  std::mbstate_t etat{};
  for (; *s; ++s) r.append(tampon, std::wcrtomb(tampon, *s, &etat));
  return r;
}

// Every call's code and line until code 2 (included), and the lengths.
template <class Car, class Taille>
std::vector<Ligne> lireTout(const std::string& octets, Taille capacite) {
  std::string chemin = ecrireFichier("lignes", octets);
  FILE* f = std::fopen(chemin.c_str(), "r");
  std::vector<Ligne> lignes;
  std::vector<Car> tampon(capacite);
  // The bound ends the loop if the reader never returns 2.
  for (int n = 0; n < 20; ++n) {
    // 99 matches none of the short lines, so a call that left lg unset would fail the length check
    // below.
    Taille lg = 99;
    int code = fLireLigne(f, tampon.data(), capacite, lg);
    std::string texte;
    if constexpr (sizeof(Car) == 1) {
      texte.assign(tampon.data());
    } else {
      texte = utf8(tampon.data());
    }
    // The wide length counts characters, not UTF-8 bytes: été gives 3, though its text has 5. The
    // cast lets this arm compile for char, where it is not evaluated.
    EXPECT_EQ(static_cast<std::size_t>(lg), sizeof(Car) == 1 ? texte.size() : std::wcslen(reinterpret_cast<const wchar_t*>(tampon.data())));
    lignes.push_back({code, texte});
    if (code == 2) break;
  }
  std::fclose(f);
  return lignes;
}

std::vector<Ligne> large(const std::string& octets, int capacite = 1000) {
  return lireTout<wchar_t, int>(octets, capacite);
}
std::vector<Ligne> etroit(const std::string& octets, unsigned short capacite = 1000) {
  return lireTout<char, unsigned short>(octets, capacite);
}

}  // namespace

// Carriage returns are dropped anywhere in a line, so one alone after the last line feed leaves no
// text and gives code 2 at once.
TEST(FLireLigne, CodesOfBothReaders) {
  const struct {
    const char* nom;
    std::string octets;
    std::vector<Ligne> lignes;
  } cas[] = {
      {"vide", "", {{2, ""}}},
      {"sans saut final", "abc\ndef", {{0, "abc"}, {1, "def"}, {2, ""}}},
      {"saut final", "abc\n", {{0, "abc"}, {2, ""}}},
      {"ligne vide", "\n\nx", {{0, ""}, {0, ""}, {1, "x"}, {2, ""}}},
      {"CR LF", "ab\r\ncd\r\n", {{0, "ab"}, {0, "cd"}, {2, ""}}},
      {"CR au milieu", "x\ry", {{1, "xy"}, {2, ""}}},
      {"CR seul en fin", "a\n\r", {{0, "a"}, {2, ""}}},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(large(c.octets), c.lignes) << c.nom;
    EXPECT_EQ(etroit(c.octets), c.lignes) << c.nom;
  }
}

TEST(FLireLigne, WideReaderDecodesNarrowReaderKeepsBytes) {
  EXPECT_EQ(large("été\n字"), (std::vector<Ligne>{{0, "été"}, {1, "字"}, {2, ""}}));
  // 0xFF is an ordinary byte for the narrow reader...
  EXPECT_EQ(etroit("a\xFF" "b\n\xFF"), (std::vector<Ligne>{{0, "a\xFF" "b"}, {1, "\xFF"}, {2, ""}}));
  // ...and ends the input of the wide one, as a read error would.
  EXPECT_EQ(large("ab\xFF" "cd\nef"), (std::vector<Ligne>{{1, "ab"}, {2, ""}}));
}

TEST(FLireLigne, LongestLineFitsTheCapacity) {
  std::string l999(999, 'x');
  // 999 characters and the terminator fill the default capacity of 1000; the line feed is not
  // stored.
  EXPECT_EQ(large(l999 + "\n"), (std::vector<Ligne>{{0, l999}, {2, ""}}));
  EXPECT_EQ(etroit(l999), (std::vector<Ligne>{{1, l999}, {2, ""}}));
  EXPECT_EQ(large("", 1), (std::vector<Ligne>{{2, ""}}));
  EXPECT_EQ(etroit("\n", 1), (std::vector<Ligne>{{0, ""}, {2, ""}}));
}

TEST(FLireLigne, LineThatDoesNotFitStopsWithStatus100) {
  // The check comes before each read: capacity characters overflow even
  // when a line feed follows.
  const std::string message = "\nErreur --- m\x8Emoire insuffisante (fLireLigne)\n";
  // The message follows the first capacity - 1 characters: 999 here, one é with capacity 2, none
  // with capacity 1.
  EXPECT_EXIT(large(std::string(1000, 'a') + "\n"), testing::ExitedWithCode(100),
              std::string(999, 'a') + "\nErreur --- m");
  int statut = 0;
  std::string erreur = capturerErreur([] { large("éé\n", 2); }, &statut);
  EXPECT_EQ(statut, 100);
  EXPECT_EQ(erreur, "é" + message);
  erreur = capturerErreur([] { etroit("ab\xFF", 3); }, &statut);
  EXPECT_EQ(statut, 100);
  EXPECT_EQ(erreur, "ab" + message);
  erreur = capturerErreur([] { etroit("a", 1); }, &statut);
  EXPECT_EQ(statut, 100);
  EXPECT_EQ(erreur, message);
}

TEST(FLireLigne, CapacityBelowOneStopsBeforeWriting) {
  wchar_t garde[2] = {L'g', L'g'};
  int lg;
  EXPECT_EXIT(fLireLigne(stdin, garde + 1, 0, lg), testing::ExitedWithCode(1),
              "\\(capacite > 0\\), function fLireLigne, file ../module/entsortF");
  char etroite[2];
  unsigned short lgc;
  EXPECT_EXIT(fLireLigne(stdin, etroite + 1, 0, lgc), testing::ExitedWithCode(1), "capacite > 0");
  // Only the wide reader gets a negative capacity, since the narrow one's unsigned short cannot
  // hold one.
  EXPECT_EXIT(fLireLigne(stdin, garde, -5, lg), testing::ExitedWithCode(1), "capacite > 0");
}
