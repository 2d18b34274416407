// Test fichier.cpp: the file seam, and the output put in place once
// complete (SortieDifferee), its faults made to happen through the table of
// system calls (systeme.h).

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "arret.h"
#include "fichier.h"
#include "soutien.h"
#include "systeme.h"

namespace {

// A fresh folder of its own for each case.
std::string dossier(const std::string& nom) {
  std::string d = repertoireTemporaire() + "/" + nom;
  mkdir(d.c_str(), 0755);
  return d;
}

std::vector<std::string> contenu(const std::string& d) { return fichiersDuRepertoire(d, ""); }

void ecrire(const std::string& chemin, const std::string& texte) {
  FILE* f = std::fopen(chemin.c_str(), "w");
  std::fputs(texte.c_str(), f);
  std::fclose(f);
}

// While alive, the table of system calls may be changed; it is put back
// when it goes.
class AppelsChanges {
 public:
  AppelsChanges() = default;
  ~AppelsChanges() { appelsSysteme() = appelsSystemeOrdinaires(); }
  AppelsChanges(const AppelsChanges&) = delete;
  AppelsChanges& operator=(const AppelsChanges&) = delete;
};

// A disk that holds so many more bytes, written by write or pwrite.
long long placeLibre = 0;
ssize_t ecrireSurDisque(int fd, const void* octets, std::size_t n) {
  if (placeLibre <= 0) {
    errno = ENOSPC;
    return -1;
  }
  if (static_cast<long long>(n) > placeLibre) n = static_cast<std::size_t>(placeLibre);
  placeLibre -= static_cast<long long>(n);
  return appelsSystemeOrdinaires().ecrire(fd, octets, n);
}
ssize_t ecrireASurDisque(int fd, const void* octets, std::size_t n, off_t position) {
  if (placeLibre <= 0) {
    errno = ENOSPC;
    return -1;
  }
  if (static_cast<long long>(n) > placeLibre) n = static_cast<std::size_t>(placeLibre);
  placeLibre -= static_cast<long long>(n);
  return appelsSystemeOrdinaires().ecrireA(fd, octets, n, position);
}
int reserverSurDisque(int, int, off_t, off_t n) {
  if (n <= placeLibre) return 0;
  errno = ENOSPC;
  return -1;
}

// The three ways to the path: an unnamed temporary, a hidden named one,
// and a copy (the path has a second name).
enum Voie { ANONYME, NOMME, COPIE };
const char* nomVoie(Voie v) { return v == ANONYME ? "anonyme" : v == NOMME ? "nomme" : "copie"; }

// Prepares the folder d with sortie.xml holding "ancien" for that way; the
// copy's second name is autre.xml.
std::vector<std::string> preparer(Voie voie, const std::string& d) {
  ecrire(d + "/sortie.xml", "ancien");
  if (voie == NOMME) appelsSysteme().ouvrir = ouvrirSansAnonyme;
  if (voie != COPIE) return {"sortie.xml"};
  link((d + "/sortie.xml").c_str(), (d + "/autre.xml").c_str());
  return {"autre.xml", "sortie.xml"};
}

bool estTemporaireCache(const std::string& nom) { return nom.rfind(".sortie.xml-", 0) == 0; }

}  // namespace

// Until valider the path keeps what it held (nothing, or the old file);
// then it holds what was written, and nothing else is left in the folder.
// The unnamed temporary never shows in the folder; the named one does,
// hidden, until it is put in place.
TEST(SortieDifferee, ThePathChangesOnlyWhenTheOutputIsPutInPlace) {
  for (Voie voie : {ANONYME, NOMME}) {
    for (bool ancien : {false, true}) {
      SCOPED_TRACE(std::string(nomVoie(voie)) + (ancien ? " ancien" : " nouveau"));
      AppelsChanges appels;
      if (voie == NOMME) appelsSysteme().ouvrir = ouvrirSansAnonyme;
      const std::string d = dossier(std::string(nomVoie(voie)) + (ancien ? "-remplace" : "-nouveau"));
      if (voie == ANONYME && !fichiersAnonymesPossibles(d)) {
        GTEST_SKIP() << "the temporary folder's file system makes no unnamed files";
      }
      const std::string chemin = d + "/sortie.xml";
      if (ancien) ecrire(chemin, "ancien");
      const std::vector<std::string> avant =
          ancien ? std::vector<std::string>{"sortie.xml"} : std::vector<std::string>{};
      SortieDifferee sortie(chemin.c_str());
      EXPECT_EQ(contenu(d), avant);
      ASSERT_NE(sortie.flux(), nullptr);
      EXPECT_TRUE(sortie.parRenommage());
      std::fputs("nouveau", sortie.flux());
      std::fflush(sortie.flux());
      EXPECT_EQ(existe(chemin) ? lireFichier(chemin) : "<rien>", ancien ? "ancien" : "<rien>");
      std::vector<std::string> pendant = contenu(d);
      if (voie == NOMME) {
        ASSERT_EQ(pendant.size(), avant.size() + 1);
        EXPECT_TRUE(estTemporaireCache(pendant.front())) << pendant.front();
      } else {
        EXPECT_EQ(pendant, avant);
      }
      EXPECT_EQ(sortie.valider(), SortieDifferee::ECRITE);
      EXPECT_EQ(lireFichier(chemin), "nouveau");
      EXPECT_EQ(contenu(d), std::vector<std::string>{"sortie.xml"});
    }
  }
}

// A symbolic link is followed, through a chain, relative or absolute, to
// the file it names, which is replaced by a rename and keeps its old bytes
// until then; the links stay links.  A link that names nothing yet gets
// its file made.
TEST(SortieDifferee, ALinkIsFollowedAndTheFileItNamesIsReplaced) {
  const std::string d = dossier("liens-suivis");
  mkdir((d + "/ailleurs").c_str(), 0755);
  ecrire(d + "/ailleurs/cible", "ancien");
  ASSERT_EQ(symlink("ailleurs/cible", (d + "/relatif").c_str()), 0);
  ASSERT_EQ(symlink("relatif", (d + "/chaine").c_str()), 0);
  ASSERT_EQ(symlink((d + "/ailleurs/cible").c_str(), (d + "/absolu").c_str()), 0);
  ASSERT_EQ(symlink("ailleurs/pas-encore", (d + "/pendant").c_str()), 0);
  for (const char* nom : {"relatif", "chaine", "absolu"}) {
    SCOPED_TRACE(nom);
    SortieDifferee sortie((d + "/" + nom).c_str());
    EXPECT_TRUE(sortie.parRenommage());
    std::fputs(nom, sortie.flux());
    std::fflush(sortie.flux());
    EXPECT_NE(lireFichier(d + "/ailleurs/cible"), nom);
    EXPECT_EQ(sortie.valider(), SortieDifferee::ECRITE);
    EXPECT_EQ(lireFichier(d + "/ailleurs/cible"), nom);
  }
  SortieDifferee pendante((d + "/pendant").c_str());
  std::fputs("fait", pendante.flux());
  EXPECT_EQ(pendante.valider(), SortieDifferee::ECRITE);
  EXPECT_EQ(lireFichier(d + "/ailleurs/pas-encore"), "fait");
  for (const char* nom : {"relatif", "chaine", "absolu", "pendant"}) {
    struct stat infos;
    ASSERT_EQ(lstat((d + "/" + nom).c_str(), &infos), 0);
    EXPECT_TRUE(S_ISLNK(infos.st_mode)) << nom;
  }
  EXPECT_EQ(contenu(d), (std::vector<std::string>{"absolu", "ailleurs", "chaine", "pendant",
                                                  "relatif"}));
  EXPECT_EQ(contenu(d + "/ailleurs"), (std::vector<std::string>{"cible", "pas-encore"}));
}

// Where renaming would change what the path is (a file of other names, a
// device), the output is copied into the path: the bytes written over the
// old ones, the file cut to the new length, whichever is longer.
TEST(SortieDifferee, FilesOfOtherNamesAndDevicesAreWrittenIntoNotReplaced) {
  const std::string d = dossier("copies");
  const struct {
    const char* ancien;
    const char* nouveau;
  } cas[] = {
      {"un ancien bien plus long", "court"},
      {"bref", "un nouveau bien plus long"},
      {"ancien", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ancien);
    ecrire(d + "/un", c.ancien);
    unlink((d + "/deux").c_str());
    ASSERT_EQ(link((d + "/un").c_str(), (d + "/deux").c_str()), 0);
    SortieDifferee sortie((d + "/deux").c_str());
    EXPECT_FALSE(sortie.parRenommage());
    std::fputs(c.nouveau, sortie.flux());
    std::fflush(sortie.flux());
    EXPECT_EQ(lireFichier(d + "/un"), c.ancien);
    EXPECT_EQ(sortie.valider(), SortieDifferee::ECRITE);
    EXPECT_EQ(lireFichier(d + "/un"), c.nouveau);
    struct stat infos;
    ASSERT_EQ(stat((d + "/un").c_str(), &infos), 0);
    EXPECT_EQ(infos.st_nlink, 2u);
  }
  EXPECT_EQ(contenu(d), (std::vector<std::string>{"deux", "un"}));

  SortieDifferee nulle("/dev/null");
  EXPECT_FALSE(nulle.parRenommage());
  std::fputs("perdu", nulle.flux());
  EXPECT_EQ(nulle.valider(), SortieDifferee::ECRITE);
  struct stat infos;
  ASSERT_EQ(stat("/dev/null", &infos), 0);
  EXPECT_TRUE(S_ISCHR(infos.st_mode));
}

TEST(SortieDifferee, FailuresAreToldWhenTheOutputIsPutInPlace) {
  const std::string d = dossier("echecs");
  SortieDifferee introuvable((d + "/pas/la.xml").c_str());
  std::fputs("x", introuvable.flux());
  EXPECT_EQ(introuvable.valider(), SortieDifferee::OUVERTURE_IMPOSSIBLE);
  EXPECT_EQ(introuvable.codeErreur(), ENOENT);
  EXPECT_EQ(contenu(d), std::vector<std::string>{});

  if (!existe("/dev/full")) GTEST_SKIP() << "no /dev/full";
  SortieDifferee pleine("/dev/full");
  std::fputs("x", pleine.flux());
  EXPECT_EQ(pleine.valider(), SortieDifferee::ECRITURE_IMPOSSIBLE);
  EXPECT_EQ(pleine.codeErreur(), ENOSPC);
}

// A disk that fills up at any point, on each way to the path: the old file
// stays whole, nothing is left beside it, and valider says so.  The copy
// finds the disk full when it reserves the room, before it overwrites.
TEST(SortieDifferee, AFullDiskLeavesTheOldFileWhole) {
  const std::string grand(300000, 'n');
  for (Voie voie : {ANONYME, NOMME, COPIE}) {
    for (long long place : {0LL, 1LL, 70000LL, 299999LL, 300000LL + 10}) {
      SCOPED_TRACE(std::string(nomVoie(voie)) + " " + std::to_string(place));
      AppelsChanges appels;
      const std::string d = dossier(std::string("plein-") + nomVoie(voie) + std::to_string(place));
      const std::vector<std::string> noms = preparer(voie, d);
      appelsSysteme().ecrire = ecrireSurDisque;
      appelsSysteme().ecrireA = ecrireASurDisque;
      appelsSysteme().reserver = reserverSurDisque;
      // The spool of a copy lies elsewhere: only the path's disk fills.
      placeLibre = voie == COPIE ? 1LL << 40 : place;
      SortieDifferee sortie((d + "/sortie.xml").c_str());
      std::fputs(grand.c_str(), sortie.flux());
      std::fflush(sortie.flux());
      if (voie == COPIE) placeLibre = place;
      const SortieDifferee::Resultat r = sortie.valider();
      if (place > static_cast<long long>(grand.size())) {
        EXPECT_EQ(r, SortieDifferee::ECRITE) << sortie.codeErreur();
        EXPECT_TRUE(lireFichier(d + "/sortie.xml") == grand);
      } else {
        EXPECT_EQ(r, SortieDifferee::ECRITURE_IMPOSSIBLE);
        EXPECT_EQ(sortie.codeErreur(), ENOSPC);
        EXPECT_EQ(lireFichier(d + "/sortie.xml"), "ancien");
      }
      EXPECT_EQ(contenu(d), noms);
    }
  }
}

// A caller that gathers its output in blocks of its own (fluxParBlocs)
// hands each to the file in one write, whatever the way to the path; the
// bytes are those written.
namespace {
std::vector<std::size_t> tailleEcrites;
ssize_t ecrireEnComptant(int fd, const void* octets, std::size_t n) {
  tailleEcrites.push_back(n);
  return appelsSystemeOrdinaires().ecrire(fd, octets, n);
}
}  // namespace

TEST(SortieDifferee, AStreamByBlocksWritesEachBlockAtOnce) {
  const std::string bloc1(200000, 'a'), bloc2(70001, 'b'), bloc3(3, 'c');
  for (Voie voie : {ANONYME, NOMME, COPIE}) {
    SCOPED_TRACE(nomVoie(voie));
    AppelsChanges appels;
    const std::string d = dossier(std::string("par-blocs-") + nomVoie(voie));
    const std::vector<std::string> noms = preparer(voie, d);
    appelsSysteme().ecrire = ecrireEnComptant;
    tailleEcrites.clear();
    SortieDifferee sortie((d + "/sortie.xml").c_str());
    FILE* f = sortie.fluxParBlocs();
    for (const std::string* b : {&bloc1, &bloc2, &bloc3}) {
      ASSERT_EQ(std::fwrite(b->data(), 1, b->size(), f), b->size());
    }
    // Through the copy's spool, then the copy itself: the spool's writes
    // come first.
    ASSERT_GE(tailleEcrites.size(), 3u);
    EXPECT_EQ(std::vector<std::size_t>(tailleEcrites.begin(), tailleEcrites.begin() + 3),
              (std::vector<std::size_t>{bloc1.size(), bloc2.size(), bloc3.size()}));
    EXPECT_EQ(sortie.valider(), SortieDifferee::ECRITE) << sortie.codeErreur();
    EXPECT_TRUE(lireFichier(d + "/sortie.xml") == bloc1 + bloc2 + bloc3);
    EXPECT_EQ(contenu(d), noms);
  }
}

// A rename that fails (the system's error) leaves the old file and no
// temporary; a temporary that cannot be named (no /proc, no right to link
// by the descriptor) is copied into the path instead.
TEST(SortieDifferee, ARenameOrALinkThatFailsLosesNothing) {
  for (Voie voie : {ANONYME, NOMME}) {
    SCOPED_TRACE(nomVoie(voie));
    AppelsChanges appels;
    const std::string d = dossier(std::string("renommage-") + nomVoie(voie));
    preparer(voie, d);
    appelsSysteme().renommer = [](const char*, const char*) {
      errno = EXDEV;
      return -1;
    };
    SortieDifferee sortie((d + "/sortie.xml").c_str());
    std::fputs("nouveau", sortie.flux());
    EXPECT_EQ(sortie.valider(), SortieDifferee::OUVERTURE_IMPOSSIBLE);
    EXPECT_EQ(sortie.codeErreur(), EXDEV);
    EXPECT_EQ(lireFichier(d + "/sortie.xml"), "ancien");
    EXPECT_EQ(contenu(d), std::vector<std::string>{"sortie.xml"});
  }

  AppelsChanges appels;
  const std::string d = dossier("sans-lien");
  preparer(ANONYME, d);
  appelsSysteme().lier = [](int, const char*, int, const char*, int) {
    errno = ENOENT;
    return -1;
  };
  SortieDifferee sortie((d + "/sortie.xml").c_str());
  EXPECT_TRUE(sortie.parRenommage());
  std::fputs("nouveau", sortie.flux());
  EXPECT_EQ(sortie.valider(), SortieDifferee::ECRITE);
  EXPECT_EQ(lireFichier(d + "/sortie.xml"), "nouveau");
  EXPECT_EQ(contenu(d), std::vector<std::string>{"sortie.xml"});
}

// The copy waits for a copy that holds the file's lock, and only then
// touches it.
TEST(SortieDifferee, ACopyWaitsForTheLockOfAnother) {
  const std::string d = dossier("verrou");
  preparer(COPIE, d);
  int tube[2];
  ASSERT_EQ(pipe(tube), 0);
  const int verrou = open((d + "/sortie.xml").c_str(), O_RDONLY);
  ASSERT_EQ(flock(verrou, LOCK_EX), 0);
  pid_t enfant = fork();
  if (enfant == 0) {
    SortieDifferee sortie((d + "/autre.xml").c_str());
    std::fputs("nouveau", sortie.flux());
    char c = 'p';
    (void)!write(tube[1], &c, 1);
    _exit(sortie.valider() == SortieDifferee::ECRITE ? 0 : 1);
  }
  close(tube[1]);
  char c;
  ASSERT_EQ(read(tube[0], &c, 1), 1);
  // The child waits for the lock: the system lists its request as blocked
  // ("->") until the lock goes.
  const std::string enAttente = "-> FLOCK  ADVISORY  WRITE " + std::to_string(enfant) + " ";
  for (int essai = 0; essai < 10000; ++essai) {
    if (lireFichier("/proc/locks").find(enAttente) != std::string::npos) break;
    usleep(1000);
  }
  EXPECT_NE(lireFichier("/proc/locks").find(enAttente), std::string::npos);
  EXPECT_EQ(lireFichier(d + "/sortie.xml"), "ancien");
  flock(verrou, LOCK_UN);
  close(verrou);
  int statut = 0;
  waitpid(enfant, &statut, 0);
  close(tube[0]);
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  EXPECT_EQ(lireFichier(d + "/sortie.xml"), "nouveau");
}

// An open stream (the standard output) gets the bytes at valider and stays
// open.
TEST(SortieDifferee, AnOpenStreamGetsTheBytesAndStaysOpen) {
  FILE* ouvert = std::tmpfile();
  std::fputs("avant|", ouvert);
  {
    SortieDifferee sortie(ouvert);
    std::fputs(std::string(300000, 'o').c_str(), sortie.flux());
    EXPECT_EQ(sortie.valider(), SortieDifferee::ECRITE);
  }
  std::fputs("|apres", ouvert);
  std::rewind(ouvert);
  std::string lu;
  for (int c; (c = std::fgetc(ouvert)) != EOF;) lu += static_cast<char>(c);
  std::fclose(ouvert);
  EXPECT_EQ(lu, "avant|" + std::string(300000, 'o') + "|apres");
}

// An output never put in place leaves nothing, on each way: destroyed, at
// a stop of the process, or at a signal that ends it.
TEST(SortieDifferee, AnOutputNotPutInPlaceLeavesNothing) {
  for (Voie voie : {ANONYME, NOMME, COPIE}) {
    SCOPED_TRACE(nomVoie(voie));
    AppelsChanges appels;
    const std::string d = dossier(std::string("abandon-") + nomVoie(voie));
    const std::vector<std::string> noms = preparer(voie, d);
    const std::string chemin = d + "/sortie.xml";
    {
      SortieDifferee sortie(chemin.c_str());
      std::fputs("perdu", sortie.flux());
    }
    EXPECT_EQ(contenu(d), noms);
    EXPECT_EQ(lireFichier(chemin), "ancien");

    EXPECT_EXIT(
        {
          static SortieDifferee* sortie = new SortieDifferee(chemin.c_str());
          std::fputs("perdu", sortie->flux());
          arreter(STATUT_ASSERTION);
        },
        testing::ExitedWithCode(STATUT_ASSERTION), "");
    EXPECT_EQ(contenu(d), noms);
    EXPECT_EQ(lireFichier(chemin), "ancien");

    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
      EXPECT_EXIT(
          {
            static SortieDifferee* sortie = new SortieDifferee(chemin.c_str());
            std::fputs("perdu", sortie->flux());
            std::fflush(sortie->flux());
            raise(signal);
          },
          testing::KilledBySignal(signal), "");
      EXPECT_EQ(contenu(d), noms) << signal;
      EXPECT_EQ(lireFichier(chemin), "ancien");
    }
  }
}
