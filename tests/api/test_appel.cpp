// Test appel.cpp: what every call of vrk2tov.h keeps to (nothing on the
// standard streams, the process's locale and stop handler left alone) and
// the library's messages turned into UTF-8.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cerrno>
#include <functional>
#include <string>

#include "appel.h"
#include "arret.h"
#include "soutienApi.h"

namespace {

// What reaches the descriptors of the standard streams while f runs.
std::string surLesFlux(const std::function<void()>& f) {
  std::fflush(stdout);
  std::fflush(stderr);
  const std::string chemin = repertoireTemporaire() + "/flux";
  const int fichier = open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int sortie = dup(1), erreur = dup(2);
  dup2(fichier, 1);
  dup2(fichier, 2);
  close(fichier);
  f();
  std::fflush(stdout);
  std::fflush(stderr);
  dup2(sortie, 1);
  dup2(erreur, 2);
  close(sortie);
  close(erreur);
  return lireFichier(chemin);
}

bool gestionnaireAppele = false;
void gestionnaireDuProcessus(int) { gestionnaireAppele = true; }

TEST(Appel, CallsWriteNothingOnTheStandardStreams) {
  const std::string vrk = ecrireFichier("ok.vrk", "<s>\n<phrase>\n<prop>\nun\n</prop>\n</phrase>\n</s>\n");
  const std::string latin1 = ecrireFichier("latin1.vrk", "<s>\ncaf\xE9\n</s>\n");
  const std::string xml = ecrireFichier("egare.xml", "\n<s id='1' nbprop='0'>\nligne egaree\n</s>\n");
  const std::string ecrit = surLesFlux([&] {
    // Each of these writes on a standard stream in the library's original
    // interface: a stop's message, the construction's progress, a
    // score above one half, a character without a spelling, a stray line.
    erreurDe([&] { vrk2tov::convertir(latin1); });
    erreurDe([&] { vrk2tov::convertir(repertoireTemporaire() + "/absent.vrk"); });
    erreurDe([&] { vrk2tov::verifier(latin1); });
    vrk2tov::Regles(std::string(VRK2TOV_RACINE) + "/data/reglesTrans.txt").transcrire("テレビ");
    EXPECT_EQ(vrk2tov::similarite("chat", "chaton"), 1.0);
    vrk2tov::romaji("ヰ");
    vrk2tov::lireXML(xml);
    vrk2tov::convertir(vrk).texte();
  });
  EXPECT_EQ(ecrit, "");
}

TEST(Appel, LeavesTheProcesssLocaleAndStopHandlerAlone) {
  ASSERT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
  const GestionnaireArret avant = definirGestionnaireArret(gestionnaireDuProcessus);
  // The API's own locale serves its call only: UTF-8 in the message.
  const vrk2tov::Erreur e = erreurDe([] { vrk2tov::convertirTexte("<s>\n\xFF\n"); });
  EXPECT_NE(std::string(e.what()).find("non décodable, conversion abandonnée"), std::string::npos);
  EXPECT_FALSE(gestionnaireAppele);
  EXPECT_EQ(definirGestionnaireArret(avant), gestionnaireDuProcessus);
  EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
  EXPECT_EQ(uselocale(static_cast<locale_t>(0)), LC_GLOBAL_LOCALE);
}

// A folder opens as a stream on Linux and then fails to read, or reads as
// nothing: every function that reads a path refuses it as a file that
// cannot be opened, with EISDIR.
TEST(Appel, AFolderIsAFileThatCannotBeOpened) {
  const std::string dossier = repertoireTemporaire();
  const struct {
    const char* nom;
    std::function<void()> appel;
  } cas[] = {
      {"convertir", [&] { vrk2tov::convertir(dossier); }},
      {"verifier", [&] { vrk2tov::verifier(dossier); }},
      {"lireXML", [&] { vrk2tov::lireXML(dossier); }},
      {"Regles", [&] { vrk2tov::Regles regles(dossier); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const vrk2tov::Erreur e = erreurDe(c.appel);
    EXPECT_EQ(e.code(), EISDIR);
    EXPECT_EQ(e.fichier(), dossier);
  }
}

TEST(Appel, TheResultsDoNotDependOnTheCallersLocale) {
  const std::string f = std::string(VRK2TOV_RACINE) + "/examples/chat.vrk";
  const std::string sousC = vrk2tov::convertir(f).texte(vrk2tov::Format::jsonl);
  const std::string cleC = vrk2tov::cleTri("Été");
  ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  EXPECT_EQ(vrk2tov::convertir(f).texte(vrk2tov::Format::jsonl), sousC);
  EXPECT_EQ(vrk2tov::cleTri("Été"), cleC);
  std::setlocale(LC_ALL, "C");
}

// ---------------------------------------------------------------------------
// The messages in UTF-8.

TEST(Utf8DesMessages, ReadsEveryByteBeyondAsciiAsMacOsRoman) {
  // Against the C library's own table, which differs at two bytes: 0xC6 is
  // U+2206 (INCREMENT) in Apple's table and U+0394 in glibc's, 0xF0 the
  // Apple logo's private code point in Apple's.
  iconv_t versUtf8 = iconv_open("UTF-8", "MACINTOSH");
  ASSERT_NE(versUtf8, reinterpret_cast<iconv_t>(-1));
  for (int octet = 0x80; octet <= 0xFF; ++octet) {
    char entree[1] = {static_cast<char>(octet)};
    char sortie[8];
    char* e = entree;
    char* s = sortie;
    std::size_t reste = 1, place = sizeof sortie;
    ASSERT_NE(iconv(versUtf8, &e, &reste, &s, &place), static_cast<std::size_t>(-1)) << octet;
    std::string attendu(sortie, s);
    if (octet == 0xC6) attendu = "\u2206";
    if (octet == 0xF0) attendu = "\uF8FF";
    EXPECT_EQ(vrk2tov::interne::utf8DesMessages(std::string(1, static_cast<char>(octet))), attendu)
        << "byte " << octet;
  }
  iconv_close(versUtf8);
}

TEST(Utf8DesMessages, KeepsWhatIsUtf8Already) {
  const struct {
    std::string octets, attendu;
  } cas[] = {
      {"conversion abandonn\x8E" "e", "conversion abandonnée"},
      // A file name in UTF-8 beside the fixed text.
      {"Erreur --- \xC3\xA9t\xC3\xA9.vrk, ligne 2 : suite d'octets non d\x8E" "codable",
       "Erreur --- été.vrk, ligne 2 : suite d'octets non décodable"},
      {"日本 \x88 la", "日本 à la"},
      // A character cut short is read byte by byte.
      {"\xE6\x97", "\u00CA\u00F3"},
  };
  for (const auto& c : cas) EXPECT_EQ(vrk2tov::interne::utf8DesMessages(c.octets), c.attendu);
}

}  // namespace
