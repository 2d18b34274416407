// Tests of the string editing functions: insertion, extraction of a prefix
// or a suffix, deletion; and of the lower-case and neutral forms.

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "arret.h"
#include "caractere.h"
#include "chcar.h"
#include "soutien.h"

namespace {

const std::string POSITION = "Valeur incorrecte : la position demand\x8E" "e n'existe pas\n";
const std::string MEMOIRE_INSERE = "Erreur---m\x8Emoire insuffisante (Insere) \n";

std::wstring large(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// A buffer of a given capacity followed by guard elements, so that a write
// beyond the capacity shows.  Every element that the initial string does not
// fill holds a mark; a buffer made from a capacity alone is all marks, as a
// fresh destination whose content the caller does not know.
template <class Car>
class Tampon {
 public:
  static constexpr std::size_t GARDE = 8;
  static constexpr Car MARQUE = static_cast<Car>(0x7F);

  Tampon(const std::basic_string<Car>& initial, std::size_t capacite)
      : capacite_(capacite),
        garde_(std::max(capacite, initial.size() + 1)),
        elements_(garde_ + GARDE, MARQUE) {
    std::copy(initial.begin(), initial.end(), elements_.begin());
    elements_[initial.size()] = Car();
  }
  explicit Tampon(std::size_t capacite)
      : capacite_(capacite), garde_(capacite), elements_(garde_ + GARDE, MARQUE) {}

  Car* ch() { return elements_.data(); }
  unsigned short capacite() const { return static_cast<unsigned short>(capacite_); }
  // The characters up to the first terminator (or to the end of the guard).
  std::basic_string<Car> texte() const {
    auto fin = std::find(elements_.begin(), elements_.end(), Car());
    return std::basic_string<Car>(elements_.begin(), fin);
  }
  // True when nothing past the capacity was written.
  bool gardeIntacte() const {
    return std::all_of(elements_.begin() + garde_, elements_.end(),
                       [](Car c) { return c == MARQUE; });
  }
  // True when nothing at all was written.
  bool vierge() const {
    return std::all_of(elements_.begin(), elements_.end(), [](Car c) { return c == MARQUE; });
  }

 private:
  std::size_t capacite_;
  std::size_t garde_;
  std::vector<Car> elements_;
};

// ------------------------------------------------------- character insertion

struct CasInsereCar {
  const char* initial;
  char c;
  unsigned short position;
  unsigned short capacite;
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
    int statut = 0;
    Tampon<char> etroit(c.initial, c.capacite);
    EXPECT_EQ(capturerErreur([&] { Insere(c.c, etroit.ch(), c.position, etroit.capacite()); },
                             &statut),
              c.erreur);
    EXPECT_EQ(statut, c.statut);
    EXPECT_EQ(etroit.texte(), c.attendu);
    EXPECT_TRUE(etroit.gardeIntacte());

    Tampon<wchar_t> lg(large(c.initial), c.capacite);
    EXPECT_EQ(capturerErreur([&] { Insere(wchar_t(c.c), lg.ch(), c.position, lg.capacite()); },
                             &statut),
              c.erreur);
    EXPECT_EQ(statut, c.statut);
    EXPECT_EQ(lg.texte(), large(c.attendu));
    EXPECT_TRUE(lg.gardeIntacte());
  }
}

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
  EXPECT_EXIT(
      {
        char ch[4] = "abc";
        Insere('x', ch, 1, 4);
      },
      testing::ExitedWithCode(100), "insuffisante \\(Insere\\)");
}

// ---------------------------------------------------------- string insertion

TEST(InsereChaine, Cas) {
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
  unsigned short capacite;
  const char* attendu;  // destination after the call, nullptr: untouched
  std::string erreur;
  int statut;
};

const std::string MEMOIRE_SUFFIXALE = "Erreur --- m\x8Emoire insuffisante (SChaineSuffixale)\n";
const std::string MEMOIRE_PREFIXALE = "Erreur --- m\x8Emoire insuffisante (SChainePrefixale)\n";

// Runs one extraction case in both widths: the message, the status, and
// either the result with the guard intact or a destination left untouched.
template <class Etroite, class Large>
void verifierExtraction(const CasExtraction& c, const char* quoi, Etroite etroite, Large largeF) {
  SCOPED_TRACE(std::string(c.source) + " " + quoi + " " + std::to_string(c.valeur) +
               " capacite " + std::to_string(c.capacite));
  int statut = 0;
  Tampon<char> etroit(c.capacite);
  EXPECT_EQ(capturerErreur([&] { etroite(c.source, c.valeur, etroit.ch(), etroit.capacite()); },
                           &statut),
            c.erreur);
  EXPECT_EQ(statut, c.statut);
  if (c.attendu == nullptr) {
    EXPECT_TRUE(etroit.vierge());
  } else {
    EXPECT_EQ(etroit.texte(), c.attendu);
    EXPECT_TRUE(etroit.gardeIntacte());
  }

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
    verifierExtraction(
        c, "position",
        [](const char* s, unsigned short p, char* d, unsigned short n) { SChaineSuffixale(s, p, d, n); },
        [](const wchar_t* s, unsigned short p, wchar_t* d, unsigned short n) {
          SChaineSuffixale(s, p, d, n);
        });
  }
}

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
  for (unsigned short k = 1; k <= 5; ++k) {
    char prefixe[6], suffixe[6];
    SChainePrefixale("abcde", k, prefixe, 6);
    SChaineSuffixale("abcde", k, suffixe, 6);
    EXPECT_EQ(std::string(prefixe) + (suffixe + 1), "abcde") << k;
    EXPECT_EQ(prefixe[k - 1], suffixe[0]) << k;
  }
  char ch[] = "abcde";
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
  EXPECT_EQ(capturerErreur([&] { SChaineSuffixale(source.c_str(), 1, t.ch(), 65535); }, &statut),
            MEMOIRE_SUFFIXALE);
  EXPECT_EQ(statut, STATUT_MEMOIRE);
  EXPECT_EQ(capturerErreur([&] { SChainePrefixale(source.c_str(), 65535, t.ch(), 65535); },
                           &statut),
            MEMOIRE_PREFIXALE);
  EXPECT_EQ(statut, STATUT_MEMOIRE);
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
  SChaineSuffixale(source.c_str(), 2, juste.ch(), 65535);
  EXPECT_EQ(juste.texte(), std::string(65534, 'a'));
  EXPECT_TRUE(juste.gardeIntacte());
}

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
    std::string ch = c.initial;
    EXPECT_EQ(capturerErreur([&] { Supprime(c.c, &ch[0]); }), c.erreur);
    EXPECT_STREQ(ch.c_str(), c.attendu);
  }
}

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
    EXPECT_EQ(capturerErreur([&] { SupprimeSuffixe(c.suffixe, &ch[0]); }), c.erreur);
    EXPECT_STREQ(ch.c_str(), c.attendu);
  }
}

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

// ----------------------------------------------------- lower-case strings

TEST(EstChaineMin, CasDesDeuxLargeurs) {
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
