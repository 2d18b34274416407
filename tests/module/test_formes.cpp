// Test formes.cpp: the lower-case and neutral forms, narrow and wide.

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "caractere.h"
#include "formes.h"
#include "soutien.h"
#include "tampon.h"

namespace {

const std::string MEMOIRE_INSERE = "Erreur---m\x8Emoire insuffisante (Insere) \n";

// ------------------------------------------------------------- lower case

const std::string MEMOIRE_MINUSCULES = "Erreur --- m\x8Emoire insuffisante (ToutEnMin)\n";

TEST(ToutEnMin, Etroit) {
  struct {
    const char* source;
    const char* attendu;
  } const cas[] = {
      // ASCII letters; everything else is kept
      {"ABC xyZ", "abc xyz"},
      {"A-1'Z!", "a-1'z!"},
      {"", ""},
      // the upper-case letters of the tables: \xC9LE\xC8VE, \x8CUVRE, \xC4, \xDC
      {"\x83L\xE9VE", "\x8El\x8Fve"},
      {"\xCEUVRE", "\xCFuvre"},
      {"\x80\x86\xEB\xEF\xF3\xE5\xE6\xCB", "\x8A\x9F\x94\x99\x9E\x89\x90\x88"},
      // ç and ù have no upper-case form: they stay; Ç and Ù are no letters
      {"\x8D\x9D", "\x8D\x9D"},
      {"\x82\xF4", "\x82\xF4"},
      // other accented capitals of Mac OS Roman are in no table: kept
      {"\xE7\x84\x81", "\xE7\x84\x81"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.source);
    Tampon<char> t(std::string(), std::string(c.source).size() + 1);
    ToutEnMin(c.source, t.ch(), t.capacite());
    EXPECT_EQ(t.texte(), c.attendu);
    EXPECT_TRUE(t.gardeIntacte());
  }
}

// Every byte: what comes out is no upper-case letter, what was not one is
// kept, and lowering twice changes nothing more.
TEST(ToutEnMin, ChaqueOctet) {
  for (int b = 1; b < 256; ++b) {
    SCOPED_TRACE(b);
    char source[2] = {static_cast<char>(b), '\0'}, une[2], deux[2];
    ToutEnMin(source, une, 2);
    ToutEnMin(une, deux, 2);
    bool majuscule = EstMajuscule(source[0]) || EstMajD(source[0]) >= 0;
    EXPECT_FALSE(EstMajuscule(une[0]));
    EXPECT_TRUE(EstMajD(une[0]) < 0 || EstMinD(une[0]) >= 0);
    if (majuscule) {
      EXPECT_TRUE(EstLettre(une[0]));
    } else {
      EXPECT_EQ(une[0], source[0]);
    }
    EXPECT_EQ(deux[0], une[0]);
  }
}

TEST(ToutEnMin, Large) {
  struct {
    const wchar_t* source;
    const wchar_t* attendu;
  } const cas[] = {
      {L"ABC xyZ", L"abc xyz"},
      {L"\u00c9L\u00c8VE \u00c4RGER \u0152UVRE", L"\u00e9l\u00e8ve \u00e4rger \u0153uvre"},
      {L"\u00c7\u00d9", L"\u00e7\u00f9"},
      {L"\u0391\u0392\u0393 \u0414", L"\u03b1\u03b2\u03b3 \u0434"},
      {L"\u30ab\u30bf\u30ab\u30ca 12", L"\u30ab\u30bf\u30ab\u30ca 12"},
      {L"", L""},
  };
  for (const auto& c : cas) {
    Tampon<wchar_t> t(std::wstring(), std::wstring(c.source).size() + 1);
    ToutEnMin(c.source, t.ch(), t.capacite());
    EXPECT_EQ(t.texte(), c.attendu) << c.source;
    EXPECT_TRUE(t.gardeIntacte());
  }
}

// A source of dm - 1 characters fits exactly; one of dm stops, before
// anything is written.
TEST(ToutEnMin, Capacite) {
  for (unsigned short dm : {1, 4, 5, 65535}) {
    SCOPED_TRACE(dm);
    std::string juste(dm - 1u, 'A');
    Tampon<char> t(dm);
    ToutEnMin(juste.c_str(), t.ch(), dm);
    EXPECT_EQ(t.texte(), std::string(dm - 1u, 'a'));
    EXPECT_TRUE(t.gardeIntacte());

    std::string trop(dm, 'A');
    Tampon<char> u(dm);
    int statut = 0;
    EXPECT_EQ(capturerErreur([&] { ToutEnMin(trop.c_str(), u.ch(), dm); }, &statut),
              MEMOIRE_MINUSCULES);
    EXPECT_EQ(statut, STATUT_MEMOIRE);
    EXPECT_TRUE(u.vierge());

    std::wstring tropLarge(dm, L'A');
    Tampon<wchar_t> v(dm);
    EXPECT_EQ(capturerErreur([&] { ToutEnMin(tropLarge.c_str(), v.ch(), dm); }, &statut),
              MEMOIRE_MINUSCULES);
    EXPECT_EQ(statut, STATUT_MEMOIRE);
    EXPECT_TRUE(v.vierge());
  }
  EXPECT_EXIT(
      {
        char d[3];
        ToutEnMin("ABC", d, 3);
      },
      testing::ExitedWithCode(100), "insuffisante \\(ToutEnMin\\)");
}

TEST(ToutEnMin, MemeTampon) {
  char ch[] = "\x83T\x83";
  ToutEnMin(ch, ch, sizeof ch);
  EXPECT_STREQ(ch, "\x8Et\x8E");
  wchar_t lg[] = L"\u00c9T\u00c9";
  ToutEnMin(lg, lg, 4);
  EXPECT_STREQ(lg, L"\u00e9t\u00e9");
}

// ------------------------------------------------------------ neutral form

TEST(FormeNeutre, Etroit) {
  struct {
    const char* source;
    const char* attendu;
    bool diacrite;
  } const cas[] = {
      // accents, case, the ligature
      {"\x83l\x8Fve", "eleve", true},
      {"c\xCFur", "coeur", true},
      {"\xCE" "UVRE", "oeuvre", true},
      {"\xCF\xCF\xCF", "oeoeoe", true},
      {"table", "table", false},
      {"TABLE", "table", false},
      {"", "", false},
      // every lower-case letter of the tables, and the upper-case ones
      {"\x8D\x8E\x88\x8F\x9D\x89\x90\x94\x99\x9E\x8A\x91\x95\x9A\x9F", "ceaeuaeioua" "eiou", true},
      {"\x83\xCB\xE9\xE5\xE6\xEB\xEF\xF3\x80\xE8\xEC\x85\x86", "eaeaeioua" "eiou", true},
      // Ç and Ù are no letters: kept, and they do not set the flag
      {"\x82" "a", "\x82" "a", false},
      {"\x82\x8E", "\x82" "e", true},
      // accented letters outside the tables: kept
      {"\x87\x96", "\x87\x96", false},
      // the apostrophe and other signs
      {"aujourd'hui", "aujourd'hui", false},
      {"l'\x8E" "t\x8E", "l'ete", true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.source);
    Tampon<char> t(30);
    bool diacrite = !c.diacrite;
    EXPECT_EQ(capturerErreur([&] { FormeNeutre(c.source, t.ch(), t.capacite(), diacrite); }), "");
    EXPECT_EQ(t.texte(), c.attendu);
    EXPECT_EQ(diacrite, c.diacrite);
    EXPECT_TRUE(t.gardeIntacte());
  }
}

TEST(FormeNeutre, Large) {
  const std::string MESSAGE = "Aucune regle de transformation pour ";
  const std::string FIN = " (DiacriteEnMin - caractere)\n";
  struct {
    const wchar_t* source;
    const wchar_t* attendu;
    bool diacrite;
    std::string erreur;
  } const cas[] = {
      // accents, case, the ligature in both cases
      {L"\u0152uvre", L"oeuvre", true, ""},
      {L"\u00c4rger", L"arger", true, ""},
      {L"c\u0153ur", L"coeur", true, ""},
      {L"\u00c9l\u00e8ve", L"eleve", true, ""},
      {L"table", L"table", false, ""},
      {L"", L"", false, ""},
      // the Latin-1 letters, upper case then lower case, taken to their
      // base letter where French has one (æ goes to a)
      {L"\u00c0\u00c1\u00c2\u00c3\u00c4\u00c5\u00c6\u00c7\u00c8\u00c9\u00ca\u00cb\u00cc\u00cd"
       L"\u00ce\u00cf\u00d1\u00d2\u00d3\u00d4\u00d5\u00d6\u00d9\u00da\u00db\u00dc",
       L"aaaaaaaceeeeiiiinooooouuuu", true, ""},
      {L"\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5\u00e6\u00e7\u00e8\u00e9\u00ea\u00eb\u00ec\u00ed"
       L"\u00ee\u00ef\u00f1\u00f2\u00f3\u00f4\u00f5\u00f6\u00f9\u00fa\u00fb\u00fc",
       L"aaaaaaaceeeeiiiinooooouuuu", true, ""},
      // letters with a diacritic but no base letter: kept in lower case,
      // with a warning each
      {L"stra\u00dfe", L"stra\u00dfe", true, MESSAGE + "\xc3\x9f" + FIN},
      {L"\u00d8\u00e9", L"\u00f8e", true, MESSAGE + "\xc3\xb8" + FIN},
      // signs without case are no diacritics
      {L"2\u00d73", L"2\u00d73", false, ""},
  };
  for (const auto& c : cas) {
    Tampon<wchar_t> t(100);
    bool diacrite = !c.diacrite;
    int longueurNeutre = -1;
    EXPECT_EQ(capturerErreur([&] {
                longueurNeutre = FormeNeutre(c.source, t.ch(), t.capacite(), diacrite);
              }),
              c.erreur)
        << c.source;
    EXPECT_EQ(t.texte(), c.attendu) << c.source;
    EXPECT_EQ(longueurNeutre, static_cast<int>(std::wcslen(c.attendu))) << c.source;
    EXPECT_EQ(diacrite, c.diacrite) << c.source;
    EXPECT_TRUE(t.gardeIntacte());
  }
}

// Each œ needs one more element: with dm = 6, cœur becomes coeur (five
// characters and the terminator); with dm = 5 the insertion stops.
TEST(FormeNeutre, CapaciteDeLExpansion) {
  struct {
    const char* source;
    unsigned short dm;
    const char* attendu;  // nullptr: the process stops
    std::string erreur;
  } const cas[] = {
      {"c\xCFur", 6, "coeur", ""},
      {"c\xCFur", 5, nullptr, MEMOIRE_INSERE},
      {"\xCF\xCF", 5, "oeoe", ""},
      {"\xCF\xCF", 4, nullptr, MEMOIRE_INSERE},
      {"\xCF", 3, "oe", ""},
      {"\xCF", 2, nullptr, MEMOIRE_INSERE},
      // the lower-case copy fails first when the source itself does not fit
      {"c\xCFur", 4, nullptr, MEMOIRE_MINUSCULES},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.source) + " dm " + std::to_string(c.dm));
    bool diacrite = false;
    int statut = 0;
    Tampon<char> t(c.dm);
    EXPECT_EQ(capturerErreur([&] { FormeNeutre(c.source, t.ch(), c.dm, diacrite); }, &statut),
              c.erreur);
    EXPECT_EQ(statut, c.attendu == nullptr ? STATUT_MEMOIRE : -1);
    if (c.attendu != nullptr) {
      EXPECT_EQ(t.texte(), c.attendu);
    }
    EXPECT_TRUE(t.gardeIntacte());

    std::wstring source;
    for (const char* p = c.source; *p != '\0'; ++p) {
      source += *p == '\xCF' ? L'\u0153' : static_cast<wchar_t>(*p);
    }
    Tampon<wchar_t> lg(c.dm);
    int longueurNeutre = -1;
    EXPECT_EQ(capturerErreur(
                  [&] { longueurNeutre = FormeNeutre(source.c_str(), lg.ch(), c.dm, diacrite); },
                  &statut),
              c.erreur);
    EXPECT_EQ(statut, c.attendu == nullptr ? STATUT_MEMOIRE : -1);
    if (c.attendu != nullptr) {
      EXPECT_EQ(lg.texte(), large(c.attendu));
      EXPECT_EQ(longueurNeutre, static_cast<int>(std::string(c.attendu).size()));
    }
    EXPECT_TRUE(lg.gardeIntacte());
  }
  EXPECT_EXIT(
      {
        char d[5];
        bool diacrite;
        FormeNeutre("c\xCFur", d, 5, diacrite);
      },
      testing::ExitedWithCode(100), "insuffisante \\(Insere\\)");
}

// Every byte on its own: the neutral form holds no upper-case letter and no
// letter with a diacritic, the flag tells whether the byte was one, and a
// letter stays a letter.
TEST(FormeNeutre, ChaqueOctet) {
  for (int b = 1; b < 256; ++b) {
    SCOPED_TRACE(b);
    char source[2] = {static_cast<char>(b), '\0'}, neutre[3];
    bool diacrite = false;
    FormeNeutre(source, neutre, 3, diacrite);
    EXPECT_EQ(diacrite, EstDiacrite(source[0]));
    for (const char* p = neutre; *p != '\0'; ++p) {
      EXPECT_FALSE(EstDiacrite(*p));
      EXPECT_FALSE(EstMajuscule(*p));
      EXPECT_EQ(EstLettre(*p), EstLettre(source[0]));
    }
    if (!EstLettre(source[0])) {
      EXPECT_STREQ(neutre, source);
    }
  }
}

TEST(FormeNeutre, MemeTampon) {
  char ch[8] = "C\xCEUR";
  bool diacrite = false;
  FormeNeutre(ch, ch, sizeof ch, diacrite);
  EXPECT_STREQ(ch, "coeur");
  wchar_t lg[8] = L"\u00c9T\u00c9";
  EXPECT_EQ(FormeNeutre(lg, lg, 8, diacrite), 3);
  EXPECT_STREQ(lg, L"ete");
  EXPECT_TRUE(diacrite);
}

}  // namespace
