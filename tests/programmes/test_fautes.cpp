// Test vrk2tov.cpp and vrklint.cpp under the faults of their input that
// they must not hide: a clause text holding markup of the clause XML, a NUL
// byte, the closing tag of a misspelt opener.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soutien.h"

namespace {

const std::string vrk2tov = VRK2TOV_PROGRAMME;
const std::string vrklint = VRKLINT_PROGRAMME;

std::string phrase(const std::string& lignes) {
  return "<s>\n<phrase>\n<prop>\n" + lignes + "</prop>\n</phrase>\n</s>\n";
}

const std::string attention = "Attention --- ";
std::string avertissement(const std::string& fichier, long ligne, int proposition, int phrase,
                          const std::string& sequence) {
  return attention + fichier + ", ligne " + std::to_string(ligne) + " : le texte de la proposition " +
         std::to_string(proposition) + " de la phrase " + std::to_string(phrase) + " contient \"" +
         sequence + "\", écrit tel quel dans le XML, où un lecteur le prendrait pour du "
         "balisage\n";
}

}  // namespace

// Former bugs: a clause text holding "</txt1></prop></s>" was written
// unescaped without a word, and read back as the end of its sentence.  The
// converter warns, once per clause, naming the file, the line, the sentence
// and the clause; the conversion goes on, its output and status unchanged.
TEST(Fautes, LeConvertisseurAvertitDuBalisageDansUnTexte) {
  const struct {
    const char* nom;
    std::string octets;
    std::vector<std::string> avertissements;  // file name left to add
  } cas[] = {
      {"fin de texte", phrase("un </txt1></prop></s> deux\n"), {"ligne 4 : 1 1 </txt1>"}},
      {"fin de proposition", phrase("un </prop>\n"), {"ligne 4 : 1 1 </prop>"}},
      {"fin de phrase", phrase("un </s>\n"), {"ligne 4 : 1 1 </s>"}},
      {"phrase", phrase("un <s id='2'>\n"), {"ligne 4 : 1 1 <s "}},
      {"une fois par proposition", phrase("un </s>\ndeux </s>\n<subP>\ntrois </prop>\n</subP>\n") +
                                       phrase("quatre <s \n"),
       {"ligne 4 : 1 1 </s>", "ligne 7 : 2 1 </prop>", "ligne 15 : 1 2 <s "}},
      {"rien a dire", phrase("un < deux <s>\n<subP>\ntrois </su>\n</subP>\n"), {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string entree = ecrireFichier(std::string("balisage-") + c.nom + ".vrk", c.octets);
    std::string sortie = repertoireTemporaire() + "/balisage.xml";
    Execution e = executer({vrk2tov, entree, sortie});
    EXPECT_EQ(e.statut, 0);
    std::string attendu = ligneLocale();
    for (const std::string& a : c.avertissements) {
      long ligne = std::stol(a.substr(6));
      std::size_t p = a.find(" : ") + 3;
      int proposition = a[p] - '0', numeroPhrase = a[p + 2] - '0';
      attendu += avertissement(entree, ligne, proposition, numeroPhrase, a.substr(p + 4));
    }
    EXPECT_EQ(e.erreur, attendu);
    // The output is what a conversion without a word gives: the library's.
    std::string xml = lireFichier(sortie);
    Execution standard = executer({"/bin/sh", "-c", "exec \"$0\" \"$1\" - 2>/dev/null", vrk2tov, entree});
    EXPECT_EQ(standard.sortie, xml);
  }
}

// vrklint tells the same clauses, at the same lines.
TEST(Fautes, VrklintDitLeBalisageDansUnTexte) {
  std::string entree = ecrireFichier("balisage-lint.vrk", phrase("un </txt1> a\ndeux <s \n<subP>\ntrois </s>\n</subP>\n"));
  Execution e = executer({vrklint, entree});
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.sortie,
            entree + ":4: la proposition <prop> de la ligne 3 : son texte contient « </txt1> », écrit tel "
                     "quel dans le XML des propositions, où un lecteur le prendrait pour du balisage "
                     "(phrase 1)\n" +
                entree + ":7: </s> sans </phrase> avant : la phrase 1 ne se termine pas ici\n" +
                entree + ":7: </s> n'est pas en début de ligne : la ligne reste du texte, balise comprise, "
                         "dans la proposition <subP> de la ligne 6 (phrase 1)\n" +
                entree + ":7: la proposition <subP> de la ligne 6 : son texte contient « </s> », écrit tel "
                         "quel dans le XML des propositions, où un lecteur le prendrait pour du balisage "
                         "(phrase 1)\n");
}

// Former bugs: a NUL byte, valid UTF-8, was called "suite d'octets non
// décodable" by both programs.
TEST(Fautes, UnOctetNulEstNomme) {
  std::string entree = ecrireFichier("nul.vrk", phrase("un\n") + "<s>\n<prop>\nd" + std::string(1, '\0') + "\n");
  const std::string message = "Erreur --- " + entree + ", ligne 10 : octet nul, conversion abandonnée\n";
  Execution c = executer({vrk2tov, entree, repertoireTemporaire() + "/nul.xml"});
  EXPECT_EQ(c.statut, 1);
  EXPECT_EQ(c.erreur, ligneLocale() + message);
  Execution l = executer({vrklint, entree});
  EXPECT_EQ(l.statut, 2);
  EXPECT_EQ(l.erreur, message);
}

// Former bugs: after a misspelt opener, the closing tag that the converter
// drops went untold; after an unknown tag it was told.
TEST(Fautes, LaFermanteDUneOuvranteMalEcriteEstDite) {
  for (const char* ouvrante : {"<subp>", "<xyz>", "<sbuP>"}) {
    SCOPED_TRACE(ouvrante);
    std::string entree = ecrireFichier("fermante.vrk", phrase(std::string("un \n") + ouvrante + "\ndeux \n</subP>\ntrois \n"));
    Execution e = executer({vrklint, entree});
    EXPECT_EQ(e.statut, 1);
    EXPECT_NE(e.sortie.find(entree + ":7: </subP> ne ferme rien dans la proposition <prop> de la ligne 3 : "
                                     "ligne ignorée (phrase 1)\n"),
              std::string::npos)
        << e.sortie;
  }
}
