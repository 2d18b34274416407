// Test vrk2tov.cpp and vrklint.cpp under faults, as users meet them: a
// signal at a chosen moment, SIGKILL, a link as the output, two runs
// writing one output at once, a full disk (a failing write hook preloaded
// into the program, and a small file system where one can be mounted).
// Whatever happens, every file a program writes is whole or as it was, and
// nothing is left beside it.

#include <dirent.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "soutien.h"

namespace {

const std::string vrk2tov = VRK2TOV_PROGRAMME;
const std::string vrklint = VRKLINT_PROGRAMME;
const std::string crochets = VRK2TOV_CROCHETS;

// A corpus of n sentences of one clause, its text 900 times the letter.
std::string corpus(char lettre, int debut, int n) {
  std::string s;
  for (int i = debut; i < debut + n; ++i) {
    s += "<s>\n<phrase>\n<prop>\n" + std::to_string(i) + std::string(900, lettre) +
         "\n</prop>\n</phrase>\n</s>\n";
  }
  return s;
}
// Fed in two parts: the first fills the program's buffers and reaches its
// temporary; the program then waits for the second.
constexpr int PREMIERE_PARTIE = 1000, SECONDE_PARTIE = 900;
std::string entreeEntiere(char lettre) {
  return corpus(lettre, 0, PREMIERE_PARTIE) + corpus(lettre, PREMIERE_PARTIE, SECONDE_PARTIE);
}

std::vector<std::string> contenu(const std::string& d) { return fichiersDuRepertoire(d, ""); }

std::string dossierNeuf(const std::string& nom) {
  std::string d = repertoireTemporaire() + "/" + nom;
  executer({"/bin/rm", "-rf", d});
  mkdir(d.c_str(), 0755);
  return d;
}

bool estLien(const std::string& chemin) {
  struct stat infos;
  return lstat(chemin.c_str(), &infos) == 0 && S_ISLNK(infos.st_mode);
}

// What the converter makes of the input, by a run that nothing disturbs.
std::string reference(char lettre) {
  static std::string faites[2];
  std::string& r = faites[lettre == 'a' ? 0 : 1];
  if (r.empty()) {
    const std::string entree = ecrireFichier(std::string("reference-") + lettre + ".vrk",
                                             entreeEntiere(lettre));
    const std::string sortie = repertoireTemporaire() + "/reference-" + lettre + ".xml";
    EXPECT_EQ(executer({vrk2tov, entree, sortie}).statut, 0);
    r = lireFichier(sortie);
  }
  return r;
}

// A program running with its standard input on a pipe that the test
// feeds, its other streams in files.
class Lancement {
 public:
  Lancement(const std::vector<std::string>& arguments, const std::vector<std::string>& environnement) {
    static int numero = 0;
    const std::string base = repertoireTemporaire() + "/lancement-" + std::to_string(++numero);
    sortie_ = base + ".out";
    erreur_ = base + ".err";
    int tube[2];
    if (pipe2(tube, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(tube[0], 0);
      close(tube[0]);
      close(tube[1]);
      int fo = open(sortie_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      int fe = open(erreur_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(fo, 1);
      dup2(fe, 2);
      for (int s : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE}) signal(s, SIG_DFL);
      sigset_t vide;
      sigemptyset(&vide);
      sigprocmask(SIG_SETMASK, &vide, nullptr);
      devenirProgramme(arguments, environnement);
    }
    close(tube[0]);
    entree_ = tube[1];
  }
  ~Lancement() {
    if (pid_ > 0 && !fini_) {
      kill(pid_, SIGKILL);
      attendre();
    }
  }
  Lancement(const Lancement&) = delete;
  Lancement& operator=(const Lancement&) = delete;

  // False when the program no longer reads.
  bool ecrire(const std::string& octets) {
    std::size_t fait = 0;
    while (fait < octets.size()) {
      ssize_t n = ::write(entree_, octets.data() + fait, octets.size() - fait);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      fait += static_cast<std::size_t>(n);
    }
    return true;
  }
  void signaler(int signal) { kill(pid_, signal); }
  pid_t pid() const { return pid_; }

  // Waits until the program holds a file open in the folder (its
  // temporary, named or not) with at least n bytes in it.
  bool attendreProvisoire(const std::string& dossier, long long n) {
    const std::string fds = "/proc/" + std::to_string(pid_) + "/fd";
    for (int essai = 0; essai < 20000; ++essai) {
      DIR* r = opendir(fds.c_str());
      if (r == nullptr) return false;
      bool trouve = false;
      while (dirent* e = readdir(r)) {
        const std::string lien = fds + "/" + e->d_name;
        char cible[4096];
        ssize_t k = readlink(lien.c_str(), cible, sizeof cible - 1);
        if (k <= 0) continue;
        cible[k] = '\0';
        struct stat infos;
        if (std::string(cible).rfind(dossier + "/", 0) == 0 && stat(lien.c_str(), &infos) == 0 &&
            S_ISREG(infos.st_mode) && infos.st_size >= n) {
          trouve = true;
        }
      }
      closedir(r);
      if (trouve) return true;
      usleep(500);
    }
    return false;
  }

  Execution attendre() {
    if (entree_ >= 0) close(entree_);
    entree_ = -1;
    int etat = 0;
    waitpid(pid_, &etat, 0);
    fini_ = true;
    Execution e;
    e.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
    e.sortie = lireFichier(sortie_);
    e.erreur = lireFichier(erreur_);
    return e;
  }

 private:
  pid_t pid_ = -1;
  int entree_ = -1;
  bool fini_ = false;
  std::string sortie_, erreur_;
};

// The environment of a run: the preloaded hooks, and the folder of the
// spools (so that a test can watch it).
std::vector<std::string> environnement(const std::vector<std::string>& crochetsVoulus,
                                       const std::string& provisoires) {
  std::vector<std::string> env = {"TMPDIR=" + provisoires};
  if (!crochetsVoulus.empty()) {
    env.push_back("LD_PRELOAD=" + crochets);
    env.insert(env.end(), crochetsVoulus.begin(), crochetsVoulus.end());
  }
  return env;
}

// How the output is reached: a plain file, a symbolic link to it, a second
// name of it (copied into, not replaced).
enum Chemin { FICHIER, LIEN, SECOND_NOM };
const char* nomChemin(Chemin c) { return c == FICHIER ? "fichier" : c == LIEN ? "lien" : "second nom"; }

// Makes the folder with the old output "ancien" in cible.xml and returns
// the path the program is given.
std::string preparerSortie(const std::string& d, Chemin chemin, const std::string& ancien) {
  FILE* f = std::fopen((d + "/cible.xml").c_str(), "w");
  std::fputs(ancien.c_str(), f);
  std::fclose(f);
  if (chemin == LIEN) symlink("cible.xml", (d + "/sortie.xml").c_str());
  if (chemin == SECOND_NOM) link((d + "/cible.xml").c_str(), (d + "/sortie.xml").c_str());
  return chemin == FICHIER ? d + "/cible.xml" : d + "/sortie.xml";
}

const std::string ANCIEN = "ancien\n";

// Whether the file holds the bytes; the files are large, so a difference
// is told by sizes and a beginning.
testing::AssertionResult tient(const std::string& chemin, const std::string& attendu) {
  const std::string lu = existe(chemin) ? lireFichier(chemin) : "<rien>";
  if (lu == attendu) return testing::AssertionSuccess();
  return testing::AssertionFailure() << chemin << " holds " << lu.size() << " bytes ("
                                     << lu.substr(0, 40) << "...), not the " << attendu.size()
                                     << " expected (" << attendu.substr(0, 40) << "...)";
}

}  // namespace

// A signal sent while the converter reads (its input on a pipe, its
// temporary partly written) ends it as the signal does, and leaves the
// output as it was with nothing beside it: the unnamed temporary, and the
// named one a file system without unnamed files gets.  SIGKILL cannot be
// caught: only the unnamed temporary is sure to leave nothing then.
TEST(Signaux, AConversionEndedByASignalLeavesTheOutputAsItWas) {
  const std::string premiere = corpus('a', 0, PREMIERE_PARTIE);
  for (bool nomme : {false, true}) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
      if (nomme && signal == SIGKILL) continue;
      // Where unnamed files cannot be made, SIGKILL leaves the named one.
      if (signal == SIGKILL && !fichiersAnonymesPossibles(repertoireTemporaire())) continue;
      for (Chemin chemin : {FICHIER, LIEN}) {
        SCOPED_TRACE(std::string(nomme ? "nomme " : "anonyme ") + std::to_string(signal) + " " +
                     nomChemin(chemin));
        const std::string d = dossierNeuf("signal");
        const std::string sortie = preparerSortie(d, chemin, ANCIEN);
        const std::vector<std::string> avant = contenu(d);
        Lancement l({vrk2tov, "-", sortie},
                    environnement(nomme ? std::vector<std::string>{"VRK2TOV_CROCHET_SANS_ANONYME=1"}
                                        : std::vector<std::string>{},
                                  d));
        ASSERT_TRUE(l.ecrire(premiere));
        ASSERT_TRUE(l.attendreProvisoire(d, 300000));
        if (nomme) {
          EXPECT_EQ(contenu(d).size(), avant.size() + 1);
        }
        EXPECT_TRUE(tient(d + "/cible.xml", ANCIEN));
        l.signaler(signal);
        Execution e = l.attendre();
        EXPECT_EQ(e.statut, 128 + signal);
        EXPECT_EQ(contenu(d), avant);
        EXPECT_TRUE(tient(d + "/cible.xml", ANCIEN));
        if (chemin == LIEN) {
          EXPECT_TRUE(estLien(sortie));
        }
      }
    }
  }
}

// Through a link the old file stays until the end, and then holds the
// whole conversion; the link stays a link, nothing else is left.
TEST(Liens, ALinkAsOutputKeepsTheOldFileUntilTheEndAndEndsWhole) {
  const std::string d = dossierNeuf("lien");
  const std::string sortie = preparerSortie(d, LIEN, ANCIEN);
  Lancement l({vrk2tov, "-", sortie}, environnement({}, d));
  ASSERT_TRUE(l.ecrire(corpus('a', 0, PREMIERE_PARTIE)));
  ASSERT_TRUE(l.attendreProvisoire(d, 300000));
  EXPECT_TRUE(tient(d + "/cible.xml", ANCIEN));
  ASSERT_TRUE(l.ecrire(corpus('a', PREMIERE_PARTIE, SECONDE_PARTIE)));
  EXPECT_EQ(l.attendre().statut, 0);
  EXPECT_TRUE(tient(d + "/cible.xml", reference('a')));
  EXPECT_TRUE(estLien(sortie));
  EXPECT_EQ(contenu(d), (std::vector<std::string>{"cible.xml", "sortie.xml"}));
}

// A signal at the moment the output is put in place: a rename (the link)
// is not interrupted by it, and a copy (a second name) holds it until the
// copy is whole; either way the output is the whole conversion.
TEST(Signaux, ASignalWhileTheOutputIsPutInPlaceLeavesItWhole) {
  const std::string attendu = reference('a');
  const std::string entree = ecrireFichier("mise-en-place.vrk", entreeEntiere('a'));
  for (Chemin chemin : {LIEN, SECOND_NOM}) {
    SCOPED_TRACE(nomChemin(chemin));
    const std::string d = dossierNeuf("mise-en-place");
    const std::string sortie = preparerSortie(d, chemin, ANCIEN);
    // The signal comes with the first byte past the whole output: the first
    // byte copied into the path, when it is copied.
    Lancement l({vrk2tov, entree, sortie},
                environnement({"VRK2TOV_CROCHET_SIGNAL=15",
                               "VRK2TOV_CROCHET_APRES=" + std::to_string(attendu.size())},
                              d));
    Execution e = l.attendre();
    EXPECT_EQ(e.statut, chemin == LIEN ? 0 : 128 + SIGTERM);
    EXPECT_TRUE(tient(d + "/cible.xml", attendu));
    EXPECT_EQ(contenu(d), (std::vector<std::string>{"cible.xml", "sortie.xml"}));
  }
}

// Two conversions writing one output at once, through a plain path, a link
// or a second name: the output is one of the two, whole, every time.
TEST(DeuxEcrivains, TwoConversionsToOneOutputAtOnceLeaveOneOfTheTwoWhole) {
  const std::string a = reference('a'), b = reference('b');
  for (Chemin chemin : {FICHIER, LIEN, SECOND_NOM}) {
    for (int essai = 0; essai < 5; ++essai) {
      SCOPED_TRACE(std::string(nomChemin(chemin)) + " " + std::to_string(essai));
      const std::string d = dossierNeuf("deux");
      const std::string sortie = preparerSortie(d, chemin, ANCIEN);
      const std::vector<std::string> avant = contenu(d);
      Lancement premier({vrk2tov, "-", sortie}, environnement({}, d));
      Lancement second({vrk2tov, "-", sortie}, environnement({}, d));
      ASSERT_TRUE(premier.ecrire(corpus('a', 0, PREMIERE_PARTIE)));
      ASSERT_TRUE(second.ecrire(corpus('b', 0, PREMIERE_PARTIE)));
      ASSERT_TRUE(premier.attendreProvisoire(d, 300000));
      ASSERT_TRUE(second.attendreProvisoire(d, 300000));
      ASSERT_TRUE(premier.ecrire(corpus('a', PREMIERE_PARTIE, SECONDE_PARTIE)));
      ASSERT_TRUE(second.ecrire(corpus('b', PREMIERE_PARTIE, SECONDE_PARTIE)));
      EXPECT_EQ(premier.attendre().statut, 0);
      EXPECT_EQ(second.attendre().statut, 0);
      const std::string fin = lireFichier(d + "/cible.xml");
      EXPECT_TRUE(fin == a || fin == b) << fin.size() << " bytes, neither conversion";
      EXPECT_EQ(contenu(d), avant);
    }
  }
}

// A disk that fills up while the output is written: the program says so,
// with its status, and every file stays as it was -- the output, the page,
// and an input that is the output itself -- with nothing beside it.
TEST(DisquePlein, AFullDiskLeavesEveryFileAsItWas) {
  const std::string erreurEcriture = "Erreur --- écriture impossible dans le fichier de sortie ";
  for (bool nomme : {false, true}) {
    const struct {
      const char* nom;
      Chemin chemin;
      bool lint;
      bool entreeEstSortie;
    } cas[] = {
        {"vrk2tov fichier", FICHIER, false, false},
        {"vrk2tov lien", LIEN, false, false},
        {"vrk2tov second nom", SECOND_NOM, false, false},
        {"vrk2tov X X", FICHIER, false, true},
        {"vrk2tov X lien vers X", LIEN, false, true},
        {"vrklint --html PAGE", FICHIER, true, false},
        {"vrklint --html lien", LIEN, true, false},
        {"vrklint --html X X", FICHIER, true, true},
    };
    for (const auto& c : cas) {
      SCOPED_TRACE(std::string(nomme ? "nomme " : "anonyme ") + c.nom);
      const std::string d = dossierNeuf("plein");
      const std::string ancien = c.entreeEstSortie ? entreeEntiere('a') : ANCIEN;
      const std::string sortie = preparerSortie(d, c.chemin, ancien);
      const std::string entree =
          c.entreeEstSortie ? d + "/cible.xml" : ecrireFichier("plein.vrk", entreeEntiere('a'));
      const std::vector<std::string> avant = contenu(d);
      std::vector<std::string> crochetsVoulus = {"VRK2TOV_CROCHET_PLACE=100000"};
      if (nomme) crochetsVoulus.push_back("VRK2TOV_CROCHET_SANS_ANONYME=1");
      const std::vector<std::string> arguments =
          c.lint ? std::vector<std::string>{vrklint, "--html", sortie, entree}
                 : std::vector<std::string>{vrk2tov, entree, sortie};
      Execution e = executer(arguments, environnement(crochetsVoulus, d));
      EXPECT_EQ(e.statut, c.lint ? 2 : 1);
      // The checker refuses a page that is one of its inputs before it
      // writes anything.
      const std::string message = c.lint && c.entreeEstSortie
                                      ? "vrklint : la page " + sortie + " est un des fichiers à vérifier"
                                      : erreurEcriture + sortie + "\n";
      EXPECT_NE(e.erreur.find(message), std::string::npos) << e.erreur;
      EXPECT_TRUE(tient(d + "/cible.xml", ancien));
      EXPECT_EQ(contenu(d), avant);
    }
  }
}

// An input that is also the output (the converter's OUT) keeps every byte
// when a signal ends the run before the output is in place; the checker
// refuses such a page before it reads anything.
TEST(Signaux, AnInputThatIsAlsoTheOutputKeepsItsBytesWhenASignalEndsTheRun) {
  const std::string texte = entreeEntiere('a');
  for (bool lint : {false, true}) {
    for (Chemin chemin : {FICHIER, LIEN}) {
      SCOPED_TRACE(std::string(lint ? "vrklint " : "vrk2tov ") + nomChemin(chemin));
      const std::string d = dossierNeuf("entree-sortie");
      const std::string sortie = preparerSortie(d, chemin, texte);
      const std::string entree = d + "/cible.xml";
      const std::vector<std::string> arguments =
          lint ? std::vector<std::string>{vrklint, "--html", sortie, entree}
               : std::vector<std::string>{vrk2tov, entree, sortie};
      Execution e = executer(arguments,
                             environnement({"VRK2TOV_CROCHET_SIGNAL=15", "VRK2TOV_CROCHET_APRES=100000"}, d));
      EXPECT_EQ(e.statut, lint ? 2 : 128 + SIGTERM);
      if (lint) {
        EXPECT_NE(e.erreur.find("est un des fichiers à vérifier, rien n'est écrit"), std::string::npos);
      }
      EXPECT_TRUE(tient(entree, texte));
      EXPECT_EQ(contenu(d), chemin == LIEN ? (std::vector<std::string>{"cible.xml", "sortie.xml"})
                                           : std::vector<std::string>{"cible.xml"});
    }
  }
}

// A real small file system (tmpfs, in a mount namespace of this test's
// own), where one can be mounted: the temporary does not fit beside the
// output, and a copy finds no room before it overwrites.
TEST(DisquePlein, ASmallFileSystemLeavesTheOldFilesWhole) {
  const std::string point = dossierNeuf("petit");
  if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("vrk2tov-petit", point.c_str(), "tmpfs", 0, "size=512k") != 0) {
    GTEST_SKIP() << "no small file system can be mounted here (" << std::strerror(errno) << ")";
  }
  const std::string entree = ecrireFichier("petit.vrk", entreeEntiere('a'));
  const std::string provisoires = dossierNeuf("provisoires-petit");
  const std::string erreurEcriture = "Erreur --- écriture impossible dans le fichier de sortie ";
  for (Chemin chemin : {FICHIER, LIEN, SECOND_NOM}) {
    for (bool lint : {false, true}) {
      SCOPED_TRACE(std::string(lint ? "vrklint " : "vrk2tov ") + nomChemin(chemin));
      const std::string d = point + "/sortie";
      executer({"/bin/rm", "-rf", d});
      mkdir(d.c_str(), 0755);
      const std::string sortie = preparerSortie(d, chemin, ANCIEN);
      const std::vector<std::string> arguments =
          lint ? std::vector<std::string>{vrklint, "--html", sortie, entree}
               : std::vector<std::string>{vrk2tov, entree, sortie};
      Execution e = executer(arguments, environnement({}, provisoires));
      EXPECT_EQ(e.statut, lint ? 2 : 1);
      EXPECT_NE(e.erreur.find(erreurEcriture + sortie + "\n"), std::string::npos) << e.erreur;
      EXPECT_TRUE(tient(d + "/cible.xml", ANCIEN));
      EXPECT_EQ(contenu(d), chemin == FICHIER ? std::vector<std::string>{"cible.xml"}
                                              : (std::vector<std::string>{"cible.xml", "sortie.xml"}));
    }
  }
  umount2(point.c_str(), MNT_DETACH);
}
