// Test pageVerification.cpp and vrklint --html, the page as the checker
// writes it: the checker's events on their sentences and lines, its
// statuses and messages, and the bundled example's page opened in headless
// Chromium (its DOM checked, a screenshot written to the build tree).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "ecriture.h"
#include "fichier.h"
#include "lirePage.h"
#include "pageVerification.h"
#include "soutien.h"

namespace {

using namespace lecturePage;

const std::string vrklint = VRKLINT_PROGRAMME;
const std::string racine = VRK2TOV_RACINE;
const std::string constats = VRK2TOV_DONNEES_TESTS "/tolvan/page/constats.vrk";

// The checker run from the source tree, so that the files keep the short
// names they are given.
Execution verifier(const std::vector<std::string>& arguments) {
  std::vector<std::string> commande = {"/bin/sh", "-c", "cd \"$0\" && exec \"$@\"", racine, vrklint};
  commande.insert(commande.end(), arguments.begin(), arguments.end());
  return executer(commande);
}

TEST(GenreConstat, ChaqueGenreASonNom) {
  std::set<std::wstring> vus;
  for (int t = 0; t <= static_cast<int>(pretolvan::TypeConstat::TEXTE_MAL_RELU); ++t) {
    std::wstring nom = pretolvan::genreConstat(static_cast<pretolvan::TypeConstat>(t));
    EXPECT_FALSE(nom.empty()) << t;
    EXPECT_NE(nom, L"constat") << t;
    EXPECT_TRUE(vus.insert(nom).second) << "two kinds named alike, the second: " << t;
  }
}

// With --html the report is the same, and the page shows every file with
// the checker's events where they stand.
TEST(VrklintHTML, LaPageMontreLesEvenementsDuVerificateur) {
  std::string page = repertoireTemporaire() + "/verification.html";
  Execution sans = verifier({constats, "examples/chat.vrk"});
  Execution avec = verifier({"--html", page, constats, "examples/chat.vrk"});
  EXPECT_EQ(avec.statut, 1);
  EXPECT_EQ(avec.statut, sans.statut);
  EXPECT_EQ(avec.sortie, sans.sortie);
  EXPECT_EQ(avec.erreur, "");
  // The events of the fixture, as the checker tells them (its messages are
  // its own business: here, that each is on the page at its line).
  const struct {
    long ligne;
    int phrase;
  } attendus[] = {{23, 2}, {28, 2}, {37, 3}, {39, 3}};
  std::vector<std::string> rapport = lignes(avec.sortie);
  ASSERT_EQ(rapport.size(), sizeof attendus / sizeof attendus[0]) << avec.sortie;

  std::string plan = lire("plan", page);
  verifierSain(plan);
  std::vector<std::string> ordre = {
      "resume " + constats + " | 3 | 9 | 4 -> #f1",
      "resume examples/chat.vrk | 3 | 12 | 0 -> #f2",
      "aller #f1-s2 | " + constats + ", phrase 2 (2)",
      "aller #f1-s3 | " + constats + ", phrase 3 (2)",
  };
  for (std::size_t i = 0; i < rapport.size(); ++i) {
    std::string message = rapport[i].substr(rapport[i].find(": ") + 2);
    std::string ligne = std::to_string(attendus[i].ligne);
    // A line outside its sentence's kept lines (before its "<s>") is named,
    // not linked.
    bool montree = attendus[i].ligne != 23;
    if (i == 0 || attendus[i].phrase != attendus[i - 1].phrase) {
      ordre.push_back("phrase #f1-s" + std::to_string(attendus[i].phrase) + " k | Phrase " +
                      std::to_string(attendus[i].phrase) +
                      (attendus[i].phrase == 2 ? " · lignes 24-32 · 1 proposition · 2 constats"
                                               : " · lignes 33-41 · 2 propositions · 2 constats"));
    }
    std::string constat = "  constat #f1-c" + std::to_string(i + 1) + " | ligne " + ligne +
                          (montree ? " -> #f1-l" + ligne : "") + " | ";
    bool trouve = false;
    for (const std::string& l : lignes(plan)) {
      if (l.rfind(constat, 0) == 0 && l.size() > message.size() &&
          l.compare(l.size() - message.size(), message.size(), message) == 0) {
        trouve = true;
      }
    }
    EXPECT_TRUE(trouve) << constat << "... " << message << "\n" << plan;
    if (montree) {
      bool marquee = false;
      for (const std::string& l : lignes(plan)) {
        if (l.rfind("  ligne " + ligne + " #f1-l" + ligne + " k | ", 0) == 0 &&
            l.find("! " + message + " -> #f1-c" + std::to_string(i + 1)) != std::string::npos) {
          marquee = true;
        }
      }
      EXPECT_TRUE(marquee) << "line " << ligne << " not marked\n" << plan;
    }
  }
  verifierDansLOrdre(plan, ordre);
  // The box of the clause an event stands in is marked too, with the
  // event's kind: the unknown tag in sentence 2's main clause, the <subrel>
  // left open in sentence 3 (and not the main clause around it).
  verifierDansLOrdre(plan, {"  prop #f1-s2-p1 k racine n° 1 sans père ⚠ balise inconnue | Le mot "
                            "<b>gras</b> & \"cité\" l'a dit sans fin ",
                            "  prop #f1-s3-p1 racine n° 1 sans père | Il part [@subR] ",
                            "    prop #f1-s3-p2 k subR n° 2 père 1 ⚠ proposition non fermée | "
                            "qu'il pleuve "});
  verifierDansLOrdre(plan, {"fichier #f1 | " + constats, "fichier #f2 | examples/chat.vrk",
                            "phrase #f2-s1 | Phrase 1 · lignes 1-15 · 4 propositions"});
  // The boxes hold the clause XML the converter writes for each file.
  std::string xml = repertoireTemporaire() + "/constats.xml";
  ASSERT_EQ(executer({VRK2TOV_PROGRAMME, constats, xml}).statut, 0);
  EXPECT_EQ(lire("xml", page, "1"), lireFichier(xml));
  EXPECT_EQ(lire("xml", page, "2"), lireFichier(racine + "/examples/chat.xml"));
}

TEST(VrklintHTML, OptionEtFichierDeLaPage) {
  std::string dossier = repertoireTemporaire();
  const std::string syntaxe = "Syntaxe : vrklint [OPTION]... FICHIER...  (vrklint --help pour l'aide)\n";
  const struct {
    std::vector<std::string> arguments;
    int statut;
    std::string erreur;
    std::string page;  // written, or "" for none
  } cas[] = {
      // The option anywhere, in both forms.
      {{"examples/chat.vrk", "--html", dossier + "/a.html"}, 0, "", dossier + "/a.html"},
      {{"--html=" + dossier + "/b.html", "examples/chat.vrk"}, 0, "", dossier + "/b.html"},
      // No page named, no file to check.
      {{"examples/chat.vrk", "--html"}, 2, "L'option --html attend une valeur (PAGE)\n" + syntaxe, ""},
      {{"--html", dossier + "/c.html"}, 2, syntaxe, ""},
      // A page that cannot be written: the report is still given.
      {{"--html", dossier + "/absent/d.html", "examples/chat.vrk"}, 2,
       "vrklint: " + dossier + "/absent/d.html: No such file or directory\n"
       "Erreur --- impossible d'ouvrir le fichier de sortie " + dossier + "/absent/d.html\n", ""},
      {{"--html", "/dev/full", "examples/chat.vrk"}, 2,
       "Erreur --- écriture impossible dans le fichier de sortie /dev/full\n", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
    Execution e = verifier(c.arguments);
    EXPECT_EQ(e.statut, c.statut);
    EXPECT_EQ(e.erreur, c.erreur);
    EXPECT_EQ(e.sortie, "");
    if (!c.page.empty()) {
      EXPECT_EQ(lire("xml", c.page), lireFichier(racine + "/examples/chat.xml"));
    }
  }
  EXPECT_FALSE(existe(dossier + "/c.html"));
  // The help names the option.
  Execution aide = verifier({"--help"});
  EXPECT_EQ(aide.statut, 0);
  EXPECT_NE(aide.sortie.find("\n      --html PAGE  "), std::string::npos) << aide.sortie;
}

// "-" is the standard input, in the page as in the report.
TEST(VrklintHTML, EntreeStandard) {
  std::string page = repertoireTemporaire() + "/entree.html";
  Execution e = executer({"/bin/sh", "-c", "cd \"$0\" && exec \"$1\" --html \"$2\" - < examples/chat.vrk",
                          racine, vrklint, page});
  EXPECT_EQ(e.statut, 0) << e.erreur;
  std::string plan = lire("plan", page);
  verifierDansLOrdre(plan, {"resume - | 3 | 12 | 0 -> #f1", "fichier #f1 | -"});
  EXPECT_EQ(lire("xml", page), lireFichier(racine + "/examples/chat.xml"));
}

// A file that is not UTF-8 still has its section, with the sentences read
// before the bytes that stopped the reading.
TEST(VrklintHTML, FichierIllisible) {
  std::string illisible = ecrireFichier(
      "illisible.vrk", "<s>\n<phrase>\n<prop>\nun\n</prop>\n</phrase>\n</s>\n<s>\n<prop>\nd\xFF\n");
  std::string page = repertoireTemporaire() + "/illisible.html";
  Execution e = verifier({"--html", page, illisible, "examples/chat.vrk"});
  EXPECT_EQ(e.statut, 2);
  EXPECT_NE(e.erreur.find("ligne 10"), std::string::npos) << e.erreur;
  std::string plan = lire("plan", page);
  verifierSain(plan);
  verifierDansLOrdre(plan, {
      "resume " + illisible + " (échec de la lecture) | 1 | 1 | 0 -> #f1",
      "resume examples/chat.vrk | 3 | 12 | 0 -> #f2",
      "  prop #f1-s1-p1 racine n° 1 sans père | un",
  });
}

// Former bugs: a file that failed showed as an empty section, "0 phrases 0
// constats", and the summary said "Aucun constat" while the status was 2.
// Each failure is now in the summary and at the head of its file's section,
// with the program's message.
TEST(VrklintHTML, LesEchecsSontSurLaPage) {
  std::string nonUTF8 = ecrireFichier("latin1.vrk", "<s>\n<prop>\nr\xEAve\n</prop>\n</phrase>\n</s>\n");
  std::string nul = ecrireFichier("nul.vrk", "<s>\n<prop>\nr" + std::string(1, '\0') + "\n");
  std::string absent = repertoireTemporaire() + "/absent.vrk";
  std::string page = repertoireTemporaire() + "/echecs.html";
  Execution e = verifier({"--html", page, "examples/chat.vrk", nonUTF8, absent, nul});
  EXPECT_EQ(e.statut, 2);
  std::string plan = lire("plan", page);
  verifierSain(plan);
  const std::string latin1 = "Erreur --- " + nonUTF8 +
                             ", ligne 3 : suite d'octets non décodable, conversion abandonnée";
  const std::string octetNul = "Erreur --- " + nul + ", ligne 3 : octet nul, conversion abandonnée";
  verifierDansLOrdre(plan, {
      "resume examples/chat.vrk | 3 | 12 | 0 -> #f1",
      "resume " + nonUTF8 + " (échec de la lecture) | 0 | 0 | 0 -> #f2",
      "resume " + absent + " (échec de la lecture) | 0 | 0 | 0 -> #f3",
      "resume " + nul + " (échec de la lecture) | 0 | 0 | 0 -> #f4",
      "echec #f2-echec | " + nonUTF8 + " | " + latin1,
      "echec #f4-echec | " + nul + " | " + octetNul,
      "aller-vide Aucun constat dans ce qui a pu être lu ; 3 fichiers en échec, ci-dessus.",
      "fichier #f2 | " + nonUTF8,
      "phrase #f2-echec k | Échec de la lecture",
      "  echec | " + latin1,
      "fichier #f3 | " + absent,
      "phrase #f3-echec k | Échec de la lecture",
      "fichier #f4 | " + nul,
      "phrase #f4-echec k | Échec de la lecture",
      "  echec | " + octetNul,
  });
  EXPECT_EQ(plan.find("Aucun constat."), std::string::npos) << plan;
  // The missing file's message is the converter's, as on the standard error
  // stream.
  EXPECT_NE(plan.find("echec #f3-echec | " + absent + " | Assertion failed: (fin != NULL)"),
            std::string::npos)
      << plan;
}

// ---------------------------------------------------------------------------
// The bundled example in a real browser.

std::string chercherChromium() {
  for (const char* chemin : {"/usr/bin/chromium", "/usr/bin/chromium-browser"}) {
    if (access(chemin, X_OK) == 0) return chemin;
  }
  return "";
}

// Headless Chromium on a local file, with a profile of its own, nothing
// fetched or updated in the background.  It refuses to run as root inside
// its sandbox.
Execution lancerChromium(const std::string& chromium, const std::vector<std::string>& actions,
                         const std::string& page, const std::string& profil) {
  std::vector<std::string> commande = {
      chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--user-data-dir=" + profil};
  if (getuid() == 0) commande.push_back("--no-sandbox");
  commande.insert(commande.end(), actions.begin(), actions.end());
  commande.push_back("file://" + page);
  return executer(commande);
}

// The page of the bundled example, as README shows it: written by vrklint,
// opened in Chromium, whose DOM is the document the page holds; the
// screenshot goes to build/tests/page/chat.png (docs/chat-page.png is a
// copy).
TEST(Navigateur, PageDeLExemple) {
  std::string chromium = chercherChromium();
  if (chromium.empty()) {
    GTEST_SKIP() << "Chromium is not installed (Debian package chromium; .ci/run installs it "
                    "as root): the page is not opened in a browser";
  }
  const std::string dossier = VRK2TOV_CONSTRUCTION "/page";
  ASSERT_EQ(executer({"/bin/mkdir", "-p", dossier}).statut, 0);
  std::string page = dossier + "/chat.html";
  Execution v = verifier({"--html", page, "examples/chat.vrk"});
  ASSERT_EQ(v.statut, 0) << v.sortie << v.erreur;

  Execution dom = lancerChromium(chromium, {"--dump-dom"}, page, repertoireTemporaire() + "/profil-dom");
  ASSERT_EQ(dom.statut, 0) << dom.erreur;
  std::string dump = dossier + "/chat-dom.html";
  {
    FILE* f = ouvrirFichier(dump.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ecrireOctets(f, dom.sortie.data(), dom.sortie.size());
    ASSERT_TRUE(fermerFichierEcrit(f));
  }
  // The browser built the document the page holds: the same plan, and the
  // boxes give the example's clause XML.
  std::string plan = lire("plan", dump);
  verifierSain(plan);
  EXPECT_EQ(plan, lire("plan", page));
  EXPECT_EQ(lire("xml", dump), lireFichier(racine + "/examples/chat.xml"));
  verifierDansLOrdre(plan, {
      "resume examples/chat.vrk | 3 | 12 | 0 -> #f1",
      "graphique graphique-etiquettes | Propositions par étiquette | racine 3 | ED 1 | subQ 1 | "
      "subP 2 | subR 1 | propcrd 1 | non_proposition 3",
      "phrase #f1-s1 | Phrase 1 · lignes 1-15 · 4 propositions",
      "  prop #f1-s1-p1 racine n° 1 sans père | Le vieux chat [@subR] ne se réveille pas [@subP] ",
      "    marque [@subR] -> #f1-s1-p2 = subR n° 2 père 1",
      "    prop #f1-s1-p3 subP n° 3 père 1 | quand les enfants rentrent de l’école ",
      "  prop #f1-s2-p3 propcrd n° 3 sans père | et elle prépare déjà son vélo ",
      "    prop #f1-s3-p2 ED n° 2 père 1 | « Je ne partirai pas » ",
  });

  std::string capture = dossier + "/chat.png";
  std::remove(capture.c_str());
  Execution image = lancerChromium(chromium, {"--screenshot=" + capture, "--window-size=1000,1350", "--hide-scrollbars"},
                                   page, repertoireTemporaire() + "/profil-capture");
  ASSERT_EQ(image.statut, 0) << image.erreur;
  std::string png = lireFichier(capture);
  ASSERT_GT(png.size(), 8u) << capture;
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
}

}  // namespace

// Former bugs: U+FFFE and U+FFFF of a clause text, and the bytes of a file
// name that are not UTF-8, went raw into the page, which was then neither
// valid UTF-8 nor made of XML characters.
TEST(VrklintHTML, LaPageEstToujoursEnUTF8) {
  std::string nom = ecrireFichier("r\xEAve.vrk",
                                  "<s>\n<phrase>\n<prop>\na\xEF\xBF\xBE" "b\xEF\xBF\xBF" "c\n</prop>\n</phrase>\n</s>\n");
  std::string page = repertoireTemporaire() + "/utf8.html";
  Execution e = verifier({"--html", page, nom});
  EXPECT_EQ(e.statut, 0) << e.erreur;
  std::string octets = lireFichier(page);
  // lirePage.py reads the page as strict UTF-8.
  std::string plan = lire("plan", page);
  verifierSain(plan);
  std::string affiche = repertoireTemporaire() + "/r\uFFFDve.vrk";
  verifierDansLOrdre(plan, {"resume " + affiche + " | 1 | 1 | 0 -> #f1", "fichier #f1 | " + affiche,
                            "  prop #f1-s1-p1 racine n° 1 sans père | a\uFFFDb\uFFFDc"});
  EXPECT_EQ(octets.find("\xEF\xBF\xBE"), std::string::npos);
  EXPECT_EQ(octets.find("\xEF\xBF\xBF"), std::string::npos);
}

// ---------------------------------------------------------------------------
// The index beside one page per file.

namespace {

// A sentence of 2.6 KB in three clauses, each text under 999 characters.
std::string phraseDeTroisPropositions() {
  std::string lignes;
  for (int i = 0; i < 6; ++i) lignes += "Le chat dort sur le tapis du salon depuis ce matin, encore et encore.\n";
  const std::string sub = "<subP>\n" + lignes + lignes + "</subP>\n";
  return "<s>\n<phrase>\n<prop>\n" + lignes + sub + sub + lignes + "</prop>\n</phrase>\n</s>\n";
}

// The sentence again and again, past the size of an index.
std::string auDelaDuSeuil(const std::string& phrase) {
  std::string texte;
  while (texte.size() <= pretolvan::SEUIL_INDEX) texte += phrase;
  return texte;
}

}  // namespace

TEST(IndexHTML, NomsDesPages) {
  EXPECT_EQ(pretolvan::dossierDesPages("verif.html"), "verif.d");
  EXPECT_EQ(pretolvan::dossierDesPages("out/verif.html"), "out/verif.d");
  EXPECT_EQ(pretolvan::dossierDesPages("out.v2/page"), "out.v2/page.d");
  EXPECT_EQ(pretolvan::dossierDesPages("out/.html"), "out/.html.d");
  const struct {
    std::size_t numero, nombre;
    const char* nom;
    const char* attendu;
  } cas[] = {
      {1, 3, "examples/chat.vrk", "001-chat.html"},
      {12, 12, "corpus/fr.2024.vrk", "012-fr.2024.html"},
      {2, 2, "-", "002-entree-standard.html"},
      {3, 3, "a b/c d#e?.vrk", "003-c_d_e_.html"},
      {4, 4, "r\xC3\xAAve.vrk", "004-r__ve.html"},
      {5, 5, "dossier/", "005-fichier.html"},
      {7, 1000, "x", "0007-x.html"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(pretolvan::nomPageFichier(c.numero, c.nombre, c.nom), c.attendu) << c.nom;
  }
}

// The size past which the page is an index.
TEST(IndexHTML, SeuilDeLIndex) {
  EXPECT_FALSE(pretolvan::pageEnIndex(0));
  EXPECT_FALSE(pretolvan::pageEnIndex(pretolvan::SEUIL_INDEX));
  EXPECT_TRUE(pretolvan::pageEnIndex(pretolvan::SEUIL_INDEX + 1));
  EXPECT_EQ(pretolvan::SEUIL_INDEX, 4u * 1024 * 1024);
}

// Past the size, PAGE is the summary, the failures and one link per file,
// beside a page per file that holds the file's sections and links back;
// every link leads to a page that holds its anchor.
TEST(IndexHTML, LIndexEtLesPagesDesFichiers) {
  const std::string phrase = phraseDeTroisPropositions();
  const std::string grand = auDelaDuSeuil(phrase);
  std::string gros = ecrireFichier("index-gros.vrk", grand);
  std::string absent = repertoireTemporaire() + "/index-absent.vrk";
  std::string dossier = repertoireTemporaire() + "/index";
  ASSERT_EQ(mkdir(dossier.c_str(), 0777) == 0 || errno == EEXIST, true);
  std::string page = dossier + "/verif.html";
  Execution e = verifier({"--html", page, gros, constats, absent});
  EXPECT_EQ(e.statut, 2) << e.erreur;
  std::string plan = lire("plan", page);
  verifierSain(plan);
  const long nbGros = static_cast<long>(grand.size() / phrase.size());
  verifierDansLOrdre(plan, {
      "resume " + gros + " | " + std::to_string(nbGros) + " | " + std::to_string(3 * nbGros) +
          " | 0 -> verif.d/001-index-gros.html#f1",
      "resume " + constats + " | 3 | 9 | 4 -> verif.d/002-constats.html#f2",
      "resume " + absent + " (échec de la lecture) | 0 | 0 | 0 -> verif.d/003-index-absent.html#f3",
      "aller verif.d/002-constats.html#f2-s2 | " + constats + ", phrase 2 (2)",
  });
  EXPECT_NE(plan.find("echec verif.d/003-index-absent.html#f3-echec | " + absent +
                      " | Assertion failed: (fin != NULL)"),
            std::string::npos)
      << plan;
  // The index holds no sentence.
  EXPECT_EQ(plan.find("\nfichier "), std::string::npos) << plan;

  std::string planConstats = lire("plan", dossier + "/verif.d/002-constats.html");
  verifierSain(planConstats);
  verifierDansLOrdre(planConstats, {"resume " + constats + " | 3 | 9 | 4 -> #f2", "fichier #f2 | " + constats,
                                    "page ../verif.html"});
  // Each file's page is the page of that file alone: its clause XML.
  EXPECT_EQ(lire("xml", dossier + "/verif.d/002-constats.html", "2"),
            lire("xml", [&] {
              std::string seul = dossier + "/seul.html";
              verifier({"--html", seul, constats});
              return seul;
            }(), "1"));
  std::string planAbsent = lire("plan", dossier + "/verif.d/003-index-absent.html");
  verifierDansLOrdre(planAbsent, {"fichier #f3 | " + absent, "phrase #f3-echec k | Échec de la lecture"});
}

// A file's page that cannot be written is named, with status 2; the others
// and the index are still written.
TEST(IndexHTML, UnePageQuiNePeutEtreEcrite) {
  std::string gros = ecrireFichier("bloque-gros.vrk", auDelaDuSeuil(phraseDeTroisPropositions()));
  std::string dossier = repertoireTemporaire() + "/bloque";
  ASSERT_EQ(mkdir(dossier.c_str(), 0777) == 0 || errno == EEXIST, true);
  // The folder of the files' pages is a file.
  ecrireFichier("bloque/verif.d", "");
  std::string page = dossier + "/verif.html";
  Execution e = verifier({"--html", page, gros});
  EXPECT_EQ(e.statut, 2);
  const std::string bloquee = dossier + "/verif.d/001-bloque-gros.html";
  EXPECT_EQ(e.erreur, "vrklint: " + bloquee + ": Not a directory\n"
                      "Erreur --- impossible d'ouvrir le fichier de sortie " + bloquee + "\n");
  EXPECT_TRUE(existe(page));
}
