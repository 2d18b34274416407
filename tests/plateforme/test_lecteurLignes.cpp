// Test lecteurLignes.cpp: the converter's line source, LecteurLignes, beside the
// library's line reader.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "entsortF.h"
#include "lecteurLignes.h"
#include "nonDecodables.h"
#include "soutien.h"

namespace {

constexpr std::size_t CAPACITE = 1000;
constexpr std::size_t BLOC = LecteurLignes::TAILLE_BLOC;

// One line as a reader gives it.
struct Ligne {
  int code;
  std::string octets;
  std::size_t caracteres;
  bool chevron;
  bool operator==(const Ligne& o) const {
    return code == o.code && octets == o.octets && caracteres == o.caracteres &&
           chevron == o.chevron;
  }
};

std::ostream& operator<<(std::ostream& o, const Ligne& l) {
  return o << "{" << l.code << ", " << l.octets.size() << " octets, " << l.caracteres
           << " car, " << l.chevron << "}";
}

// Everything LecteurLignes reads from the bytes, and how it ended.
struct Lecture {
  std::vector<Ligne> lignes;
  bool decodage;
  bool lecture;
  long ligne;
};

// The lines a reader gives: by lireLigne alone, or (parLots) by
// lireListees as far as it goes, then lireLigne for the next, as the
// splitter reads them.  Both must give the same.
Lecture lireAvecLecteur(const std::string& octets, std::size_t capacite, bool caracteres,
                        bool parLots) {
  std::string chemin = ecrireFichier("lecteur", octets);
  FILE* f = std::fopen(chemin.c_str(), "r");
  LecteurLignes lecteur(f, capacite, '<', caracteres);
  Lecture r{{}, false, false, 0};
  for (;;) {
    if (parLots) {
      lecteur.lireListees([&](const char* ligne, std::size_t n, std::size_t car, bool chevron) {
        EXPECT_EQ(ligne[n], '\0');
        r.lignes.push_back({LECTURE_COMPLETE, std::string(ligne, n), car, chevron});
        // What is kept starts after the line.
        lecteur.retenir();
        EXPECT_EQ(lecteur.retenu(), ligne + n + 1);
      });
    }
    int code = lecteur.lireLigne();
    EXPECT_EQ(lecteur.octets()[lecteur.nbOctets()], '\0');
    if (code == LECTURE_VIDE) break;
    r.lignes.push_back({code, std::string(lecteur.octets(), lecteur.nbOctets()),
                        lecteur.nbCaracteres(), lecteur.contientRepere()});
    if (code == LECTURE_DERNIERE) break;
  }
  EXPECT_EQ(lecteur.lireLigne(), LECTURE_VIDE);  // the end is final
  r.decodage = lecteur.erreurDecodage();
  r.lecture = lecteur.erreurLecture();
  r.ligne = lecteur.ligne();
  std::fclose(f);
  return r;
}

Lecture lireAvecLecteur(const std::string& octets, std::size_t capacite = CAPACITE,
                        bool caracteres = true) {
  Lecture r = lireAvecLecteur(octets, capacite, caracteres, false);
  Lecture parLots = lireAvecLecteur(octets, capacite, caracteres, true);
  EXPECT_EQ(parLots.lignes, r.lignes) << "by batches";
  EXPECT_EQ(parLots.decodage, r.decodage);
  EXPECT_EQ(parLots.lecture, r.lecture);
  EXPECT_EQ(parLots.ligne, r.ligne);
  return r;
}

// The same bytes through the library's wide line reader and the locale,
// which the converter's reader must agree with on every valid text.
std::vector<Ligne> lireAvecFLireLigne(const std::string& octets) {
  std::string chemin = ecrireFichier("flireligne", octets);
  FILE* f = std::fopen(chemin.c_str(), "r");
  std::vector<Ligne> lignes;
  std::vector<wchar_t> tampon(CAPACITE);
  for (;;) {
    int lg = 0;
    int code = fLireLigne(f, tampon.data(), static_cast<int>(CAPACITE), lg);
    if (code == LECTURE_VIDE) break;
    std::string utf8;
    char octets8[8];
    for (int i = 0; i < lg; ++i) {
      std::mbstate_t etat{};
      utf8.append(octets8, std::wcrtomb(octets8, tampon[i], &etat));
    }
    lignes.push_back({code, utf8, static_cast<std::size_t>(lg),
                      utf8.find('<') != std::string::npos});
    if (code == LECTURE_DERNIERE) break;
  }
  std::fclose(f);
  return lignes;
}

std::string repete(const std::string& motif, std::size_t octets) {
  std::string s;
  while (s.size() + motif.size() <= octets) s += motif;
  return s + std::string(octets - s.size(), 'a');
}

}  // namespace

// Every valid text reads as fLireLigne reads it: codes, lines, lengths in
// characters, carriage returns dropped; also where a block's end cuts a
// line, a character or a pair of carriage return and line feed.
TEST(LecteurLignes, ReadsAsTheLibraryLineReaderDoes) {
  const struct {
    const char* nom;
    std::string octets;
  } cas[] = {
      // Codes and lines.
      {"vide", ""},
      {"deux lignes sans fin de ligne", "abc\ndef"},
      {"fin de ligne finale", "abc\n"},
      {"lignes vides", "\n\n\nx\n\n"},
      {"retours chariot", "a\r\nb\r\n\rc\rd\r\n\r"},
      {"seul retour chariot", "\r"},
      {"multioctets", "r\xC3\xAAve \xE5\xAD\x97 \xF0\x9F\x98\x80\n<s>\n</phrase>"},
      {"999 caracteres", std::string(999, 'x') + "\n" + repete("\xC3\xA9", 999 * 2) + "\n"},
      {"999 caracteres et retours chariot", std::string(999, 'y') + "\r\r\n"},
      // A block's end.
      {"ligne a cheval", std::string(BLOC - 5, '\n') + std::string(20, 'b') + "\nc"},
      {"lignes courtes jusqu'au bord", repete("abc\xC3\xA9 de\n", BLOC + 7) + "fin"},
      {"fin de ligne au bord", std::string(BLOC - 1, '\n') + "\nz"},
      {"fin de ligne apres le bord", std::string(BLOC, 'q').replace(0, BLOC - 900, BLOC - 900, '\n') + "\n"},
      {"caractere coupe au bord", std::string(BLOC - 1, '\n') + "\xE5\xAD\x97\n"},
      {"caractere coupe au bord 2", std::string(BLOC - 2, '\n') + "\xF0\x9F\x98\x80\n"},
      {"caractere coupe au second bord", std::string(2 * BLOC - 1, '\n') + "\xC3\xA9" + "x\n"},
      {"retour chariot au bord", std::string(BLOC - 1, '\n') + "\r\nsuite"},
      {"999 caracteres a cheval", std::string(BLOC - 10, '\n') + repete("\xC3\xA9", 999 * 2) + "\n"},
      // A first block without any carriage return, a second block with some.
      {"retours chariot au second bloc seulement",
       repete("ligne\n", BLOC + 100) + "a\rb\r\n" + repete("c\r\n", 30)},
      {"chevrons", "<prop>\n texte <subP> \n sans\n" + std::string(BLOC - 3, '\n') + "a<\n<"},
      // '<' only at the lines' starts in the first block, inside a line in
      // the second.
      {"chevrons dans une ligne au second bloc", repete("<s>\nab\n\n", BLOC + 10) + "a<b\n<c\n"},
      // More line feeds in 64 bytes than the list writes at once.
      {"lignes de 0 a 9 octets", repete("\n\na\nbb\n<s>\n\n\n<s>\n\n<abcdef>\n\n", 3 * BLOC)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Lecture r = lireAvecLecteur(c.octets);
    EXPECT_FALSE(r.decodage);
    EXPECT_FALSE(r.lecture);
    EXPECT_EQ(r.lignes, lireAvecFLireLigne(c.octets));
  }
}

TEST(LecteurLignes, UndecodableBytesEndTheInputAndAreRemembered) {
  std::vector<NonDecodable> cas = nonDecodables();
  const std::vector<NonDecodable> propres = {
      {"suite isolee", "ok\n\x80", 3},
      {"suite coupee au bord du bloc", std::string(BLOC - 1, '\n') + "\xC3", BLOC - 1},
      {"octet invalide dans le second bloc", std::string(BLOC + 10, '\n') + "\xFE\n", BLOC + 10},
      // Former bugs: a NUL byte cut the line there and was not reported.
      {"octet nul", std::string("<s>\nab\0cd\n", 10), 6},
      {"octet nul apres un bord", std::string(BLOC + 3, '\n') + std::string("x\0", 2), BLOC + 4},
  };
  cas.insert(cas.end(), propres.begin(), propres.end());
  for (const NonDecodable& c : cas) {
    SCOPED_TRACE(c.nom);
    Lecture r = lireAvecLecteur(c.octets);
    // The lines read before the fault's: the bytes before it, to their last
    // line feed.
    std::string lu;
    for (const Ligne& l : r.lignes) {
      if (l.code == LECTURE_COMPLETE) lu += l.octets + "\n";
    }
    const std::string avant = c.avant();
    EXPECT_EQ(lu, avant.substr(0, avant.rfind('\n') + 1));
    EXPECT_TRUE(r.decodage);
    EXPECT_FALSE(r.lecture);
    EXPECT_EQ(r.ligne, c.ligne());
  }
  Lecture r = lireAvecLecteur("");
  EXPECT_FALSE(r.decodage);
  EXPECT_EQ(r.ligne, 1);
}

TEST(LecteurLignes, ReadErrorIsRemembered) {
  FILE* f = std::fopen(repertoireTemporaire().c_str(), "r");
  ASSERT_NE(f, nullptr);
  LecteurLignes lecteur(f, CAPACITE);
  EXPECT_EQ(lecteur.lireLigne(), LECTURE_VIDE);
  EXPECT_TRUE(lecteur.erreurLecture());
  EXPECT_FALSE(lecteur.erreurDecodage());
  EXPECT_EQ(lecteur.ligne(), 1);
  std::fclose(f);
}

// A line of capacity characters or more stops as fLireLigne does: its first
// capacity - 1 characters, then the message, status 100; a fault that comes
// later on the line is not reached.
TEST(LecteurLignes, LineTooLongStopsWithTheLineReadersMessage) {
  const struct {
    const char* nom;
    std::string octets;
    std::string ecrit;
  } cas[] = {
      {"ascii", std::string(1000, 'b') + "\n", std::string(999, 'b')},
      {"multioctets", repete("\xE5\xAD\x97", 3 * 1200), repete("\xE5\xAD\x97", 3 * 999)},
      {"au bord d'un bloc", std::string(BLOC - 10, '\n') + std::string(1500, 'c'),
       std::string(999, 'c')},
      {"multioctets au bord d'un bloc", std::string(BLOC - 10, '\n') + repete("\xC3\xA9", 2 * 1500),
       repete("\xC3\xA9", 2 * 999)},
      {"octet invalide plus loin", std::string(1000, 'd') + "\xFF", std::string(999, 'd')},
      {"retours chariot", "\r" + std::string(500, 'e') + "\r" + std::string(600, 'e'),
       std::string(999, 'e')},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string chemin = ecrireFichier("long", c.octets);
    int statut = 0;
    std::string erreur = capturerErreur(
        [&] {
          FILE* f = std::fopen(chemin.c_str(), "r");
          LecteurLignes lecteur(f, CAPACITE);
          while (lecteur.lireLigne() == LECTURE_COMPLETE) {
          }
          std::fclose(f);
        },
        &statut);
    EXPECT_EQ(statut, 100);
    EXPECT_EQ(erreur, c.ecrit + "\nErreur --- m\x8Emoire insuffisante (fLireLigne)\n");
  }
}

// Without a capacity, a line of any length is read whole, wherever the
// blocks cut it, and the faults on it are met where they stand.
TEST(LecteurLignes, WithoutACapacityLinesOfAnyLengthAreReadWhole) {
  const std::string longue = repete("\xE5\xAD\x97" "a\xC3\xA9 ", 3 * BLOC + 5);
  std::size_t caracteresLongue = 0;
  for (unsigned char c : longue) caracteresLongue += (c & 0xC0) != 0x80;
  const struct {
    const char* nom;
    std::string octets;
    std::vector<Ligne> lignes;
    bool decodage;
  } cas[] = {
      {"ascii", std::string(1000, 'b') + "\n",
       {{LECTURE_COMPLETE, std::string(1000, 'b'), 1000, false}}, false},
      {"multioctets", repete("\xE5\xAD\x97", 3 * 1200),
       {{LECTURE_DERNIERE, repete("\xE5\xAD\x97", 3 * 1200), 1200, false}}, false},
      {"au bord d'un bloc", std::string(BLOC - 10, '\n') + "<" + std::string(1500, 'c'),
       {}, false},
      {"retours chariot", "\r" + std::string(500, 'e') + "\r" + std::string(600, 'e') + "\n",
       {{LECTURE_COMPLETE, std::string(1100, 'e'), 1100, false}}, false},
      {"plus longue que trois blocs", longue + "\nfin",
       {{LECTURE_COMPLETE, longue, caracteresLongue, false}, {LECTURE_DERNIERE, "fin", 3, false}},
       false},
      {"octet invalide plus loin", std::string(1000, 'd') + "\xFF",
       {{LECTURE_DERNIERE, std::string(1000, 'd'), 1000, false}}, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    int statut = 0;
    Lecture r;
    std::string erreur =
        capturerErreur([&] { r = lireAvecLecteur(c.octets, LecteurLignes::SANS_LIMITE); }, &statut);
    EXPECT_EQ(statut, -1);
    EXPECT_EQ(erreur, "");
    EXPECT_EQ(r.decodage, c.decodage);
    if (std::string(c.nom) == "au bord d'un bloc") {
      ASSERT_EQ(r.lignes.size(), BLOC - 9);
      EXPECT_EQ(r.lignes.back(), (Ligne{LECTURE_DERNIERE, "<" + std::string(1500, 'c'), 1501, true}));
    } else {
      EXPECT_EQ(r.lignes, c.lignes);
    }
  }
}

// The lines read since retenir stay where retenu() says, whatever blocks
// are read after them, a kept run longer than a block included.
TEST(LecteurLignes, KeptLinesOutliveTheBlocksReadAfterThem) {
  std::string octets;
  std::vector<std::string> attendues;
  for (int i = 0; octets.size() < 3 * BLOC; ++i) {
    std::string l = std::to_string(i) + " " + std::string(static_cast<std::size_t>(i % 990), 'x') +
                    (i % 3 == 0 ? "\r" : "");
    octets += l + "\n";
    if (i % 3 == 0) l.pop_back();
    attendues.push_back(l);
  }
  std::string chemin = ecrireFichier("retenues", octets);
  FILE* f = std::fopen(chemin.c_str(), "r");
  LecteurLignes lecteur(f, CAPACITE);
  lecteur.retenir();
  std::vector<std::pair<std::size_t, std::size_t>> places;
  while (lecteur.lireLigne() == LECTURE_COMPLETE) {
    places.push_back({static_cast<std::size_t>(lecteur.octets() - lecteur.retenu()),
                      lecteur.nbOctets()});
  }
  std::fclose(f);
  ASSERT_EQ(places.size(), attendues.size());
  for (std::size_t i = 0; i < places.size(); ++i) {
    ASSERT_EQ(std::string(lecteur.retenu() + places[i].first, places[i].second), attendues[i])
        << i;
  }
}

// A reader that counts no characters reads the same lines, codes and marks,
// wherever blocks, characters and carriage returns fall; under a capacity
// it counts them anyway, and a line too long stops as it always has.
TEST(LecteurLignes, WithoutCountingCharactersTheLinesAreTheSame) {
  const std::string cas[] = {
      "r\xC3\xAAve \xE5\xAD\x97 \xF0\x9F\x98\x80\n<s>\n</phrase>",
      "a\r\nb\r\n\rc\rd\r\n\r",
      repete("abc\xC3\xA9 <de>\n", 2 * BLOC + 7) + "fin",
      std::string(BLOC - 1, '\n') + "\xE5\xAD\x97\n" + repete("ligne\n", BLOC) + "a\rb\n",
  };
  auto sansCompte = [](std::vector<Ligne> lignes) {
    for (Ligne& l : lignes) l.caracteres = 0;
    return lignes;
  };
  for (const std::string& octets : cas) {
    SCOPED_TRACE(octets.substr(0, 20));
    Lecture compte = lireAvecLecteur(octets, LecteurLignes::SANS_LIMITE);
    Lecture nonCompte = lireAvecLecteur(octets, LecteurLignes::SANS_LIMITE, false);
    EXPECT_EQ(sansCompte(nonCompte.lignes), sansCompte(compte.lignes));
    EXPECT_EQ(lireAvecLecteur(octets, CAPACITE, false).lignes, compte.lignes);
  }
  std::string chemin = ecrireFichier("long", repete("\xE5\xAD\x97", 3 * 1200));
  int statut = 0;
  std::string erreur = capturerErreur(
      [&] {
        FILE* f = std::fopen(chemin.c_str(), "r");
        LecteurLignes lecteur(f, CAPACITE, '<', false);
        while (lecteur.lireLigne() == LECTURE_COMPLETE) {
        }
        std::fclose(f);
      },
      &statut);
  EXPECT_EQ(statut, 100);
  EXPECT_EQ(erreur,
            repete("\xE5\xAD\x97", 3 * 999) + "\nErreur --- m\x8Emoire insuffisante (fLireLigne)\n");
}
