// Test comparaison.cpp, cleTri.cpp and similarite.cpp: the sorting order
// of words, its sort keys and the similarity score.

#include <gtest/gtest.h>
#include <iconv.h>
#include <locale.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "arret.h"
#include "caractere.h"
#include "chcar.h"
#include "comparaison.h"
#include "soutien.h"

namespace {

// ------------------------------------------------------------------ order

int signe(int v) { return (v > 0) - (v < 0); }

// What DrComp must answer: an exact value, the plain comparison handed on
// unchanged (strcmp, wcscmp), or a sign (the value of DiacriteCmp).
enum Attente { EXACT, BRUTE, SIGNE };

struct CasOrdre {
  const char* etroit1;
  const char* etroit2;
  const wchar_t* large1;
  const wchar_t* large2;
  int attendu;
  Attente attente;
};

TEST(DrComp, CasDesDeuxLargeurs) {
  const CasOrdre cas[] = {
      // identical words
      {"abc", "abc", L"abc", L"abc", 0, EXACT},
      {"", "", L"", L"", 0, EXACT},
      {"\x8Et\x8E", "\x8Et\x8E", L"\u00e9t\u00e9", L"\u00e9t\u00e9", 0, EXACT},
      // letters, then digits, then the rest (the empty word among them)
      {"abc", "123", L"abc", L"123", -1, EXACT},
      {"123", "abc", L"123", L"abc", 1, EXACT},
      {"123", "#x", L"123", L"#x", -1, EXACT},
      {"#x", "123", L"#x", L"123", 1, EXACT},
      {"#x", "abc", L"#x", L"abc", 1, EXACT},
      {"", "abc", L"", L"abc", 1, EXACT},
      {"abc", "", L"abc", L"", -1, EXACT},
      {"", "9", L"", L"9", 1, EXACT},
      {"Zoo", "9", L"Zoo", L"9", -1, EXACT},
      // within digits and within the rest: the plain comparison
      {"#x", "#y", L"#x", L"#y", -1, BRUTE},
      {"12", "9", L"12", L"9", -1, BRUTE},
      {"", "#", L"", L"#", -1, BRUTE},
      // lower-case words without accents: the plain comparison
      {"paris", "pari", L"paris", L"pari", 1, BRUTE},
      {"aujourd'hui", "aujourd", L"aujourd'hui", L"aujourd", 1, BRUTE},
      // the neutral forms decide first
      {"Zoo", "abri", L"Zoo", L"abri", 1, EXACT},
      {"abri", "Zoo", L"abri", L"Zoo", -1, EXACT},
      {"\x8Elan", "emu", L"\u00e9lan", L"emu", -1, EXACT},
      {"c\xCFur", "cobra", L"c\u0153ur", L"cobra", 1, EXACT},
      {"c\xCFur", "coeus", L"c\u0153ur", L"coeus", -1, EXACT},
      // same neutral form, no accents: case by character code
      {"Paris", "paris", L"Paris", L"paris", -1, BRUTE},
      {"paris", "PARIS", L"paris", L"PARIS", 1, BRUTE},
      // same neutral form, one with accents: the plain word first
      {"ete", "\x8Et\x8E", L"ete", L"\u00e9t\u00e9", -1, EXACT},
      {"\x8Et\x8E", "ete", L"\u00e9t\u00e9", L"ete", 1, EXACT},
      {"Ete", "\x8Et\x8E", L"Ete", L"\u00e9t\u00e9", -1, EXACT},
      {"coeur", "c\xCFur", L"coeur", L"c\u0153ur", -1, EXACT},
      // both with accents: the last differing position decides, an
      // accented letter before an unaccented one, é before è
      {"\x8Et\x8E", "\x8Et\x8F", L"\u00e9t\u00e9", L"\u00e9t\u00e8", -1, SIGNE},
      {"\x8Et\x8F", "\x8Et\x8E", L"\u00e9t\u00e8", L"\u00e9t\u00e9", 1, SIGNE},
      {"c\x99t\x8E", "cot\x8E", L"c\u00f4t\u00e9", L"cot\u00e9", -1, SIGNE},
      {"c\x99t\x8E", "c\x99te", L"c\u00f4t\u00e9", L"c\u00f4te", -1, SIGNE},
      {"\x83t\x8E", "\x8Et\x8E", L"\u00c9t\u00e9", L"\u00e9t\u00e9", -1, SIGNE},
      // Ç is no letter in the narrow form, so "Ça" goes with the rest; the
      // locale knows it, and the neutral forms ca and abc decide
      {"\x82" "a", "abc", L"\u00c7a", L"abc", 1, EXACT},
      // former bugs: one neutral form, different lengths (œ against oe).
      // The last tie-break compared such words at different positions and
      // made cycles (Oé > œ > ôè > Oé; œé < oéé < ôée < œé): the longer word
      // now comes first, and words of one length keep their order.
      {"O\x8E", "\xCF", L"O\u00e9", L"\u0153", -1, EXACT},
      {"\xCF", "O\x8E", L"\u0153", L"O\u00e9", 1, EXACT},
      {"\x99\x8F", "\xCF", L"\u00f4\u00e8", L"\u0153", -1, EXACT},
      {"O\x8E", "\x99\x8F", L"O\u00e9", L"\u00f4\u00e8", -1, SIGNE},
      {"\xCF\x8E", "o\x8E\x8E", L"\u0153\u00e9", L"o\u00e9\u00e9", 1, EXACT},
      {"o\x8E\x8E", "\x99\x8E" "e", L"o\u00e9\u00e9", L"\u00f4\u00e9e", -1, SIGNE},
      {"\x99\x8E" "e", "\xCF\x8E", L"\u00f4\u00e9e", L"\u0153\u00e9", -1, EXACT},
      {"c\xCFur", "C\xCEUR", L"c\u0153ur", L"C\u0152UR", 1, SIGNE},
      {"coeur", "C\xCEUR", L"coeur", L"C\u0152UR", -1, EXACT},
      {"\xCE" "uvre", "OEUVRE", L"\u0152uvre", L"OEUVRE", 1, EXACT},
  };
  for (const CasOrdre& c : cas) {
    SCOPED_TRACE(testing::Message() << c.large1 << " / " << c.large2);
    int etroit = 99, lg = 99;
    std::string erreur = capturerErreur([&] {
      etroit = DrComp(c.etroit1, c.etroit2);
      lg = DrComp(c.large1, c.large2);
    });
    EXPECT_EQ(erreur, "");
    EXPECT_EQ(signe(etroit), c.attendu);
    EXPECT_EQ(signe(lg), c.attendu);
    if (c.attente == EXACT) {
      EXPECT_EQ(etroit, c.attendu);
      EXPECT_EQ(lg, c.attendu);
    } else if (c.attente == BRUTE) {
      EXPECT_EQ(etroit, std::strcmp(c.etroit1, c.etroit2));
      EXPECT_EQ(lg, std::wcscmp(c.large1, c.large2));
    } else {
      EXPECT_EQ(etroit, DiacriteCmp(c.etroit1, c.etroit2));
      EXPECT_EQ(lg, DiacriteCmp(c.large1, c.large2));
    }
  }
}

// Where the plain comparison is the answer, it is that of the words
// themselves, wherever they lie: glibc's wcscmp gives values that depend on
// how near a page's end the strings stand, so each word is put at every
// place before the end of a page of its own (the next page unreadable).
TEST(DrComp, ComparaisonBruteDesMotsEuxMemes) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  char* zone = static_cast<char*>(
      mmap(nullptr, 4 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(zone, MAP_FAILED);
  ASSERT_EQ(mprotect(zone + page, page, PROT_NONE), 0);
  ASSERT_EQ(mprotect(zone + 3 * page, page, PROT_NONE), 0);
  char* fin1 = zone + page;
  char* fin2 = zone + 3 * page;
  const struct {
    const wchar_t* mot1;
    const wchar_t* mot2;
  } paires[] = {{L"a", L"a'"}, {L"paris", L"pari"}, {L"aujourd'hui", L"aujourd"},
                {L"zoo", L"abri"}, {L"#x", L"#y"}, {L"12", L"9"}};
  int fautes = 0;
  for (const auto& p : paires) {
    std::size_t l1 = std::wcslen(p.mot1) + 1, l2 = std::wcslen(p.mot2) + 1;
    std::string e1(p.mot1, p.mot1 + l1), e2(p.mot2, p.mot2 + l2);
    for (std::size_t recul1 = 0; recul1 < 16; ++recul1) {
      for (std::size_t recul2 = 0; recul2 < 16; ++recul2) {
        wchar_t* a = reinterpret_cast<wchar_t*>(fin1) - l1 - recul1;
        wchar_t* b = reinterpret_cast<wchar_t*>(fin2) - l2 - recul2;
        std::wmemcpy(a, p.mot1, l1);
        std::wmemcpy(b, p.mot2, l2);
        bool juste = DrComp(a, b) == std::wcscmp(a, b) && DrComp(b, a) == std::wcscmp(b, a);
        // The narrow words in the same places, over the wide ones.
        char* x = fin1 - l1 - recul1;
        char* y = fin2 - l2 - recul2;
        std::memcpy(x, e1.data(), l1);
        std::memcpy(y, e2.data(), l2);
        juste = juste && DrComp(x, y) == std::strcmp(x, y) && DrComp(y, x) == std::strcmp(y, x);
        if (!juste && ++fautes <= 5) {
          ADD_FAILURE() << e1 << " / " << e2 << " at " << recul1 << ", " << recul2;
        }
      }
    }
  }
  munmap(zone, 4 * page);
}

// Words that begin beyond the Latin blocks are ordered as written: no
// neutral form is made, so no warning for Greek letters without a base.
TEST(DrComp, AuDelaDuLatin) {
  struct {
    const wchar_t* mot1;
    const wchar_t* mot2;
  } const cas[] = {
      {L"\u03b1\u03b2", L"\u0391\u03b2"},
      {L"\u0391\u03b2", L"\u03b1\u03b2"},
      {L"zoo", L"\u03b1\u03b2"},
      {L"\u0414\u0430", L"Zoo"},
      {L"\u30ab\u30bf", L"\u30ab\u30ca"},
  };
  for (const auto& c : cas) {
    int r = 99;
    EXPECT_EQ(capturerErreur([&] { r = DrComp(c.mot1, c.mot2); }), "") << c.mot1;
    EXPECT_EQ(r, std::wcscmp(c.mot1, c.mot2)) << c.mot1 << L" / " << c.mot2;
  }
}

// The neutral forms live in buffers of 30 bytes or 100 wide characters: a
// word one element too long for them stops the process.
TEST(DrComp, MotsTropLongsPourLaFormeNeutre) {
  const std::string MEMOIRE = "Erreur --- m\x8Emoire insuffisante (ToutEnMin)\n";
  std::string juste = "A" + std::string(28, 'b'), trop = "A" + std::string(29, 'b');
  std::wstring justeLarge = L"A" + std::wstring(98, L'b');
  std::wstring tropLarge = L"A" + std::wstring(99, L'b');
  int statut = 0;
  int r = 0;
  EXPECT_EQ(capturerErreur([&] { r = DrComp(juste.c_str(), "abc"); }, &statut), "");
  EXPECT_EQ(statut, -1);
  EXPECT_EQ(r, -1);  // abbb... before abc
  EXPECT_EQ(capturerErreur([&] { r = DrComp(justeLarge.c_str(), L"abc"); }, &statut), "");
  EXPECT_EQ(statut, -1);
  EXPECT_EQ(r, -1);
  EXPECT_EQ(capturerErreur([&] { DrComp(trop.c_str(), "abc"); }, &statut), MEMOIRE);
  EXPECT_EQ(statut, STATUT_MEMOIRE);
  EXPECT_EQ(capturerErreur([&] { DrComp(L"abc", tropLarge.c_str()); }, &statut), MEMOIRE);
  EXPECT_EQ(statut, STATUT_MEMOIRE);
  // Lower-case words without accents never reach the neutral forms.
  std::string longMinuscule(200, 'b');
  EXPECT_EQ(capturerErreur([&] { r = DrComp(longMinuscule.c_str(), "abc"); }, &statut), "");
  EXPECT_EQ(statut, -1);
  EXPECT_GT(r, 0);
}

// The limit counts the neutral form, œ spelt out: a word of 29 bytes (99
// wide characters) with an œ does not fit, one byte less does; and the
// difference coming at the first letter changes nothing to that.
TEST(DrComp, LigatureALaLimiteDeLaFormeNeutre) {
  const std::string INSERE = "Erreur---m\x8Emoire insuffisante (Insere) \n";
  std::string juste = "A" + std::string(26, 'b') + "\xCF";  // 28 bytes, 29 in the neutral form
  std::string trop = "A" + std::string(27, 'b') + "\xCF";   // 29 bytes, 30
  std::wstring justeLarge = L"A" + std::wstring(96, L'b') + L"\u0153";
  std::wstring tropLarge = L"A" + std::wstring(97, L'b') + L"\u0153";
  int statut = 0;
  int r = 0;
  EXPECT_EQ(capturerErreur([&] { r = DrComp(juste.c_str(), "abc"); }, &statut), "");
  EXPECT_EQ(statut, -1);
  EXPECT_EQ(r, -1);
  EXPECT_EQ(capturerErreur([&] { r = DrComp(L"zoo", justeLarge.c_str()); }, &statut), "");
  EXPECT_EQ(statut, -1);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(capturerErreur([&] { DrComp(trop.c_str(), "zoo"); }, &statut), INSERE);
  EXPECT_EQ(statut, STATUT_MEMOIRE);
  EXPECT_EQ(capturerErreur([&] { DrComp(L"zoo", tropLarge.c_str()); }, &statut), INSERE);
  EXPECT_EQ(statut, STATUT_MEMOIRE);
}

// A letter without a base letter is warned of each time a comparison
// reaches the neutral forms, for each word in turn, also when the words
// differ long before it; words compared as written warn of nothing.
TEST(DrComp, AvertissementsDeLaFormeNeutre) {
  const std::string BETA = "Aucune regle de transformation pour \xc3\x9f (DiacriteEnMin - caractere)\n";
  const std::string O_BARRE =
      "Aucune regle de transformation pour \xc3\xb8 (DiacriteEnMin - caractere)\n";
  struct {
    const wchar_t* mot1;
    const wchar_t* mot2;
    int attendu;
    std::string avertissements;
  } const cas[] = {
      {L"stra\u00dfe", L"strasse", 1, BETA},
      {L"Astra\u00dfe", L"btrasse", -1, BETA},
      {L"btrasse", L"Astra\u00dfe", 1, BETA},
      {L"\u00f8l", L"Stra\u00dfe", 1, O_BARRE + BETA},
      {L"Stra\u00dfe", L"\u00f8l", -1, BETA + O_BARRE},
      // the same words, compared as written
      {L"stra\u00dfe", L"stra\u00dfe", 0, ""},
      {L"stra\u00dfe", L"123", -1, ""},
  };
  for (const auto& c : cas) {
    int r = 99;
    EXPECT_EQ(capturerErreur([&] { r = DrComp(c.mot1, c.mot2); }), c.avertissements)
        << c.mot1 << L" / " << c.mot2;
    EXPECT_EQ(signe(r), c.attendu) << c.mot1 << L" / " << c.mot2;
  }
}

// The wide classes follow the locale in force, also when it changes between
// two comparisons: under "C" the locale knows no accented letter, so été
// begins with no letter and goes after zoo.
TEST(DrComp, SuitLaLocaleEnVigueur) {
  std::string avant = std::setlocale(LC_ALL, nullptr);
  EXPECT_EQ(DrComp(L"\u00e9t\u00e9", L"zoo"), -1);
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  EXPECT_GT(DrComp(L"\u00e9t\u00e9", L"zoo"), 0);
  std::setlocale(LC_ALL, avant.c_str());
  EXPECT_EQ(DrComp(L"\u00e9t\u00e9", L"zoo"), -1);
  // A locale of the thread's own.
  locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  ASSERT_NE(c, static_cast<locale_t>(0));
  uselocale(c);
  EXPECT_GT(DrComp(L"\u00e9t\u00e9", L"zoo"), 0);
  uselocale(LC_GLOBAL_LOCALE);
  freelocale(c);
  EXPECT_EQ(DrComp(L"\u00e9t\u00e9", L"zoo"), -1);
}

TEST(DiacriteCmp, Etroit) {
  struct {
    const char* mot1;
    const char* mot2;
    int attendu;
  } const cas[] = {
      // no difference
      {"\x8Et\x8E", "\x8Et\x8E", 0},
      {"", "", 0},
      // accented bytes, read from -128 to 127: é (0x8E) before è (0x8F)
      {"\x8Et\x8E", "\x8Et\x8F", -1},
      {"\x8Et\x8F", "\x8Et\x8E", 1},
      // an accented letter before an unaccented one
      {"\x8Et\x8E", "\x8Ete", 0x8E - 256 - 'e'},
      {"\x8Ete", "\x8Et\x8E", 'e' - (0x8E - 256)},
      // the last differing position decides, not the first
      {"\x8Et\x8F", "\x8Ft\x8E", 1},
      // É (0x83) before é (0x8E)
      {"\x83t\x8E", "\x8Et\x8E", 0x83 - 0x8E},
      // both below 0x80, differing by case: upper case first
      {"Et\x8E", "et\x8E", 'E' - 'e'},
      {"et\x8E", "Et\x8E", 'e' - 'E'},
      // different lengths: only the positions both words hold are read,
      // the shorter word first when they agree there
      {"ab", "abc", -1},
      {"abc", "ab", 1},
      {"ab\x8E", "ab", 1},
      {"", "\x8E", -1},
      {"xb", "abc", 'x' - 'a'},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(DiacriteCmp(c.mot1, c.mot2), c.attendu) << c.mot1 << " / " << c.mot2;
  }
}

TEST(DiacriteCmp, Large) {
  struct {
    const wchar_t* mot1;
    const wchar_t* mot2;
    int attendu;
  } const cas[] = {
      {L"\u00e9t\u00e9", L"\u00e9t\u00e9", 0},
      // from U+0080 up before below it
      {L"\u00e9t\u00e9", L"\u00e9te", -1},
      {L"\u00e9te", L"\u00e9t\u00e9", 1},
      {L"c\u0153ur", L"coeur", -1},
      // two French accented letters: the narrow order, é before è, É
      // before é, È after è
      {L"\u00e9t\u00e8", L"\u00e9t\u00e9", 1},
      {L"\u00e9t\u00e9", L"\u00e9t\u00e8", -1},
      {L"\u00c9t\u00e9", L"\u00e9t\u00e9", -1},
      {L"\u00c8t\u00e9", L"\u00e8t\u00e9", 1},
      // other characters from U+0080 up after the French letters, by code
      // point
      {L"\u00e1", L"\u00e0", 1},
      {L"\u00e1", L"\u00f1", -1},
      {L"\u00e1", L"a", -1},
      // below U+0080: upper case first
      {L"Et\u00e9", L"et\u00e9", -1},
      {L"et\u00e9", L"Et\u00e9", 1},
      // different lengths
      {L"ab", L"abc", -1},
      {L"abc", L"ab", 1},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(DiacriteCmp(c.mot1, c.mot2), c.attendu) << c.mot1 << L" / " << c.mot2;
  }
}

// ------------------------------------------------------------- word lists

std::string versUtf8(const std::wstring& mot) {
  std::string r;
  char octets[MB_LEN_MAX];
  for (wchar_t c : mot) {
    std::mbstate_t etat{};
    std::size_t n = std::wcrtomb(octets, c, &etat);
    r.append(octets, n);
  }
  return r;
}

std::wstring depuisUtf8(const std::string& octets) {
  std::wstring r;
  std::mbstate_t etat{};
  const char* p = octets.data();
  const char* fin = p + octets.size();
  while (p < fin) {
    wchar_t c;
    std::size_t n = std::mbrtowc(&c, p, fin - p, &etat);
    if (n == 0 || n > static_cast<std::size_t>(fin - p)) break;
    r += c;
    p += n;
  }
  return r;
}

// The Mac OS Roman spelling of a word, by the C library's converter
// (independent of the tables under test); false when a character has none.
bool versMacRoman(const std::wstring& mot, std::string& resultat) {
  static iconv_t convertisseur = iconv_open("MACINTOSH", "UTF-8");
  if (convertisseur == reinterpret_cast<iconv_t>(-1)) return false;
  std::string source = versUtf8(mot);
  std::vector<char> sortie(source.size() + 1);
  char* entree = &source[0];
  char* cible = sortie.data();
  std::size_t reste = source.size(), place = sortie.size();
  iconv(convertisseur, nullptr, nullptr, nullptr, nullptr);
  if (iconv(convertisseur, &entree, &reste, &cible, &place) == static_cast<std::size_t>(-1)) {
    return false;
  }
  resultat.assign(sortie.data(), cible);
  return true;
}

// The French words of tests/data, each also capitalised and in capitals,
// with numbers and words that begin with other signs: a few thousand words
// of the three classes, with many that share a neutral form.
const std::vector<std::wstring>& motsLarges() {
  static const std::vector<std::wstring> mots = [] {
    std::ifstream fichier(std::string(VRK2TOV_DONNEES_TESTS) + "/data/mots_francais.txt");
    std::set<std::wstring> vus;
    std::vector<std::wstring> r;
    auto ajouter = [&](const std::wstring& m) {
      if (vus.insert(m).second) r.push_back(m);
    };
    std::string ligne;
    int rang = 0;
    while (std::getline(fichier, ligne)) {
      if (ligne.empty()) continue;
      std::wstring mot = depuisUtf8(ligne), capitale = mot, capitales = mot;
      capitale[0] = static_cast<wchar_t>(std::towupper(mot[0]));
      for (wchar_t& c : capitales) c = static_cast<wchar_t>(std::towupper(c));
      ajouter(mot);
      ajouter(capitale);
      ajouter(capitales);
      if (++rang % 7 == 0) ajouter(L"#" + mot);
      if (rang % 11 == 0) ajouter(L"(" + mot + L")");
      if (rang % 13 == 0) ajouter(L"\u00ab" + mot + L"\u00bb");
    }
    for (int n = 0; n <= 150; ++n) ajouter(std::to_wstring(n));
    for (const wchar_t* m : {L"1er", L"1\u00e8re", L"2e", L"3\u00e8me", L"4x4", L"10%", L"-",
                             L"...", L"'", L"?", L"!", L"", L"\u00ab", L"\u00bb", L"-ci",
                             L"'tis"}) {
      ajouter(m);
    }
    return r;
  }();
  return mots;
}

const std::vector<std::string>& motsEtroits() {
  static const std::vector<std::string> mots = [] {
    std::vector<std::string> r;
    std::string m;
    for (const std::wstring& mot : motsLarges()) {
      if (versMacRoman(mot, m)) r.push_back(m);
    }
    return r;
  }();
  return mots;
}

TEST(ListeDeMots, EstAssezGrande) {
  ASSERT_GT(motsLarges().size(), 2500u);
  ASSERT_GT(motsEtroits().size(), 2500u);
  // The converter agrees with the bytes the tables hold.
  std::string ete;
  ASSERT_TRUE(versMacRoman(L"\u00e9t\u00e9 c\u0153ur", ete));
  EXPECT_EQ(ete, "\x8Et\x8E c\xCFur");
}

// DrComp(a, b) and DrComp(b, a) have opposite signs, and 0 only for the
// same word, over every pair of the list: what qsort and std::sort need.
template <class Chaine>
void verifierAntisymetrie(const std::vector<Chaine>& mots) {
  int fautes = 0;
  for (std::size_t i = 0; i < mots.size() && fautes < 10; ++i) {
    for (std::size_t j = i; j < mots.size(); ++j) {
      int aller = DrComp(mots[i].c_str(), mots[j].c_str());
      int retour = DrComp(mots[j].c_str(), mots[i].c_str());
      bool juste = i == j ? aller == 0 && retour == 0
                          : aller != 0 && signe(aller) == -signe(retour);
      if (!juste && ++fautes <= 10) {
        ADD_FAILURE() << "pair " << i << ", " << j << ": " << aller << " and " << retour;
      }
    }
  }
}

TEST(DrComp, AntisymetrieSurLaListeEtroite) {
  std::string erreur = capturerErreur([] { verifierAntisymetrie(motsEtroits()); });
  EXPECT_EQ(erreur, "");
}

TEST(DrComp, AntisymetrieSurLaListeLarge) {
  std::string erreur = capturerErreur([] { verifierAntisymetrie(motsLarges()); });
  EXPECT_EQ(erreur, "");
}

int rangEtroit(const std::string& mot) {
  return EstLettre(mot[0]) ? 0 : EstChiffre(mot[0]) ? 1 : 2;
}

// qsort with ChPComp: letters, then digits, then the rest; within the
// letters the neutral forms in order; every neighbour strictly before the
// next; and the same order whatever the order of the input.
TEST(ChPComp, TrieLaListeDeMots) {
  std::vector<std::string> premier;
  for (unsigned graine = 1; graine <= 4; ++graine) {
    SCOPED_TRACE(graine);
    std::vector<std::string> mots = motsEtroits();
    std::shuffle(mots.begin(), mots.end(), std::mt19937(graine));
    std::vector<const char*> pointeurs;
    for (const std::string& m : mots) pointeurs.push_back(m.c_str());
    std::qsort(pointeurs.data(), pointeurs.size(), sizeof(const char*), ChPComp);
    std::vector<std::string> tries(pointeurs.begin(), pointeurs.end());
    if (premier.empty()) {
      premier = tries;
      for (std::size_t i = 1; i < tries.size(); ++i) {
        SCOPED_TRACE(tries[i - 1] + " / " + tries[i]);
        ASSERT_LE(rangEtroit(tries[i - 1]), rangEtroit(tries[i]));
        ASSERT_LT(DrComp(tries[i - 1].c_str(), tries[i].c_str()), 0);
        if (rangEtroit(tries[i]) == 0 && rangEtroit(tries[i - 1]) == 0) {
          char n1[30], n2[30];
          bool d;
          FormeNeutre(tries[i - 1].c_str(), n1, 30, d);
          FormeNeutre(tries[i].c_str(), n2, 30, d);
          ASSERT_LE(std::strcmp(n1, n2), 0);
        }
      }
      EXPECT_EQ(rangEtroit(tries.front()), 0);
      EXPECT_EQ(rangEtroit(tries.back()), 2);
    } else {
      EXPECT_EQ(tries, premier);
    }
  }
}

// The same with std::sort over the wide words.
TEST(DrComp, TrieLaListeLarge) {
  std::vector<std::wstring> premier;
  for (unsigned graine = 1; graine <= 4; ++graine) {
    std::vector<std::wstring> mots = motsLarges();
    std::shuffle(mots.begin(), mots.end(), std::mt19937(graine));
    std::sort(mots.begin(), mots.end(), [](const std::wstring& a, const std::wstring& b) {
      return DrComp(a.c_str(), b.c_str()) < 0;
    });
    if (premier.empty()) {
      premier = mots;
      for (std::size_t i = 1; i < mots.size(); ++i) {
        ASSERT_LT(DrComp(mots[i - 1].c_str(), mots[i].c_str()), 0)
            << mots[i - 1] << L" / " << mots[i];
      }
    } else {
      EXPECT_EQ(mots, premier) << graine;
    }
  }
}

// A worked example: letters by their neutral forms, the plain word before
// its accented forms, upper case before lower case, the accented forms by
// their last differing letter (accented before unaccented); then digits,
// then the rest.
TEST(ChPComp, ExempleTravaille) {
  const char* mots[] = {"\x8Et\x8E", "Ete", "12", "#x", "ete", "\x83t\x8E", "Zoo",
                        "abri", "c\x99t\x8E", "cote", "cot\x8E", "c\x99te", "\x8Elan", "emu",
                        "9", ""};
  const char* attendus[] = {"abri", "cote", "c\x99t\x8E", "cot\x8E", "c\x99te",
                            "\x8Elan", "emu", "Ete", "ete", "\x83t\x8E", "\x8Et\x8E", "Zoo",
                            "12", "9", "", "#x"};
  std::qsort(mots, sizeof mots / sizeof mots[0], sizeof mots[0], ChPComp);
  for (std::size_t i = 0; i < sizeof mots / sizeof mots[0]; ++i) {
    EXPECT_STREQ(mots[i], attendus[i]) << i;
  }
  const char* court[] = {"\x8Et\x8E", "Ete", "12"};
  std::qsort(court, 3, sizeof court[0], ChPComp);
  EXPECT_STREQ(court[0], "Ete");
  EXPECT_STREQ(court[1], "\x8Et\x8E");
  EXPECT_STREQ(court[2], "12");
}

TEST(ChComp, TrieDesTableauxDeTailleFixe) {
  char mots[][8] = {"b", "B", "\x8E", "a", "ab", "", "12"};
  const char* attendus[] = {"", "12", "B", "a", "ab", "b", "\x8E"};
  std::qsort(mots, sizeof mots / sizeof mots[0], sizeof mots[0], ChComp);
  for (std::size_t i = 0; i < sizeof mots / sizeof mots[0]; ++i) {
    EXPECT_STREQ(mots[i], attendus[i]) << i;
  }
  EXPECT_EQ(ChComp("abc", "abc"), 0);
  EXPECT_EQ(ChComp("#x", "#y"), std::strcmp("#x", "#y"));
}

// The wide order of accented letters is the narrow one: for every pair of
// French letters, the sign of the wide DiacriteCmp is that of the difference
// of their Mac OS Roman bytes (by the C library's converter) read from -128
// to 127.
TEST(DiacriteCmp, LargeSuitLOrdreEtroitDesLettresFrancaises) {
  std::wstring lettres = L"\u00e0\u00e2\u00e4\u00e7\u00e9\u00e8\u00ea\u00eb\u00ee\u00ef\u00f4"
                         L"\u00f6\u00f9\u00fb\u00fc\u0153";
  for (std::size_t i = 0, n = lettres.size(); i < n; ++i) {
    lettres += static_cast<wchar_t>(std::towupper(lettres[i]));
  }
  for (wchar_t c = L'A'; c <= L'Z'; ++c) lettres += {c, static_cast<wchar_t>(std::towlower(c))};
  for (wchar_t x : lettres) {
    for (wchar_t y : lettres) {
      if (x == y) continue;
      std::string octetX, octetY;
      ASSERT_TRUE(versMacRoman(std::wstring(1, x), octetX));
      ASSERT_TRUE(versMacRoman(std::wstring(1, y), octetY));
      int attendu =
          signe(static_cast<signed char>(octetX[0]) - static_cast<signed char>(octetY[0]));
      wchar_t motX[] = {L'a', x, L'\0'}, motY[] = {L'a', y, L'\0'};
      EXPECT_EQ(signe(DiacriteCmp(motX, motY)), attendu) << motX << L" / " << motY;
      EXPECT_EQ(signe(DiacriteCmp(("a" + octetX).c_str(), ("a" + octetY).c_str())), attendu)
          << motX << L" / " << motY;
    }
  }
}

// Words that both widths spell alike (they begin with a letter, and hold
// neither Ç nor Ù, which are no letters in the narrow form) are sorted into
// the same order by both.
TEST(DrComp, LesDeuxLargeursTrientDeMeme) {
  std::vector<std::wstring> larges;
  std::vector<std::string> etroits;
  for (const std::wstring& mot : motsLarges()) {
    std::string etroit;
    bool sansCedilleNiGrave = mot.find_first_of(L"\u00c7\u00d9") == std::wstring::npos;
    if (mot.empty() || !std::iswalpha(mot[0]) || !sansCedilleNiGrave ||
        !versMacRoman(mot, etroit)) {
      continue;
    }
    larges.push_back(mot);
    etroits.push_back(etroit);
  }
  ASSERT_GT(larges.size(), 2000u);
  std::vector<const char*> pointeurs;
  for (const std::string& m : etroits) pointeurs.push_back(m.c_str());
  std::qsort(pointeurs.data(), pointeurs.size(), sizeof(const char*), ChPComp);
  std::sort(larges.begin(), larges.end(), [](const std::wstring& a, const std::wstring& b) {
    return DrComp(a.c_str(), b.c_str()) < 0;
  });
  for (std::size_t i = 0; i < larges.size(); ++i) {
    std::string attendu;
    ASSERT_TRUE(versMacRoman(larges[i], attendu));
    ASSERT_EQ(std::string(pointeurs[i]), attendu) << i << L": " << larges[i];
  }
}

// ------------------------------------------------ the order is total

// Every word of one to three letters over o, e, a, with their accents, case
// and ligatures: 12 + 144 + 1,728 = 1,884 words, among which many share a
// neutral form at different lengths (œ, oe, Œ, OE...).
const std::wstring LETTRES_OEA = L"oO\u00f4\u0153\u0152e\u00e9\u00e8\u00eaa\u00e0\u00e2";

std::vector<std::wstring> motsOea(std::size_t longueurMax) {
  std::vector<std::wstring> r;
  std::vector<std::wstring> derniers{L""};
  for (std::size_t l = 1; l <= longueurMax; ++l) {
    std::vector<std::wstring> suivants;
    for (const std::wstring& debut : derniers) {
      for (wchar_t c : LETTRES_OEA) suivants.push_back(debut + c);
    }
    r.insert(r.end(), suivants.begin(), suivants.end());
    derniers = suivants;
  }
  return r;
}

std::vector<std::string> enMacRoman(const std::vector<std::wstring>& mots) {
  std::vector<std::string> r;
  for (const std::wstring& mot : mots) {
    std::string etroit;
    EXPECT_TRUE(versMacRoman(mot, etroit)) << mot;
    r.push_back(etroit);
  }
  return r;
}

template <class Chaine>
std::string nommer(const Chaine& mot) {
  return testing::PrintToString(mot);
}

// Antisymmetry over every pair; a sort, and then every pair of the sorted
// list in order (which a comparator that is not transitive cannot give);
// transitivity over every triple of the shorter words.
template <class Chaine>
void verifierOrdreTotal(std::vector<Chaine> mots, std::size_t courts) {
  int fautes = 0;
  auto faute = [&](const std::string& message) {
    if (++fautes <= 10) ADD_FAILURE() << message;
  };
  for (std::size_t i = 0; i < mots.size(); ++i) {
    for (std::size_t j = 0; j < mots.size(); ++j) {
      int aller = DrComp(mots[i].c_str(), mots[j].c_str());
      int retour = DrComp(mots[j].c_str(), mots[i].c_str());
      if (i == j ? aller != 0 : aller == 0 || signe(aller) != -signe(retour)) {
        faute(nommer(mots[i]) + " / " + nommer(mots[j]) + ": " + std::to_string(aller) +
              " and " + std::to_string(retour));
      }
    }
  }
  std::vector<std::vector<int>> signes(courts, std::vector<int>(courts));
  for (std::size_t i = 0; i < courts; ++i) {
    for (std::size_t j = 0; j < courts; ++j) {
      signes[i][j] = signe(DrComp(mots[i].c_str(), mots[j].c_str()));
    }
  }
  for (std::size_t i = 0; i < courts; ++i) {
    for (std::size_t j = 0; j < courts; ++j) {
      if (signes[i][j] >= 0) continue;
      for (std::size_t k = 0; k < courts; ++k) {
        if (signes[j][k] < 0 && signes[i][k] >= 0) {
          faute(nommer(mots[i]) + " < " + nommer(mots[j]) + " < " + nommer(mots[k]) +
                " but not " + nommer(mots[i]) + " < " + nommer(mots[k]));
        }
      }
    }
  }
  std::shuffle(mots.begin(), mots.end(), std::mt19937(7));
  std::sort(mots.begin(), mots.end(),
            [](const Chaine& a, const Chaine& b) { return DrComp(a.c_str(), b.c_str()) < 0; });
  for (std::size_t i = 0; i < mots.size(); ++i) {
    for (std::size_t j = i + 1; j < mots.size(); ++j) {
      if (DrComp(mots[i].c_str(), mots[j].c_str()) >= 0) {
        faute("sorted out of order: " + nommer(mots[i]) + " before " + nommer(mots[j]));
      }
    }
  }
  EXPECT_EQ(fautes, 0);
}

TEST(DrComp, OrdreTotalSurLesMotsDeOEA) {
  std::vector<std::wstring> mots = motsOea(3);
  ASSERT_EQ(mots.size(), 1884u);
  // The first 156 words are those of one or two letters.
  EXPECT_EQ(capturerErreur([&] { verifierOrdreTotal(mots, 156); }), "");
}

TEST(ChPComp, OrdreTotalSurLesMotsDeOEA) {
  std::vector<std::string> mots = enMacRoman(motsOea(3));
  EXPECT_EQ(capturerErreur([&] { verifierOrdreTotal(mots, 156); }), "");
  // qsort, with the comparator as qsort sees it.
  std::vector<const char*> pointeurs;
  for (const std::string& m : mots) pointeurs.push_back(m.c_str());
  std::shuffle(pointeurs.begin(), pointeurs.end(), std::mt19937(3));
  std::qsort(pointeurs.data(), pointeurs.size(), sizeof(const char*), ChPComp);
  for (std::size_t i = 1; i < pointeurs.size(); ++i) {
    ASSERT_LT(ChPComp(&pointeurs[i - 1], &pointeurs[i]), 0) << i;
  }
}

// The order step by step as its definition reads, on the neutral forms
// built whole: DrComp must give the same value, the same warnings and the
// same stops, however it gets there.
template <class Car>
int ordreParEtapes(const Car* a, const Car* b) {
  constexpr unsigned short capacite = sizeof(Car) == 1 ? 30 : 100;
  auto brute = [&] {
    if constexpr (sizeof(Car) == 1) return std::strcmp(a, b);
    else return std::wcscmp(a, b);
  };
  if (brute() == 0) return 0;
  auto rang = [](Car c) { return EstLettre(c) ? 0 : EstChiffre(c) ? 1 : 2; };
  if (rang(a[0]) != rang(b[0])) return rang(a[0]) < rang(b[0]) ? -1 : 1;
  if (rang(a[0]) != 0) return brute();
  if (sizeof(Car) > 1 && (static_cast<long>(a[0]) > 0x24F || static_cast<long>(b[0]) > 0x24F)) {
    return brute();
  }
  if (EstChaineMin(a) && EstChaineMin(b) && EstChaineSansD(a) && EstChaineSansD(b)) return brute();
  Car na[capacite], nb[capacite];
  bool da = false, db = false;
  FormeNeutre(a, na, capacite, da);
  FormeNeutre(b, nb, capacite, db);
  std::basic_string<Car> neutreA(na), neutreB(nb);
  if (neutreA != neutreB) return neutreA < neutreB ? -1 : 1;
  std::size_t la = std::char_traits<Car>::length(a), lb = std::char_traits<Car>::length(b);
  if (la != lb) return la > lb ? -1 : 1;
  if (!da && !db) return brute();
  if (!da) return -1;
  if (!db) return 1;
  return DiacriteCmp(a, b);
}

template <class Car>
void comparerAuxEtapes(const std::vector<std::basic_string<Car>>& mots, std::mt19937& alea) {
  int fautes = 0, arrets = 0, avertissements = 0;
  for (int n = 0; n < 6000 && fautes < 10; ++n) {
    const std::basic_string<Car>& a = mots[alea() % mots.size()];
    const std::basic_string<Car>& b = mots[alea() % mots.size()];
    int attendu = 99, obtenu = 99, statutAttendu = 0, statutObtenu = 0;
    std::string erreurAttendue =
        capturerErreur([&] { attendu = ordreParEtapes(a.c_str(), b.c_str()); }, &statutAttendu);
    std::string erreurObtenue =
        capturerErreur([&] { obtenu = DrComp(a.c_str(), b.c_str()); }, &statutObtenu);
    arrets += statutAttendu != -1;
    avertissements += statutAttendu == -1 && !erreurAttendue.empty();
    if (statutObtenu != statutAttendu || erreurObtenue != erreurAttendue ||
        (statutAttendu == -1 && obtenu != attendu)) {
      ++fautes;
      ADD_FAILURE() << nommer(a) << " / " << nommer(b) << ": " << obtenu << " (status "
                    << statutObtenu << ") where the steps give " << attendu << " (status "
                    << statutAttendu << ")";
    }
  }
  // The words do reach the stops, and (wide) the warnings.
  EXPECT_GT(arrets, 0);
  if (sizeof(Car) > 1) {
    EXPECT_GT(avertissements, 0);
  }
}

// Random words over letters of every sort (plain, accented, upper case,
// ligatures, letters without a base, an apostrophe, a hyphen, a digit,
// Greek), some of them long enough to reach the buffers' limits.
TEST(DrComp, CommeSesEtapesSurDesMotsAuHasard) {
  const std::wstring lettres =
      L"abeoAEO\u00e9\u00e8\u00ea\u00c9\u00f4\u0153\u0152\u00e7'-1\u00df\u00f8\u03b1";
  std::mt19937 alea(11);
  std::vector<std::wstring> larges;
  std::vector<std::string> etroits;
  for (int n = 0; n < 3000; ++n) {
    std::size_t longueur = alea() % 7;
    if (n % 50 == 0) longueur = 26 + alea() % 6;
    if (n % 50 == 25) longueur = 95 + alea() % 7;
    std::wstring mot;
    for (std::size_t i = 0; i < longueur; ++i) mot += lettres[alea() % lettres.size()];
    larges.push_back(mot);
    std::string etroit;
    if (versMacRoman(mot, etroit)) etroits.push_back(etroit);
  }
  ASSERT_GT(etroits.size(), 500u);
  comparerAuxEtapes(larges, alea);
  comparerAuxEtapes(etroits, alea);
}

// DrComp settles most pairs by its tables and leaves the others to the full
// rule; whichever way it goes it must answer what the steps answer.  Pairs
// of one value each way, with the warnings and stops of the steps (unless
// the caller knows there are none, and captures the stream once).
template <class Car>
void comparerPaireAuxEtapes(const Car* a, const Car* b, int& fautes, bool capturer = true) {
  for (int sens = 0; sens < 2; ++sens) {
    const Car* x = sens == 0 ? a : b;
    const Car* y = sens == 0 ? b : a;
    int attendu = 99, obtenu = 99, statutAttendu = -1, statutObtenu = -1;
    std::string erreurAttendue, erreurObtenue;
    if (capturer) {
      erreurAttendue = capturerErreur([&] { attendu = ordreParEtapes(x, y); }, &statutAttendu);
      erreurObtenue = capturerErreur([&] { obtenu = DrComp(x, y); }, &statutObtenu);
    } else {
      attendu = ordreParEtapes(x, y);
      obtenu = DrComp(x, y);
    }
    if ((statutObtenu != statutAttendu || erreurObtenue != erreurAttendue ||
         (statutAttendu == -1 && obtenu != attendu)) &&
        ++fautes <= 10) {
      ADD_FAILURE() << nommer(std::basic_string<Car>(x)) << " / "
                    << nommer(std::basic_string<Car>(y)) << ": " << obtenu
                    << " where the steps give " << attendu;
    }
  }
}

struct PaireDelicate {
  const wchar_t* mot1;
  const wchar_t* mot2;
};

TEST(DrComp, CommeSesEtapesSurDesPairesDelicates) {
  const PaireDelicate paires[] = {
      // accents: one word plain, both accented, the accent first, last, alone
      {L"ete", L"\u00e9t\u00e9"}, {L"\u00e9t\u00e9", L"\u00e9t\u00e8"},
      {L"\u00e9lan", L"elan"}, {L"cote", L"cot\u00e9"}, {L"c\u00f4te", L"cot\u00e9"},
      {L"\u00e9", L"e"}, {L"\u00e9", L"f"}, {L"\u00e0", L"a"}, {L"\u00ear\u00e9", L"\u00eare"},
      // case: a capital first, inside, everywhere, against an accent
      {L"Paris", L"paris"}, {L"paRis", L"parIs"}, {L"PARIS", L"paris"}, {L"Ete", L"\u00e9t\u00e9"},
      {L"\u00c9t\u00e9", L"\u00e9t\u00e9"}, {L"Zoo", L"abri"}, {L"zoo", L"Abri"},
      // ligatures: œ and oe, Œ and OE, æ, and a ligature after the difference
      {L"c\u0153ur", L"coeur"}, {L"c\u0153ur", L"coeus"}, {L"\u0152uvre", L"OEUVRE"},
      {L"\u0153", L"O\u00e9"}, {L"b\u0153uf", L"bof"}, {L"abc\u0153", L"abd"},
      {L"\u00e6on", L"aeon"}, {L"ab", L"ab\u0153"},
      // letters without a base letter: warned of, whichever word holds them
      {L"stra\u00dfe", L"strasse"}, {L"abc", L"abc\u00f8"}, {L"\u00f8l", L"ol"},
      // digits, hyphens, apostrophes, inside words and as first characters
      {L"a1", L"a2"}, {L"a1", L"A1"}, {L"12", L"9"}, {L"1a", L"a"},
      {L"peut-\u00eatre", L"peut-etre"}, {L"arc-en-ciel", L"arcenciel"}, {L"a-b", L"a'b"},
      {L"aujourd'hui", L"aujourd"}, {L"l'\u00e9t\u00e9", L"l'ete"}, {L"'tis", L"tis"},
      {L"-a", L"a"}, {L"", L"a"}, {L"", L""},
      // equal prefixes: one word the beginning of the other, long shared runs
      {L"pari", L"paris"}, {L"parisienne", L"parisiennes"}, {L"abcdefghijklmno", L"abcdefghijklmnp"},
      {L"abcdefghijklmnop\u00e9", L"abcdefghijklmnope"}, {L"abcdefghijklmnopqrstuvwxyzabcdef",
       L"abcdefghijklmnopqrstuvwxyzabcdeF"},
      // beyond the Latin blocks, first or later
      {L"\u03b1\u03b2", L"\u03b1\u03b3"}, {L"a\u03b1", L"a\u03b2"}, {L"a\u3042", L"a"},
      // former bugs: one neutral form at different lengths made cycles
      {L"O\u00e9", L"\u0153"}, {L"\u00f4\u00e8", L"\u0153"}, {L"\u0153\u00e9", L"o\u00e9\u00e9"},
      {L"\u00f4\u00e9e", L"\u0153\u00e9"}, {L"c\u0153ur", L"C\u0152UR"},
  };
  int fautes = 0;
  for (const PaireDelicate& p : paires) {
    comparerPaireAuxEtapes(p.mot1, p.mot2, fautes);
    std::string a, b;
    if (versMacRoman(p.mot1, a) && versMacRoman(p.mot2, b)) {
      comparerPaireAuxEtapes(a.c_str(), b.c_str(), fautes);
    }
  }
}

// Short wide words of French letters are ordered a quicker way, which must
// give what the steps give at each of its edges: words of 3 to 25
// characters, around the lengths that way takes; a character at the edge
// of those it reads (ASCII, the symbols from U+0080, the letters of
// Latin-1, those without a base letter, œ, beyond Latin-1 and beyond the
// Latin blocks) at the first place after the initial, in the middle and
// last; against the same word with that character plain, in upper case,
// differing later by an accent or a case only, or cut short; and words
// that differ at any one place.
TEST(DrComp, CommeSesEtapesAuxBordsDuCheminRapide) {
  const wchar_t bords[] = {L'a',    L'z',    L'A',    L'Z',    L'@',    L'[',    L'`',
                           L'{',    L'\'',   L'-',    L'0',    L' ',    0x7F,    0x80,
                           0xAA,    0xB5,    0xBA,    0xBF,    0xC0,    0xC9,    0xCF,
                           0xD0,    0xD7,    0xD8,    0xDC,    0xDD,    0xDF,    0xE0,
                           0xE9,    0xEF,    0xF0,    0xF7,    0xF8,    0xFC,    0xFF,
                           0x100,   0x152,   0x153,   0x24F,   0x250,   0x3B1};
  const std::wstring lettres = L"bcdefghijklmnopqrstuvwxyzb";
  int fautes = 0;
  for (std::size_t longueur = 2; longueur <= 25; ++longueur) {
    const std::wstring base = lettres.substr(0, longueur);
    for (wchar_t bord : bords) {
      for (std::size_t place : {std::size_t{1}, longueur / 2, longueur - 1}) {
        std::wstring mot = base;
        mot[place] = bord;
        std::wstring variantes[] = {base, mot, mot, mot, mot.substr(0, longueur - 1), mot + L"b"};
        variantes[2][longueur - 1] = L'\u00e9';
        variantes[3][0] = L'B';
        variantes[3][longueur - 1] = L't';
        for (const std::wstring& autre : variantes) comparerPaireAuxEtapes(mot.c_str(), autre.c_str(), fautes);
      }
    }
    // Two words that differ at one place only, wherever it is.
    for (std::size_t place = 0; place < longueur; ++place) {
      for (wchar_t autre : {L'a', L'\u00e9', L'B'}) {
        std::wstring mot = base;
        mot[place] = autre;
        comparerPaireAuxEtapes(base.c_str(), mot.c_str(), fautes);
      }
    }
    // Two words alike but for accents and cases, first at one place, then
    // at a later one, or all along.
    std::wstring accents = base, casse = base;
    accents[1] = L'\u00e9';
    casse[1] = L'E';
    const std::wstring paires[][2] = {
        {accents, base},         {casse, base},
        {accents, casse},        {accents + L"", accents.substr(0, longueur - 1) + L"\u00e8"},
        {casse, casse.substr(0, longueur - 1) + L"T"}};
    for (const auto& paire : paires) comparerPaireAuxEtapes(paire[0].c_str(), paire[1].c_str(), fautes);
  }
}

// Wide words are read by the lines of the cache that hold them: every
// length up to past two lines, at every place in a line, and ending right
// before an unreadable page, give what the steps give.
TEST(DrComp, CommeSesEtapesAToutePlaceDansLesLignes) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  char* zone = static_cast<char*>(
      mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(zone, MAP_FAILED);
  ASSERT_EQ(mprotect(zone + page, page, PROT_NONE), 0);
  wchar_t* fin = reinterpret_cast<wchar_t*>(zone + page);
  std::vector<wchar_t> autre(64);
  int fautes = 0;
  const std::wstring motifs[] = {L"abcdefghijklmnopqrstuvwxyzabcdefghijklmnop",
                                 L"abcd\u00e9fghijklmnopqrstuvwxyzabcdefgh\u00e8ijklmnop",
                                 L"abcdefghijklmnopqrstuvwxyzabcdefghijklmno\u00df"};
  for (const std::wstring& motif : motifs) {
    for (std::size_t longueur = 0; longueur <= 40; ++longueur) {
      std::wstring mot = motif.substr(motif.size() - std::min(motif.size(), longueur));
      if (!mot.empty()) mot[0] = L'a';
      std::wstring voisin = mot.empty() ? L"a" : mot.substr(0, mot.size() - 1) + L"B";
      for (std::size_t recul = 0; recul < 16; ++recul) {
        // The word ends recul characters before the page's end...
        wchar_t* a = fin - mot.size() - 1 - recul;
        std::wmemcpy(a, mot.c_str(), mot.size() + 1);
        // ...and its neighbour starts at every place of a line.
        wchar_t* b = reinterpret_cast<wchar_t*>(
                         (reinterpret_cast<std::uintptr_t>(autre.data()) + 63) & ~std::uintptr_t{63}) +
                     recul;
        if (voisin.size() + 1 + recul > 48) continue;
        std::wmemcpy(b, voisin.c_str(), voisin.size() + 1);
        comparerPaireAuxEtapes(a, b, fautes);
        comparerPaireAuxEtapes(a, a, fautes);
      }
    }
  }
  munmap(zone, 2 * page);
}

// What lies past a word's terminator is not the word's: characters of
// every class there (beyond Latin-1, negative, accented, upper case,
// without a base letter) leave the order of short words as the steps give
// it, words being plain or not.  The words end a little before the end of
// their pages, where the C library's wcscmp answers other values than -1
// and 1.
TEST(DrComp, CeQuiSuitLeTerminateurNyFaitRien) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  char* zone = static_cast<char*>(
      mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(zone, MAP_FAILED);
  const wchar_t apres[] = {0x3B1, static_cast<wchar_t>(-5), L'\u00e9', L'E', 0xDF, 0x85, L'a'};
  const std::wstring mots[] = {L"abcdefghijklmnopq", L"abcdefghijklmnopr", L"\u00e9t\u00e9s",
                               L"Etes", L"etes", L"ab'c"};
  int fautes = 0;
  for (std::size_t recul : {64, 96, 128}) {
    wchar_t* a = reinterpret_cast<wchar_t*>(zone + page - recul);
    wchar_t* b = reinterpret_cast<wchar_t*>(zone + 2 * page - recul - 8);
    for (const std::wstring& m1 : mots) {
      for (const std::wstring& m2 : mots) {
        for (std::size_t l1 = 1; l1 <= m1.size(); ++l1) {
          for (wchar_t x : apres) {
            std::wmemset(a, x, recul / sizeof(wchar_t));
            std::wmemset(b, x, recul / sizeof(wchar_t));
            std::wmemcpy(a, m1.c_str(), l1);
            a[l1] = 0;
            const std::size_t l2 = std::min(m2.size(), l1 + 1);
            std::wmemcpy(b, m2.c_str(), l2);
            b[l2] = 0;
            comparerPaireAuxEtapes(a, b, fautes);
          }
        }
      }
    }
  }
  munmap(zone, 2 * page);
}

// Over Debian's French word list (the tests' own list where it is not
// installed): each word against its neighbours in the list, which share
// long beginnings, and against words drawn at random, in both widths.
TEST(DrComp, CommeSesEtapesSurLaListeDeMots) {
  std::vector<std::wstring> larges;
  std::ifstream fichier("/usr/share/dict/french");
  for (std::string ligne; fichier && std::getline(fichier, ligne);) {
    if (!ligne.empty()) larges.push_back(depuisUtf8(ligne));
  }
  if (larges.empty()) larges = motsLarges();
  std::vector<std::string> etroits;
  for (const std::wstring& mot : larges) {
    std::string etroit;
    if (versMacRoman(mot, etroit)) etroits.push_back(etroit);
  }
  std::mt19937 alea(24);
  int fautes = 0;
  std::string erreur = capturerErreur([&] {
    for (std::size_t i = 0; i + 2 < larges.size() && fautes < 10; ++i) {
      comparerPaireAuxEtapes(larges[i].c_str(), larges[i + 1].c_str(), fautes, false);
      comparerPaireAuxEtapes(larges[i].c_str(), larges[alea() % larges.size()].c_str(), fautes, false);
    }
    for (std::size_t i = 0; i + 2 < etroits.size() && fautes < 10; ++i) {
      comparerPaireAuxEtapes(etroits[i].c_str(), etroits[i + 1].c_str(), fautes, false);
      comparerPaireAuxEtapes(etroits[i].c_str(), etroits[alea() % etroits.size()].c_str(), fautes, false);
    }
  });
  EXPECT_EQ(erreur, "");
  EXPECT_EQ(fautes, 0);
}

// --------------------------------------------------------------- sort keys

template <class Car>
std::string cleDe(const Car* mot) {
  std::size_t n = cleTri(mot, nullptr, 0);
  std::string cle(n, '\0');
  EXPECT_EQ(cleTri(mot, reinterpret_cast<unsigned char*>(&cle[0]), n), n);
  return cle;
}

int comparerCles(const std::string& a, const std::string& b) {
  int r = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  return r != 0 ? signe(r) : (a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0);
}

// Sorted by their keys, the words come in DrComp's order; neighbours' keys
// differ within the shorter one (no key is a prefix of another), and words
// are equal exactly when their keys are.
template <class Chaine>
void verifierCles(std::vector<Chaine> mots) {
  std::sort(mots.begin(), mots.end(),
            [](const Chaine& a, const Chaine& b) { return DrComp(a.c_str(), b.c_str()) < 0; });
  mots.erase(std::unique(mots.begin(), mots.end()), mots.end());
  std::vector<std::pair<std::string, std::size_t>> cles;
  for (std::size_t i = 0; i < mots.size(); ++i) cles.emplace_back(cleDe(mots[i].c_str()), i);
  std::vector<std::pair<std::string, std::size_t>> triees = cles;
  std::sort(triees.begin(), triees.end(), [](const auto& a, const auto& b) {
    return comparerCles(a.first, b.first) < 0;
  });
  int fautes = 0;
  for (std::size_t i = 0; i < triees.size() && fautes < 10; ++i) {
    if (triees[i].second != i) {
      ++fautes;
      ADD_FAILURE() << "place " << i << ": " << nommer(mots[triees[i].second]) << " where DrComp puts "
                    << nommer(mots[i]);
    }
    if (i > 0) {
      const std::string& a = triees[i - 1].first;
      const std::string& b = triees[i].first;
      EXPECT_NE(std::memcmp(a.data(), b.data(), std::min(a.size(), b.size())), 0)
          << nommer(mots[triees[i - 1].second]) << " / " << nommer(mots[triees[i].second]);
    }
  }
}

TEST(cleTri, OrdreDeDrCompSurLaListeDeMots) {
  EXPECT_EQ(capturerErreur([] { verifierCles(motsLarges()); }), "");
  EXPECT_EQ(capturerErreur([] { verifierCles(motsEtroits()); }), "");
}

TEST(cleTri, OrdreDeDrCompSurLesMotsDeOEA) {
  std::vector<std::wstring> mots = motsOea(3);
  verifierCles(mots);
  verifierCles(enMacRoman(mots));
}

// Debian's French word list, where it is installed (package wfrench).
TEST(cleTri, OrdreDeDrCompSurLaListeDeDebian) {
  std::ifstream fichier("/usr/share/dict/french");
  if (!fichier) GTEST_SKIP() << "/usr/share/dict/french is not installed";
  std::vector<std::wstring> larges;
  for (std::string ligne; std::getline(fichier, ligne);) {
    if (!ligne.empty()) larges.push_back(depuisUtf8(ligne));
  }
  ASSERT_GT(larges.size(), 300000u);
  verifierCles(larges);
  std::vector<std::string> etroits;
  std::string etroit;
  for (const std::wstring& mot : larges) {
    if (versMacRoman(mot, etroit)) etroits.push_back(etroit);
  }
  verifierCles(etroits);
}

// The capacity: the length is always the whole key's, and no byte is
// written beyond the capacity.
TEST(cleTri, Capacite) {
  std::string entiere = cleDe(L"C\u0153ur");
  for (std::size_t capacite = 0; capacite <= entiere.size() + 1; ++capacite) {
    std::string tampon(entiere.size() + 4, '\x5A');
    EXPECT_EQ(cleTri(L"C\u0153ur", reinterpret_cast<unsigned char*>(&tampon[0]), capacite),
              entiere.size());
    std::size_t ecrits = std::min(capacite, entiere.size());
    EXPECT_EQ(tampon.substr(0, ecrits), entiere.substr(0, ecrits)) << capacite;
    EXPECT_EQ(tampon.substr(ecrits), std::string(tampon.size() - ecrits, '\x5A')) << capacite;
  }
}

// Keys write nothing and stop nowhere: the words that DrComp warns of or
// stops on are ordered as DrComp orders them where it can (larger buffers).
TEST(cleTri, NiAvertissementNiArret) {
  std::wstring longA = L"A" + std::wstring(200, L'b') + L"c";
  std::wstring longB = L"a" + std::wstring(200, L'b') + L"d";
  std::string longEtroitA(longA.begin(), longA.end()), longEtroitB(longB.begin(), longB.end());
  std::string cleA, cleB, cleC, cleD, cleE, cleF;
  int statut = 0;
  EXPECT_EQ(capturerErreur([&] {
              cleA = cleDe(longA.c_str());
              cleB = cleDe(longB.c_str());
              cleC = cleDe(longEtroitA.c_str());
              cleD = cleDe(longEtroitB.c_str());
              cleE = cleDe(L"stra\u00dfe");
              cleF = cleDe(L"strasse");
            }, &statut),
            "");
  EXPECT_EQ(statut, -1);
  EXPECT_LT(comparerCles(cleA, cleB), 0);
  EXPECT_LT(comparerCles(cleC, cleD), 0);
  // ß stays ß in the neutral form, after s, as DrComp has it (with its
  // warning).
  int ordre = 0;
  capturerErreur([&] { ordre = DrComp(L"stra\u00dfe", L"strasse"); });
  EXPECT_EQ(comparerCles(cleE, cleF), signe(ordre));
  EXPECT_EQ(ordre, 1);
}

// -------------------------------------------------------------- similarity

TEST(carCommuns, Cas) {
  struct {
    const wchar_t* motif;
    const wchar_t* texte;
    int attendu;
  } const cas[] = {
      // a complete match at a word start
      {L"chat", L"le chat noir", 4},
      {L"chat", L"chat", 4},
      {L"chat", L"chat noir", 4},
      // not at a word start
      {L"chat", L"achat", 0},
      {L"chat", L"le-chat noir", 0},
      // the longest partial match
      {L"chien", L"chat noir", 2},
      {L"chien", L"chat chiot", 3},
      {L"chien", L"chat chiot chienne", 5},
      // only the positions where the whole pattern would fit
      {L"abc", L"x ab", 0},
      {L"abc", L"abx ab", 2},
      // a pattern longer than the text
      {L"chat", L"ch", -1},
      {L"a", L"", -1},
      // the empty pattern
      {L"", L"abc", 0},
      {L"", L"", 0},
      // exact values
      {L"Chat", L"le chat", 0},
      {L"\u00e9t\u00e9", L"un \u00e9t\u00e9", 3},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(carCommuns(c.motif, c.texte), c.attendu) << c.motif << L" / " << c.texte;
  }
}

TEST(similariteChaines, Cas) {
  struct {
    const wchar_t* a;
    const wchar_t* b;
    float attendu;
    std::string rapport;
  } const cas[] = {
      // the shorter found whole
      {L"maison", L"maison bleue", 1.0f, ""},
      {L"maisons", L"maison", 1.0f, ""},
      {L"maison", L"maison", 1.0f, ""},
      {L"bleue", L"maison bleue", 1.0f, ""},
      // empty strings
      {L"", L"", 1.0f, ""},
      {L"", L"abc", 1.0f, ""},
      {L"abc", L"", 1.0f, ""},
      // a common beginning: the share of both, or of the first when it is
      // the longer; reported above one half
      {L"table", L"tablier", 2.0f * 4 / 12, "(table - tablier : 0.666667)\n"},
      {L"tablier", L"table", 4.0f / 7, "(tablier - table : 0.571429)\n"},
      {L"tabl\u00e9e", L"tableau", 2.0f * 4 / 13, "(tabl\xc3\xa9" "e - tableau : 0.615385)\n"},
      {L"chien", L"chat noir", 2.0f * 2 / 14, ""},
      {L"cha", L"chose", 2.0f * 2 / 8, ""},
      {L"tab", L"table", 1.0f, ""},
      {L"tabac", L"tablette", 2.0f * 3 / 13, ""},
      // exactly one half is not reported
      {L"abcd", L"abxy", 0.5f, ""},
      // only through the neutral forms: 1, or the share cut by 0.8
      {L"\u00c9cole", L"ecole", 1.0f, ""},
      {L"\u00c9COLE", L"l'\u00e9cole", -1.0f, ""},
      {L"\u00c9lan", L"elegant", 2.0f * 1 / 11, ""},
      {L"\u00c9l\u00e9phant", L"elephanteau", 1.0f, ""},
      {L"\u00c9l\u00e9phants", L"elephanteau", 2.0f * 6 / 20,
       "(\xc3\x89l\xc3\xa9phants - elephanteau : 0.600000)\n"},
      {L"ELEPHANTEAU", L"\u00e9l\u00e9phants", 6.0f / 11,
       "(ELEPHANTEAU - \xc3\xa9l\xc3\xa9phants : 0.545455)\n"},
      {L"Cha", L"chose", 2.0f * 1 / 8, ""},
      // nothing in common, even then
      {L"chat", L"achat", -1.0f, ""},
      {L"chat", L"Zoo", -1.0f, ""},
      // the neutral pattern outgrows the neutral text: score 0
      {L"C\u0152", L"co", 0.0f, ""},
      // former bugs: the lengths were the strings' while the common part was
      // measured on their neutral forms, which œ makes longer (Œœ and œœ
      // scored 1.5 and 0.8)
      {L"\u0152\u0153", L"\u0153\u0153", 1.0f, ""},
      {L"\u0153\u0153", L"\u0152\u0153", 1.0f, ""},
      {L"\u0152uvre", L"oeuvrier", 2.0f * 4 / 14, "(\xc5\x92uvre - oeuvrier : 0.571429)\n"},
      {L"oeuvrier", L"\u0152uvre", 4.0f / 8, ""},
  };
  for (const auto& c : cas) {
    float score = 99;
    std::string erreur = capturerErreur([&] { score = similariteChaines(c.a, c.b); });
    EXPECT_FLOAT_EQ(score, c.attendu) << c.a << L" / " << c.b;
    EXPECT_EQ(erreur, c.rapport) << c.a << L" / " << c.b;
  }
}

// Over every pair of the words of one to three letters of o, e, a, with
// their accents, case and ligatures, the score stays within -1..1.
TEST(similariteChaines, DansSesBornesSurLesMotsDeOEA) {
  std::vector<std::wstring> mots = motsOea(3);
  int fautes = 0;
  capturerErreur([&] {
    for (const std::wstring& a : mots) {
      for (const std::wstring& b : mots) {
        float score = similariteChaines(a.c_str(), b.c_str());
        if (!(score >= -1.0f && score <= 1.0f) && ++fautes <= 10) {
          ADD_FAILURE() << nommer(a) << " / " << nommer(b) << ": " << score;
        }
      }
    }
  });
  EXPECT_EQ(fautes, 0);
}

// The neutral-form buffers hold ten times the length, held at 65,535: a
// string of 7,000 characters (whose ten times no longer fits 16 bits) is
// compared whole, and one of 65,535 characters, which cannot hold its
// terminator in 65,535 elements, stops as the lower-case copy does.
TEST(similariteChaines, ChainesLongues) {
  std::wstring a = L"\u00c9" + std::wstring(6999, L'a');
  std::wstring b = L"e" + std::wstring(6999, L'a') + L"b";
  float score = 0;
  int statut = 0;
  EXPECT_EQ(capturerErreur([&] { score = similariteChaines(a.c_str(), b.c_str()); }, &statut), "");
  EXPECT_EQ(statut, -1);
  EXPECT_FLOAT_EQ(score, 1.0f);

  std::wstring c = L"\u00c9aaaz" + std::wstring(6996, L'a');
  std::wstring d = L"eaaab" + std::wstring(6997, L'a');
  EXPECT_EQ(capturerErreur([&] { score = similariteChaines(c.c_str(), d.c_str()); }, &statut), "");
  EXPECT_EQ(statut, -1);
  EXPECT_FLOAT_EQ(score, 2.0f * 3 / 14003);

  std::wstring e = L"\u00c9" + std::wstring(65534, L'a');
  std::wstring f = L"e" + std::wstring(65535, L'a');
  EXPECT_EQ(capturerErreur([&] { similariteChaines(e.c_str(), f.c_str()); }, &statut),
            "Erreur --- m\x8Emoire insuffisante (ToutEnMin)\n");
  EXPECT_EQ(statut, STATUT_MEMOIRE);
}

}  // namespace
