/*
 * Captures what a call writes to a standard stream, runs programs in child processes, and makes
 * files and lists for the tests. A capture points the stream's descriptor at a temporary file and
 * makes a library stop throw, so that the test goes on and gets the status. Files written for the
 * tests and the output of child programs go to one temporary directory, made on first use. Lists
 * of numbers need emptying by hand, except inside PairesTest, whose destructor does it.
 */
#include "soutien.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "arret.h"
#include "systeme.h"
#include "zoneArret.h"

namespace {

void lancerArret(int statut) { throw ArretIntercepte{statut}; }

std::string lireDescripteur(int fd) {
  std::string resultat;
  char tampon[4096];
  // The writes left the offset, which the duplicated descriptor shares, at the end of the file;
  // without the rewind nothing would be read.
  lseek(fd, 0, SEEK_SET);
  ssize_t n;
  while ((n = read(fd, tampon, sizeof tampon)) > 0) resultat.append(tampon, n);
  return resultat;
}

std::string capturer(FILE* flux, const std::function<void()>& f, int* statut) {
  // Text buffered earlier must leave before the switch, or it would count as written by f.
  std::fflush(flux);
  int cible = fileno(flux);
  char modele[] = "/tmp/vrk2tov-capture-XXXXXX";
  int fd = mkstemp(modele);
  // The nameless file lasts until its last descriptor closes, so nothing stays in /tmp even if the
  // test dies after this.
  unlink(modele);
  int sauvegarde = dup(cible);
  dup2(fd, cible);
  if (statut != nullptr) *statut = -1;
  {
    InterceptionArret interception;
    ZoneArret zone;
    try {
      f();
    } catch (const ArretIntercepte& arret) {
      // The process would have ended here: what the call left is no leak.
      zone.oublier();
      if (statut != nullptr) *statut = arret.statut;
    }
  }
  // What f left in the buffer must reach the file before the descriptor is restored, or it would
  // go to the real stream.
  std::fflush(flux);
  dup2(sauvegarde, cible);
  close(sauvegarde);
  std::string texte = lireDescripteur(fd);
  close(fd);
  return texte;
}

}  // namespace

InterceptionArret::InterceptionArret() { definirGestionnaireArret(lancerArret); }
InterceptionArret::~InterceptionArret() { definirGestionnaireArret(nullptr); }

std::string capturerErreur(const std::function<void()>& f, int* statut) {
  return capturer(stderr, f, statut);
}

std::string capturerSortie(const std::function<void()>& f) { return capturer(stdout, f, nullptr); }

std::string repertoireTemporaire() {
  // Removed at exit by the process that made it only: a death test's child
  // exits too, while its parent goes on using the directory.
  static char chemin[64] = "";
  static pid_t createur = 0;
  if (chemin[0] == '\0') {
    // mkdtemp writes the final name over the X's in place, so later calls find chemin filled and
    // return the same directory.
    std::strcpy(chemin, "/tmp/vrk2tov-tests-XXXXXX");
    if (mkdtemp(chemin) == nullptr) std::abort();
    createur = getpid();
    std::atexit([] {
      if (getpid() != createur) return;
      std::string commande = std::string("rm -rf '") + chemin + "'";
      if (std::system(commande.c_str()) != 0) std::fputs("rm failed\n", stderr);
    });
  }
  return chemin;
}

DansRepertoireTemporaire::DansRepertoireTemporaire() {
  char tampon[4096];
  if (getcwd(tampon, sizeof tampon) == nullptr) std::abort();
  avant_ = tampon;
  if (chdir(repertoireTemporaire().c_str()) != 0) std::abort();
}

DansRepertoireTemporaire::~DansRepertoireTemporaire() {
  if (chdir(avant_.c_str()) != 0) std::abort();
}

std::string ecrireFichier(const std::string& nom, const std::string& octets) {
  std::string chemin = repertoireTemporaire() + "/" + nom;
  std::ofstream f(chemin, std::ios::binary);
  f << octets;
  return chemin;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string lireFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

std::string ecritDansFichier(const std::function<void(FILE*)>& f) {
  std::string chemin = repertoireTemporaire() + "/ecriture-" + std::to_string(getpid());
  FILE* flux = std::fopen(chemin.c_str(), "w");
  f(flux);
  std::fclose(flux);
  return lireFichier(chemin);
}

bool existe(const std::string& chemin) { return access(chemin.c_str(), F_OK) == 0; }

std::vector<std::string> fichiersDuRepertoire(const std::string& repertoire,
                                              const std::string& extension) {
  std::vector<std::string> noms;
  DIR* d = opendir(repertoire.c_str());
  if (d == nullptr) return noms;
  while (dirent* e = readdir(d)) {
    std::string nom = e->d_name;
    if (nom == "." || nom == "..") continue;
    // The name must be longer than the extension: with .vrk, a.vrk is kept but a file named just
    // .vrk is not.
    if (nom.size() > extension.size() &&
        nom.compare(nom.size() - extension.size(), extension.size(), extension) == 0) {
      noms.push_back(nom);
    }
  }
  closedir(d);
  std::sort(noms.begin(), noms.end());
  return noms;
}

Execution executer(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environnement) {
  std::string base = repertoireTemporaire() + "/execution-" + std::to_string(getpid());
  // Files, unlike pipes, do not fill up and block the child while the parent waits for its end.
  std::string cheminSortie = base + ".out", cheminErreur = base + ".err";
  pid_t pid = fork();
  if (pid == 0) {
    int fo = open(cheminSortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int fe = open(cheminErreur.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fo, 1);
    dup2(fe, 2);
    devenirProgramme(arguments, environnement);
  }
  int etat = 0;
  waitpid(pid, &etat, 0);
  Execution e;
  // A child killed by signal 9 gives 137, as in a shell.
  e.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
  e.sortie = lireFichier(cheminSortie);
  e.erreur = lireFichier(cheminErreur);
  return e;
}

void devenirProgramme(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environnement) {
  // putenv stores the pointer and not a copy of the text; the duplicates are not freed, since
  // execv replaces the whole process image.
  for (const std::string& v : environnement) putenv(strdup(v.c_str()));
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  // exit would run the handlers and flush the stdio buffers inherited from the parent.
  _exit(127);
}

int ouvrirSansAnonyme(const char* chemin, int drapeaux, mode_t mode) {
  // O_TMPFILE includes the bits of O_DIRECTORY, so testing for any common bit would also refuse a
  // plain opening of a directory.
  if ((drapeaux & O_TMPFILE) == O_TMPFILE) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return appelsSystemeOrdinaires().ouvrir(chemin, drapeaux, mode);
}

bool fichiersAnonymesPossibles(const std::string& dossier) {
  int fd = open(dossier.c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (fd >= 0) close(fd);
  return fd >= 0;
}

ListeG<int> nombres(std::initializer_list<int> v) {
  ListeG<int> l;
  for (int n : v) l.ajout(n);
  return l;
}

PairesTest paires(
    std::initializer_list<std::pair<std::initializer_list<int>, std::initializer_list<int>>> v) {
  PairesTest p;
  for (const auto& c : v) {
    // Each copy of a side has nodes of its own: the pair copies the lists it
    // is given, and the list of pairs copies the pair.
    ListeG<int> gauche = nombres(c.first), droite = nombres(c.second);
    PAIRE<ListeG<int> > paire(gauche, droite);
    p.ajout(paire);
    for (ListeG<int>* l : {&gauche, &droite, &paire.gauche, &paire.droite}) l->vider();
  }
  return p;
}

PairesTest::~PairesTest() { libererPaires(*this); }

void libererPaires(pretolvan::Paires& p) {
  for (NoeudG<PAIRE<ListeG<int> > >* nd = p.Premier(); nd != nullptr; nd = nd->suivant) {
    // The sides go first: once the pairs' nodes are released, their lists can no longer be
    // reached.
    nd->valeur.gauche.vider();
    nd->valeur.droite.vider();
  }
  p.vider();
}

std::string ligneLocale() {
  // A null name asks for the current locale without changing it.
  const char* nom = std::setlocale(LC_CTYPE, nullptr);
  return std::string("local : ") + nom + "\n\n";
}
