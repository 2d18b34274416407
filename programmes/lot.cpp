/*
 * Turns the paths of a command line into an ordered list of files, then runs one task per file in
 * parallel and renders the results in list order. The search descends into folders recursively and
 * records a given path or a folder it cannot read as an entry carrying its errno. One runner forks
 * a child per task and gathers its two streams through pipes with a single poll loop; the other
 * lets threads draw task numbers from a shared counter. Both clear the progress line before
 * rendering and draw it again afterwards.
 */
#include "lot.h"

#include "raisonErreur.h"

#include <dirent.h>
#include <poll.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <locale.h>

#include "ecriture.h"

namespace lot {

namespace {

// The strict comparison asks for at least one character before the suffix, so a file named just
// ".vrk" does not match.
bool finitPar(const std::string& nom, const char* fin) {
  const std::size_t n = std::strlen(fin);
  return nom.size() > n && nom.compare(nom.size() - n, n, fin) == 0;
}

std::string joindre(const std::string& dossier, const std::string& nom) {
  if (dossier.empty()) return nom;
  return dossier.back() == '/' ? dossier + nom : dossier + "/" + nom;
}

// The "*.vrk" files below dossier, relatif being its path below the path
// given ("" for that path itself).
void parcourir(const std::string& dossier, const std::string& relatif, std::vector<Fichier>& fichiers) {
  DIR* d = opendir(dossier.c_str());
  if (d == nullptr) {
    fichiers.push_back({dossier, relatif, 0, errno});
    return;
  }
  // The names are gathered and the folder closed before any descent, so a deep tree does not hold
  // one open directory stream per level.
  std::vector<std::string> noms;
  // readdir returns null both at the end and on an error; errno, zeroed before each call, tells
  // them apart.
  errno = 0;
  while (dirent* e = readdir(d)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) noms.push_back(e->d_name);
    errno = 0;
  }
  const int erreurLecture = errno;
  closedir(d);
  // After a failed listing the names already read are dropped, and one error entry stands for the
  // whole folder.
  if (erreurLecture != 0) {
    fichiers.push_back({dossier, relatif, 0, erreurLecture});
    return;
  }
  std::sort(noms.begin(), noms.end());
  for (const std::string& nom : noms) {
    const std::string chemin = joindre(dossier, nom);
    const std::string sous = joindre(relatif, nom);
    struct stat s;
    if (lstat(chemin.c_str(), &s) != 0) continue;  // gone since the listing
    if (S_ISDIR(s.st_mode)) {
      parcourir(chemin, sous, fichiers);
      continue;
    }
    if (!finitPar(nom, ".vrk")) continue;
    // A link is followed to a file, never to a folder.
    if (S_ISLNK(s.st_mode) && stat(chemin.c_str(), &s) != 0) continue;
    // For a link, s now describes its target, so a link to a folder fails this test.
    if (S_ISREG(s.st_mode)) fichiers.push_back({chemin, sous, static_cast<std::uintmax_t>(s.st_size), 0});
  }
}

double maintenant() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A task under way: its child, its two pipes and what came through them.
struct EnCours {
  // Position in the list of issues, which stays valid while places in enCours shift as tasks end.
  std::size_t indice = 0;
  pid_t pid = -1;
  int sortie = -1;
  int erreur = -1;
};

// Reads what is there; closes the pipe at its end.
void lirePipe(int& fd, std::string& texte) {
  char bloc[65536];
  ssize_t n;
  do {
    n = read(fd, bloc, sizeof bloc);
  } while (n < 0 && errno == EINTR);
  if (n > 0) {
    texte.append(bloc, static_cast<std::size_t>(n));
    return;
  }
  // Zero bytes mean that no write end is left open. A read error closes the pipe too, so the task
  // can still be reaped.
  close(fd);
  fd = -1;
}

}  // namespace

bool estDossier(const char* chemin) {
  struct stat s;
  return std::strcmp(chemin, "-") != 0 && stat(chemin, &s) == 0 && S_ISDIR(s.st_mode);
}

std::vector<Fichier> rechercherFichiers(const std::vector<const char*>& chemins) {
  std::vector<Fichier> fichiers;
  for (const char* chemin : chemins) {
    if (std::strcmp(chemin, "-") == 0) {
      fichiers.push_back({chemin, chemin, 0, 0});
      continue;
    }
    struct stat s;
    if (stat(chemin, &s) != 0) {
      const int erreur = errno;
      const char* nom = std::strrchr(chemin, '/');
      fichiers.push_back({chemin, nom != nullptr ? nom + 1 : chemin, 0, erreur});
      continue;
    }
    if (S_ISDIR(s.st_mode)) {
      parcourir(chemin, "", fichiers);
      continue;
    }
    std::string nom = chemin;
    while (nom.size() > 1 && nom.back() == '/') nom.pop_back();
    // Just the last component is kept: "x/y/a.vrk" gives "a.vrk", whose output lands directly in
    // the output folder.
    const std::size_t barre = nom.rfind('/');
    if (barre != std::string::npos) nom.erase(0, barre + 1);
    fichiers.push_back({chemin, nom, static_cast<std::uintmax_t>(s.st_size), 0});
  }
  return fichiers;
}

std::string cheminSortie(const std::string& dossier, const std::string& relatif,
                         const char* extension) {
  std::string nom = relatif;
  if (finitPar(nom, ".vrk")) nom.erase(nom.size() - 4);
  return joindre(dossier, nom + extension);
}

int creerDossierDe(const std::string& chemin, std::string& enErreur) {
  const std::size_t barre = chemin.rfind('/');
  if (barre == std::string::npos || barre == 0) return 0;
  const std::string dossier = chemin.substr(0, barre);
  // For "/a/b/c.xml" the steps are "/a", then "/a/b". The search starts at 1 to pass over a
  // leading slash, and npos makes substr take the whole folder as the last step.
  for (std::size_t fin = dossier.find('/', 1);; fin = dossier.find('/', fin + 1)) {
    const std::string etape = dossier.substr(0, fin);
    // Another conversion may make the same folder at the same moment.
    if (mkdir(etape.c_str(), 0777) != 0 && errno != EEXIST) {
      const int erreur = errno;
      enErreur = etape;
      return erreur;
    }
    if (fin == std::string::npos) break;
  }
  // EEXIST also comes from a plain file of that name, hence this test.
  if (!estDossier(dossier.c_str())) {
    enErreur = dossier;
    return ENOTDIR;
  }
  return 0;
}

bool lireNombreTaches(const char* valeur, unsigned& n) {
  char* fin = nullptr;
  errno = 0;
  const unsigned long lu = std::strtoul(valeur, &fin, 10);
  // strtoul accepts leading spaces and a sign, so the first character must be a digit; the end
  // pointer rejects "4x". On refusal n keeps its value.
  if (valeur[0] < '0' || valeur[0] > '9' || *fin != '\0' || lu == 0 || lu > 4096 || errno != 0) {
    return false;
  }
  n = static_cast<unsigned>(lu);
  return true;
}

// The affinity mask comes first, since the process may be confined to fewer cores than are online.
// The answer is at least 1.
unsigned nombreDeCoeurs() {
  cpu_set_t coeurs;
  if (sched_getaffinity(0, sizeof coeurs, &coeurs) == 0) {
    const int n = CPU_COUNT(&coeurs);
    if (n > 0) return static_cast<unsigned>(n);
  }
  const long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? static_cast<unsigned>(n) : 1u;
}

Progression::Progression(std::size_t nbFichiers, std::uintmax_t nbOctets)
    : active_(isatty(STDERR_FILENO) == 1), total_(nbFichiers), totalOctets_(nbOctets),
      debut_(maintenant()) {}

void Progression::avancer(std::uintmax_t octets) {
  ++faits_;
  octets_ += octets;
}

void Progression::effacer() {
  if (!affichee_) return;
  // Back to the start of the line, and the line cleared.
  ecrireTexte(stderr, "\r\x1B[K");
  std::fflush(stderr);
  affichee_ = false;
}

void Progression::afficher() {
  // Drawn again when a file is done, not at every block read.
  if (!active_ || faits_ == total_ || (affichee_ && faits_ == dessines_)) return;
  dessines_ = faits_;
  const double mo = 1e6;
  const double duree = maintenant() - debut_;
  ecrireFormat(stderr, "\r\x1B[K%zu/%zu fichiers, %.1f/%.1f Mo, %.1f Mo/s", faits_, total_,
               static_cast<double>(octets_) / mo, static_cast<double>(totalOctets_) / mo,
               duree > 0 ? static_cast<double>(octets_) / mo / duree : 0.0);
  std::fflush(stderr);
  affichee_ = true;
}

// Each turn starts tasks up to the limit, waits for output, reaps the children whose two pipes are
// closed, then renders what is ready. suivante is the next task to start and aRendre the next to
// render, never ahead of suivante.
void executerLot(std::size_t n, unsigned nbTaches, const std::function<int(std::size_t)>& tache,
                 const std::function<void(std::size_t, Issue&)>& rendre,
                 Progression& progression, const std::function<std::uintmax_t(std::size_t)>& octets) {
  if (nbTaches == 0) nbTaches = 1;
  std::vector<Issue> issues(n);
  std::vector<bool> finies(n, false);
  std::vector<EnCours> enCours;
  std::size_t suivante = 0, aRendre = 0;
  progression.afficher();
  while (aRendre < n) {
    while (enCours.size() < nbTaches && suivante < n) {
      int sortie[2] = {-1, -1}, erreur[2] = {-1, -1};
      // Text still buffered at the fork would be copied into the child and written a second time.
      std::fflush(stdout);
      std::fflush(stderr);
      if (pipe(sortie) != 0 || pipe(erreur) != 0) {
        const int e = errno;
        for (int fd : {sortie[0], sortie[1], erreur[0], erreur[1]}) {
          if (fd >= 0) close(fd);
        }
        // A task that cannot start is marked finished with status 1; otherwise the rendering would
        // wait for it forever.
        issues[suivante].erreur = std::string("pipe: ") + raisonErreur(e) + "\n";
        issues[suivante].statut = 1;
        finies[suivante++] = true;
        continue;
      }
      const pid_t pid = fork();
      if (pid == 0) {
        // The child: its streams into the pipes, its task, its status.
        dup2(sortie[1], STDOUT_FILENO);
        dup2(erreur[1], STDERR_FILENO);
        for (int fd : {sortie[0], sortie[1], erreur[0], erreur[1]}) close(fd);
        for (const EnCours& e : enCours) {
          close(e.sortie);
          close(e.erreur);
        }
        // exit flushes the child's streams into the pipes, runs its exit handlers and keeps it
        // from going on with the parent's loop.
        std::exit(tache(suivante));
      }
      // While the parent held these write ends, its reads would never see the end of the pipes.
      close(sortie[1]);
      close(erreur[1]);
      if (pid < 0) {
        close(sortie[0]);
        close(erreur[0]);
        issues[suivante].erreur = std::string("fork: ") + raisonErreur(errno) + "\n";
        issues[suivante].statut = 1;
        finies[suivante++] = true;
        continue;
      }
      enCours.push_back({suivante++, pid, sortie[0], erreur[0]});
    }

    std::vector<pollfd> attente;
    for (const EnCours& e : enCours) {
      if (e.sortie >= 0) attente.push_back({e.sortie, POLLIN, 0});
      if (e.erreur >= 0) attente.push_back({e.erreur, POLLIN, 0});
    }
    // When no child could be started there is no descriptor to watch, and poll without a timeout
    // would block for good.
    if (!attente.empty() && poll(attente.data(), attente.size(), -1) < 0 && errno != EINTR) break;
    for (const pollfd& p : attente) {
      if (p.revents == 0) continue;
      for (EnCours& e : enCours) {
        if (e.sortie == p.fd) lirePipe(e.sortie, issues[e.indice].sortie);
        if (e.erreur == p.fd) lirePipe(e.erreur, issues[e.indice].erreur);
      }
    }
    // A task whose pipes are closed has ended, or is about to.
    for (std::size_t k = 0; k < enCours.size();) {
      EnCours& e = enCours[k];
      if (e.sortie >= 0 || e.erreur >= 0) {
        ++k;
        continue;
      }
      int etat = 0;
      while (waitpid(e.pid, &etat, 0) < 0 && errno == EINTR) {
      }
      Issue& issue = issues[e.indice];
      if (WIFSIGNALED(etat)) {
        issue.signal = WTERMSIG(etat);
        // Signal 11 gives status 139, as shells report it.
        issue.statut = 128 + issue.signal;
      } else {
        issue.statut = WEXITSTATUS(etat);
      }
      finies[e.indice] = true;
      progression.avancer(octets(e.indice));
      // e refers into the vector, so its last use comes before the erase. k stays put because the
      // next task moves into its place.
      enCours.erase(enCours.begin() + static_cast<std::ptrdiff_t>(k));
    }
    bool rendu = false;
    // With tasks 0 and 2 finished but not 1, this renders 0 and stops; 2 keeps its Issue until 1
    // is done.
    while (aRendre < n && finies[aRendre]) {
      if (!rendu) progression.effacer();
      rendu = true;
      rendre(aRendre, issues[aRendre]);
      // Frees the captured text, so memory holds just the output not yet rendered.
      issues[aRendre] = Issue();
      ++aRendre;
    }
    if (rendu) {
      std::fflush(stdout);
      std::fflush(stderr);
    }
    progression.afficher();
  }
  progression.effacer();
}

void executerEnFils(std::size_t n, unsigned nbTaches, const std::function<void(std::size_t)>& tache,
                    const std::function<void(std::size_t)>& rendre, Progression& progression,
                    const std::function<std::uintmax_t(std::size_t)>& octets) {
  if (nbTaches == 0) nbTaches = 1;
  if (nbTaches > n) nbTaches = static_cast<unsigned>(n);
  std::atomic<std::size_t> suivante{0};
  std::mutex verrou;
  std::condition_variable finie;
  std::vector<char> faites(n, 0);
  std::vector<std::thread> fils;
  for (unsigned k = 0; k < nbTaches; ++k) {
    fils.emplace_back([&] {
      // fetch_add gives each index to one thread; a thread that draws n or more ends.
      for (std::size_t i; (i = suivante.fetch_add(1)) < n;) {
        tache(i);
        // Setting the flag under the lock that the waiting side tests it with prevents a lost
        // wake-up and makes the results of tache(i) visible to rendre(i).
        std::lock_guard<std::mutex> garde(verrou);
        faites[i] = 1;
        finie.notify_one();
      }
    });
  }
  progression.afficher();
  for (std::size_t i = 0; i < n; ++i) {
    {
      // The lock ends with this block, so threads can record finished tasks while rendre runs.
      std::unique_lock<std::mutex> attente(verrou);
      finie.wait(attente, [&] { return faites[i] != 0; });
    }
    progression.avancer(octets(i));
    progression.effacer();
    rendre(i);
    std::fflush(stdout);
    std::fflush(stderr);
    progression.afficher();
  }
  // The threads use this function's locals by reference, so they must end before it returns.
  for (std::thread& f : fils) f.join();
  progression.effacer();
}

}  // namespace lot
