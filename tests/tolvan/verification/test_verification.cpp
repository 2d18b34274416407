// Test verification.cpp, with the observer calls of decoupage.cpp and
// arbre.cpp it rests on: what the checker reports of annotated files, line
// by line, whether it reads a sentence at a time or keeps the whole file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "arret.h"
#include "fichier.h"
#include "soutien.h"
#include "verification.h"

namespace {

using pretolvan::TypeConstat;
using pretolvan::Verification;

Verification verifier(const std::string& octets, const char* nom = "f") {
  return pretolvan::verifierOctets(octets.data(), octets.size(), nom);
}

// The events as vrklint writes them.
std::string ecrits(const Verification& v) {
  return ecritDansFichier([&](FILE* f) {
    for (const pretolvan::Evenement& e : v.evenements) pretolvan::ecrireEvenement(f, e);
  });
}

std::string rapport(const std::string& octets, const char* nom = "f") {
  return ecrits(verifier(octets, nom));
}

std::string phrase(const std::string& lignes) {
  return "<s>\n<phrase>\n<prop>\n" + lignes + "</prop>\n</phrase>\n</s>\n";
}

const std::string conversion = std::string(VRK2TOV_DONNEES_TESTS) + "/tolvan/conversion";
const std::string verification = std::string(VRK2TOV_DONNEES_TESTS) + "/tolvan/verification";
const std::string exemples = std::string(VRK2TOV_RACINE) + "/examples";

}  // namespace

// One small fixture per kind of event, with the lines the checker writes.
TEST(Verification, EachKindOfEventAndItsLines) {
  const struct {
    const char* nom;
    std::string octets;
    std::string attendu;
  } cas[] = {
      // Lines the splitter drops.
      {"ligne entre deux phrases", phrase("un\n") + "Bonjour\n\n" + phrase("deux\n"),
       "f:8: ligne hors phrase, avant la phrase 2 : ignorée\n"},
      {"ligne apres la derniere phrase", phrase("un\n") + "\nfin\n",
       "f:9: ligne hors phrase, après la phrase 1 : ignorée\n"},
      {"fichier sans <s>", "texte\n\n<prop>\n",
       "f:1: ligne hors phrase : ignorée, le fichier n'a aucune ligne <s>\n"
       "f:3: ligne hors phrase : ignorée, le fichier n'a aucune ligne <s>\n"},
      {"phrase sans <s>", "\n<phrase>\n<prop>\nun\n</prop>\n</phrase>\n</s>\n" + phrase("deux\n"),
       "f:2: la phrase 1 n'a pas de ligne <s> : ses lignes sont ignorées et elle reste vide\n"},

      // Sentences that do not end where they should.
      {"</s> manquant", "<s>\n<phrase>\n<prop>\nun\n</prop>\n</phrase>\n" + phrase("deux\n"),
       "f:6: </s> manque après cette ligne : la phrase 1 continue avec la suivante, les deux n'en "
       "font qu'une\n"},
      // The blank line between them is then inside the sentence, where it
      // is text.
      {"</s> manquant avant une ligne vide",
       "<s>\n<phrase>\n<prop>\nun\n</prop>\n</phrase>\n\n" + phrase("deux\n"),
       "f:6: </s> manque après cette ligne : la phrase 1 continue avec la suivante, les deux n'en "
       "font qu'une\n"
       "f:7: cette ligne vide ouvre un texte hors proposition qui va jusqu'à </phrase> et prend la "
       "place de <prop> ligne 10 (phrase 1)\n"},
      {"</phrase> et </s> manquants", "<s>\n<phrase>\n<prop>\nun\n</prop>\n" + phrase("deux\n"),
       "f:5: </phrase> et </s> manquent après cette ligne : la phrase 1 continue avec la suivante, "
       "les deux n'en font qu'une\n"},
      {"</phrase> manquant", "<s>\n<phrase>\n<prop>\nun\n</prop>\n</s>\n" + phrase("deux\n"),
       "f:6: </s> sans </phrase> avant : la phrase 1 ne se termine pas ici\n"},
      {"</s> sur la ligne de </phrase>", "<s>\n<prop>\nun\n</prop>\n</phrase></s>\n</s>\n",
       "f:5: </s> sur la ligne de </phrase> : la phrase 1 ne se termine pas ici\n"},
      {"fin du fichier avant </phrase>", "<s>\n<phrase>\n<prop>\nun\n</prop>\n",
       "f:5: fin du fichier dans la phrase 1 : </phrase> et </s> manquent après cette ligne\n"},
      {"fin du fichier avant </s>", "<s>\n<phrase>\n<prop>\nun\n</prop>\n</phrase>\n",
       "f:6: fin du fichier dans la phrase 1 : </s> manque après cette ligne\n"},

      // Clauses that the end of the sentence closes.
      {"</subrel> oublie", phrase("Le chat \n<subrel>\nqui dort \nronronne \n"),
       "f:5: la proposition <subrel> ouverte ici n'est jamais fermée : elle prend le reste de la "
       "phrase (phrase 1)\n"
       "f:8: </prop> ne ferme rien : la proposition <subrel> de la ligne 5 n'est pas fermée avant "
       "; ligne ignorée (phrase 1)\n"},
      {"texte apres </phrase>", "<s>\n<phrase>\n<prop>\nun\n</prop>\n</phrase>\n.\n</s>\n",
       "f:7: le texte hors proposition commencé ici n'est pas fermé par </phrase> : il prend le "
       "reste de la phrase (phrase 1)\n"},

      // Closing tags that close nothing.
      {"fermante hors proposition", "<s>\n<phrase>\n<prop>\nun \n</prop>\n</subP>\n</phrase>\n</s>\n",
       "f:6: </subP> ne ferme rien : aucune proposition n'est ouverte ici ; ligne ignorée "
       "(phrase 1)\n"},
      {"fermante d'une autre sorte", phrase("un \n<subP>\ndeux \n</subQ>\n</subP>\n"),
       "f:7: </subQ> ne ferme rien dans la proposition <subP> de la ligne 5 : ligne ignorée "
       "(phrase 1)\n"},
      {"une fermante ferme deux propositions",
       phrase("un \n<subinc>\ndeux \n<subinc>\ntrois \n</subinc>\nquatre \n</subinc>\ncinq \n"),
       "f:9: </subinc> ferme à la fois cette proposition et la proposition <subinc> de la ligne 5, "
       "qui l'englobe (phrase 1)\n"},

      // Tag lines the format does not know.
      {"balises inconnues", phrase("un \n<sbuP>\n<subp>\n<PROP>\n<subP >\n</ subrel>\n<inconnue>\n"),
       "f:5: balise inconnue « <sbuP> » (<subP> ?) : ligne ignorée (phrase 1)\n"
       "f:6: balise inconnue « <subp> » (<subP> ?) : ligne ignorée (phrase 1)\n"
       "f:7: balise inconnue « <PROP> » (<prop> ?) : ligne ignorée (phrase 1)\n"
       "f:8: balise inconnue « <subP > » (<subP> ?) : ligne ignorée (phrase 1)\n"
       "f:9: balise inconnue « </ subrel> » (</subrel> ?) : ligne ignorée (phrase 1)\n"
       "f:10: balise inconnue « <inconnue> » : ligne ignorée (phrase 1)\n"},
      // Markup of the clause XML in a clause's text, once per clause.
      {"balisage XML dans le texte", phrase("un </txt1> \ndeux <s \n"),
       "f:4: la proposition <prop> de la ligne 3 : son texte contient « </txt1> », écrit tel quel "
       "dans le XML des propositions, où un lecteur le prendrait pour du balisage (phrase 1)\n"},

      // Former bugs: the closing tag of a misspelt opener, which the
      // converter drops, went untold.
      {"la fermante d'une balise mal ecrite est un second constat",
       phrase("un \n<sbuP>\ndeux \n</subP>\n"),
       "f:5: balise inconnue « <sbuP> » (<subP> ?) : ligne ignorée (phrase 1)\n"
       "f:7: </subP> ne ferme rien dans la proposition <prop> de la ligne 3 : ligne ignorée "
       "(phrase 1)\n"},
      {"la fermante apres <subp>", phrase("un \n<subp>\ndeux \n</subP>\ntrois \n"),
       "f:5: balise inconnue « <subp> » (<subP> ?) : ligne ignorée (phrase 1)\n"
       "f:7: </subP> ne ferme rien dans la proposition <prop> de la ligne 3 : ligne ignorée "
       "(phrase 1)\n"},
      {"la fermante apres <xyz>", phrase("un \n<xyz>\ndeux \n</subP>\n"),
       "f:5: balise inconnue « <xyz> » : ligne ignorée (phrase 1)\n"
       "f:7: </subP> ne ferme rien dans la proposition <prop> de la ligne 3 : ligne ignorée "
       "(phrase 1)\n"},

      // Text on tag lines, tags in text lines.
      {"texte sur une ligne de balise",
       "<s>\n<phrase>\n<prop>Il sortira\n<subP>\nquand \n</subP> ,\n</prop>\n</phrase>\n</s>\n",
       "f:3: texte sur la ligne de <prop> : « Il sortira » est perdu (phrase 1)\n"
       "f:6: texte sur la ligne de </subP> : « , » est perdu (phrase 1)\n"},
      {"texte avant une ouvrante hors proposition",
       "<s>\n<phrase>\nIl sortira <prop>\ndemain\n</prop>\n</phrase>\n</s>\n",
       "f:3: texte sur la ligne de <prop> : « Il sortira » est perdu (phrase 1)\n"},
      {"balise dans une ligne de texte", phrase("Il sortira <subP>\n  <subP>\n  <sbuP>\n"),
       "f:4: <subP> n'est pas en début de ligne : la ligne reste du texte, balise comprise, dans la "
       "proposition <prop> de la ligne 3 (phrase 1)\n"
       "f:5: <subP> n'est pas en début de ligne : la ligne reste du texte, balise comprise, dans la "
       "proposition <prop> de la ligne 3 (phrase 1)\n"
       "f:6: « <sbuP> » n'est pas en début de ligne : la ligne reste du texte, balise comprise, "
       "dans la proposition <prop> de la ligne 3 (phrase 1)\n"},
      {"ouvrante indentee hors proposition", "<s>\n<phrase>\n  <prop>\nun\n</prop>\n</phrase>\n</s>\n",
       "f:3: <prop> indentée : elle ouvre ici, hors proposition, mais dans une proposition la ligne "
       "serait du texte (phrase 1)\n"},
      {"deux balises de la phrase sur une ligne", "<s><phrase>\n<prop>\nun\n</prop>\n</phrase>\n</s>\n",
       ""},

      // Tags that cannot open where they stand.
      {"<subQ> hors proposition", "<s>\n<phrase>\n<subQ>\nque \n</subQ>\n<prop>\nun\n</prop>\n</phrase>\n</s>\n",
       "f:3: <subQ> ne s'ouvre que dans une proposition : elle n'ouvre rien ici, le texte qui suit "
       "est hors proposition (phrase 1)\n"
       "f:4: le texte hors proposition commencé ici va jusqu'à </phrase> et prend la place de "
       "<prop> ligne 6 (phrase 1)\n"},
      {"<prop> dans une proposition", phrase("un \n<subP>\ndeux \n<prop>\ntrois \n</prop>\n</subP>\n"),
       "f:7: <prop> n'ouvre rien dans la proposition <subP> de la ligne 5 : son texte s'y ajoute "
       "(phrase 1)\n"},
      {"<prop> dans <prop>", phrase("un \n<prop>\ndeux \n</prop>\ntrois \n"),
       "f:5: <prop> n'ouvre rien dans la proposition <prop> de la ligne 3 : son texte s'y ajoute et "
       "son </prop> la ferme (phrase 1)\n"
       "f:9: </prop> ne ferme rien dans le texte hors proposition de la ligne 8 : ligne ignorée "
       "(phrase 1)\n"},
      {"<subP> directement dans <subPcrd>",
       "<s>\n<phrase>\n<propcrd>\nun \n<subPcrd>\ndeux \n<subP>\ntrois \n</subP>\n</subPcrd>\n"
       "</propcrd>\n</phrase>\n</s>\n",
       "f:7: <subP> ne s'ouvre pas directement dans la proposition <subPcrd> de la ligne 5 : elle "
       "n'ouvre rien, son texte s'y ajoute (phrase 1)\n"},

      // Text outside clauses that takes a clause's place.
      {"texte avant la proposition", "<s>\n<phrase>\nBref ,\n<prop>\nil sortira\n</prop>\n</phrase>\n</s>\n",
       "f:3: le texte hors proposition commencé ici va jusqu'à </phrase> et prend la place de "
       "<prop> ligne 4 (phrase 1)\n"},
      {"ligne vide avant la proposition", "<s>\n<phrase>\n\n<prop>\nil sortira\n</prop>\n</phrase>\n</s>\n",
       "f:3: cette ligne vide ouvre un texte hors proposition qui va jusqu'à </phrase> et prend la "
       "place de <prop> ligne 4 (phrase 1)\n"},
      {"texte entre deux propositions",
       "<s>\n<phrase>\n<prop>\nun \n</prop>\nmais \n<subP>\ndeux \n</subP>\n</phrase>\n</s>\n",
       "f:6: le texte hors proposition commencé ici va jusqu'à </phrase> et prend la place de "
       "<subP> ligne 7 (phrase 1)\n"},
      {"texte apres la derniere proposition", "<s>\n<phrase>\n<prop>\nun \n</prop>\n. \n</phrase>\n</s>\n",
       ""},
  };
  for (const auto& c : cas) EXPECT_EQ(rapport(c.octets), c.attendu) << c.nom;
}

// Each event is data: file, line, sentence, kind and message, in the order
// of the lines even though the splitter tells before the builder.
TEST(Verification, EventsAreDataInLineOrder) {
  Verification v = verifier(phrase("Le chat \n<subrel>\nqui dort \n") + "Bonjour\n" + phrase("deux\n"),
                            "corpus/a.vrk");
  ASSERT_TRUE(v.lisible);
  ASSERT_EQ(v.evenements.size(), 3u);
  const struct {
    long ligne;
    int phrase;
    TypeConstat type;
  } attendus[] = {
      {5, 1, TypeConstat::PROPOSITION_NON_FERMEE},
      {7, 1, TypeConstat::FERMANTE_SANS_EFFET},
      {10, 2, TypeConstat::LIGNE_HORS_PHRASE},
  };
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(v.evenements[k].fichier, "corpus/a.vrk");
    EXPECT_EQ(v.evenements[k].ligne, attendus[k].ligne) << k;
    EXPECT_EQ(v.evenements[k].phrase, attendus[k].phrase) << k;
    EXPECT_EQ(v.evenements[k].type, attendus[k].type) << k;
  }
  EXPECT_EQ(v.evenements[2].message, L"ligne hors phrase, avant la phrase 2 : ignorée");
}

// The bundled example, a page of well-formed prose, and the converter's
// fixtures: each gives the events written in NAME.lint beside it, or none.
TEST(Verification, FixturesGiveTheEventsOfTheirLintFile) {
  std::vector<std::pair<std::string, std::string>> fichiers;
  for (const std::string& r : {conversion, verification, exemples}) {
    for (const std::string& nom : fichiersDuRepertoire(r, ".vrk")) fichiers.push_back({r, nom});
  }
  ASSERT_GE(fichiers.size(), 10u);
  for (const auto& [repertoire, nom] : fichiers) {
    std::string base = repertoire + "/" + nom.substr(0, nom.size() - 4);
    std::string attendu = existe(base + ".lint") ? lireFichier(base + ".lint") : "";
    Verification v = verifier(lireFichier(repertoire + "/" + nom), nom.c_str());
    EXPECT_TRUE(v.lisible) << nom;
    EXPECT_EQ(ecrits(v), attendu) << nom;
  }
}

// Well-formed prose stays silent however an editor saved it.
TEST(Verification, WellFormedProseGivesNoEventInAnyEditorsForm) {
  std::string prose = lireFichier(verification + "/prose.vrk");
  std::string crlf, espacee, sansSautFinal = prose.substr(0, prose.size() - 1);
  for (char c : prose) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  // Blank lines between sentences are dropped, but lose nothing.
  for (std::size_t p = 0, q; (q = prose.find("</s>\n", p)) != std::string::npos; p = q + 5) {
    espacee += prose.substr(p, q + 5 - p) + "\n \n";
  }
  const struct {
    const char* nom;
    std::string octets;
  } cas[] = {
      {"telle quelle", prose},
      {"fins de ligne CRLF", crlf},
      {"marque d'ordre", "\xEF\xBB\xBF" + prose},
      {"sans saut de ligne final", sansSautFinal},
      {"lignes blanches entre les phrases", espacee},
  };
  for (const auto& c : cas) EXPECT_EQ(rapport(c.octets), "") << c.nom;
}

namespace {

// One mistake injected into a well-formed file: the lines of the new file,
// and the lines (from 1) at which an event shows it.
struct Injection {
  std::string nom;
  std::vector<std::string> lignes;
  long premiere;
  long derniere;
};

std::vector<std::string> couper(const std::string& texte) {
  std::vector<std::string> lignes;
  std::istringstream flux(texte);
  for (std::string l; std::getline(flux, l);) lignes.push_back(l);
  return lignes;
}

std::string joindre(const std::vector<std::string>& lignes) {
  std::string texte;
  for (const std::string& l : lignes) texte += l + "\n";
  return texte;
}

// The typical mistakes of an annotator, at every place they can be made in
// a file whose sentences run from a "<s>" line to a "</s>" line.
std::vector<Injection> injections(const std::vector<std::string>& lignes) {
  static const char* const sortes[] = {"prop",   "propcrd", "subP",    "subQ",    "subrel",
                                       "subinc", "subT",    "subQcrd", "subRcrd", "subPcrd"};
  std::vector<Injection> resultat;
  std::size_t debut = 0;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    if (lignes[i] == "<s>") debut = i;
    if (lignes[i] != "</s>") continue;
    const std::size_t fin = i;
    // Replaces the lines [a, b) by others, within the sentence [debut, fin].
    auto injecter = [&](const std::string& nom, std::size_t a, std::size_t b,
                        std::vector<std::string> par) {
      Injection inj{nom, {}, 0, 0};
      inj.lignes.assign(lignes.begin(), lignes.begin() + a);
      inj.lignes.insert(inj.lignes.end(), par.begin(), par.end());
      inj.lignes.insert(inj.lignes.end(), lignes.begin() + b, lignes.end());
      inj.premiere = static_cast<long>(debut) + 1;
      inj.derniere = static_cast<long>(fin + 1 + par.size()) - static_cast<long>(b - a);
      resultat.push_back(inj);
    };
    for (std::size_t k = debut; k <= fin; ++k) {
      const std::string& t = lignes[k];
      if (t.size() < 3 || t[0] != '<' || t.back() != '>') continue;
      bool fermante = t[1] == '/';
      std::string nom = t.substr(fermante ? 2 : 1, t.size() - (fermante ? 3 : 2));
      std::string barre = fermante ? "/" : "";
      std::string ou = t + " ligne " + std::to_string(k + 1);
      std::string faute = nom.size() >= 3 ? nom.substr(0, 1) + nom[2] + nom[1] + nom.substr(3) : nom + nom;
      std::string casse = nom;
      for (char& c : casse) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (casse == nom) {
        for (char& c : casse) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      }
      if (fermante) injecter("oubli de " + ou, k, k + 1, {});
      if (t == "<s>") injecter("oubli de " + ou, k, k + 1, {});
      auto sorte = std::find(std::begin(sortes), std::end(sortes), nom);
      if (fermante && sorte != std::end(sortes)) {
        std::size_t autre = (sorte - std::begin(sortes) + 1) % std::size(sortes);
        injecter("autre fermante pour " + ou, k, k + 1, {"</" + std::string(sortes[autre]) + ">"});
      }
      injecter("faute dans " + ou, k, k + 1, {"<" + barre + faute + ">"});
      injecter("casse de " + ou, k, k + 1, {"<" + barre + casse + ">"});
      injecter("espace dans " + ou, k, k + 1, {"<" + barre + nom + " >"});
      injecter("indentation de " + ou, k, k + 1, {"  " + t});
      if (k + 1 <= fin && lignes[k + 1][0] != '<') {
        injecter("texte apres " + ou, k, k + 2, {t + lignes[k + 1]});
      }
      if (k > debut && lignes[k - 1][0] != '<') {
        injecter("texte avant " + ou, k - 1, k + 1, {lignes[k - 1] + t});
      }
    }
    // A line of text between this sentence and the next: shown at itself.
    injecter("ligne entre les phrases apres la ligne " + std::to_string(fin + 1), fin + 1, fin + 1,
             {"Une ligne égarée ."});
    resultat.back().premiere = resultat.back().derniere = static_cast<long>(fin) + 2;
  }
  return resultat;
}

}  // namespace

// Each typical mistake injected into well-formed prose is reported at a
// line of the sentence that holds it.
TEST(Verification, InjectedMistakesAreReportedInTheirSentence) {
  int nbInjections = 0, nbVues = 0;
  for (const std::string& chemin :
       {verification + "/prose.vrk", exemples + "/chat.vrk", conversion + "/phrase-travaillee.vrk",
        conversion + "/deux-propositions.vrk"}) {
    std::vector<std::string> lignes = couper(lireFichier(chemin));
    ASSERT_EQ(rapport(joindre(lignes)), "") << chemin;
    std::vector<Injection> fautes = injections(lignes);
    ASSERT_FALSE(fautes.empty()) << chemin;
    for (const Injection& inj : fautes) {
      Verification v = verifier(joindre(inj.lignes));
      ++nbInjections;
      bool vue = std::any_of(v.evenements.begin(), v.evenements.end(), [&](const auto& e) {
        return e.ligne >= inj.premiere && e.ligne <= inj.derniere;
      });
      if (vue) {
        ++nbVues;
      } else {
        ADD_FAILURE() << chemin << ": " << inj.nom << " (lignes " << inj.premiere << " à "
                      << inj.derniere << ") donne :\n"
                      << ecrits(v);
      }
    }
  }
  EXPECT_EQ(nbVues, nbInjections);
}

namespace {

// The finding of phrase("x <subP>\n") as sentence number n from line l.
std::string baliseDansTexte(long l, int n) {
  return "f:" + std::to_string(l + 3) +
         ": <subP> n'est pas en début de ligne : la ligne reste du texte, balise comprise, dans la "
         "proposition <prop> de la ligne " + std::to_string(l + 2) + " (phrase " +
         std::to_string(n) + ")\n";
}

}  // namespace

// The checker reads as the vrk2tov program converts, without the ceilings
// of the library's tables: what was a limit (a line of 1000 characters, a
// sentence of 100 lines, a 2000th sentence, a clause text over 999
// characters) is checked like any text, with no message, and the check
// goes on past it.
TEST(Verification, TheFormerLimitsAreCheckedLikeAnyText) {
  std::string avant = phrase("Le chat \n<subrel>\nqui dort \n");  // lines 1 to 9
  const std::string evenementsAvant =
      "f:5: la proposition <subrel> ouverte ici n'est jamais fermée : elle prend le reste de la "
      "phrase (phrase 1)\n"
      "f:7: </prop> ne ferme rien : la proposition <subrel> de la ligne 5 n'est pas fermée avant "
      "; ligne ignorée (phrase 1)\n";
  std::string melange;
  for (int i = 0; i < 5000; ++i) melange += "é字a ";
  // 300 lines.
  std::string troisCents = "<s>\n<prop>\n";
  for (int i = 0; i < 295; ++i) troisCents += "mot \n";
  troisCents += "</prop>\n</phrase>\n</s>\n";
  std::string cinqMille;
  for (int i = 0; i < 4999; ++i) cinqMille += phrase("p\n");
  std::string texteLong = "<s>\n<prop>\n";
  for (int i = 0; i < 4; ++i) texteLong += std::string(300, 'm') + "\n";
  texteLong += "</prop>\n</phrase>\n</s>\n";
  const std::string suite = phrase("x <subP>\n");

  const struct {
    const char* nom;
    std::string octets;
    std::string attendu;
  } cas[] = {
      {"ligne de 1000 caracteres", avant + phrase(std::string(1000, 'a') + "\n") + suite,
       evenementsAvant + baliseDansTexte(17, 3)},
      {"ligne de 20000 caracteres", avant + phrase(melange + "\n") + suite,
       evenementsAvant + baliseDansTexte(17, 3)},
      {"phrase de 300 lignes", avant + troisCents + suite,
       evenementsAvant + baliseDansTexte(310, 3)},
      {"ligne hors phrase avant une phrase de 300 lignes",
       avant + "Une ligne égarée .\n" + troisCents + suite,
       evenementsAvant + "f:10: ligne hors phrase, avant la phrase 2 : ignorée\n" +
           baliseDansTexte(311, 3)},
      {"5000 phrases", cinqMille + suite, baliseDansTexte(4999 * 7 + 1, 5000)},
      {"texte de proposition de 1200 caracteres", avant + texteLong + suite,
       evenementsAvant + baliseDansTexte(19, 3)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Verification v;
    int statut = 0;
    std::string erreur = capturerErreur([&] { v = verifier(c.octets); }, &statut);
    EXPECT_EQ(statut, -1) << "the stop reached the caller";
    EXPECT_TRUE(v.lisible);
    EXPECT_EQ(ecrits(v), c.attendu);
    EXPECT_EQ(erreur, "");
  }
}

namespace {

// The events and the converter's messages of one check, read a sentence at
// a time (what vrklint does) or into the whole sentence table (what the
// page keeps).
struct Lecture {
  std::string evenements;
  std::string erreur;
  bool lisible;
};

Lecture lire(const std::string& octets, bool garder) {
  Lecture l;
  Verification v;
  l.erreur = capturerErreur([&] {
    FILE* f = ouvrirOctets(octets.data(), octets.size());
    pretolvan::LectureVerifiee lecture;
    v = pretolvan::verifierFlux(f, "f", garder ? &lecture : nullptr);
    fermerFichier(f);
  });
  l.evenements = ecrits(v);
  l.lisible = v.lisible;
  return l;
}

}  // namespace

// Both readings take the same decisions: the same events in the same
// order, the same messages, over the fixtures, each mistake injected into
// them, what the library's tables refuse, and a file that is not UTF-8.
TEST(Verification, BothReadingsTellTheSameEvents) {
  std::vector<std::string> textes;
  for (const std::string& r : {conversion, verification, exemples}) {
    for (const std::string& nom : fichiersDuRepertoire(r, ".vrk")) {
      textes.push_back(lireFichier(r + "/" + nom));
    }
  }
  for (const Injection& inj : injections(couper(lireFichier(conversion + "/phrase-travaillee.vrk")))) {
    textes.push_back(joindre(inj.lignes));
  }
  std::string texteLong = "<s>\n<phrase>\n<prop>\n";
  for (int i = 0; i < 4; ++i) texteLong += std::string(300, 'm') + "\n";
  texteLong += "<subxyz>\n</prop>\n</phrase>\n</s>\n";
  std::string centLignes = "<s>\n<prop>\n";
  for (int i = 0; i < 298; ++i) centLignes += "mot \n";
  textes.push_back(texteLong + phrase("x\n") + phrase(std::string(1000, 'a') + "\n"));
  textes.push_back(texteLong + phrase("x\n") + centLignes);
  textes.push_back(texteLong + phrase("\xFF\n"));
  textes.push_back("hors\n\n<s>\n<phrase>\n<prop>\nx\n</s>\nfin\n");
  textes.push_back(phrase("un texte </txt1> puis </prop>\n<subP>\nelle <s id='2'>\n</subP>\n"));
  for (const std::string& t : textes) {
    const Lecture parPhrase = lire(t, false), entiere = lire(t, true);
    EXPECT_EQ(parPhrase.evenements, entiere.evenements) << t;
    EXPECT_EQ(parPhrase.erreur, entiere.erreur) << t;
    EXPECT_EQ(parPhrase.lisible, entiere.lisible) << t;
  }
}

// A file that is not UTF-8 or cannot be read is not checked past the fault;
// the converter's message says where.
TEST(Verification, UnreadableFilesKeepTheConvertersMessage) {
  const struct {
    const char* nom;
    std::string octets;
    std::string message;
  } cas[] = {
      {"latin-1", phrase("un\n") + "<s>\n<prop>\nr\xEAve\n</prop>\n</phrase>\n</s>\n",
       "Erreur --- f, ligne 10 : suite d'octets non d\x8E" "codable, conversion abandonn\x8E" "e\n"},
      {"coupe dans un caractere", phrase("un\n") + "\xC3",
       "Erreur --- f, ligne 8 : suite d'octets non d\x8E" "codable, conversion abandonn\x8E" "e\n"},
      // Former bugs: a NUL byte, which is valid UTF-8, was called undecodable.
      {"octet nul", phrase("un\n") + "<s>\n<prop>\nr" + std::string(1, '\0') + "ve\n",
       "Erreur --- f, ligne 10 : octet nul, conversion abandonn\x8E" "e\n"},
  };
  // The message reaches the standard error stream and is kept, for the
  // page, in the record.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Verification v;
    std::string erreur = capturerErreur([&] { v = verifier(c.octets); });
    EXPECT_FALSE(v.lisible);
    EXPECT_EQ(erreur, c.message);
    EXPECT_EQ(v.messages, c.message);
    EXPECT_TRUE(v.evenements.empty());
  }

  Verification v;
  std::string absent = repertoireTemporaire() + "/absent.vrk";
  std::string erreur = capturerErreur([&] { v = pretolvan::verifierFichier(absent.c_str()); });
  EXPECT_FALSE(v.lisible);
  EXPECT_NE(erreur.find("(fin != NULL), function vrk2tov, file ../tolvan/pretolvan"),
            std::string::npos)
      << erreur;
  EXPECT_EQ(v.messages, erreur);
  erreur = capturerErreur([&] { v = pretolvan::verifierFichier(repertoireTemporaire().c_str()); });
  EXPECT_FALSE(v.lisible);
  EXPECT_EQ(erreur, "Erreur --- " + repertoireTemporaire() +
                        ", ligne 1 : erreur de lecture, conversion abandonn\x8E" "e\n");
  EXPECT_EQ(v.messages, erreur);
}

namespace {
void gestionnaireDuTest(int) {}
}  // namespace

// The checker's own stop handler is gone once it returns.
TEST(Verification, TheCallersStopHandlerIsPutBack) {
  GestionnaireArret avant = definirGestionnaireArret(gestionnaireDuTest);
  capturerErreur([] {
    definirGestionnaireArret(gestionnaireDuTest);
    verifier(phrase("r\xEAve\n"));
    EXPECT_EQ(definirGestionnaireArret(nullptr), gestionnaireDuTest);
  });
  definirGestionnaireArret(avant);
}
