#include "caractere.h"

#include <cstdio>
#include <cwctype>

#include "ecriture.h"
#include "messagesModule.h"

// Mac OS Roman: ç œ é à è ù â ê î ô û ä ë ï ö ü.  (constexpr, so that the
// byte tables below are built from them at compile time.)
constexpr char diacriteMin[17] =
    "\x8D\xCF\x8E\x88\x8F\x9D\x89\x90\x94\x99\x9E\x8A\x91\x95\x9A\x9F";
// ç Œ É À È ù Â Ê Î Ô Û Ä Ë Ï Ö Ü: ç and ù keep their lower-case form.
constexpr char diacriteMaj[17] =
    "\x8D\xCE\x83\xCB\xE9\x9D\xE5\xE6\xEB\xEF\xF3\x80\xE8\xEC\x85\x86";
// c œ e a e u a e i o u a e i o u: œ has no single base letter.
constexpr char sansDiacrite[17] =
    "\x63\xCF\x65\x61\x65\x75\x61\x65\x69\x6F\x75\x61\x65\x69\x6F\x75";

namespace {

// ---------------------------------------------------------------------------
// Narrow classes: one table of 256 entries, indexed by the byte.

enum : unsigned char { SEPARATEUR_OCTET = 1, IMPRIMABLE_OCTET = 2, CHIFFRE_OCTET = 4 };

// The word separators that ASCII and the wide form share.
constexpr char separateursAscii[] = " ,.:;\"?!()[]{}\n";
// Mac OS Roman separators beyond ASCII: the no-break space (0xCA) and the
// bytes 0xAB, 0xBB, 0xA6, 0xB6.
constexpr char separateursMacRoman[] = "\xCA\xAB\xBB\xA6\xB6";

struct TableOctets {
  unsigned char classes[256];
};

constexpr TableOctets construireTableOctets() {
  TableOctets t{};
  for (int b = 0x20; b <= 0xFF; ++b) {
    // The no-break space prints as nothing: it is a separator only.
    if (b != 0x7F && b != 0xCA) t.classes[b] |= IMPRIMABLE_OCTET;
  }
  for (const char* p = separateursAscii; *p != '\0'; ++p) {
    t.classes[static_cast<unsigned char>(*p)] |= SEPARATEUR_OCTET;
  }
  for (const char* p = separateursMacRoman; *p != '\0'; ++p) {
    t.classes[static_cast<unsigned char>(*p)] |= SEPARATEUR_OCTET;
  }
  for (int b = '0'; b <= '9'; ++b) t.classes[b] |= CHIFFRE_OCTET;
  return t;
}

constexpr TableOctets tableOctets = construireTableOctets();

bool aClasse(char c, unsigned char classe) {
  return (tableOctets.classes[static_cast<unsigned char>(c)] & classe) != 0;
}

// For every byte, the index of its first occurrence in a null-terminated
// table of letters, or -1; the terminator itself is never found.
struct IndicesOctets {
  signed char indice[256];
};

constexpr IndicesOctets indicesDe(const char (&table)[17]) {
  IndicesOctets r{};
  for (int b = 0; b < 256; ++b) r.indice[b] = -1;
  for (int k = 15; k >= 0; --k) {
    r.indice[static_cast<unsigned char>(table[k])] = static_cast<signed char>(k);
  }
  return r;
}

constexpr IndicesOctets indicesMin = indicesDe(diacriteMin);
constexpr IndicesOctets indicesMaj = indicesDe(diacriteMaj);

short indiceDans(const IndicesOctets& indices, char c) {
  return indices.indice[static_cast<unsigned char>(c)];
}

template <class Car>
bool estVoyelle(Car c) {
  static constexpr char majuscules[] = "AEIOU";
  static constexpr char minuscules[] = "aeiou";
  for (int k = 0; k < 5; ++k) {
    if (c == static_cast<Car>(majuscules[k]) || c == static_cast<Car>(minuscules[k])) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// Wide classes: code-point ranges, walked in order.

struct Plage {
  wchar_t premier;
  wchar_t dernier;
};

// A rule of an ordered test: the first rule whose range holds the character
// gives the answer.
struct Regle {
  wchar_t premier;
  wchar_t dernier;
  bool reponse;
};

template <std::size_t N>
bool dansPlages(const Plage (&plages)[N], wchar_t c) {
  for (const Plage& p : plages) {
    if (c >= p.premier && c <= p.dernier) return true;
  }
  return false;
}

template <std::size_t N>
bool selonRegles(const Regle (&regles)[N], wchar_t c) {
  for (const Regle& r : regles) {
    if (c >= r.premier && c <= r.dernier) return r.reponse;
  }
  return false;
}

bool dansListe(const char* liste, wchar_t c) {
  for (const char* p = liste; *p != '\0'; ++p) {
    if (c == static_cast<wchar_t>(static_cast<unsigned char>(*p))) return true;
  }
  return false;
}

// After the locale's spaces and the ASCII separators.
constexpr Regle reglesSeparateur[] = {
    {0x00AB, 0x00AB, true},  // «
    {0x00BB, 0x00BB, true},  // »
    {0x00A6, 0x00A6, true},  // ¦
    {0x00B6, 0x00B6, true},  // ¶
    {0x2022, 0x2022, false},  // the bullet is a symbol
    {0x2000, 0x206F, true},  // general punctuation
    {0x0000, 0x024F, false},  // nothing else of the Latin blocks
    {0x3001, 0x3002, true},  // 、 。
    {0x30FB, 0x30FB, true},  // ・
    {0x3008, 0x3011, true},  // 〈 〉 《 》 「 」 『 』 【 】
    {0x3014, 0x301E, true},  // 〔 〕 〖 〗 〘 〙 〚 〛 〜 〝 〞
    {0xFF01, 0xFF01, true},  // ！
    {0xFF08, 0xFF08, true},  // （
    {0xFF09, 0xFF09, true},  // ）
    {0xFF0C, 0xFF0C, true},  // ，
    {0xFF0E, 0xFF0E, true},  // ．
    {0xFF1A, 0xFF1A, true},  // ：
    {0xFF1B, 0xFF1B, true},  // ；
    {0xFF1F, 0xFF1F, true},  // ？
    {0xFF3B, 0xFF3B, true},  // ［
    {0xFF3D, 0xFF3D, true},  // ］
    {0xFF5B, 0xFF5B, true},  // ｛
    {0xFF5D, 0xFF5D, true},  // ｝
    {0xFF5F, 0xFF65, true},  // ｟ ｠ ｡ ｢ ｣ ､ ･
    {0x25A0, 0x25A0, true},  // ■
};

constexpr char symbolesAscii[] = "#$%&'*+-/<=>@\\_|`~";

// After the ASCII symbols.
constexpr Regle reglesSymbole[] = {
    {0x00AB, 0x00AB, false},  // «, », ¦ and ¶ are separators
    {0x00BB, 0x00BB, false},
    {0x00A6, 0x00A6, false},
    {0x00B6, 0x00B6, false},
    {0x00A1, 0x00BF, true},  // ¡ to ¿
    {0x2022, 0x2022, true},  // •
    {0x00D7, 0x00D7, true},  // ×
    {0x00F7, 0x00F7, true},  // ÷
    {0x3004, 0x3004, true},  // 〄
    {0x3007, 0x3007, true},  // 〇
    {0x3012, 0x3012, true},  // 〒
    {0x30A0, 0x30A0, true},  // ゠
    {0x0000, 0x024F, false},  // nothing else of the Latin blocks
    {0xFF03, 0xFF07, true},  // ＃ ＄ ％ ＆ ＇
    {0xFF0A, 0xFF0A, true},  // ＊
    {0xFF0B, 0xFF0B, true},  // ＋
    {0xFF0D, 0xFF0D, true},  // －
    {0xFF0F, 0xFF0F, true},  // ／
    {0xFF1C, 0xFF1E, true},  // ＜ ＝ ＞
    {0xFF20, 0xFF20, true},  // ＠
    {0xFF3C, 0xFF3C, true},  // ＼
    {0xFF3F, 0xFF3F, true},  // ＿
    {0xFF5C, 0xFF5C, true},  // ｜
    {0xFF5E, 0xFF5E, true},  // ～
    {0xFFE0, 0xFFEE, true},  // full-width signs
    {0xFF21, 0xFF3A, true},  // Ａ to Ｚ
    {0xFF41, 0xFF5A, true},  // ａ to ｚ
};

constexpr Plage plagesChiffre[] = {{0xFF10, 0xFF19}};  // ０ to ９
constexpr Plage plagesHiragana[] = {{0x3041, 0x3096}, {0x309D, 0x309F}};
constexpr Plage plagesDakuten[] = {{0x3099, 0x309C}};
constexpr Regle reglesKatakana[] = {
    {0x30FB, 0x30FB, false},  // the middle dot is a separator
    {0x30A1, 0x30FF, true},
    {0xFF66, 0xFF9F, true},  // half-width
};
constexpr Plage plagesKanji[] = {{0x4E00, 0x9FA5}, {0x3005, 0x3005}, {0x3006, 0x3006}};
constexpr Plage plagesKakkoO[] = {{0x0028, 0x0028}, {0x300C, 0x300C}, {0x3010, 0x3010}, {0xFF08, 0xFF08}};
constexpr Plage plagesKakkoF[] = {{0x0029, 0x0029}, {0x300D, 0x300D}, {0x3011, 0x3011}, {0xFF09, 0xFF09}};
constexpr Plage plagesGuillemetF[] = {
    {0x0022, 0x0022}, {0x0027, 0x0027}, {0x00BB, 0x00BB}, {0x201D, 0x201D}, {0x201F, 0x201F}};

// The base letter of a lower-case accented letter, decided on the letter
// itself; 0 stands for the letter's own lower-case form.
struct BaseLettre {
  wchar_t premier;
  wchar_t dernier;
  wchar_t base;
};

constexpr BaseLettre basesLettres[] = {
    {0x00E0, 0x00E6, L'a'},  // à á â ã ä å æ
    {0x00E7, 0x00E7, L'c'},  // ç
    {0x00E8, 0x00EB, L'e'},  // è é ê ë
    {0x00EC, 0x00EF, L'i'},  // ì í î ï
    {0x00F2, 0x00F6, L'o'},  // ò ó ô õ ö
    {0x00F9, 0x00FC, L'u'},  // ù ú û ü
    {0x00F1, 0x00F1, L'n'},  // ñ
    {0x0153, 0x0153, 0},     // œ stays œ
};

bool estLocale(int (*classe)(wint_t), wchar_t c) { return classe(static_cast<wint_t>(c)) != 0; }

struct TestType {
  bool (*test)(wchar_t);
  TYPECAR type;
};

bool estControle(wchar_t c) { return estLocale(std::iswcntrl, c); }

constexpr TestType testsTypes[] = {
    {EstLettre, LETTRE},       {EstKanji, KANJI},         {EstDakuten, DAKUTEN},
    {EstHiragana, HIRAGANA},   {EstKatakana, KATAKANA},   {EstSeparateur, SEPARATEUR},
    {EstSymbole, SYMBOLE},     {EstChiffre, CHIFFRE},     {estControle, CNTRL},
};

constexpr const char* etiquettesTypes[] = {"lettre",   "chiffre",   "cntrl",
                                           "hiragana", "katakana",  "dakuten",
                                           "kanji",    "separateur", "symbole",
                                           "autre"};

}  // namespace

// ---------------------------------------------------------------------------
// Letters, case and diacritics, narrow.

bool EstMinuscule(char c) { return c >= 'a' && c <= 'z'; }
bool EstMajuscule(char c) { return c >= 'A' && c <= 'Z'; }
short EstMinD(char c) { return indiceDans(indicesMin, c); }
short EstMajD(char c) { return indiceDans(indicesMaj, c); }
bool EstDiacrite(char c) { return EstMajD(c) >= 0 || EstMinD(c) >= 0; }
bool EstLettre(char c) { return EstMajuscule(c) || EstMinuscule(c) || EstDiacrite(c); }

char MinEnMaj(char c) {
  short k = EstMinD(c);
  if (k >= 0) return diacriteMaj[k];
  if (EstMinuscule(c)) return static_cast<char>(c - 32);
  return c;
}

char MajEnMin(char c) {
  short k = EstMajD(c);
  if (k >= 0) return diacriteMin[k];
  if (EstMajuscule(c)) return static_cast<char>(c + 32);
  return c;
}

char DiacriteEnMin(char c) {
  short k = EstMinD(c);
  return k >= 0 ? sansDiacrite[k] : c;
}

char Predecesseur(char c) {
  if (c == ' ') return '~';
  return static_cast<char>(static_cast<unsigned char>(c) - 1);
}

char Successeur(char c) {
  if (c == '~') return ' ';
  return static_cast<char>(static_cast<unsigned char>(c) + 1);
}

bool EstEOS(char c) { return c == '\0'; }
bool EstGrapheVocalique(char c) { return estVoyelle(c); }
bool EstGrapheConsonantique(char c) { return EstLettre(c) && !EstGrapheVocalique(c); }

// ---------------------------------------------------------------------------
// Letters, case and diacritics, wide.

bool EstMinuscule(wchar_t c) { return estLocale(std::iswlower, c); }
bool EstMajuscule(wchar_t c) { return estLocale(std::iswupper, c); }
short EstMinD(wchar_t c) { return EstMinuscule(c) && c >= 0x00C0 ? 1 : -1; }
short EstMajD(wchar_t c) { return EstMajuscule(c) && c >= 0x00C0 ? 1 : -1; }
bool EstDiacrite(wchar_t c) { return EstMajD(c) >= 0 || EstMinD(c) >= 0; }

bool EstLettre(wchar_t c) {
  // The combining diacritical marks belong to the letter they follow.
  return estLocale(std::iswalpha, c) || (c >= 0x0300 && c <= 0x036F);
}

wchar_t MajEnMin(wchar_t c) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))); }
wchar_t MinEnMaj(wchar_t c) { return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c))); }

wchar_t DiacriteEnMin(wchar_t c, bool& regle) {
  regle = true;
  if (!EstDiacrite(c)) return c;
  wchar_t minuscule = EstMajuscule(c) ? MajEnMin(c) : c;
  for (const BaseLettre& b : basesLettres) {
    if (c >= b.premier && c <= b.dernier) return b.base != 0 ? b.base : minuscule;
  }
  regle = false;
  return minuscule;
}

wchar_t DiacriteEnMin(wchar_t c) {
  bool regle = true;
  wchar_t resultat = DiacriteEnMin(c, regle);
  if (!regle) {
    ecrireTexte(stderr, messages::sansRegleDebut);
    ecrireCarLarge(stderr, resultat);
    ecrireTexte(stderr, messages::sansRegleFin);
  }
  return resultat;
}

bool EstEOS(wchar_t c) { return c == L'\0'; }
bool EstGrapheVocalique(wchar_t c) { return estVoyelle(c); }

// ---------------------------------------------------------------------------
// Separators, printable characters and digits, narrow.

bool EstSeparateur(char c) { return aClasse(c, SEPARATEUR_OCTET); }
bool EstImprimable(char c) { return aClasse(c, IMPRIMABLE_OCTET); }
bool EstChiffre(char c) { return aClasse(c, CHIFFRE_OCTET); }

// ---------------------------------------------------------------------------
// Separators, symbols, digits and the Japanese scripts, wide.

bool EstSeparateur(wchar_t c) {
  if (estLocale(std::iswspace, c)) return true;
  if (dansListe(separateursAscii, c)) return true;
  return selonRegles(reglesSeparateur, c);
}

bool EstSymbole(wchar_t c) {
  if (dansListe(symbolesAscii, c)) return true;
  return selonRegles(reglesSymbole, c);
}

bool EstChiffre(wchar_t c) { return estLocale(std::iswdigit, c) || dansPlages(plagesChiffre, c); }
bool EstImprimable(wchar_t c) { return estLocale(std::iswprint, c); }
bool EstHiragana(wchar_t c) { return dansPlages(plagesHiragana, c); }
bool EstDakuten(wchar_t c) { return dansPlages(plagesDakuten, c); }
bool EstKatakana(wchar_t c) { return selonRegles(reglesKatakana, c); }
bool EstKanji(wchar_t c) { return dansPlages(plagesKanji, c); }
bool EstKakkoO(wchar_t c) { return dansPlages(plagesKakkoO, c); }
bool EstKakkoF(wchar_t c) { return dansPlages(plagesKakkoF, c); }
bool EstGuillemetF(wchar_t c) { return dansPlages(plagesGuillemetF, c); }

TYPECAR TypeCar(wchar_t c) {
  for (const TestType& t : testsTypes) {
    if (t.test(c)) return t.type;
  }
  ecrireFormat(stderr, messages::typeAutre,
               static_cast<unsigned>(c));
  ecrireCarLarge(stderr, c);
  ecrireTexte(stderr, "\n");
  return AUTRE;
}

char const* printType(TYPECAR type) {
  int valeur = static_cast<int>(type);
  if (valeur >= 0 && valeur < static_cast<int>(sizeof etiquettesTypes / sizeof etiquettesTypes[0])) {
    return etiquettesTypes[valeur];
  }
  ecrireTexte(stderr, messages::typeNonInitialise);
  return "non connu";
}
