// Test predicats.cpp: affix, substring and equality tests, and the tests of
// emptiness, lower case and diacritics.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "predicats.h"
#include "soutien.h"
#include "tampon.h"

namespace {

// Checks the predicates in two ways: hand-picked cases with their expected answers, and sweeps
// that put each pair of short strings to a function and to an equivalent std::string expression.
// The tables are written mostly as narrow literals, and large() derives the wide arguments from
// them, so that one row serves both widths. Where the two widths answer differently, as on empty
// affixes, the row carries an expectation for each. Calls that may report a fault go through
// capturerErreur, whose result is compared with the exact message below or with the empty string.
const std::string VIDE = "C'est une ch\x94ne vide\n";

// Every string of length 0 to 3 over {a, b}: the sweeps below compare the
// functions with the std::string statement of each question.
std::vector<std::string> petitesChaines() {
  // The list starts with the empty string, and each round extends only the strings of the previous
  // round. The slice [debut, fin) goes from [0, 1) to [1, 3) to [3, 7), giving 1 + 2 + 4 + 8 = 15
  // distinct strings. The last one added is always among the longest, so its size tells when to
  // stop. In the loop step debut must take the old fin before fin is updated.
  std::vector<std::string> r{""};
  for (std::size_t debut = 0, fin = 1; r.back().size() < 3; debut = fin, fin = r.size()) {
    for (std::size_t i = debut; i < fin; ++i) {
      r.push_back(r[i] + "a");
      r.push_back(r[i] + "b");
    }
  }
  return r;
}

// ---------------------------------------------------------------- affixes

struct CasAffixe {
  // The affix to look for comes first, the string examined second, in the order of the arguments
  // of both functions.
  const char* premier;
  const char* second;
  int large;   // answer of the wide form
  int etroit;  // answer of the narrow form
  // True as soon as either string is empty, not just the affix; the narrow answer is then 0.
  bool vide;   // the narrow form reports an empty string
};

TEST(EstPrefixe, Cas) {
  const CasAffixe cas[] = {
      // proper prefix, equality, difference
      {"ab", "abc", 1, 1, false},
      {"abc", "abc", -1, -1, false},
      {"abd", "abc", 0, 0, false},
      {"abcd", "abc", 0, 0, false},
      {"b", "abc", 0, 0, false},
      // case and accents count
      {"Ab", "abc", 0, 0, false},
      {"\x8E", "\x8Et\x8E", 1, 1, false},
      {"e", "\x8Et\x8E", 0, 0, false},
      // empty strings: a prefix of everything in the wide form, a fault of
      // the caller in the narrow form
      {"", "abc", 1, 0, true},
      {"", "", -1, 0, true},
      {"abc", "", 0, 0, true},
  };
  for (const CasAffixe& c : cas) {
    SCOPED_TRACE(std::string(c.premier) + " / " + c.second);
    std::wstring p = large(c.premier), ch = large(c.second);
    // 99 is none of the possible answers, so a value that was never assigned cannot pass for one.
    int reponse = 99;
    EXPECT_EQ(capturerErreur([&] { reponse = EstPrefixe(p.c_str(), ch.c_str()); }), "");
    EXPECT_EQ(reponse, c.large);
    std::string erreur = capturerErreur([&] { reponse = EstPrefixe(c.premier, c.second); });
    EXPECT_EQ(reponse, c.etroit);
    EXPECT_EQ(erreur, c.vide ? VIDE : "");
  }
}

TEST(EstSuffixe, Cas) {
  // Unlike EstPrefixe, equality has no answer of its own here: a string is its own suffix and
  // gives 1, not -1. An empty suffix gives 0 in the wide form too, but without a message.
  const CasAffixe cas[] = {
      // suffix, equality, difference
      {"bc", "abc", 1, 1, false},
      {"abc", "abc", 1, 1, false},
      {"ab", "abc", 0, 0, false},
      {"xabc", "abc", 0, 0, false},
      {"c", "abc", 1, 1, false},
      // case and accents count
      {"Bc", "abc", 0, 0, false},
      {"\x8E", "\x8Et\x8E", 1, 1, false},
      {"e", "\x8Et\x8E", 0, 0, false},
      // empty strings
      {"", "abc", 0, 0, true},
      {"", "", 0, 0, true},
      {"abc", "", 0, 0, true},
  };
  for (const CasAffixe& c : cas) {
    SCOPED_TRACE(std::string(c.premier) + " / " + c.second);
    std::wstring s = large(c.premier), ch = large(c.second);
    int reponse = 99;
    EXPECT_EQ(capturerErreur([&] { reponse = EstSuffixe(s.c_str(), ch.c_str()); }), "");
    EXPECT_EQ(reponse, c.large);
    std::string erreur = capturerErreur([&] { reponse = EstSuffixe(c.premier, c.second); });
    EXPECT_EQ(reponse, c.etroit);
    EXPECT_EQ(erreur, c.vide ? VIDE : "");
  }
}

TEST(EstPrefixe, AccordAvecLaDefinitionSurToutesLesPetitesChaines) {
  std::vector<std::string> chaines = petitesChaines();
  for (const std::string& p : chaines) {
    for (const std::string& ch : chaines) {
      SCOPED_TRACE("'" + p + "' / '" + ch + "'");
      // Equality is tested first, since equal strings would also pass the prefix comparison and
      // give 1. A prefix longer than the string is harmless: compare cuts the range at the end of
      // ch, so "ab" against "a" compares "a" with "ab" and gives 0.
      int attendu = p == ch ? -1 : (ch.compare(0, p.size(), p) == 0 ? 1 : 0);
      std::wstring lp = large(p), lch = large(ch);
      EXPECT_EQ(EstPrefixe(lp.c_str(), lch.c_str()), attendu);
      // The narrow form departs from this definition on empty strings, answering 0 with a message,
      // so those pairs are left to the table above.
      if (!p.empty() && !ch.empty()) {
        EXPECT_EQ(EstPrefixe(p.c_str(), ch.c_str()), attendu);
      }
    }
  }
}

TEST(EstSuffixe, AccordAvecLaDefinitionSurToutesLesPetitesChaines) {
  std::vector<std::string> chaines = petitesChaines();
  for (const std::string& s : chaines) {
    for (const std::string& ch : chaines) {
      SCOPED_TRACE("'" + s + "' / '" + ch + "'");
      // The size test must precede the subtraction, which is unsigned: with sizes 3 and 2 it would
      // wrap to a huge position and compare would throw.
      int attendu = !s.empty() && s.size() <= ch.size() &&
                    ch.compare(ch.size() - s.size(), s.size(), s) == 0;
      std::wstring ls = large(s), lch = large(ch);
      EXPECT_EQ(EstSuffixe(ls.c_str(), lch.c_str()), attendu);
      if (!s.empty() && !ch.empty()) {
        EXPECT_EQ(EstSuffixe(s.c_str(), ch.c_str()), attendu);
      }
    }
  }
}

// Strings beyond 65,535 characters are answered for what they are, not for
// their length modulo 65,536.
TEST(EstSuffixe, ChainesAuDelaDeSeizeBits) {
  std::wstring longue(70000, L'a');
  EXPECT_EQ(EstSuffixe(longue.c_str(), L"aaaa"), 0);
  EXPECT_EQ(EstSuffixe(L"aaaa", longue.c_str()), 1);
  // The length is 65,537, which is 1 modulo 65,536. A length kept on 16 bits would make this
  // string look shorter than "ab" and turn the answer into 0. The only "ab" starts at index
  // 65,535, so EstSCh has to search to the very end.
  std::wstring finB = std::wstring(65536, L'a') + L"b";
  EXPECT_EQ(EstSuffixe(L"ab", finB.c_str()), 1);
  EXPECT_EQ(EstSuffixe(L"bb", finB.c_str()), 0);
  EXPECT_EQ(EstSCh(L"ab", finB.c_str()), 1);
  EXPECT_EQ(EstSCh(longue.c_str(), L"aaaa"), 0);
}

// ---------------------------------------------------- substrings, equality

TEST(EstSCh, Cas) {
  struct {
    const wchar_t* sch;
    const wchar_t* ch;
    int attendu;
  } const cas[] = {
      // inside, at both ends, whole
      {L"bc", L"abcd", 1},
      {L"ab", L"abcd", 1},
      {L"cd", L"abcd", 1},
      {L"abcd", L"abcd", 1},
      // absent, longer, not contiguous
      {L"bd", L"abcd", 0},
      {L"abcd", L"abc", 0},
      {L"ac", L"abc", 0},
      // the empty string stands in every string
      {L"", L"abc", 1},
      {L"", L"", 1},
      {L"a", L"", 0},
      // a match after a false start
      {L"aab", L"aaab", 1},
      // exact values: case and accents count
      {L"\u00e9t", L"\u00e9t\u00e9", 1},
      {L"et", L"\u00e9t\u00e9", 0},
      {L"B", L"abc", 0},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(EstSCh(c.sch, c.ch), c.attendu) << c.sch << L" / " << c.ch;
  }
}

TEST(EstSCh, AccordAvecLaDefinitionSurToutesLesPetitesChaines) {
  std::vector<std::string> chaines = petitesChaines();
  for (const std::string& s : chaines) {
    for (const std::string& ch : chaines) {
      std::wstring ls = large(s), lch = large(ch);
      // find returns position 0 for an empty s, so it counts as found everywhere, as in the table.
      // The bool is compared as an int: a positive answer must be exactly 1.
      EXPECT_EQ(EstSCh(ls.c_str(), lch.c_str()), ch.find(s) != std::string::npos)
          << "'" << s << "' / '" << ch << "'";
    }
  }
}

TEST(SontSemblables, Cas) {
  EXPECT_TRUE(SontSemblables("abc", "abc"));
  EXPECT_FALSE(SontSemblables("abc", "Abc"));
  EXPECT_FALSE(SontSemblables("abc", "abcd"));
  EXPECT_FALSE(SontSemblables("abcd", "abc"));
  EXPECT_TRUE(SontSemblables("", ""));
  EXPECT_FALSE(SontSemblables("\x8E", "e"));
  EXPECT_TRUE(SontSemblables(L"\u00e9t\u00e9", L"\u00e9t\u00e9"));
  EXPECT_FALSE(SontSemblables(L"\u00e9t\u00e9", L"ete"));
  std::vector<std::string> chaines = petitesChaines();
  for (const std::string& a : chaines) {
    for (const std::string& b : chaines) {
      // Each string occurs once in the list, so an equal narrow pair passes the same pointer
      // twice. The wide copies are separate buffers, which makes equality depend on the contents.
      std::wstring la = large(a), lb = large(b);
      EXPECT_EQ(SontSemblables(a.c_str(), b.c_str()), a == b) << a << " / " << b;
      EXPECT_EQ(SontSemblables(la.c_str(), lb.c_str()), a == b) << a << " / " << b;
    }
  }
}

// ----------------------------------------------------- lower-case strings

TEST(EstChaineMin, CasDesDeuxLargeurs) {
  // One expectation serves both widths. The literal "\x82" "a" is split because a hexadecimal
  // escape takes in every hex digit that follows, and the a would become part of it.
  struct {
    const char* etroit;
    const wchar_t* large;
    bool attendu;
  } const cas[] = {
      {"", L"", true},
      {"aujourd'hui", L"aujourd'hui", true},
      {"\x8El\x8Fve", L"\u00e9l\u00e8ve", true},
      {"\x8D\x9D\xCF", L"\u00e7\u00f9\u0153", true},
      {"Paris", L"Paris", false},
      {"deux mots", L"deux mots", false},
      {"vingt-deux", L"vingt-deux", false},
      {"a1", L"a1", false},
      {"\x83t\x8E", L"\u00c9t\u00e9", false},
      {"\x82" "a", L"\u00c7a", false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(EstChaineMin(c.etroit), c.attendu) << c.etroit;
    EXPECT_EQ(EstChaineMin(c.large), c.attendu) << c.large;
  }
}

TEST(EstChaineSansD, CasDesDeuxLargeurs) {
  // Capitals, digits, spaces and signs do not matter here, whereas EstChaineMin refuses them,
  // apart from the apostrophe; the ligature counts as a diacritic.
  struct {
    const char* etroit;
    const wchar_t* large;
    bool attenduEtroit;
    bool attenduLarge;
  } const cas[] = {
      {"", L"", true, true},
      {"table", L"table", true, true},
      {"TABLE 12 !", L"TABLE 12 !", true, true},
      {"\x8Et\x8E", L"\u00e9t\u00e9", false, false},
      {"\x83TE", L"\u00c9TE", false, false},
      {"c\xCFur", L"c\u0153ur", false, false},
      {"gar\x8Don", L"gar\u00e7on", false, false},
      // Ç is no letter for the narrow tables; the locale knows it
      {"\x82" "a", L"\u00c7a", true, false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(EstChaineSansD(c.etroit), c.attenduEtroit) << c.etroit;
    EXPECT_EQ(EstChaineSansD(c.large), c.attenduLarge) << c.large;
  }
}

}  // namespace
