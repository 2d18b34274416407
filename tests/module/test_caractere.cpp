// Test caractere.cpp, the character classes.  The narrow classes are checked on
// every byte against the meaning of the byte in Mac OS Roman, as the system's
// iconv decodes it; the wide classes against the characters they name and over
// whole ranges of code points.

#include "caractere.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <map>
#include <string>

#include "soutien.h"

namespace {

// ---------------------------------------------------------------------------
// Mac OS Roman, decoded by iconv: the independent meaning of every byte.

class MacRoman {
 public:
  MacRoman() {
    iconv_t cd = iconv_open("WCHAR_T", "MACINTOSH");
    if (cd == reinterpret_cast<iconv_t>(-1)) return;
    for (int b = 0; b < 256; ++b) {
      char octet = static_cast<char>(b);
      wchar_t c = 0;
      char* entree = &octet;
      char* sortie = reinterpret_cast<char*>(&c);
      std::size_t resteEntree = 1, resteSortie = sizeof c;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      if (iconv(cd, &entree, &resteEntree, &sortie, &resteSortie) == static_cast<std::size_t>(-1)) {
        c = static_cast<wchar_t>(-1);
      }
      car_[b] = c;
      octet_[c] = octet;
    }
    iconv_close(cd);
    disponible_ = true;
  }
  bool disponible() const { return disponible_; }
  wchar_t car(int b) const { return car_[b]; }
  // The byte of a character, or '\x01' (no French letter) when Mac OS Roman
  // has none.
  char octet(wchar_t c) const {
    auto it = octet_.find(c);
    return it == octet_.end() ? '\x01' : it->second;
  }
  std::string octets(const wchar_t* texte) const {
    std::string r;
    for (const wchar_t* p = texte; *p != 0; ++p) r += octet(*p);
    return r;
  }

 private:
  bool disponible_ = false;
  wchar_t car_[256] = {};
  std::map<wchar_t, char> octet_;
};

const MacRoman& macRoman() {
  static MacRoman m;
  return m;
}

#define EXIGER_MAC_ROMAN()                                                        \
  if (!macRoman().disponible()) GTEST_SKIP() << "iconv does not know MACINTOSH"

bool dans(const wchar_t* ensemble, wchar_t c) { return c != 0 && std::wcschr(ensemble, c) != nullptr; }

// The French accented letters, as letters.
const wchar_t* const minusculesFrancaises = L"çœéàèùâêîôûäëïöü";
const wchar_t* const majusculesFrancaises = L"ŒÉÀÈÂÊÎÔÛÄËÏÖÜ";
// Lower-case letters that have no upper-case form in the tables.
const wchar_t* const sansMajuscule = L"çù";
// The base letter of each lower-case French letter (œ is its own).
const std::map<wchar_t, wchar_t> basesFrancaises = {
    {L'ç', L'c'}, {L'œ', L'œ'}, {L'é', L'e'}, {L'à', L'a'}, {L'è', L'e'}, {L'ù', L'u'},
    {L'â', L'a'}, {L'ê', L'e'}, {L'î', L'i'}, {L'ô', L'o'}, {L'û', L'u'}, {L'ä', L'a'},
    {L'ë', L'e'}, {L'ï', L'i'}, {L'ö', L'o'}, {L'ü', L'u'}};

std::string nomOctet(int b) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "byte 0x%02X", b);
  return texte;
}

std::string nomCar(wchar_t c) {
  char texte[24];
  std::snprintf(texte, sizeof texte, "U+%04X", static_cast<unsigned>(c));
  return texte;
}

// Sets a locale for the length of a test and restores the one in force.
class LocaleTemporaire {
 public:
  explicit LocaleTemporaire(const char* nom) : ancienne_(std::setlocale(LC_ALL, nullptr)) {
    reussi_ = std::setlocale(LC_ALL, nom) != nullptr;
  }
  ~LocaleTemporaire() { std::setlocale(LC_ALL, ancienne_.c_str()); }
  bool reussi() const { return reussi_; }

 private:
  std::string ancienne_;
  bool reussi_;
};

}  // namespace

// ---------------------------------------------------------------------------
// The three tables.

TEST(TablesDiacrites, SontLesLettresFrancaisesEnMacRoman) {
  EXIGER_MAC_ROMAN();
  const MacRoman& m = macRoman();
  EXPECT_EQ(std::string(diacriteMin), m.octets(minusculesFrancaises));
  for (int k = 0; k < 16; ++k) {
    SCOPED_TRACE("index " + std::to_string(k));
    wchar_t minuscule = m.car(static_cast<unsigned char>(diacriteMin[k]));
    wchar_t majuscule = m.car(static_cast<unsigned char>(diacriteMaj[k]));
    wchar_t base = m.car(static_cast<unsigned char>(sansDiacrite[k]));
    // The upper-case table holds the upper case of each letter, except ç and
    // ù, which stay as they are.
    wchar_t attendue = dans(sansMajuscule, minuscule) ? minuscule
                                                      : static_cast<wchar_t>(std::towupper(minuscule));
    EXPECT_EQ(majuscule, attendue);
    EXPECT_EQ(base, basesFrancaises.at(minuscule));
  }
  for (const char* table : {diacriteMin, diacriteMaj, sansDiacrite}) {
    EXPECT_EQ(std::strlen(table), 16u);
    EXPECT_EQ(table[16], '\0');
  }
}

// ---------------------------------------------------------------------------
// Narrow classes, every byte.

TEST(CaractereEtroit, LettresCasseEtDiacritesSurChaqueOctet) {
  EXIGER_MAC_ROMAN();
  const MacRoman& m = macRoman();
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(nomOctet(b));
    char c = static_cast<char>(b);
    wchar_t u = m.car(b);
    bool minAscii = u >= L'a' && u <= L'z';
    bool majAscii = u >= L'A' && u <= L'Z';
    bool minFr = dans(minusculesFrancaises, u);
    bool majFr = dans(majusculesFrancaises, u) || dans(sansMajuscule, u);

    EXPECT_EQ(EstMinuscule(c), minAscii);
    EXPECT_EQ(EstMajuscule(c), majAscii);
    EXPECT_EQ(EstMinD(c) >= 0, minFr);
    EXPECT_EQ(EstMajD(c) >= 0, majFr);
    if (minFr) {
      EXPECT_EQ(diacriteMin[EstMinD(c)], c);
    }
    if (majFr) {
      EXPECT_EQ(diacriteMaj[EstMajD(c)], c);
    }
    EXPECT_EQ(EstDiacrite(c), minFr || majFr);
    EXPECT_EQ(EstLettre(c), minAscii || majAscii || minFr || majFr);

    char versMaj = c, versMin = c, base = c;
    if (minFr) {
      versMaj = dans(sansMajuscule, u) ? c : m.octet(static_cast<wchar_t>(std::towupper(u)));
      base = m.octet(basesFrancaises.at(u));
    } else if (minAscii) {
      versMaj = m.octet(static_cast<wchar_t>(std::towupper(u)));
    }
    if (dans(majusculesFrancaises, u) || majAscii) {
      versMin = m.octet(static_cast<wchar_t>(std::towlower(u)));
    }
    EXPECT_EQ(MinEnMaj(c), versMaj);
    EXPECT_EQ(MajEnMin(c), versMin);
    EXPECT_EQ(DiacriteEnMin(c), base);

    bool voyelle = dans(L"AEIOUaeiou", u);
    EXPECT_EQ(EstGrapheVocalique(c), voyelle);
    EXPECT_EQ(EstGrapheConsonantique(c), EstLettre(c) && !voyelle);
    EXPECT_EQ(EstEOS(c), b == 0);
  }
}

TEST(CaractereEtroit, SeparateursImprimablesEtChiffresSurChaqueOctet) {
  EXIGER_MAC_ROMAN();
  const MacRoman& m = macRoman();
  // The separators by what they are in Mac OS Roman: the ASCII punctuation
  // and space, the line feed, the no-break space and ´ ª ¶ ∂.
  const wchar_t* separateurs = L" ,.:;\"?!()[]{}\n\u00A0´ª¶∂";
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(nomOctet(b));
    char c = static_cast<char>(b);
    wchar_t u = m.car(b);
    EXPECT_EQ(EstSeparateur(c), dans(separateurs, u));
    // Control characters and the no-break space do not print.
    EXPECT_EQ(EstImprimable(c), b >= 0x20 && b != 0x7F && u != 0x00A0);
    EXPECT_EQ(EstChiffre(c), u >= L'0' && u <= L'9');
  }
}

TEST(CaractereEtroit, PredecesseurEtSuccesseur) {
  // The printable ASCII range is a ring.
  for (int b = 0x20; b <= 0x7E; ++b) {
    SCOPED_TRACE(nomOctet(b));
    char c = static_cast<char>(b);
    EXPECT_EQ(Successeur(Predecesseur(c)), c);
    EXPECT_EQ(Predecesseur(Successeur(c)), c);
    EXPECT_GE(Successeur(c), ' ');
    EXPECT_LE(Successeur(c), '~');
  }
  struct Cas {
    char (*fonction)(char);
    const char* nom;
    char entree;
    char attendu;
  };
  const Cas cas[] = {
      // The ends of the ring.
      {Predecesseur, "Predecesseur", ' ', '~'},
      {Successeur, "Successeur", '~', ' '},
      {Successeur, "Successeur", 'a', 'b'},
      {Predecesseur, "Predecesseur", 'b', 'a'},
      // Outside the ring, one step modulo 256.
      {Successeur, "Successeur", '\xFF', '\x00'},
      {Predecesseur, "Predecesseur", '\x00', '\xFF'},
      {Successeur, "Successeur", '\x7F', '\x80'},
      {Predecesseur, "Predecesseur", '\x80', '\x7F'},
      {Predecesseur, "Predecesseur", '\x7F', '~'},
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(k.fonction(k.entree), k.attendu) << k.nom << " of " << nomOctet(static_cast<unsigned char>(k.entree));
  }
}

TEST(CaractereEtroit, ExemplesTravailles) {
  struct Cas {
    const char* nom;
    char (*fonction)(char);
    char entree;
    char attendu;
  };
  char (*majEnMin)(char) = MajEnMin;
  char (*minEnMaj)(char) = MinEnMaj;
  char (*diacriteEnMin)(char) = DiacriteEnMin;
  const Cas cas[] = {
      // ç and ù have no upper case.
      {"MinEnMaj", minEnMaj, '\x8D', '\x8D'},
      {"MinEnMaj", minEnMaj, '\x9D', '\x9D'},
      {"MajEnMin", majEnMin, '\x8D', '\x8D'},
      // Ç and Ù are in no table.
      {"MajEnMin", majEnMin, '\x82', '\x82'},
      {"MinEnMaj", minEnMaj, '\x82', '\x82'},
      {"MajEnMin", majEnMin, '\xF4', '\xF4'},
      // Accented and plain letters, digits.
      {"MajEnMin", majEnMin, '\x83', '\x8E'},
      {"MinEnMaj", minEnMaj, '\x8E', '\x83'},
      {"MinEnMaj", minEnMaj, 'a', 'A'},
      {"MajEnMin", majEnMin, 'Z', 'z'},
      {"MajEnMin", majEnMin, '1', '1'},
      {"MinEnMaj", minEnMaj, '\xCF', '\xCE'},
      {"MajEnMin", majEnMin, '\xCE', '\xCF'},
      // Base letters: only lower-case letters are taken to their base.
      {"DiacriteEnMin", diacriteEnMin, '\x8E', 'e'},
      {"DiacriteEnMin", diacriteEnMin, '\x8D', 'c'},
      {"DiacriteEnMin", diacriteEnMin, '\xCF', '\xCF'},
      {"DiacriteEnMin", diacriteEnMin, '\x83', '\x83'},
      {"DiacriteEnMin", diacriteEnMin, '\x9F', 'u'},
      {"DiacriteEnMin", diacriteEnMin, 'e', 'e'},
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(k.fonction(k.entree), k.attendu) << k.nom << " of " << nomOctet(static_cast<unsigned char>(k.entree));
  }

  struct CasPredicat {
    const char* nom;
    bool (*predicat)(char);
    char entree;
    bool attendu;
  };
  bool (*lettre)(char) = EstLettre;
  bool (*diacrite)(char) = EstDiacrite;
  bool (*consonne)(char) = EstGrapheConsonantique;
  bool (*separateur)(char) = EstSeparateur;
  bool (*imprimable)(char) = EstImprimable;
  const CasPredicat predicats[] = {
      // ç and ù are letters through the upper-case table too.
      {"EstLettre", lettre, '\x8D', true},
      {"EstDiacrite", diacrite, '\x9D', true},
      // Other Mac OS Roman accents are not letters: á, ñ, ÿ, Ç, Ù.
      {"EstLettre", lettre, '\x87', false},
      {"EstLettre", lettre, '\x96', false},
      {"EstLettre", lettre, '\xD8', false},
      {"EstDiacrite", diacrite, '\x82', false},
      {"EstLettre", lettre, '\xF4', false},
      // Accented vowels and y are consonants.
      {"EstGrapheConsonantique", consonne, 'b', true},
      {"EstGrapheConsonantique", consonne, 'y', true},
      {"EstGrapheConsonantique", consonne, '\x8E', true},
      {"EstGrapheConsonantique", consonne, 'a', false},
      {"EstGrapheConsonantique", consonne, 'E', false},
      {"EstGrapheConsonantique", consonne, '1', false},
      {"EstGrapheConsonantique", consonne, ' ', false},
      // The no-break space separates and does not print.
      {"EstSeparateur", separateur, '\xCA', true},
      {"EstImprimable", imprimable, '\xCA', false},
      {"EstImprimable", imprimable, '\xFF', true},
      {"EstImprimable", imprimable, '\x80', true},
      {"EstSeparateur", separateur, '\'', false},
      {"EstSeparateur", separateur, '\t', false},
  };
  for (const CasPredicat& k : predicats) {
    EXPECT_EQ(k.predicat(k.entree), k.attendu) << k.nom << " of " << nomOctet(static_cast<unsigned char>(k.entree));
  }
  EXPECT_EQ(EstMinD('\x8D'), 0);
  EXPECT_EQ(EstMajD('\x8D'), 0);
  EXPECT_EQ(EstMinD('\x9D'), 5);
  EXPECT_EQ(EstMajD('\x9D'), 5);
  EXPECT_EQ(EstMinD('\0'), -1);
  EXPECT_EQ(EstMajD('\0'), -1);
}

// ---------------------------------------------------------------------------
// Wide letters, case and diacritics.

TEST(CaractereLarge, ExemplesTravailles) {
  struct Cas {
    const char* nom;
    bool (*predicat)(wchar_t);
    wchar_t entree;
    bool attendu;
  };
  bool (*diacrite)(wchar_t) = EstDiacrite;
  bool (*lettre)(wchar_t) = EstLettre;
  bool (*voyelle)(wchar_t) = EstGrapheVocalique;
  bool (*eos)(wchar_t) = EstEOS;
  const Cas cas[] = {
      // Any cased letter from U+00C0 up has a diacritic.
      {"EstDiacrite", diacrite, L'é', true},
      {"EstDiacrite", diacrite, L'É', true},
      {"EstDiacrite", diacrite, L'ß', true},
      {"EstDiacrite", diacrite, L'α', true},
      {"EstDiacrite", diacrite, L'Ж', true},
      {"EstDiacrite", diacrite, L'e', false},
      {"EstDiacrite", diacrite, L'E', false},
      {"EstDiacrite", diacrite, L'×', false},
      {"EstDiacrite", diacrite, L'か', false},
      {"EstDiacrite", diacrite, L'ª', false},
      // Combining marks are letters whatever the locale says.
      {"EstLettre", lettre, 0x0301, true},
      {"EstLettre", lettre, 0x0300, true},
      {"EstLettre", lettre, 0x036F, true},
      {"EstLettre", lettre, 0x0302, true},
      {"EstLettre", lettre, 0x2000, false},
      {"EstLettre", lettre, L'é', true},
      {"EstLettre", lettre, L'1', false},
      // Only the ten plain vowels.
      {"EstGrapheVocalique", voyelle, L'u', true},
      {"EstGrapheVocalique", voyelle, L'O', true},
      {"EstGrapheVocalique", voyelle, L'y', false},
      {"EstGrapheVocalique", voyelle, L'é', false},
      {"EstGrapheVocalique", voyelle, L'Ａ', false},
      {"EstEOS", eos, L'\0', true},
      {"EstEOS", eos, L'0', false},
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(k.predicat(k.entree), k.attendu) << k.nom << " of " << nomCar(k.entree);
  }
  EXPECT_EQ(EstMinD(L'é'), 1);
  EXPECT_EQ(EstMinD(L'É'), -1);
  EXPECT_EQ(EstMajD(L'É'), 1);
  EXPECT_EQ(EstMajD(L'A'), -1);
  EXPECT_EQ(MajEnMin(L'É'), L'é');
  EXPECT_EQ(MinEnMaj(L'é'), L'É');
  EXPECT_EQ(MinEnMaj(L'ÿ'), L'Ÿ');
  EXPECT_EQ(MajEnMin(L'1'), L'1');
}

TEST(CaractereLarge, DiacritesSurToutLeRepertoire) {
  for (wchar_t c = 0; c <= 0x10FFFF; ++c) {
    short minD = EstMinD(c), majD = EstMajD(c);
    ASSERT_TRUE(minD == 1 || minD == -1) << nomCar(c);
    ASSERT_TRUE(majD == 1 || majD == -1) << nomCar(c);
    bool casse = std::iswlower(c) || std::iswupper(c);
    ASSERT_EQ(EstDiacrite(c), casse && c >= 0x00C0) << nomCar(c);
    if (std::iswalpha(c)) {
      ASSERT_TRUE(EstLettre(c)) << nomCar(c);
    }
    ASSERT_EQ(EstMinuscule(c), std::iswlower(c) != 0) << nomCar(c);
    ASSERT_EQ(EstMajuscule(c), std::iswupper(c) != 0) << nomCar(c);
  }
}

TEST(CaractereLarge, DiacriteEnMin) {
  struct Cas {
    wchar_t entree;
    wchar_t attendu;
    std::string avertissement;
  };
  const std::string debut = "Aucune regle de transformation pour ";
  const std::string fin = " (DiacriteEnMin - caractere)\n";
  const Cas cas[] = {
      // Lower-case Latin letters go to their base, without a word.
      {L'é', L'e', ""},
      {L'à', L'a', ""},
      {L'æ', L'a', ""},
      {L'ç', L'c', ""},
      {L'ï', L'i', ""},
      {L'õ', L'o', ""},
      {L'ü', L'u', ""},
      {L'ñ', L'n', ""},
      {L'œ', L'œ', ""},
      // Not a letter with a diacritic: unchanged, without a word.
      {L'e', L'e', ""},
      {L'E', L'E', ""},
      {L'×', L'×', ""},
      {L'か', L'か', ""},
      // An upper-case letter is decided on itself, not on its lower case:
      // warned of, and lowered.
      {L'É', L'é', debut + "\xC3\xA9" + fin},
      {L'Æ', L'æ', debut + "\xC3\xA6" + fin},
      {L'Œ', L'œ', debut + "\xC5\x93" + fin},
      // Lower-case letters outside the rows.
      {L'ß', L'ß', debut + "\xC3\x9F" + fin},
      {L'ÿ', L'ÿ', debut + "\xC3\xBF" + fin},
      {L'ø', L'ø', debut + "\xC3\xB8" + fin},
      {L'÷', L'÷', ""},
      {L'α', L'α', debut + "\xCE\xB1" + fin},
      {L'Ж', L'ж', debut + "\xD0\xB6" + fin},
  };
  for (const Cas& k : cas) {
    wchar_t resultat = 0;
    std::string erreur = capturerErreur([&] { resultat = DiacriteEnMin(k.entree); });
    EXPECT_EQ(resultat, k.attendu) << nomCar(k.entree);
    EXPECT_EQ(erreur, k.avertissement) << nomCar(k.entree);
    // The silent form: the same letter, and whether a rule gave it.
    bool regle = !k.avertissement.empty();
    EXPECT_EQ(capturerErreur([&] { resultat = DiacriteEnMin(k.entree, regle); }), "");
    EXPECT_EQ(resultat, k.attendu) << nomCar(k.entree);
    EXPECT_EQ(regle, k.avertissement.empty()) << nomCar(k.entree);
  }
}

// The silent form answers as the other over the Latin blocks, Greek and
// Cyrillic, and tells a rule exactly where the other warns.
TEST(CaractereLarge, DiacriteEnMinSilencieuxSurDesPlages) {
  for (wchar_t c = 0; c <= 0x52F; ++c) {
    wchar_t parle = 0, silencieux = 0;
    bool regle = false;
    std::string erreur = capturerErreur([&] { parle = DiacriteEnMin(c); });
    EXPECT_EQ(capturerErreur([&] { silencieux = DiacriteEnMin(c, regle); }), "") << nomCar(c);
    EXPECT_EQ(silencieux, parle) << nomCar(c);
    EXPECT_EQ(regle, erreur.empty()) << nomCar(c);
  }
}

TEST(CaractereLarge, SuitLaLocale) {
  // In the C locale nothing beyond ASCII has a class, but the combining
  // marks are still letters.
  const std::string avant = std::setlocale(LC_ALL, nullptr);
  {
    LocaleTemporaire locale("C");
    ASSERT_TRUE(locale.reussi());
    if (std::iswalpha(L'é')) GTEST_SKIP() << "this C locale classes é";
    EXPECT_FALSE(EstLettre(L'é'));
    EXPECT_FALSE(EstDiacrite(L'é'));
    EXPECT_EQ(MajEnMin(L'É'), L'É');
    EXPECT_TRUE(EstLettre(static_cast<wchar_t>(0x0301)));
    EXPECT_TRUE(EstLettre(L'a'));
    EXPECT_EQ(DiacriteEnMin(L'é'), L'é');
  }
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), avant);
  EXPECT_TRUE(EstLettre(L'é'));
  EXPECT_TRUE(EstDiacrite(L'É'));
}

// ---------------------------------------------------------------------------
// Wide separators, symbols, digits and scripts.

TEST(CaractereLarge, ClassesExemplesTravailles) {
  struct Cas {
    const char* nom;
    bool (*predicat)(wchar_t);
    wchar_t entree;
    bool attendu;
  };
  bool (*separateur)(wchar_t) = EstSeparateur;
  bool (*chiffre)(wchar_t) = EstChiffre;
  bool (*imprimable)(wchar_t) = EstImprimable;
  const Cas cas[] = {
      // Separators before symbols.
      {"EstSeparateur", separateur, 0x2022, false},
      {"EstSymbole", EstSymbole, 0x2022, true},
      {"EstSeparateur", separateur, L'«', true},
      {"EstSymbole", EstSymbole, L'«', false},
      {"EstSeparateur", separateur, L'¦', true},
      {"EstSymbole", EstSymbole, L'¶', false},
      {"EstSymbole", EstSymbole, L'¡', true},
      {"EstSymbole", EstSymbole, L'¿', true},
      {"EstSymbole", EstSymbole, L'À', false},
      {"EstSymbole", EstSymbole, L'\'', true},
      {"EstSymbole", EstSymbole, L'\\', true},
      {"EstSymbole", EstSymbole, L'.', false},
      {"EstSymbole", EstSymbole, L'Ａ', true},
      {"EstSymbole", EstSymbole, L'ｚ', true},
      {"EstSymbole", EstSymbole, L'〇', true},
      // The locale's spaces, the general punctuation.
      {"EstSeparateur", separateur, L'\t', true},
      {"EstSeparateur", separateur, L'\r', true},
      {"EstSeparateur", separateur, 0x3000, true},
      {"EstSeparateur", separateur, 0x2028, true},
      {"EstSeparateur", separateur, L'’', true},
      {"EstSeparateur", separateur, L'…', true},
      {"EstSeparateur", separateur, L'\'', false},
      {"EstSeparateur", separateur, L'-', false},
      {"EstSeparateur", separateur, 0x00A0, false},
      {"EstSeparateur", separateur, L'・', true},
      {"EstSeparateur", separateur, L'■', true},
      {"EstSeparateur", separateur, L'〜', true},
      // Scripts.
      {"EstKatakana", EstKatakana, L'・', false},
      {"EstKatakana", EstKatakana, L'ー', true},
      {"EstKatakana", EstKatakana, L'ァ', true},
      {"EstKatakana", EstKatakana, L'ヿ', true},
      {"EstKatakana", EstKatakana, L'ｦ', true},
      {"EstKatakana", EstKatakana, L'ﾟ', true},
      {"EstKatakana", EstKatakana, L'゠', false},
      {"EstKanji", EstKanji, L'〇', false},
      {"EstKanji", EstKanji, L'々', true},
      {"EstKanji", EstKanji, L'〆', true},
      {"EstKanji", EstKanji, L'一', true},
      {"EstKanji", EstKanji, 0x9FA5, true},
      {"EstKanji", EstKanji, 0x9FA6, false},
      {"EstDakuten", EstDakuten, 0x3099, true},
      {"EstDakuten", EstDakuten, 0x309A, true},
      {"EstDakuten", EstDakuten, L'゛', true},
      {"EstDakuten", EstDakuten, L'゜', true},
      {"EstHiragana", EstHiragana, L'゛', false},
      {"EstHiragana", EstHiragana, L'ぁ', true},
      {"EstHiragana", EstHiragana, L'ゖ', true},
      {"EstHiragana", EstHiragana, L'ゟ', true},
      {"EstHiragana", EstHiragana, 0x3040, false},
      // Digits.
      {"EstChiffre", chiffre, L'５', true},
      {"EstChiffre", chiffre, L'0', true},
      {"EstChiffre", chiffre, 0x0661, false},
      {"EstChiffre", chiffre, L'a', false},
      {"EstImprimable", imprimable, L'a', true},
      {"EstImprimable", imprimable, L'\n', false},
      // Brackets and quotation marks.
      {"EstKakkoO", EstKakkoO, L'(', true},
      {"EstKakkoO", EstKakkoO, L'「', true},
      {"EstKakkoO", EstKakkoO, L'【', true},
      {"EstKakkoO", EstKakkoO, L'（', true},
      {"EstKakkoO", EstKakkoO, L')', false},
      {"EstKakkoO", EstKakkoO, L'[', false},
      {"EstKakkoF", EstKakkoF, L')', true},
      {"EstKakkoF", EstKakkoF, L'」', true},
      {"EstKakkoF", EstKakkoF, L'】', true},
      {"EstKakkoF", EstKakkoF, L'）', true},
      {"EstKakkoF", EstKakkoF, L'(', false},
      {"EstGuillemetF", EstGuillemetF, L'"', true},
      {"EstGuillemetF", EstGuillemetF, L'\'', true},
      {"EstGuillemetF", EstGuillemetF, L'»', true},
      {"EstGuillemetF", EstGuillemetF, L'”', true},
      {"EstGuillemetF", EstGuillemetF, L'‟', true},
      {"EstGuillemetF", EstGuillemetF, L'«', false},
      {"EstGuillemetF", EstGuillemetF, L'“', false},
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(k.predicat(k.entree), k.attendu) << k.nom << " of " << nomCar(k.entree);
  }
}

TEST(CaractereLarge, ClassesSurToutLeRepertoire) {
  // Each class stated by the characters it holds, as they are written.
  std::wstring separateurs = L"、。・〈〉《》「」『』【】〔〕〖〗〘〙〚〛〜〝〞！（），．：；？［］｛｝｟｠｡｢｣､･■";
  for (wchar_t c = 0x2000; c <= 0x206F; ++c) {
    if (c != L'•') separateurs += c;
  }
  std::wstring symboles = L"•×÷〄〇〒゠＃＄％＆＇＊＋－／＜＝＞＠＼＿｜～";
  for (wchar_t c = 0xFFE0; c <= 0xFFEE; ++c) symboles += c;
  for (wchar_t c = L'Ａ'; c <= L'Ｚ'; ++c) symboles += c;
  for (wchar_t c = L'ａ'; c <= L'ｚ'; ++c) symboles += c;
  const std::wstring hiragana = L"ゝゞゟ";
  const std::wstring kanji = L"々〆";

  for (wchar_t c = 0; c <= 0x10FFFF; ++c) {
    // Beyond the Latin blocks, the separators are the locale's spaces and the
    // characters listed; the symbols are the characters listed.
    if (c > 0x024F) {
      bool separateur = std::iswspace(c) || (separateurs.find(c) != std::wstring::npos);
      ASSERT_EQ(EstSeparateur(c), separateur) << nomCar(c);
      ASSERT_EQ(EstSymbole(c), symboles.find(c) != std::wstring::npos) << nomCar(c);
    }
    ASSERT_FALSE(EstSeparateur(c) && EstSymbole(c)) << nomCar(c);
    ASSERT_EQ(EstHiragana(c), (c >= L'ぁ' && c <= L'ゖ') || hiragana.find(c) != std::wstring::npos)
        << nomCar(c);
    ASSERT_EQ(EstKatakana(c), ((c >= L'ァ' && c <= L'ヿ') && c != L'・') || (c >= L'ｦ' && c <= L'ﾟ'))
        << nomCar(c);
    ASSERT_EQ(EstKanji(c), (c >= L'一' && c <= L'龥') || kanji.find(c) != std::wstring::npos) << nomCar(c);
    ASSERT_EQ(EstDakuten(c), c >= 0x3099 && c <= L'゜') << nomCar(c);
    // The scripts never overlap.
    int scripts = EstHiragana(c) + EstKatakana(c) + EstKanji(c) + EstDakuten(c);
    ASSERT_LE(scripts, 1) << nomCar(c);
    ASSERT_FALSE(scripts == 1 && (EstSeparateur(c) || EstSymbole(c))) << nomCar(c);
    ASSERT_EQ(EstChiffre(c), std::iswdigit(c) || (c >= L'０' && c <= L'９')) << nomCar(c);
    ASSERT_EQ(EstImprimable(c), std::iswprint(c) != 0) << nomCar(c);
  }
  // Below U+0250, the ASCII punctuation listed and « » ¦ ¶, besides the
  // locale's spaces.
  for (wchar_t c = 0; c <= 0x024F; ++c) {
    bool separateur = std::iswspace(c) || dans(L" ,.:;\"?!()[]{}\n«»¦¶", c);
    ASSERT_EQ(EstSeparateur(c), separateur) << nomCar(c);
    bool symbole = dans(L"#$%&'*+-/<=>@\\_|`~×÷", c) ||
                   (c >= L'¡' && c <= L'¿' && !dans(L"«»¦¶", c));
    ASSERT_EQ(EstSymbole(c), symbole) << nomCar(c);
  }
}

TEST(TypeCar, ExemplesTravailles) {
  struct Cas {
    wchar_t entree;
    TYPECAR attendu;
  };
  const Cas cas[] = {
      // Letters come first, the full-width ones included.
      {L'a', LETTRE},
      {L'é', LETTRE},
      {0x0301, LETTRE},
      {L'Ａ', LETTRE},
      // Characters the locale does not count as letters.
      {0x3099, DAKUTEN},
      {L'゛', DAKUTEN},
      {L'・', SEPARATEUR},
      {L'\t', SEPARATEUR},
      {L'«', SEPARATEUR},
      {L'•', SYMBOLE},
      {L'#', SYMBOLE},
      {L'×', SYMBOLE},
      {L'5', CHIFFRE},
      {L'\0', CNTRL},
      {0x007F, CNTRL},
      {0x0085, CNTRL},
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(TypeCar(k.entree), k.attendu) << nomCar(k.entree);
  }
}

TEST(TypeCar, ScriptsJaponaisQueLaLocaleNeClassePas) {
  // Under a locale that classes kana and ideographs as letters, they are
  // letters; otherwise their script decides.
  struct Cas {
    wchar_t entree;
    TYPECAR script;
  };
  const Cas cas[] = {{L'か', HIRAGANA}, {L'カ', KATAKANA}, {L'ｶ', KATAKANA}, {L'字', KANJI}, {L'々', KANJI}};
  for (const Cas& k : cas) {
    TYPECAR attendu = std::iswalpha(k.entree) ? LETTRE : k.script;
    EXPECT_EQ(TypeCar(k.entree), attendu) << nomCar(k.entree);
  }
}

TEST(TypeCar, AutreSignaleLeCaractere) {
  TYPECAR type = LETTRE;
  std::string erreur = capturerErreur([&] { type = TypeCar(0xE000); });
  EXPECT_EQ(type, AUTRE);
  EXPECT_EQ(erreur, "TYPECAR = Autre !!! creer un nouveau type pour : e000 - \xEE\x80\x80\n");
}

TEST(TypeCar, AutreSeulementPourCeQueNulTestNAccepte) {
  // Over the basic multilingual plane: each type answered holds for its own
  // test, letters win, and AUTRE is answered (and reported once) exactly when
  // no test holds.
  struct Test {
    bool (*test)(wchar_t);
    TYPECAR type;
  };
  bool (*lettre)(wchar_t) = EstLettre;
  bool (*separateur)(wchar_t) = EstSeparateur;
  bool (*chiffre)(wchar_t) = EstChiffre;
  const Test tests[] = {{lettre, LETTRE},           {EstKanji, KANJI},           {EstDakuten, DAKUTEN},
                        {EstHiragana, HIRAGANA},    {EstKatakana, KATAKANA},     {separateur, SEPARATEUR},
                        {EstSymbole, SYMBOLE},      {chiffre, CHIFFRE},
                        {[](wchar_t c) { return std::iswcntrl(c) != 0; }, CNTRL}};
  long autres = 0;
  std::string erreur = capturerErreur([&] {
    for (wchar_t c = 0; c <= 0xFFFF; ++c) {
      TYPECAR type = TypeCar(c);
      bool accepte = false;
      for (const Test& t : tests) {
        if (t.test(c)) accepte = true;
        if (t.type == type) {
          ASSERT_TRUE(t.test(c)) << nomCar(c) << " typed " << printType(type);
        }
      }
      if (EstLettre(c)) {
        ASSERT_EQ(type, LETTRE) << nomCar(c);
      }
      ASSERT_EQ(type == AUTRE, !accepte) << nomCar(c);
      autres += type == AUTRE;
    }
  });
  long lignes = 0;
  for (std::size_t p = 0; (p = erreur.find("TYPECAR = Autre !!! ", p)) != std::string::npos; ++p) ++lignes;
  EXPECT_EQ(lignes, autres);
  EXPECT_GT(autres, 0);
}

TEST(PrintType, Etiquettes) {
  struct Cas {
    TYPECAR type;
    const char* etiquette;
  };
  const Cas cas[] = {{LETTRE, "lettre"},   {CHIFFRE, "chiffre"},   {CNTRL, "cntrl"},
                     {HIRAGANA, "hiragana"}, {KATAKANA, "katakana"}, {DAKUTEN, "dakuten"},
                     {KANJI, "kanji"},     {SEPARATEUR, "separateur"}, {SYMBOLE, "symbole"},
                     {AUTRE, "autre"}};
  for (const Cas& k : cas) {
    const char* etiquette = nullptr;
    std::string erreur = capturerErreur([&] { etiquette = printType(k.type); });
    EXPECT_STREQ(etiquette, k.etiquette);
    EXPECT_EQ(erreur, "");
  }
  for (int valeur : {10, -1, 1000}) {
    const char* etiquette = nullptr;
    std::string erreur = capturerErreur([&] { etiquette = printType(static_cast<TYPECAR>(valeur)); });
    EXPECT_STREQ(etiquette, "non connu") << valeur;
    EXPECT_EQ(erreur, "Attention ! TYPECAR non initialise (printType - caractere)\n") << valeur;
  }
}
