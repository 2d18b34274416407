// Test lot.cpp and the many-files forms of the programs: vrk2tov -o DIR
// PATH... and vrklint PATH..., on trees of files with failing ones, and the
// operands that are refused so that no file is lost.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "lot.h"
#include "raisonErreur.h"
#include "soutien.h"
#include "utf8.h"

namespace {

const std::string vrk2tov = VRK2TOV_PROGRAMME;
const std::string vrklint = VRKLINT_PROGRAMME;

std::string phrase(const std::string& texte) {
  return "<s>\n<phrase>\n<prop>\n" + texte + "\n</prop>\n</phrase>\n</s>\n";
}

// A fresh folder of its own in the temporary one.
std::string dossierNeuf(const std::string& nom) {
  std::string d = repertoireTemporaire() + "/" + nom;
  EXPECT_EQ(std::system(("rm -rf '" + d + "' && mkdir -p '" + d + "'").c_str()), 0);
  return d;
}

// Writes a file, making its folders.
void ecrire(const std::string& chemin, const std::string& octets) {
  std::string dossier = chemin.substr(0, chemin.rfind('/'));
  EXPECT_EQ(std::system(("mkdir -p '" + dossier + "'").c_str()), 0);
  FILE* f = std::fopen(chemin.c_str(), "wb");
  ASSERT_NE(f, nullptr) << chemin;
  std::fwrite(octets.data(), 1, octets.size(), f);
  std::fclose(f);
}

// Every file below the folder, by its path below it, with its bytes.
std::map<std::string, std::string> arbre(const std::string& dossier) {
  std::map<std::string, std::string> fichiers;
  std::string commande = "cd '" + dossier + "' && find . -type f | sort";
  FILE* p = popen(commande.c_str(), "r");
  char ligne[4096];
  while (p != nullptr && std::fgets(ligne, sizeof ligne, p) != nullptr) {
    std::string nom(ligne + 2);
    nom.pop_back();
    fichiers[nom] = lireFichier(dossier + "/" + nom);
  }
  if (p != nullptr) pclose(p);
  return fichiers;
}

bool estUtf8(const std::string& s) {
  const unsigned char* d = reinterpret_cast<const unsigned char*>(s.data());
  return utf8::premierInvalide(d, d + s.size()) == d + s.size();
}

// What vrk2tov IN OUT gives for one file, the reference of the many-files
// form.
std::string convertiSeul(const std::string& entree, const std::string& format = "tov") {
  const std::string sortie = repertoireTemporaire() + "/seul.out";
  Execution e = executer({vrk2tov, "--format", format, entree, sortie});
  EXPECT_EQ(e.statut, 0) << e.erreur;
  std::string octets = lireFichier(sortie);
  std::remove(sortie.c_str());
  return octets;
}

const char NON_DECODABLE[] = "<s>\n<phrase>\n<prop>\nr\xEAve\n</prop>\n</phrase>\n</s>\n";

// A corpus: files at three depths, a failing one, a file that is not
// annotated.
std::string corpus(const std::string& nom) {
  std::string c = dossierNeuf(nom);
  ecrire(c + "/a.vrk", phrase("un"));
  ecrire(c + "/sous/b.vrk", phrase("deux") + phrase("trois"));
  ecrire(c + "/sous/profond/c.vrk", phrase("quatre"));
  ecrire(c + "/sous/mauvais.vrk", NON_DECODABLE);
  ecrire(c + "/notes.txt", "pas un fichier annoté\n");
  return c;
}

}  // namespace

// lot.cpp's own functions.

TEST(RechercheFichiers, FoldersGiveTheirVrkFilesAtAnyDepthInNameOrder) {
  std::string c = corpus("recherche");
  ecrire(c + "/B.vrk", phrase("x"));
  ASSERT_EQ(symlink((c + "/sous").c_str(), (c + "/lien-dossier").c_str()), 0);
  ASSERT_EQ(symlink((c + "/a.vrk").c_str(), (c + "/lien.vrk").c_str()), 0);
  std::vector<lot::Fichier> f =
      lot::rechercherFichiers({(c + "/sous/profond/c.vrk").c_str(), c.c_str(), "-", (c + "/absent.vrk").c_str()});
  std::vector<std::string> relatifs, chemins;
  for (const lot::Fichier& x : f) {
    relatifs.push_back(x.relatif);
    chemins.push_back(x.chemin);
  }
  // The link to a folder is not followed (no loop); the one to a file is.
  EXPECT_EQ(relatifs, (std::vector<std::string>{"c.vrk", "B.vrk", "a.vrk", "lien.vrk", "sous/b.vrk",
                                                "sous/mauvais.vrk", "sous/profond/c.vrk", "-",
                                                "absent.vrk"}));
  EXPECT_EQ(chemins[1], c + "/B.vrk");
  EXPECT_EQ(chemins[4], c + "/sous/b.vrk");
  EXPECT_EQ(f[2].taille, phrase("un").size());
  EXPECT_EQ(f[8].erreur, ENOENT);
  EXPECT_EQ(f[0].erreur, 0);
}

TEST(RechercheFichiers, OutputPathsMirrorAndNeverTakeAnInputsName) {
  const struct {
    const char* dossier;
    const char* relatif;
    const char* extension;
    const char* attendu;
  } cas[] = {
      {"sortie", "a.vrk", ".xml", "sortie/a.xml"},
      {"sortie/", "sous/b.vrk", ".jsonl", "sortie/sous/b.jsonl"},
      {"s", "notes.txt", ".xml", "s/notes.txt.xml"},
      {"s", "a.xml", ".xml", "s/a.xml.xml"},
      {"s", ".vrk", ".xml", "s/.vrk.xml"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(lot::cheminSortie(c.dossier, c.relatif, c.extension), c.attendu) << c.relatif;
  }
}

TEST(RechercheFichiers, SystemReasonsAreTheCLibrarysOwnWhateverTheLocale) {
  EXPECT_STREQ(raisonErreur(ENOENT), "No such file or directory");
  EXPECT_STREQ(raisonErreur(EISDIR), "Is a directory");
  EXPECT_GE(lot::nombreDeCoeurs(), 1u);
}

// vrk2tov -o DIR PATH...

TEST(Lot, ConvertsTheTreeAndNamesTheFailingFileWithoutPartialOutput) {
  std::string c = corpus("arbre");
  std::string seul = dossierNeuf("arbre-seul") + "/e.vrk";
  ecrire(seul, phrase("cinq"));
  std::string sortie = dossierNeuf("arbre-sortie");
  // An earlier output of the failing file stays as it was.
  ecrire(sortie + "/sous/mauvais.xml", "ancienne sortie\n");
  Execution e = executer({vrk2tov, "-o", sortie, c, seul});
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.sortie, "");
  std::map<std::string, std::string> attendu = {
      {"a.xml", convertiSeul(c + "/a.vrk")},
      {"sous/b.xml", convertiSeul(c + "/sous/b.vrk")},
      {"sous/profond/c.xml", convertiSeul(c + "/sous/profond/c.vrk")},
      {"sous/mauvais.xml", "ancienne sortie\n"},
      {"e.xml", convertiSeul(seul)},
  };
  EXPECT_EQ(arbre(sortie), attendu);  // no temporary left either
  EXPECT_EQ(e.erreur, ligneLocale() + "Erreur --- " + c +
                          "/sous/mauvais.vrk, ligne 4 : suite d'octets non décodable, conversion "
                          "abandonnée\nvrk2tov: " + c + "/sous/mauvais.vrk: non converti (statut 1)\n"
                          "vrk2tov: 4 converti(s), 1 en échec\n");
  EXPECT_TRUE(estUtf8(e.erreur));

  // Every file converted: status 0, jsonl outputs named so.
  std::string bon = dossierNeuf("arbre-bon");
  ecrire(bon + "/x/y.vrk", phrase("six"));
  e = executer({vrk2tov, "--format", "jsonl", "-o", sortie + "/j", bon});
  EXPECT_EQ(e.statut, 0) << e.erreur;
  EXPECT_EQ(e.erreur, ligneLocale() + "vrk2tov: 1 converti(s), 0 en échec\n");
  EXPECT_EQ(arbre(sortie + "/j"),
            (std::map<std::string, std::string>{{"x/y.jsonl", convertiSeul(bon + "/x/y.vrk", "jsonl")}}));
}

// The files, the messages and their order do not depend on the number of
// conversions at once: each file's messages are written whole, in the
// order of the paths given.
TEST(Lot, OneOrFourAtOnceGiveTheSameFilesAndMessages) {
  std::string c = dossierNeuf("ordre");
  for (int i = 0; i < 12; ++i) {
    char nom[32];
    std::snprintf(nom, sizeof nom, "/d%d/f%02d.vrk", i % 3, i);
    // A large file first, so that later ones end before it.
    std::string texte = phrase("court");
    if (i == 0) {
      for (int k = 0; k < 1500; ++k) texte += phrase(std::string(900, 'x'));
    }
    ecrire(c + nom, i % 4 == 1 ? NON_DECODABLE : texte);
  }
  ecrire(c + "/z.vrk", NON_DECODABLE);
  std::string sortie = repertoireTemporaire() + "/ordre-sortie";
  std::map<std::string, std::string> fichiers[2];
  Execution e[2];
  const char* taches[2] = {"1", "4"};
  for (int k = 0; k < 2; ++k) {
    dossierNeuf("ordre-sortie");
    e[k] = executer({vrk2tov, "-j", taches[k], "-o", sortie, c + "/z.vrk", c + "/absent.vrk", c});
    fichiers[k] = arbre(sortie);
  }
  EXPECT_EQ(e[0].statut, 1);
  EXPECT_EQ(e[1].statut, e[0].statut);
  EXPECT_EQ(e[1].erreur, e[0].erreur);
  EXPECT_EQ(fichiers[1], fichiers[0]);
  EXPECT_EQ(fichiers[0].size(), 9u);
  // The paths in their order: z.vrk, the missing file, then the folder's.
  const std::string& m = e[0].erreur;
  const std::size_t z = m.find(c + "/z.vrk, ligne 4");
  const std::size_t absent = m.find("vrk2tov: " + c + "/absent.vrk: No such file or directory\n"
                                    "Assertion failed: (fin != NULL)");
  const std::size_t f01 = m.find(c + "/d1/f01.vrk, ligne 4");
  const std::size_t f05 = m.find(c + "/d2/f05.vrk, ligne 4");
  EXPECT_NE(z, std::string::npos) << m;
  EXPECT_NE(absent, std::string::npos) << m;
  EXPECT_LT(z, absent);
  EXPECT_LT(absent, f01);
  EXPECT_LT(f01, f05);
  EXPECT_NE(f05, std::string::npos);
  // z.vrk is met again in the folder, and refused there: its output is
  // the first one's.
  EXPECT_NE(m.find("vrk2tov: " + c + "/z.vrk: non converti : " + c + "/z.vrk a déjà la sortie "), std::string::npos);
  EXPECT_EQ(m.substr(m.rfind('\n', m.size() - 2) + 1), "vrk2tov: 9 converti(s), 6 en échec\n");
}

// Without a terminal, no progress line (the messages above are exact); on
// one, a line that counts files and bytes.
TEST(Lot, ProgressLineOnlyOnATerminal) {
  int maitre = posix_openpt(O_RDWR | O_NOCTTY);
  if (maitre < 0 || grantpt(maitre) != 0 || unlockpt(maitre) != 0) GTEST_SKIP() << "no terminal";
  std::string c = corpus("progression");
  std::string sortie = dossierNeuf("progression-sortie");
  pid_t pid = fork();
  if (pid == 0) {
    int esclave = open(ptsname(maitre), O_RDWR | O_NOCTTY);
    dup2(esclave, STDERR_FILENO);
    execl(vrk2tov.c_str(), vrk2tov.c_str(), "-j", "1", "-o", sortie.c_str(), c.c_str(), (char*)nullptr);
    _exit(127);
  }
  std::string terminal;
  char bloc[4096];
  for (;;) {
    pollfd p = {maitre, POLLIN, 0};
    if (poll(&p, 1, 10000) <= 0) break;
    ssize_t n = read(maitre, bloc, sizeof bloc);
    if (n <= 0) break;  // EIO once the program has closed the terminal
    terminal.append(bloc, static_cast<std::size_t>(n));
  }
  int etat = 0;
  waitpid(pid, &etat, 0);
  close(maitre);
  EXPECT_EQ(WEXITSTATUS(etat), 1);
  EXPECT_NE(terminal.find("\r\x1B[K0/4 fichiers, 0.0/0.0 Mo, 0.0 Mo/s"), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("\r\x1B[K2/4 fichiers"), std::string::npos) << terminal;
  // Cleared before the messages, and before the last line.
  EXPECT_NE(terminal.find("\r\x1B[KErreur --- "), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("\r\x1B[Kvrk2tov: 3 converti(s), 1 en échec"), std::string::npos) << terminal;
}

// A conversion killed on the way (a signal to its process) is one failing
// file: named with its signal, no output, and the others go on.
TEST(Lot, AConversionKilledOnTheWayIsNamedAndTheOthersGoOn) {
  std::string c = dossierNeuf("signal");
  ecrire(c + "/b.vrk", phrase("b"));
  // Its conversion waits for a writer that never comes.  (A folder gives
  // only its regular files: the pipe is named.)
  ASSERT_EQ(mkfifo((c + "/a.vrk").c_str(), 0600), 0);
  std::string sortie = repertoireTemporaire() + "/signal-sortie";
  std::string journal = repertoireTemporaire() + "/signal.err";
  pid_t pid = fork();
  if (pid == 0) {
    int fd = open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, STDERR_FILENO);
    execl(vrk2tov.c_str(), vrk2tov.c_str(), "-j", "1", "-o", sortie.c_str(), (c + "/a.vrk").c_str(),
          (c + "/b.vrk").c_str(), (char*)nullptr);
    _exit(127);
  }
  // The conversion of the first file, the only child: killed once it runs.
  const std::string enfants = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children";
  pid_t conversion = 0;
  for (int i = 0; i < 1000 && conversion == 0; ++i) {
    if (existe(enfants)) conversion = std::atoi(lireFichier(enfants).c_str());
    if (conversion == 0) usleep(5000);
  }
  if (conversion == 0) {
    kill(pid, SIGKILL);  // rather than wait for the pipe for ever
    waitpid(pid, nullptr, 0);
    FAIL() << "no child seen";
  }
  usleep(20000);
  kill(conversion, SIGKILL);
  int etat = 0;
  waitpid(pid, &etat, 0);
  EXPECT_EQ(WEXITSTATUS(etat), 1);
  EXPECT_EQ(lireFichier(journal), ligneLocale() + "vrk2tov: " + c + "/a.vrk: non converti (signal 9)\n"
                                  "vrk2tov: 1 converti(s), 1 en échec\n");
  EXPECT_EQ(arbre(sortie), (std::map<std::string, std::string>{{"b.xml", convertiSeul(c + "/b.vrk")}}));
}

// A signal at a chosen moment, or a full disk, in every conversion that
// writes far enough (a write hook preloaded into the program, which each
// conversion's process inherits): those files fail, named, with their old
// outputs as they were and nothing left beside them; the others convert.
TEST(Lot, ASignalOrAFullDiskInTheConversionsLeavesEveryOutputWholeOrAsItWas) {
  std::string grand;
  for (int i = 0; i < 300; ++i) grand += phrase(std::to_string(i) + std::string(900, 'g'));
  const struct {
    const char* nom;
    std::vector<std::string> crochets;
    std::string echec;  // what names each failing file
  } cas[] = {
      {"signal", {"VRK2TOV_CROCHET_SIGNAL=15", "VRK2TOV_CROCHET_APRES=100000"}, ": non converti (signal 15)\n"},
      {"disque plein", {"VRK2TOV_CROCHET_PLACE=100000"}, ": non converti (statut 1)\n"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    std::string c = dossierNeuf("crochets");
    ecrire(c + "/a.vrk", phrase("petit"));
    ecrire(c + "/b/grand.vrk", grand);
    ecrire(c + "/c.vrk", phrase("petit aussi"));
    ecrire(c + "/d/grand2.vrk", grand);
    std::string sortie = dossierNeuf("crochets-sortie");
    std::string provisoires = dossierNeuf("crochets-provisoires");
    ecrire(sortie + "/b/grand.xml", "ancienne\n");
    std::vector<std::string> env = {"LD_PRELOAD=" VRK2TOV_CROCHETS, "TMPDIR=" + provisoires};
    env.insert(env.end(), k.crochets.begin(), k.crochets.end());
    Execution e = executer({vrk2tov, "-j", "4", "-o", sortie, c}, env);
    EXPECT_EQ(e.statut, 1);
    EXPECT_EQ(arbre(sortie), (std::map<std::string, std::string>{
                                 {"a.xml", convertiSeul(c + "/a.vrk")},
                                 {"b/grand.xml", "ancienne\n"},
                                 {"c.xml", convertiSeul(c + "/c.vrk")},
                             }));
    EXPECT_EQ(arbre(provisoires), (std::map<std::string, std::string>{}));
    for (const char* f : {"/b/grand.vrk", "/d/grand2.vrk"}) {
      EXPECT_NE(e.erreur.find("vrk2tov: " + c + f + k.echec), std::string::npos) << e.erreur;
    }
    EXPECT_NE(e.erreur.find("vrk2tov: 2 converti(s), 2 en échec\n"), std::string::npos) << e.erreur;
    EXPECT_TRUE(estUtf8(e.erreur));
  }
}

// No lost file: the operands that would replace a file are refused, and
// every file stays as it was.
TEST(Lot, RefusedOperandsLeaveEveryFileAsItWas) {
  std::string c = corpus("refus");
  ecrire(c + "/b.vrk", phrase("b"));
  ecrire(c + "/c.vrk", phrase("c"));
  const std::map<std::string, std::string> avant = arbre(c);
  const std::string usage = "Syntaxe de la commande : \n[" + vrk2tov +
                            "] [fichier VORKe FR] [fichier de sortie]\n[" + vrk2tov +
                            "] -o [dossier de sortie] [fichier ou dossier VORKe]...\n";
  const struct {
    std::vector<std::string> arguments;
    std::string erreur;
  } cas[] = {
      // As a user types to convert three files, or "vrk2tov corpus/*.vrk".
      {{c + "/a.vrk", c + "/b.vrk", c + "/c.vrk"},
       "Erreur --- plus de deux fichiers : pour en convertir plusieurs, -o nomme le dossier de "
       "sortie\n" + usage},
      {{c + "/a.vrk", "--format", "xml", c + "/b.vrk", c + "/c.vrk", c + "/sous/b.vrk"},
       "Erreur --- plus de deux fichiers : pour en convertir plusieurs, -o nomme le dossier de "
       "sortie\n" + usage},
      // A folder without a path to convert into it.
      {{"-o", c}, usage},
      // The standard input has no name to give its output.
      {{"-o", c, c + "/a.vrk", "-"},
       "Erreur --- « - » (l'entrée standard) n'a pas de nom de sortie avec -o\n" + usage},
      {{"-j", "0", "-o", c, c}, "Erreur --- -j attend un nombre de tâches simultanées, au moins 1 : 0\n"},
      {{"-j", "4x", "-o", c, c}, "Erreur --- -j attend un nombre de tâches simultanées, au moins 1 : 4x\n"},
  };
  for (const auto& k : cas) {
    std::vector<std::string> arguments = {vrk2tov};
    arguments.insert(arguments.end(), k.arguments.begin(), k.arguments.end());
    SCOPED_TRACE(arguments[1]);
    Execution e = executer(arguments);
    EXPECT_EQ(e.statut, 100);
    EXPECT_EQ(e.erreur, ligneLocale() + k.erreur);
    EXPECT_EQ(e.sortie, "");
    EXPECT_EQ(arbre(c), avant);
  }

  // An output that is one of the inputs, or that another input has
  // already: that file is refused, the others are converted.
  ecrire(c + "/a.xml", "déjà là\n");
  ecrire(c + "/autre/a.vrk", phrase("autre"));
  Execution e = executer({vrk2tov, "-o", c, c + "/a.xml", c + "/a.vrk", c + "/autre/a.vrk"});
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(lireFichier(c + "/a.xml"), "déjà là\n");
  EXPECT_TRUE(existe(c + "/a.xml.xml"));
  EXPECT_NE(e.erreur.find("vrk2tov: " + c + "/a.vrk: non converti : sa sortie " + c +
                          "/a.xml est un des fichiers à convertir\n"),
            std::string::npos)
      << e.erreur;
  EXPECT_NE(e.erreur.find("vrk2tov: " + c + "/autre/a.vrk: non converti : " + c + "/a.vrk a déjà la sortie " +
                          c + "/a.xml\n"),
            std::string::npos)
      << e.erreur;
  EXPECT_NE(e.erreur.find("vrk2tov: 1 converti(s), 2 en échec\n"), std::string::npos);
}

TEST(Lot, MessagesAreUtf8AndNameTheFile) {
  std::string d = dossierNeuf("noms");
  std::string absent = d + "/rêve été.vrk";
  // One file, and the batch form.
  Execution un = executer({vrk2tov, absent, d + "/sortie.xml"});
  EXPECT_EQ(un.statut, 1);
  EXPECT_EQ(un.erreur.rfind(ligneLocale() + "vrk2tov: " + absent + ": No such file or directory\n"
                                "Assertion failed: (fin != NULL), function vrk2tov",
                            0),
            0u)
      << un.erreur;
  Execution lot = executer({vrk2tov, "-o", d + "/s", absent});
  EXPECT_EQ(lot.statut, 1);
  EXPECT_NE(lot.erreur.find("vrk2tov: " + absent + ": non converti (statut 1)\n"), std::string::npos);
  // An output folder that cannot be made: each file names it.
  ecrire(d + "/fichier", "pas un dossier\n");
  ecrire(d + "/x.vrk", phrase("x"));
  Execution dossier = executer({vrk2tov, "-o", d + "/fichier/sous", d + "/x.vrk"});
  EXPECT_EQ(dossier.statut, 1);
  EXPECT_EQ(dossier.erreur, ligneLocale() + "vrk2tov: " + d + "/fichier/sous: Not a directory\n"
                                "vrk2tov: " + d + "/x.vrk: non converti (statut 1)\n"
                                "vrk2tov: 0 converti(s), 1 en échec\n");
  EXPECT_EQ(lireFichier(d + "/fichier"), "pas un dossier\n");
  // The help and the usage, fixed texts with accents.
  Execution aide = executer({vrk2tov, "--help"});
  Execution usage = executer({vrk2tov});
  for (const Execution* x : {&un, &lot, &aide, &usage}) {
    EXPECT_TRUE(estUtf8(x->erreur)) << x->erreur;
    EXPECT_TRUE(estUtf8(x->sortie)) << x->sortie;
  }
  EXPECT_NE(aide.sortie.find("-o, --output DOSSIER"), std::string::npos) << aide.sortie;
  EXPECT_NE(aide.sortie.find("-j, --jobs N"), std::string::npos);
  EXPECT_NE(aide.sortie.find("désigne l'entrée standard"), std::string::npos);
}

// vrklint PATH...

TEST(LotVrklint, FoldersAreCheckedInTheOrderGivenWhateverTheNumberAtOnce) {
  std::string c = dossierNeuf("vrklint");
  ecrire(c + "/corpus/a.vrk", phrase("un"));
  ecrire(c + "/corpus/s/b.vrk", "<s>\n<phrase>\n<prop>\nx\n</phrop>\n</phrase>\n</s>\n");
  ecrire(c + "/corpus/s/mauvais.vrk", NON_DECODABLE);
  ecrire(c + "/corpus/s/t/c.vrk", "<s>\n<phrase>\n<prop>\nx\n</prop>\n</phrase>\n</s>\nperdu\n");
  ecrire(c + "/seul.vrk", "<s>\n<phrase>\n<pro>\nx\n</prop>\n</phrase>\n</s>\n");
  Execution un = executer({vrklint, "-j", "1", c + "/seul.vrk", c + "/corpus/", c + "/absent.vrk"});
  Execution quatre = executer({vrklint, "-j", "4", c + "/seul.vrk", c + "/corpus/", c + "/absent.vrk"});
  EXPECT_EQ(un.statut, 2);
  EXPECT_EQ(quatre.statut, un.statut);
  EXPECT_EQ(quatre.sortie, un.sortie);
  EXPECT_EQ(quatre.erreur, un.erreur);
  // The files in the order given, the folder's by name.
  const std::size_t seul = un.sortie.find(c + "/seul.vrk:");
  const std::size_t b = un.sortie.find(c + "/corpus/s/b.vrk:5:");
  const std::size_t t = un.sortie.find(c + "/corpus/s/t/c.vrk:8:");
  EXPECT_NE(seul, std::string::npos) << un.sortie;
  EXPECT_LT(seul, b);
  EXPECT_LT(b, t);
  EXPECT_NE(t, std::string::npos) << un.sortie;
  // No "erreur de lecture" for the folder; each failure names its file.
  EXPECT_EQ(un.erreur.find("erreur de lecture"), std::string::npos) << un.erreur;
  // (The line of the check is the converter's, whatever it is.)
  const std::string attendue = "Erreur --- " + c + "/corpus/s/mauvais.vrk, ligne 4 : suite d'octets non "
                                                   "décodable, conversion abandonnée\n"
                               "vrklint: " + c + "/absent.vrk: No such file or directory\n"
                               "Assertion failed: (fin != NULL), function vrk2tov, file ../tolvan/pretolvan, "
                               "line ";
  EXPECT_EQ(un.erreur.substr(0, attendue.size()), attendue);
  EXPECT_EQ(un.erreur.find('\n', attendue.size()), un.erreur.size() - 1) << un.erreur;
  EXPECT_TRUE(estUtf8(un.erreur));

  // Only events, every file readable: status 1.
  Execution evenements = executer({vrklint, c + "/seul.vrk", c + "/corpus/s/t"});
  EXPECT_EQ(evenements.statut, 1);
  EXPECT_EQ(evenements.erreur, "");
  Execution j = executer({vrklint, "-j", "0", c + "/seul.vrk"});
  EXPECT_EQ(j.statut, 2);
  EXPECT_EQ(j.sortie, "");
  EXPECT_EQ(j.erreur, "Erreur --- -j attend un nombre de tâches simultanées, au moins 1 : 0\n"
                      "Syntaxe : vrklint [OPTION]... FICHIER...  (vrklint --help pour l'aide)\n");
}

TEST(LotVrklint, APageThatWouldReplaceAnInputIsRefused) {
  std::string c = dossierNeuf("page");
  ecrire(c + "/corpus/a.vrk", phrase("un"));
  ecrire(c + "/b.vrk", phrase("deux"));
  ASSERT_EQ(link((c + "/corpus/a.vrk").c_str(), (c + "/lien-dur.html").c_str()), 0);
  ASSERT_EQ(symlink((c + "/b.vrk").c_str(), (c + "/lien.html").c_str()), 0);
  const std::map<std::string, std::string> avant = arbre(c);
  const struct {
    std::string page;
    std::vector<std::string> fichiers;
    std::string erreur;
  } cas[] = {
      // An annotated file, among the inputs or not.
      {c + "/b.vrk", {c + "/corpus"},
       "vrklint : la page " + c + "/b.vrk finit par .vrk, le nom d'un fichier annoté, rien n'est écrit\n"},
      {c + "/corpus/a.vrk", {c + "/corpus/a.vrk"},
       "vrklint : la page " + c + "/corpus/a.vrk finit par .vrk, le nom d'un fichier annoté, rien n'est écrit\n"},
      // The same file as an input under another name: a link, a hard
      // link, a file found in a folder given.
      {c + "/lien.html", {c + "/b.vrk"},
       "vrklint : la page " + c + "/lien.html est un des fichiers à vérifier, rien n'est écrit\n"},
      {c + "/lien-dur.html", {c + "/b.vrk", c + "/corpus"},
       "vrklint : la page " + c + "/lien-dur.html est un des fichiers à vérifier, rien n'est écrit\n"},
      {c + "/corpus/../lien-dur.html", {c + "/corpus/a.vrk"},
       "vrklint : la page " + c + "/corpus/../lien-dur.html est un des fichiers à vérifier, rien n'est écrit\n"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.page);
    std::vector<std::string> arguments = {vrklint, "--html", k.page};
    arguments.insert(arguments.end(), k.fichiers.begin(), k.fichiers.end());
    Execution e = executer(arguments);
    EXPECT_EQ(e.statut, 2);
    EXPECT_EQ(e.erreur, k.erreur);
    EXPECT_EQ(e.sortie, "");
    EXPECT_EQ(arbre(c), avant);
  }
  // A page of its own is written, with every file of the folder.
  Execution e = executer({vrklint, "--html", c + "/page.html", c + "/corpus", c + "/b.vrk"});
  EXPECT_EQ(e.statut, 0) << e.erreur;
  EXPECT_NE(lireFichier(c + "/page.html").find("corpus/a.vrk"), std::string::npos);
}
