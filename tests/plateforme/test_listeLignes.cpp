// Test listeLignes.cpp: the list of a block's lines, listing, against a
// plain scan of the bytes, for every choice of counts and both bit counts.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "listeLignes.h"
#include "utf8.h"

namespace {

using listeLignes::LIGNES_PAR_LOT;

// A listed line: the place of its line feed, its characters and whether it
// holds '<' (when counted).
struct Listee {
  std::uint32_t fin;
  std::uint32_t caracteres;
  bool repere;
  bool operator==(const Listee& o) const {
    return fin == o.fin && caracteres == o.caracteres && repere == o.repere;
  }
};

std::ostream& operator<<(std::ostream& o, const Listee& l) {
  return o << "{" << l.fin << ", " << l.caracteres << ", " << l.repere << "}";
}

struct Choix {
  bool particuliers;
  bool caracteres;
  bool reperes;
};

// What the listing must give for the zone s from position on: the lines up
// to the first one that a count asked for rules out (a carriage return or a
// NUL byte, or capacite characters or more).
std::vector<Listee> attendues(const std::string& s, std::size_t position, const Choix& c,
                              std::size_t capacite) {
  std::vector<Listee> lignes;
  std::size_t debut = position;
  for (std::size_t i = position; i < s.size(); ++i) {
    if (s[i] != '\n') continue;
    std::uint32_t car = 0;
    bool repere = false, particuliere = false;
    for (std::size_t k = debut; k < i; ++k) {
      const unsigned char o = static_cast<unsigned char>(s[k]);
      car += (o & 0xC0) != 0x80;
      repere |= o == '<';
      particuliere |= o == '\r' || o == 0;
    }
    if ((c.particuliers && particuliere) || (c.caracteres && car >= capacite)) break;
    lignes.push_back({static_cast<std::uint32_t>(i), c.caracteres ? car : 0,
                      c.reperes && repere});
    debut = i + 1;
  }
  return lignes;
}

// The whole zone listed batch after batch, from position on, as the reader
// lists it: each batch starts where the last ended, until nothing is left.
std::vector<Listee> lister(const std::string& s, std::size_t position, const Choix& c,
                           std::size_t capacite, bool portables) {
  const std::size_t nbMots = s.size() / 64 + 1;
  std::vector<std::uint64_t> marques(4 * nbMots);
  utf8::Reperes r{marques.data(), marques.data() + nbMots, marques.data() + 2 * nbMots,
                  marques.data() + 3 * nbMots};
  utf8::analyser(reinterpret_cast<const unsigned char*>(s.data()), s.size(), '<', r);
  std::vector<std::uint32_t> cumuls(3 * (nbMots + 1));
  const bool voulus[3] = {c.reperes, c.caracteres, c.particuliers};
  listeLignes::cumuler(marques.data(), nbMots, (s.size() + 63) / 64, cumuls.data(), voulus);
  const listeLignes::Marques m{r.finsDeLigne, r.repere, r.suites, r.particuliers,
                               cumuls.data(), cumuls.data() + (nbMots + 1),
                               cumuls.data() + 2 * (nbMots + 1)};
  std::vector<std::uint32_t> fins(LIGNES_PAR_LOT + 64), caracteres(LIGNES_PAR_LOT + 64);
  std::vector<unsigned char> reperes(LIGNES_PAR_LOT + 64);
  const listeLignes::Liste liste{fins.data(), caracteres.data(), reperes.data()};
  const listeLignes::Lister f = listeLignes::listing(c.particuliers, c.caracteres, c.reperes,
                                                     portables);
  std::vector<Listee> lignes;
  for (;;) {
    std::size_t nb = 0;
    const std::size_t suite = f(m, position, s.size(), 0, capacite, liste, nb);
    EXPECT_LE(nb, LIGNES_PAR_LOT + 63);
    for (std::size_t k = 0; k < nb; ++k) {
      lignes.push_back({fins[k], c.caracteres ? caracteres[k] : 0, c.reperes && reperes[k] != 0});
    }
    // A batch ends after its last line, or at the end with no line feed left.
    if (nb > 0) {
      EXPECT_TRUE(suite == fins[nb - 1] + 1u || suite == s.size()) << suite;
    }
    if (nb == 0 || suite >= s.size()) break;
    position = suite;
  }
  return lignes;
}

std::string texteAuHasard(std::mt19937& alea, std::size_t taille, bool particuliers) {
  const std::string morceaux[] = {"a",  "<s>", "\n", "\n\n", "\xC3\xA9", "\xE5\xAD\x97", " ",
                                  "<", "abcdefghij", std::string(70, 'x'), "\r", std::string(1, '\0')};
  std::string s;
  while (s.size() < taille) s += morceaux[alea() % (particuliers ? 12 : 10)];
  return s;
}

}  // namespace

// Every choice of counts gives the lines a scan of the bytes gives, from
// any place, on texts of short and long lines, with a batch's worth of
// lines and more, and with the bytes that stop a list.
TEST(ListeLignes, ListsWhatAScanOfTheBytesFinds) {
  std::mt19937 alea(7);
  for (int essai = 0; essai < 60; ++essai) {
    const bool particuliers = essai % 3 == 0;
    const std::size_t taille = essai % 4 == 0 ? 70000 : 1 + alea() % 3000;
    const std::string s = texteAuHasard(alea, taille, particuliers);
    const std::size_t position = essai % 2 == 0 ? 0 : alea() % s.size();
    const std::size_t capacite = essai % 5 == 0 ? 40 : ~std::size_t{0};
    for (int k = 0; k < 8; ++k) {
      const Choix c{(k & 4) != 0, (k & 2) != 0, (k & 1) != 0};
      // Without the count of carriage returns, the zone holds none.
      if (particuliers && !c.particuliers) continue;
      for (bool portables : {false, true}) {
        SCOPED_TRACE(testing::Message() << "essai " << essai << ", choix " << k << ", portables "
                                        << portables);
        // The list is read from a line's start.
        std::size_t depart = position;
        while (depart > 0 && s[depart - 1] != '\n') --depart;
        ASSERT_EQ(lister(s, depart, c, capacite, portables), attendues(s, depart, c, capacite));
      }
    }
  }
}

// A word's worth of line feeds and more, at a batch's edge.
TEST(ListeLignes, ManyLineFeedsInAWordAndAtTheBatchsEnd) {
  const std::string cas[] = {
      std::string(3 * LIGNES_PAR_LOT, '\n'),
      std::string(LIGNES_PAR_LOT - 3, '\n') + std::string(100, 'a') + std::string(70, '\n'),
      std::string(63, 'a') + std::string(LIGNES_PAR_LOT + 1, '\n'),
  };
  for (const std::string& s : cas) {
    for (int k = 0; k < 8; ++k) {
      const Choix c{(k & 4) != 0, (k & 2) != 0, (k & 1) != 0};
      EXPECT_EQ(lister(s, 0, c, ~std::size_t{0}, false), attendues(s, 0, c, ~std::size_t{0}))
          << k;
    }
  }
}
