// Test transducteurKata.cpp, parcoursKata.cpp and romaji.cpp: katakana
// transcription, the transducer built from a rules file, the walk over it,
// the built-in table, and the two small helpers.  Rules files are written
// by the tests into the temporary directory.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <memory>
#include <set>
#include <regex>
#include <string>
#include <vector>

#include "arret.h"
#include "chcar.h"
#include "soutien.h"
#include "transducteur.h"

namespace {

// The exact line of an assertion stop of the transcription, any line number.
std::regex ligneAssertion(const std::string& expression, const std::string& fonction) {
  std::string echappee;
  for (char c : expression) {
    if (std::string("()[]{}.*+?^$|\\").find(c) != std::string::npos) echappee += '\\';
    echappee += c;
  }
  return std::regex("Assertion failed: \\(" + echappee + "\\), function " + fonction +
                    ", file \\.\\./module/chcar, line [0-9]+\\.\n");
}

std::string messagesConstruction(int etats, int entrees) {
  return "Creation du transducteur de transcription\n--- Nombre d'etats : " + std::to_string(etats) +
         "\n--- Nombre de fonctions de transition : " + std::to_string(entrees) +
         "\nFin de creation de transducteur\n";
}

// The stop of a construction from these rules: its status and its line.
std::string arretConstruction(const std::string& regles, int* statut) {
  choisirRegles(regles);
  std::string erreur;
  capturerSortie([&] {
    erreur = capturerErreur(
        [] {
          int*** transition = nullptr;
          int nb_etats = 0;
          wchar_t*** sortie = nullptr;
          creerTabTransKata(transition, nb_etats, sortie);
        },
        statut);
  });
  return erreur;
}

Candidats romaji(const std::wstring& mot, int dm = 64) {
  std::unique_ptr<wchar_t[][30]> tableau(new wchar_t[dm][30]);
  int nb = -1;
  kataEnRomaji(mot.c_str(), tableau.get(), dm, nb);
  Candidats c;
  for (int k = 0; k < nb; ++k) c.emplace_back(tableau[k]);
  return c;
}

// ===========================================================================
// Construction: counts reported on standard output.

struct CasComptes {
  const char* nom;
  std::string regles;
  int etats;
  int entrees;
};

TEST(CreerTabTransKata, NombresDEtatsEtDEntrees) {
  const CasComptes cas[] = {
      // Empty and rule-less files.
      {"vide", "", 1, 0},
      {"commentaires seuls", "# rien ici\n\nni la\n", 1, 0},
      // Three states and one wildcard rule with two targets: three entries
      // for each of the four states.
      {"joker", "s(a1 a)\ns(b1 b)\ns(c1 c)\nt(X \u30AB ; a1 b1)\n", 4, 12},
      // Transition rules may name states declared after them.
      {"transition avant les etats", "t(X \u30AB ; a1)\ns(a1 a)\n", 2, 4},
      // Two rules on the same entry: both are counted.
      {"deux regles", "s(a1 a)\ns(b1 b)\nt(a1 \u30AB ; a1)\nt(a1 \u30AB ; b1 a1)\n", 3, 5},
      // A rule starts wherever its two characters stand, comments included.
      {"s( dans un commentaire", "# les chats(x) ici\n", 2, 0},
      {"rule in mid line", "note: s(k1 ka)\n", 2, 0},
      // A doubled letter before the parenthesis starts no rule.
      {"ss(", "ss(k1 ka)\n", 1, 0},
      {"tt(", "s(k1 ka)\ntt(X \u30AB ; k1)\n", 2, 0},
      // The last state rule may end with the text.
      {"etat sans fin de ligne", "s(k1 ka)", 2, 0},
      // Line breaks of any kind end the rules.
      {"CRLF", "s(k1 ka)\r\nt(X \u30AB ; k1)\r\n", 2, 4},
      // A rule without targets still writes its end marker.
      {"sans cible", "s(k1 ka)\nt(k1 \u30AB ;)\n", 2, 1},
      // A state without a name.
      {"etat sans nom", "s( )\ns(k1 ka)\nt(X \u30AB ; k1)\n", 3, 6},
  };
  for (const CasComptes& c : cas) {
    SCOPED_TRACE(c.nom);
    Transducteur t;
    construire(t, c.regles);
    EXPECT_EQ(t.nb_etats, c.etats);
    EXPECT_EQ(t.messages, messagesConstruction(c.etats, c.entrees));
  }
}

// ===========================================================================
// Construction: the tables.

TEST(CreerTabTransKata, EtatDeDepartSansSortieNiTransition) {
  Transducteur t;
  construire(t, "");
  ASSERT_EQ(t.nb_etats, 1);
  EXPECT_EQ(t.sortie[0][0], nullptr);
  for (int s = 0; s < 97; ++s) EXPECT_EQ(t.transition[0][s], nullptr) << s;
}

TEST(CreerTabTransKata, SortiesDesEtats) {
  Transducteur t;
  construire(t,
             "s(k1 ka ca 0)\n"      // 1: three outputs, the last one empty
             "s(k2 ka ca\n"         // 2: the token before the newline is lost
             "s(k3 k0b)\n"          // 3: 0 ends the output
             "s(k4)\n"              // 4: no output
             "s(k5 0)\n"            // 5: one empty output
             "s(  k6 ,a; b )  \n"   // 6: any separators
             "s(k7\u3000\u30AB\u30AD\u3001x)\n");  // 7: ideographic space and comma
  ASSERT_EQ(t.nb_etats, 8);
  EXPECT_EQ(t.sorties(1), L"[ka][ca][]");
  EXPECT_EQ(t.sorties(2), L"[ka]");
  EXPECT_EQ(t.sortie[2][1], nullptr);
  EXPECT_EQ(t.sorties(3), L"[k]");
  EXPECT_EQ(t.sortie[4][0], nullptr);
  EXPECT_EQ(t.sorties(5), L"[]");
  EXPECT_EQ(t.sortie[5][1], nullptr);
  EXPECT_EQ(t.sorties(6), L"[a][b]");
  EXPECT_EQ(t.sorties(7), L"[\u30AB\u30AD][x]");
}

TEST(CreerTabTransKata, TransitionsEnOrdreDuFichier) {
  Transducteur t;
  construire(t,
             "s(a1 a)\ns(b1 b)\ns(c1 c)\n"
             // Wildcard then one state: b1 keeps its own targets.
             "t(X \u30AB ; a1 b1)\n"
             "t(b1 \u30AB ; c1)\n"
             // One state then wildcard: the wildcard wins everywhere.
             "t(c1 \u30AD ; c1)\n"
             "t(X \u30AD ; b1)\n"
             // No blanks around ";"; a comma separates.
             "t(a1 \u30AF;c1,b1)\n"
             // On the right side, X and katakana are name characters.
             "s(X\u30B1 k)\n"
             "t(c1 \u30B1 ; X\u30B1 a1)\n");
  ASSERT_EQ(t.nb_etats, 5);
  for (int e : {0, 1, 3, 4}) EXPECT_EQ(t.cibles(e, L'\u30AB'), "1 2 ") << e;
  EXPECT_EQ(t.cibles(2, L'\u30AB'), "3 ");
  for (int e = 0; e < 5; ++e) EXPECT_EQ(t.cibles(e, L'\u30AD'), "2 ") << e;
  EXPECT_EQ(t.cibles(1, L'\u30AF'), "3 2 ");
  EXPECT_EQ(t.cibles(0, L'\u30AF'), "null");
  EXPECT_EQ(t.cibles(3, L'\u30B1'), "4 1 ");
  EXPECT_EQ(t.cibles(3, L'\u30B3'), "null");
}

TEST(CreerTabTransKata, MarqueSonoreCombineeEtDerniersSymboles) {
  Transducteur t;
  // カ followed by the combining voiced mark is read as ガ; ヿ is symbol 94.
  construire(t, "s(g1 ga)\nt(X \u30AB\u3099 ; g1)\nt(X \u30FF ; g1)\n");
  EXPECT_EQ(t.cibles(0, L'\u30AC'), "1 ");
  EXPECT_EQ(t.cibles(0, L'\u30AB'), "null");
  EXPECT_EQ(t.transition[1][94][0], 1);
}

TEST(CreerTabTransKata, CentQuaranteNeufEtats) {
  std::string regles;
  for (int e = 1; e <= 149; ++e) regles += "s(e" + std::to_string(e) + " x)\n";
  Transducteur t;
  construire(t, regles + "t(X \u30AB ; e149)\n");
  EXPECT_EQ(t.nb_etats, 150);
  EXPECT_EQ(t.messages, messagesConstruction(150, 300));
  EXPECT_EQ(t.cibles(149, L'\u30AB'), "149 ");
}

// Beyond 150 states the tables grow with the rules: every state keeps its
// outputs and transitions, up to the 999th state rule.
TEST(CreerTabTransKata, PlusDeCentCinquanteEtats) {
  // Two letters that tell the state (the digit 0 would end an output).
  auto sortieDe = [](int e) { return std::wstring{wchar_t(L'a' + e / 26 % 26), wchar_t(L'a' + e % 26)}; };
  std::string regles;
  for (int e = 1; e <= 999; ++e) regles += "s(e" + std::to_string(e) + " " + utf8(sortieDe(e)) + ")\n";
  Transducteur t;
  construire(t, regles + "t(X \u30AB ; e999 e151)\nt(e999 \u30AD ; e150)\n");
  EXPECT_EQ(t.nb_etats, 1000);
  EXPECT_EQ(t.messages, messagesConstruction(1000, 3002));
  EXPECT_EQ(t.sorties(150), L"[" + sortieDe(150) + L"]");
  EXPECT_EQ(t.sorties(999), L"[" + sortieDe(999) + L"]");
  EXPECT_EQ(t.cibles(0, L'\u30AB'), "999 151 ");
  EXPECT_EQ(t.cibles(999, L'\u30AD'), "150 ");
  EXPECT_EQ(t.transcrire(L"\u30AB\u30AD\u30AB"), Candidats{sortieDe(999) + sortieDe(150) + sortieDe(999)});
}

// ===========================================================================
// Construction: stops.

struct CasArret {
  const char* nom;
  std::string regles;
  const char* expression;
};

TEST(CreerTabTransKata, ArretsDeLaConstruction) {
  std::string mille;
  for (int e = 1; e <= 1000; ++e) mille += "s(e" + std::to_string(e) + " x)\n";
  const CasArret cas[] = {
      // State rules.
      {"quatre sorties", "s(k1 ka ca co cu)\n", "nbchs < maxSort"},
      {"nom de cinq caracteres", "s(abcde ka)\n", "ietat < 5"},
      {"sortie de cinq caracteres", "s(k1 abcde)\n", "itmp < 5"},
      {"cinq caracteres apres 0", "s(k1 a0bcd)\n", "itmp < 5"},
      {"1000 regles d'etat", mille, "nb_etats < maxEtats"},
      // Transition rules.
      {"nom de cible trop long", "s(k1 a)\nt(X \u30AB ; abcde)\n", "itmp < 5"},
      {"source inconnue", "s(k1 a)\nt(k2 \u30AB ; k1)\n", "x < nb_etats"},
      {"cible inconnue", "s(k1 a)\nt(k1 \u30AB ; k2)\n", "x < nb_etats"},
      {"cible sans regle d'etat", "s(k1 a)\nt(k1 \u30AB ; k1 k2)\n", "x < nb_etats"},
      {"; avant la source", "s(k1 a)\nt( ; \u30AB k1)\n", "ietat > -1"},
      {"; avant le symbole", "s(k1 a)\nt(k1 ; k1)\n", "symbole > -1"},
      {"sans katakana", "s(k1 a)\nt(k1 k1)\n", "gaucheFini"},
      {"fin du texte", "s(k1 a)\nt(X \u30AB ; k1)", "i<cmp"},
      {"fin du texte au milieu", "s(k1 a)\nt(X \u30AB ; k", "i<cmp"},
      {"sans ; ni source", "s(k1 a)\nt(\u30AB k1)\n", "ietat > -1"},
      {"huit cibles", "s(k1 a)\nt(X \u30AB ; k1 k1 k1 k1 k1 k1 k1 k1)\n", "nbCibles < maxCibles"},
      {"katakana demi-chasse", "s(k1 a)\nt(X \uFF76 ; k1)\n", "symbole < nbSymboles"},
  };
  for (const CasArret& c : cas) {
    SCOPED_TRACE(c.nom);
    int statut = 0;
    std::string erreur = arretConstruction(c.regles, &statut);
    EXPECT_EQ(statut, STATUT_ASSERTION);
    EXPECT_TRUE(std::regex_match(erreur, ligneAssertion(c.expression, "creerTabTransKata"))) << erreur;
  }
}

TEST(CreerTabTransKata, SeptCiblesPassent) {
  Transducteur t;
  construire(t, "s(k1 a)\nt(X \u30AB ; k1 k1 k1 k1 k1 k1 k1)\n");
  EXPECT_EQ(t.cibles(0, L'\u30AB'), "1 1 1 1 1 1 1 ");
}

TEST(CreerTabTransKata, FichierAbsent) {
  std::string chemin = repertoireTemporaire() + "/absent.txt";
  definirCheminRegles(chemin.c_str());
  int statut = 0;
  std::string sortie;
  std::string erreur;
  sortie = capturerSortie([&] {
    erreur = capturerErreur(
        [] {
          int*** transition = nullptr;
          int nb_etats = 0;
          wchar_t*** sortie = nullptr;
          creerTabTransKata(transition, nb_etats, sortie);
        },
        &statut);
  });
  EXPECT_EQ(statut, STATUT_ASSERTION);
  // The file is named first, then the check that failed.
  std::string nomme = "Erreur --- impossible d'ouvrir le fichier de r\x8Fgles de transcription " + chemin + "\n";
  ASSERT_EQ(erreur.substr(0, nomme.size()), nomme) << erreur;
  EXPECT_TRUE(std::regex_match(erreur.substr(nomme.size()), ligneAssertion("fin != NULL", "creerTabTransKata")))
      << erreur;
  EXPECT_EQ(sortie, "Creation du transducteur de transcription\n");
}

TEST(CreerTabTransKata, ArretVuParLUtilisateur) {
  choisirRegles("s(abcde ka)\n");
  EXPECT_EXIT(
      {
        int*** transition = nullptr;
        int nb_etats = 0;
        wchar_t*** sortie = nullptr;
        creerTabTransKata(transition, nb_etats, sortie);
      },
      testing::ExitedWithCode(STATUT_ASSERTION),
      "Assertion failed: \\(ietat < 5\\), function creerTabTransKata, file \\.\\./module/chcar");
}

// ===========================================================================
// The walk.

// The states of the walk tests, numbered in the order below:
//   1 a1 on ア: x y           5 r1 on ッ from the start: Q
//   2 b1 on イ: p q           6 g1, 7 h1: the two targets of the start on カ;
//   3 c1 on ウ: (empty) r       only h1 goes on with キ, neither with ク
//   4 n1 on エ: no output     8 k1 on キ: k
//   9 z1 on オ: (empty)
const char* const reglesMarche =
    "# walk tests\n"
    "s(a1 x y)\ns(b1 p q)\ns(c1 0 r)\ns(n1)\ns(r1 Q)\ns(g1 g)\ns(h1 h)\ns(k1 k)\ns(z1 0)\n"
    "t(X \u30A2 ; a1)\n"
    "t(X \u30A4 ; b1)\n"
    "t(X \u30A6 ; c1)\n"
    "t(X \u30A8 ; n1)\n"
    "t(X \u30AA ; z1)\n"
    "t(X \u30C3 ; r1)\n"
    "t(X \u30AB ; g1 h1)\n"
    "t(h1 \u30AD ; k1)\n"
    "t(a1 \u30B5 ;)\n";

struct CasMarche {
  const wchar_t* mot;
  Candidats candidats;
  std::wstring messages;  // on standard output
};

TEST(TransKata, Candidats) {
  Transducteur t;
  construire(t, reglesMarche);
  ASSERT_EQ(t.nb_etats, 10);
  const std::wstring sansChemin = L"Il n'y a pas de chemin entre : ";
  const CasMarche cas[] = {
      // One state with two outputs.
      {L"\u30A2", {L"x", L"y"}, L""},
      // Two such states: the earliest choice varies fastest.
      {L"\u30A2\u30A4", {L"xp", L"yp", L"xq", L"yq"}, L""},
      {L"\u30A2\u30A4\u30A2",
       {L"xpx", L"ypx", L"xqx", L"yqx", L"xpy", L"ypy", L"xqy", L"yqy"}, L""},
      // Empty outputs multiply without lengthening.
      {L"\u30A6\u30A2", {L"x", L"rx", L"y", L"ry"}, L""},
      {L"\u30AA\u30AA", {L""}, L""},
      // A state without output appends nothing, at the end or inside.
      {L"\u30A2\u30A8", {L"x", L"y"}, L""},
      {L"\u30A8\u30A2", {L"x", L"y"}, L""},
      {L"\u30A8", {}, L""},
      // The first target that goes on with the next character wins...
      {L"\u30AB\u30AD", {L"hk"}, L""},
      // ...the first target at the end of the word...
      {L"\u30AB", {L"g"}, L""},
      // ...and the first target when none goes on, after the message; the
      // walk goes on from the start's target on ッ.
      {L"\u30AB\u30AF\u30A2", {L"gQx", L"gQy"},
       sansChemin + L"g et 14 de \"\u30AB\u30AF\u30A2\" (TransKata)\n"},
      // The start state has no output: its name is shown empty.
      {L"\u30AD\u30A2", {L"Qx", L"Qy"}, sansChemin + L" et 12 de \"\u30AD\u30A2\" (TransKata)\n"},
      // A rule without targets leaves no path.
      {L"\u30A2\u30B5", {L"xQ", L"yQ"}, sansChemin + L"x et 20 de \"\u30A2\u30B5\" (TransKata)\n"},
      // Half-width katakana have no slot: no path.
      {L"\u30A2\uFF76", {L"xQ", L"yQ"}, sansChemin + L"x et 52949 de \"\u30A2\uFF76\" (TransKata)\n"},
      // The empty word.
      {L"", {}, L""},
  };
  for (const CasMarche& c : cas) {
    SCOPED_TRACE(utf8(c.mot));
    Candidats obtenus;
    std::string messages = capturerSortie([&] { obtenus = t.transcrire(c.mot); });
    EXPECT_EQ(obtenus, c.candidats);
    EXPECT_EQ(messages, utf8(c.messages));
  }
}

TEST(TransKata, ExempleKata) {
  Transducteur t;
  construire(t, "s(k1 ka ca)\ns(t1 ta)\nt(X \u30AB ; k1)\nt(k1 \u30BF ; t1)\n");
  EXPECT_EQ(t.transcrire(L"\u30AB\u30BF"), (Candidats{L"kata", L"cata"}));
}

TEST(TransKata, DepartSansTransitionSurTsu) {
  Transducteur t;
  construire(t, "s(a1 a)\ns(b1 b)\nt(X \u30A2 ; a1)\nt(a1 \u30A4 ; b1)\n");
  std::string messages;
  Candidats obtenus;
  // ウ has no path: the walk starts afresh from the start state.
  messages = capturerSortie([&] { obtenus = t.transcrire(L"\u30A2\u30A4\u30A6\u30A2\u30A4"); });
  EXPECT_EQ(obtenus, (Candidats{L"abab"}));
  EXPECT_EQ(messages, utf8(L"Il n'y a pas de chemin entre : b et 5 de \"\u30A2\u30A4\u30A6\u30A2\u30A4\" (TransKata)\n"));
  // A word with no path at all.
  messages = capturerSortie([&] { obtenus = t.transcrire(L"\u30A6"); });
  EXPECT_EQ(obtenus, Candidats{});
  EXPECT_EQ(messages, utf8(L"Il n'y a pas de chemin entre :  et 5 de \"\u30A6\" (TransKata)\n"));
}

TEST(TransKata, MotQuiNEstPasEnKatakana) {
  Transducteur t;
  construire(t, reglesMarche);
  for (const wchar_t* mot : {L"\u30A2a", L"\u3042", L"a", L"\u30A2\u30FB"}) {
    SCOPED_TRACE(utf8(mot));
    wchar_t tableau[4][30];
    for (auto& c : tableau) std::wmemset(c, L'#', 30);
    int nb = 77;
    std::string messages =
        capturerSortie([&] { TransKata(mot, tableau, 4, nb, t.transition, t.sortie); });
    EXPECT_EQ(nb, 77);
    EXPECT_EQ(tableau[0][0], L'\0');
    EXPECT_EQ(tableau[1][0], L'#');
    EXPECT_EQ(messages, "");
  }
}

TEST(TransKata, Arrets) {
  Transducteur t;
  construire(t, reglesMarche);
  int statut = 0;
  wchar_t tableau[4][30];
  int nb = 0;
  // The fourth candidate does not fit in three.
  std::string erreur = capturerErreur(
      [&] { TransKata(L"\u30A2\u30A4", tableau, 3, nb, t.transition, t.sortie); }, &statut);
  EXPECT_EQ(statut, STATUT_ASSERTION);
  EXPECT_TRUE(std::regex_match(erreur, ligneAssertion("nb <= dm", "TransKata"))) << erreur;
  // Twenty-nine letters pass, the thirtieth stops.
  std::wstring mot(29, L'\u30AD');
  Transducteur k;
  construire(k, "s(k1 k)\nt(X \u30AD ; k1)\n");
  EXPECT_EQ(k.transcrire(mot), Candidats{std::wstring(29, L'k')});
  erreur = capturerErreur([&] { k.transcrire(mot + L'\u30AD'); }, &statut);
  EXPECT_EQ(statut, STATUT_ASSERTION);
  EXPECT_TRUE(std::regex_match(erreur, ligneAssertion("maxlMot > (j+=nl)", "TransKata"))) << erreur;
}

// A long word whose longest spellings do not fit keeps those that do: キ
// gives kkk or k, so twelve キ give spellings of 12 to 36 letters, of which
// those of at most 29 (at most eight kkk) stay, and nothing stops.
TEST(TransKata, UnMotLongGardeLesGraphiesQuiTiennent) {
  Transducteur k;
  construire(k, "s(k1 kkk k)\nt(X \u30AD ; k1)\n");
  std::unique_ptr<wchar_t[][30]> tableau(new wchar_t[1 << 12][30]);
  int nb = 0;
  int statut = 0;
  std::string erreur = capturerErreur(
      [&] { TransKata(std::wstring(12, L'\u30AD').c_str(), tableau.get(), 1 << 12, nb,
                      k.transition, k.sortie); },
      &statut);
  EXPECT_EQ(statut, -1) << erreur;
  long attendu = 0;
  long combinaisons = 1;  // C(12, triples)
  for (int triples = 0; triples <= 8; ++triples) {
    attendu += combinaisons;
    combinaisons = combinaisons * (12 - triples) / (triples + 1);
  }
  ASSERT_EQ(nb, attendu);
  std::set<std::wstring> vus;
  for (int c = 0; c < nb; ++c) {
    std::wstring g = tableau[c];
    ASSERT_LE(g.size(), 29u) << c;
    vus.insert(g);
  }
  // Every length that fits, 12 to 28 letters, is there.
  for (std::size_t n = 12; n <= 28; n += 2) EXPECT_EQ(vus.count(std::wstring(n, L'k')), 1u) << n;
}

// ===========================================================================
// The built-in table.

struct CasRomaji {
  const wchar_t* mot;
  Candidats candidats;
};

TEST(KataEnRomaji, Exemples) {
  const CasRomaji cas[] = {
      // Alternatives and their order.
      {L"\u30AB", {L"ka", L"ca"}},
      {L"\u30AB\u30EA", {L"kari", L"cari", L"kali", L"cali"}},
      {L"\u30B3\u30FC\u30D2\u30FC",
       {L"korhir", L"corhir", L"kohir", L"cohir", L"korhi", L"corhi", L"kohi", L"cohi"}},
      {L"\u30C6\u30EC\u30D3", {L"terebi", L"telebi", L"terevi", L"televi"}},
      // フ spells ph only before ィ.
      {L"\u30D5\u30A3", {L"fui", L"phi", L"fuy", L"phy"}},
      {L"\u30D5", {L"fu"}},
      {L"\u30D5\u30A2", {L"fua"}},
      {L"\u30A3\u30D5", {L"ifu", L"yfu"}},
      // Small kana stand alone; ッ is skipped.
      {L"\u30AD\u30E3", {L"kiya"}},
      {L"\u30C3", {}},
      {L"\u30DE\u30C3\u30C1", {L"machi", L"mati"}},
      // Characters without output leave the candidates as they are.
      {L"\u30AB\u30F2a", {L"ka", L"ca"}},
      {L"", {}},
  };
  for (const CasRomaji& c : cas) {
    SCOPED_TRACE(utf8(c.mot));
    Candidats obtenus;
    capturerErreur([&] { obtenus = romaji(c.mot); });
    EXPECT_EQ(obtenus, c.candidats);
  }
}

TEST(KataEnRomaji, MessagesDesCaracteresSansSortie) {
  EXPECT_EQ(capturerErreur([] { romaji(L"a"); }), "katakana non ref : 61\n");
  EXPECT_EQ(capturerErreur([] { romaji(L"\u30C3"); }), "");
  EXPECT_EQ(capturerErreur([] { romaji(L"\u30A0\u30AB\u30FD\uFF76"); }),
            "katakana non ref : 30a0\nkatakana non ref : 30fd\nkatakana non ref : ff76\n");
}

// Every code point of the kana blocks and the half-width forms: mapped
// characters are ア to ー except ヰ ヱ ヲ and ヵ to ・, and ッ is silent.
TEST(KataEnRomaji, BalayageDesBlocsKana) {
  auto estRapporte = [](wchar_t c) {
    if (c == 0x30C3) return false;
    if (c < 0x30A1 || c > 0x30FC) return true;
    return (c >= 0x30F0 && c <= 0x30F2) || (c >= 0x30F5 && c <= 0x30FB);
  };
  std::vector<wchar_t> caracteres;
  for (wchar_t c = 0x3000; c <= 0x30FF; ++c) caracteres.push_back(c);
  for (wchar_t c = 0xFF61; c <= 0xFF9F; ++c) caracteres.push_back(c);
  for (wchar_t c : caracteres) {
    wchar_t mot[2] = {c, L'\0'};
    Candidats obtenus;
    std::string erreur = capturerErreur([&] { obtenus = romaji(mot); });
    char attendu[40];
    std::snprintf(attendu, sizeof attendu, "katakana non ref : %x\n", static_cast<unsigned>(c));
    if (estRapporte(c)) {
      EXPECT_EQ(erreur, attendu) << std::hex << static_cast<unsigned>(c);
      EXPECT_TRUE(obtenus.empty()) << std::hex << static_cast<unsigned>(c);
    } else if (c == 0x30C3) {
      EXPECT_EQ(erreur, "");
      EXPECT_TRUE(obtenus.empty());
    } else {
      EXPECT_EQ(erreur, "") << std::hex << static_cast<unsigned>(c);
      ASSERT_GE(obtenus.size(), 1u) << std::hex << static_cast<unsigned>(c);
      ASSERT_LE(obtenus.size(), 2u) << std::hex << static_cast<unsigned>(c);
      // The first output is a non-empty run of small Latin letters, never
      // shorter than the second.
      EXPECT_FALSE(obtenus[0].empty());
      for (wchar_t l : obtenus[0]) {
        EXPECT_TRUE(l >= L'a' && l <= L'z') << std::hex << static_cast<unsigned>(c);
      }
      if (obtenus.size() == 2) {
        EXPECT_GE(obtenus[0].size(), obtenus[1].size());
      }
    }
  }
}

// A word of two mapped characters gets every pair of their candidates, the
// first character's choice varying fastest (フ aside, whose candidates
// depend on the next character).
TEST(KataEnRomaji, CombinaisonDesCaracteres) {
  std::vector<wchar_t> mappes;
  for (wchar_t c = 0x30A1; c <= 0x30FC; ++c) {
    if (c != 0x30C3 && c != 0x30D5 && !romaji(std::wstring(1, c)).empty()) mappes.push_back(c);
  }
  // 92 code points, ten without output, ッ and フ left out.
  ASSERT_EQ(mappes.size(), 92u - 10u - 2u);
  for (wchar_t premier : mappes) {
    Candidats a = romaji(std::wstring(1, premier));
    for (wchar_t second : mappes) {
      Candidats b = romaji(std::wstring(1, second));
      Candidats attendu;
      for (const std::wstring& y : b) {
        for (const std::wstring& x : a) attendu.push_back(x + y);
      }
      ASSERT_EQ(romaji(std::wstring{premier, second}), attendu)
          << std::hex << static_cast<unsigned>(premier) << " " << static_cast<unsigned>(second);
    }
  }
}

TEST(KataEnRomaji, Arrets) {
  // Fourteen two-letter characters make 28 letters; the fifteenth stops.
  std::wstring kiki;
  for (int k = 0; k < 14; ++k) kiki += L"ki";
  EXPECT_EQ(romaji(std::wstring(14, L'\u30AD')), Candidats{kiki});
  int statut = 0;
  std::string erreur = capturerErreur([] { romaji(std::wstring(15, L'\u30AD')); }, &statut);
  EXPECT_EQ(statut, STATUT_ASSERTION);
  EXPECT_TRUE(std::regex_match(erreur, ligneAssertion("maxlMot > (j+=nl)", "kataEnRomaji"))) << erreur;
  // カカカ makes eight candidates: four do not hold them.
  EXPECT_EQ(romaji(L"\u30AB\u30AB\u30AB", 8).size(), 8u);
  erreur = capturerErreur([] { romaji(L"\u30AB\u30AB\u30AB", 4); }, &statut);
  EXPECT_EQ(statut, STATUT_ASSERTION);
  EXPECT_TRUE(std::regex_match(erreur, ligneAssertion("nb <= dm", "kataEnRomaji"))) << erreur;
}

TEST(KataEnRomaji, ArretVuParLUtilisateur) {
  EXPECT_EXIT(romaji(L"\u30AB\u30AB\u30AB", 4), testing::ExitedWithCode(STATUT_ASSERTION),
              "Assertion failed: \\(nb <= dm\\), function kataEnRomaji, file \\.\\./module/chcar");
}

// ===========================================================================
// The caller's room: only the candidates made are written, however large the
// room; the first one is emptied even when none is made.

TEST(Candidats, SeulsLesCandidatsFaitsSontEcrits) {
  Transducteur t;
  construire(t, reglesMarche);
  struct Cas {
    const char* nom;
    std::function<void(wchar_t (*)[30], int, int&)> transcrire;
    Candidats attendus;
  };
  auto parTransKata = [&](const wchar_t* mot) {
    return [&t, mot](wchar_t (*c)[30], int dm, int& nb) { TransKata(mot, c, dm, nb, t.transition, t.sortie); };
  };
  auto parTable = [](const wchar_t* mot) {
    return [mot](wchar_t (*c)[30], int dm, int& nb) { kataEnRomaji(mot, c, dm, nb); };
  };
  const Cas cas[] = {
      {"TransKata, two of eight", parTransKata(L"\u30A2"), {L"x", L"y"}},
      {"TransKata, all eight", parTransKata(L"\u30A2\u30A4\u30A2"),
       {L"xpx", L"ypx", L"xqx", L"yqx", L"xpy", L"ypy", L"xqy", L"yqy"}},
      {"TransKata, a state without output", parTransKata(L"\u30A8"), {}},
      {"TransKata, the empty word", parTransKata(L""), {}},
      {"kataEnRomaji, two of eight", parTable(L"\u30AB"), {L"ka", L"ca"}},
      {"kataEnRomaji, the small tsu alone", parTable(L"\u30C3"), {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    wchar_t tableau[8][30];
    for (auto& ligne : tableau) std::wmemset(ligne, L'#', 30);
    int nb = -1;
    capturerErreur([&] { c.transcrire(tableau, 8, nb); });
    ASSERT_EQ(nb, static_cast<int>(c.attendus.size()));
    for (int k = 0; k < nb; ++k) EXPECT_EQ(std::wstring(tableau[k]), c.attendus[k]) << k;
    if (nb == 0) {
      EXPECT_EQ(tableau[0][0], L'\0');
    }
    for (int k = std::max(nb, 1); k < 8; ++k) {
      EXPECT_EQ(std::wstring(tableau[k], 30), std::wstring(30, L'#')) << k;
    }
  }
}

// ===========================================================================
// Helpers.

TEST(Cpyprofonde, CopieJusquAuCaractereDArret) {
  struct Cas {
    const wchar_t* source;
    wchar_t arret;
    const wchar_t* attendu;
  };
  const Cas cas[] = {
      {L"abc/def", L'/', L"abc"},
      {L"abcdef", L'/', L"abcdef"},
      {L"/abc", L'/', L""},
      {L"a/b/c", L'/', L"a"},
      {L"", L'/', L""},
      {L"\u30AB\u30FC\u30AD", L'\u30FC', L"\u30AB"},
  };
  for (const Cas& c : cas) {
    wchar_t destination[16];
    std::wmemset(destination, L'#', 16);
    cpyprofonde(destination, c.source, c.arret);
    EXPECT_STREQ(destination, c.attendu) << utf8(c.source);
  }
}

TEST(ExtraireCons, ConsonnesDesNPremiers) {
  struct Cas {
    const wchar_t* source;
    int n;
    const wchar_t* attendu;
  };
  const Cas cas[] = {
      {L"kata", 4, L"kt"},
      {L"kata", 3, L"kt"},
      {L"kata", 1, L"k"},
      {L"kata", 0, L""},
      {L"AEIOUaeiou", 10, L""},
      {L"yby-2", 5, L"yby-2"},
      // Accented vowels are not vowel graphemes here.
      {L"\u00E9t\u00E9", 3, L"\u00E9t\u00E9"},
      // A count beyond the length stops at the terminator.
      {L"ab", 9, L"b"},
  };
  for (const Cas& c : cas) {
    wchar_t destination[16];
    std::wmemset(destination, L'#', 16);
    int copies = extraireCons(destination, c.source, c.n);
    EXPECT_STREQ(destination, c.attendu) << utf8(c.source) << " " << c.n;
    EXPECT_EQ(copies, static_cast<int>(std::wcslen(c.attendu)));
  }
}

}  // namespace
