// Test utf8.cpp: the converter's UTF-8 decoder, its block marks and its
// encoder, against the table of well-formed sequences of the Unicode
// standard and against the C library's UTF-8 locale.

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <random>
#include <string>
#include <vector>

#include "utf8.h"

namespace {

// Unicode's table of well-formed byte sequences (Table 3-7): the ranges of
// each byte after a first byte.
struct Forme {
  unsigned char premierMin, premierMax;
  unsigned char suites[3][2];
  int longueur;
};
const Forme formes[] = {
    {0x00, 0x7F, {}, 1},
    {0xC2, 0xDF, {{0x80, 0xBF}}, 2},
    {0xE0, 0xE0, {{0xA0, 0xBF}, {0x80, 0xBF}}, 3},
    {0xE1, 0xEC, {{0x80, 0xBF}, {0x80, 0xBF}}, 3},
    {0xED, 0xED, {{0x80, 0x9F}, {0x80, 0xBF}}, 3},
    {0xEE, 0xEF, {{0x80, 0xBF}, {0x80, 0xBF}}, 3},
    {0xF0, 0xF0, {{0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}, 4},
    {0xF1, 0xF3, {{0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}, 4},
    {0xF4, 0xF4, {{0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}}, 4},
};

// The length of the well-formed sequence at p, or 0.
int longueurSelonUnicode(const std::string& s, std::size_t p) {
  const unsigned char c = static_cast<unsigned char>(s[p]);
  for (const Forme& f : formes) {
    if (c < f.premierMin || c > f.premierMax) continue;
    if (p + static_cast<std::size_t>(f.longueur) > s.size()) return 0;
    for (int k = 1; k < f.longueur; ++k) {
      const unsigned char o = static_cast<unsigned char>(s[p + static_cast<std::size_t>(k)]);
      if (o < f.suites[k - 1][0] || o > f.suites[k - 1][1]) return 0;
    }
    return f.longueur;
  }
  return 0;
}

bool valideSelonUnicode(const std::string& s) {
  for (std::size_t p = 0; p < s.size();) {
    int n = longueurSelonUnicode(s, p);
    if (n == 0) return false;
    p += static_cast<std::size_t>(n);
  }
  return true;
}

struct Marques {
  std::vector<std::uint64_t> mots[4];
  explicit Marques(std::size_t n) {
    for (auto& m : mots) m.assign(n / 64 + 1, 0xDEADBEEFDEADBEEFULL);
  }
  utf8::Reperes reperes() {
    return {mots[0].data(), mots[1].data(), mots[2].data(), mots[3].data()};
  }
  bool bit(int quoi, std::size_t i) const { return (mots[quoi][i / 64] >> (i % 64)) & 1; }
};

// Every form of the analysis of s (those this processor runs): the answer,
// the same in all, and every mark checked against the bytes.
bool analyserEtVerifier(const std::string& s) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
  bool premiere = false;
  for (const utf8::FormeAnalyse* f = utf8::formesAnalyse(); f->nom != nullptr; ++f) {
    Marques marques(s.size());
    utf8::Reperes r = marques.reperes();
    const bool valide = f->analyser(p, s.size(), '<', r);
    if (f == utf8::formesAnalyse()) {
      premiere = valide;
    } else {
      EXPECT_EQ(valide, premiere) << f->nom;
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
      const unsigned char c = p[i];
      const bool attendus[4] = {c == '\n', c == '<', c >= 0x80 && c <= 0xBF, c == '\r' || c == 0};
      for (int q = 0; q < 4; ++q) {
        if (marques.bit(q, i) != attendus[q]) {
          ADD_FAILURE() << f->nom << ": mark " << q << " of byte " << i << " ("
                        << static_cast<int>(c) << ")";
          return premiere;
        }
      }
    }
    // No mark beyond the bytes.
    for (int q = 0; q < 4; ++q) {
      for (std::size_t i = s.size(); i % 64 != 0; ++i) EXPECT_FALSE(marques.bit(q, i)) << f->nom << i;
    }
  }
  // The form the reader uses is the last.
  Marques marques(s.size());
  utf8::Reperes r = marques.reperes();
  EXPECT_EQ(utf8::analyser(p, s.size(), '<', r), premiere);
  return premiere;
}

}  // namespace

// Every one- and two-byte sequence, and three- and four-byte sequences over
// the bytes that bound the ranges, at places around the 32- and 64-byte
// steps of the analysis, after a character of each length.
TEST(Utf8, ValidityFollowsUnicodesTableWhereverTheBytesStand) {
  const unsigned char bornes[] = {0x00, 0x0A, 0x3C, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0,
                                  0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0,
                                  0xF4, 0xF5, 0xFF};
  const std::string avants[] = {"", "a", "\xC3\xA9", "\xE5\xAD\x97", "\xF0\x9F\x98\x80"};
  std::vector<std::string> suites;
  for (int a = 0; a < 256; ++a) {
    suites.push_back(std::string(1, static_cast<char>(a)));
    for (int b = 0; b < 256; ++b) suites.push_back({static_cast<char>(a), static_cast<char>(b)});
  }
  for (int a = 0xE0; a < 256; ++a) {
    for (unsigned char b : bornes) {
      for (unsigned char c : bornes) {
        suites.push_back({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
        if (a < 0xF0) continue;
        for (unsigned char d : {0x3C, 0x80, 0xBF, 0xC0}) {
          suites.push_back({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c),
                            static_cast<char>(d)});
        }
      }
    }
  }
  std::size_t n = 0;
  for (const std::string& suite : suites) {
    // Where the sequence stands: at the start, across the 32-byte and the
    // 64-byte steps, at the end.
    const std::size_t places[] = {0, 30, 62, 125};
    const std::string& avant = avants[n++ % 5];
    for (std::size_t place : places) {
      std::string s = std::string(place, 'x') + avant + suite;
      if (n % 2 == 0) s += "y";
      const bool attendu = valideSelonUnicode(s);
      ASSERT_EQ(analyserEtVerifier(s), attendu) << "place " << place << ", bytes "
                                                << testing::PrintToString(s.substr(place));
      const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
      ASSERT_EQ(utf8::premierInvalide(p, p + s.size()) == p + s.size(), attendu);
    }
  }
}

// Random texts of valid characters, some of them spoiled by one byte, some
// with line feeds, carriage returns and NUL bytes, of every length.
TEST(Utf8, MarksAndValidityOnRandomTexts) {
  std::mt19937 alea(12);
  const std::string caracteres[] = {"a", "<", "\n", "\r", std::string(1, '\0'), "\xC3\xA9",
                                    "\xE5\xAD\x97", "\xEF\xBF\xBF", "\xF0\x9F\x98\x80", " "};
  for (int essai = 0; essai < 3000; ++essai) {
    std::string s;
    const std::size_t longueur = alea() % 300;
    while (s.size() < longueur) s += caracteres[alea() % 10];
    if (essai % 3 == 0 && !s.empty()) s[alea() % s.size()] = static_cast<char>(alea() % 256);
    ASSERT_EQ(analyserEtVerifier(s), valideSelonUnicode(s)) << testing::PrintToString(s);
  }
}

TEST(Utf8, WhereTheLastCharacterIsCutShort) {
  const struct {
    std::string octets;
    std::size_t complets;
  } cas[] = {
      {"", 0},
      {"abc", 3},
      {"ab\xC3", 2},
      {"ab\xC3\xA9", 4},
      {"a\xE5\xAD", 1},
      {"a\xE5", 1},
      {"\xF0\x9F\x98", 0},
      {"a\xF0\x9F\x98\x80", 5},
      // Broken rather than cut: left for the check to refuse.
      {"a\x80\x80\x80", 4},
      {"a\xFF", 2},
  };
  for (const auto& c : cas) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(c.octets.data());
    EXPECT_EQ(utf8::finDesComplets(p, p + c.octets.size()) - p,
              static_cast<std::ptrdiff_t>(c.complets))
        << testing::PrintToString(c.octets);
  }
}

// Every code point: encoded as the C library's UTF-8 locale encodes it, and
// decoded back.
TEST(Utf8, EncodesAndDecodesEveryCodePointAsTheLocaleDoes) {
  ASSERT_NE(std::strstr(std::setlocale(LC_CTYPE, nullptr), "UTF-8"), nullptr);
  char octets[8], parLocale[MB_LEN_MAX];
  for (long u = 0; u <= 0x10FFFF + 1; ++u) {
    const wchar_t c = static_cast<wchar_t>(u);
    const std::size_t n = utf8::encoder(c, octets);
    if ((u >= 0xD800 && u <= 0xDFFF) || u > 0x10FFFF) {
      ASSERT_EQ(n, 0u) << u;
      continue;
    }
    std::mbstate_t etat{};
    const std::size_t m = std::wcrtomb(parLocale, c, &etat);
    ASSERT_EQ(std::string(octets, n), std::string(parLocale, m)) << u;
    wchar_t decode[4];
    ASSERT_EQ(utf8::decoder(octets, octets + n, decode), 1u);
    ASSERT_EQ(decode[0], c);
  }
  EXPECT_EQ(utf8::encoder(static_cast<wchar_t>(-1), octets), 0u);
}
