// Test ecriture.cpp: mixed narrow and wide output, in program order, the
// output buffer, the capture of one thread's messages, and the messages
// in the locale's encoding.

#include <gtest/gtest.h>

#include <iconv.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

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

// TamponSortie: pieces of every size, the buffer's edge, decimal numbers.
TEST(TamponSortie, PiecesReachTheStreamInOrderWhateverTheBufferSize) {
  std::string attendu;
  for (int i = 0; i < 300; ++i) attendu += std::to_string(i) + ";" + std::string(i % 37, 'x') + "é";
  attendu += std::string(5000, 'L') + "fin";
  // A buffer of 16 bytes, one of 64 and one larger than the whole text.
  for (std::size_t taille : {16u, 64u, 100000u}) {
    SCOPED_TRACE(taille);
    std::string octets = ecritDansFichier([&](FILE* f) {
      std::vector<char> stockage(taille);
      TamponSortie t(f, stockage.data(), stockage.size());
      for (int i = 0; i < 300; ++i) {
        t.entier(i);
        t.car(';');
        t.octets(std::string(static_cast<std::size_t>(i % 37), 'x').data(),
                 static_cast<std::size_t>(i % 37));
        t.large(L"é");
      }
      t.texte(std::string(5000, 'L').c_str());
      t.litteral("fin");
    });
    EXPECT_EQ(octets, attendu);
  }
}

TEST(TamponSortie, DecimalNumbersAndReservedRoom) {
  const struct {
    long n;
    const char* texte;
  } cas[] = {
      {0, "0"}, {7, "7"}, {10, "10"}, {99, "99"}, {100, "100"}, {-1, "-1"}, {-10, "-10"},
      {305, "305"}, {999, "999"}, {1000, "1000"}, {1005, "1005"}, {1098, "1098"},
      {9000, "9000"}, {9999, "9999"},
      {10000, "10000"},
      {65536, "65536"}, {2147483647L, "2147483647"}, {LONG_MAX, "9223372036854775807"},
      {LONG_MIN, "-9223372036854775808"},
  };
  for (const auto& c : cas) {
    char chiffres[24];
    char* fin = TamponSortie::decimal(chiffres, c.n);
    EXPECT_EQ(std::string(chiffres, fin), c.texte);
  }
  std::string octets = ecritDansFichier([](FILE* f) {
    char stockage[32];
    TamponSortie t(f, stockage, sizeof stockage);
    t.litteral("abc");
    char* p = t.reserver(32);  // the whole buffer, after emptying it
    ASSERT_NE(p, nullptr);
    std::memcpy(p, "0123456789", 10);
    t.avancer(p + 10);
    EXPECT_EQ(t.reserver(33), nullptr);  // more than the buffer holds
    t.litteral("!");
  });
  EXPECT_EQ(octets, "abc0123456789!");
}

// ---------------------------------------------------------------------------
// The capture of one thread's messages.

TEST(CaptureSorties, TakesWhatTheThreadWritesOnTheStandardStreams) {
  std::string dehors;
  const std::string ailleurs = ecritDansFichier([&](FILE* f) {
    dehors = capturerErreur([&] {
      CaptureSorties capture;
      ecrireTexte(stderr, "un ");
      ecrireFormat(stderr, "%d %s ", 2, "trois");
      ecrireLarge(stderr, L"été");
      {
        char stockage[4];
        TamponSortie tampon(stderr, stockage, sizeof stockage);
        tampon.texte(" quatre cinq");
      }
      ecrireTexte(stdout, "perdu");
      ecrireFormat(stdout, "%s", "perdu");
      // Any other stream is written as always.
      ecrireTexte(f, "fichier");
      EXPECT_EQ(capture.erreur(), "un 2 trois \xC3\xA9t\xC3\xA9 quatre cinq");
      {
        CaptureSorties interieure;
        ecrireTexte(stderr, "dedans");
        EXPECT_EQ(interieure.erreur(), "dedans");
      }
      ecrireOctets(stderr, "!", 1);
      EXPECT_EQ(capture.erreur(), "un 2 trois \xC3\xA9t\xC3\xA9 quatre cinq!");
      // Another thread writes on the stream itself.
      std::thread([] { ecrireTexte(stderr, "autre fil"); }).join();
    });
  });
  EXPECT_EQ(ailleurs, "fichier");
  EXPECT_EQ(dehors, "autre fil");
}

TEST(CaptureSorties, ALongFormattedMessageIsTakenWhole) {
  CaptureSorties capture;
  const std::string long_(5000, 'x');
  ecrireFormat(stderr, "<%s>", long_.c_str());
  EXPECT_EQ(capture.erreur(), "<" + long_ + ">");
}

// The messages: Mac OS Roman fixed texts and the UTF-8 they quote.

// The Unicode form of a Mac OS Roman byte, by the C library's own table.
std::string macRomanParIconv(unsigned char octet) {
  iconv_t c = iconv_open("UTF-8", "MACINTOSH");
  if (c == reinterpret_cast<iconv_t>(-1)) return "";
  char entree[1] = {static_cast<char>(octet)};
  char sortie[8];
  char* e = entree;
  char* s = sortie;
  std::size_t ne = 1, ns = sizeof sortie;
  const bool lu = iconv(c, &e, &ne, &s, &ns) != static_cast<std::size_t>(-1);
  iconv_close(c);
  return lu ? std::string(sortie, static_cast<std::size_t>(s - sortie)) : "";
}

TEST(Messages, EveryMacRomanByteBecomesItsCharacter) {
  if (macRomanParIconv(0x8E).empty()) GTEST_SKIP() << "no MACINTOSH converter in iconv";
  for (int b = 0x80; b < 0x100; ++b) {
    std::string attendu = macRomanParIconv(static_cast<unsigned char>(b));
    // glibc's table is older than Apple's on two bytes: the increment sign
    // (U+2206, glibc the Greek capital delta) and the Apple logo (U+F8FF,
    // glibc a private code point of its own).
    if (b == 0xC6) attendu = "\u2206";
    if (b == 0xF0) attendu = "\uF8FF";
    const std::string message = std::string("<") + static_cast<char>(b) + ">";
    EXPECT_EQ(utf8DesMessages(message.data(), message.size()), "<" + attendu + ">")
        << "byte 0x" << std::hex << b;
  }
}

TEST(Messages, QuotedUtf8IsKeptAndMacRomanConverted) {
  const struct {
    std::string message, attendu;
  } cas[] = {
      {"", ""},
      {"local : C.UTF-8\n", "local : C.UTF-8\n"},
      // Fixed texts.
      {"d\x8E" "codable, abandonn\x8E" "e", "décodable, abandonnée"},
      {"r\x8Fgles \x88 l'entr\x8E" "e, m\x90me cha\x94ne", "règles à l'entrée, même chaîne"},
      // What they quote: file names, lines, in UTF-8, among them.
      {"Erreur --- \xC3\xA9t\xC3\xA9.vrk, ligne 3 : suite d'octets non d\x8E" "codable",
       "Erreur --- été.vrk, ligne 3 : suite d'octets non décodable"},
      {"\xE5\xAD\x97 \xF0\x9F\x98\x80 \x8E", "字 😀 é"},
      // Bytes that start a UTF-8 character without completing it are Mac
      // OS Roman: \xC3 is √, \xE5 Â.
      {"\xC3" "a \xE5\xAD", "√a Â≠"},
      // A surrogate's encoding is not UTF-8: each byte is a letter.
      {"\xED\xA0\x80", "Ì†Ä"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(utf8DesMessages(c.message.data(), c.message.size()), c.attendu) << c.message;
  }
}

// Only the standard streams receive the conversion, and only once it is
// asked for.
TEST(Messages, StandardStreamsAreConvertedOnceAskedAndFilesNever) {
  auto ecrire = [](FILE* f) {
    ecrireTexte(f, "d\x8Ej\x88 ");
    ecrireFormat(f, "%s : abandonn\x8E" "e (%d)\n", "\xC3\xA9t\xC3\xA9", 3);
    ecrireOctets(f, "\x8F", 1);
  };
  const std::string brut = "d\x8Ej\x88 \xC3\xA9t\xC3\xA9 : abandonn\x8E" "e (3)\n\x8F";
  EXPECT_EQ(capturerErreur([&] { ecrire(stderr); }), brut);
  ecrireMessagesEnClair();
  const std::string erreur = capturerErreur([&] { ecrire(stderr); });
  const std::string sortie = capturerSortie([&] { ecrire(stdout); });
  const std::string fichier = ecritDansFichier(ecrire);
  // A message longer than the formatting buffer is converted whole.
  const std::string long_ = capturerErreur([] {
    ecrireFormat(stderr, "%s\x8E\n", std::string(5000, 'a').c_str());
  });
  ecrireMessagesEnClair(false);
  EXPECT_EQ(erreur, "déjà été : abandonnée (3)\nè");
  EXPECT_EQ(sortie, "déjà été : abandonnée (3)\nè");
  EXPECT_EQ(fichier, brut);
  EXPECT_EQ(long_, std::string(5000, 'a') + "é\n");
  EXPECT_EQ(capturerErreur([&] { ecrire(stderr); }), brut);
}
