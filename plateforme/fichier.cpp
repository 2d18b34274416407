#include "fichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "arretInterne.h"
#include "sources.h"

FILE* ouvrirFichier(const char* chemin, const char* mode) { return std::fopen(chemin, mode); }

FILE* ouvrirOctets(const char* octets, std::size_t n) {
  static char vide[1];
  return fmemopen(n == 0 ? vide : const_cast<char*>(octets), n, "r");
}

bool estLeFichierOuvert(const char* chemin, FILE* ouvert) {
  struct stat ouvertInfo, cheminInfo;
  if (fstat(fileno(ouvert), &ouvertInfo) != 0 || stat(chemin, &cheminInfo) != 0) return false;
  return ouvertInfo.st_dev == cheminInfo.st_dev && ouvertInfo.st_ino == cheminInfo.st_ino;
}

void fermerFichier(FILE* flux) { std::fclose(flux); }

bool viderFlux(FILE* flux) { return std::fflush(flux) == 0 && std::ferror(flux) == 0; }

bool fermerFichierEcrit(FILE* flux) {
  bool ecrit = viderFlux(flux);
  if (std::fclose(flux) != 0) ecrit = false;
  return ecrit;
}

// ---------------------------------------------------------------------------
// SortieDifferee.

namespace {

// The temporary of the output being written, removed at exit when a stop
// comes before it is put in place (a stop ends the process through exit).
std::string& provisoireEnCours() {
  static std::string chemin;
  return chemin;
}

void retirerProvisoireEnCours() {
  if (!provisoireEnCours().empty()) unlink(provisoireEnCours().c_str());
}

// The folder of a path ("." for a bare name) and the name in it.
std::string dossierDe(const std::string& chemin) {
  std::string::size_type barre = chemin.rfind('/');
  if (barre == std::string::npos) return ".";
  if (barre == 0) return "/";
  return chemin.substr(0, barre);
}

std::string nomDe(const std::string& chemin) {
  std::string::size_type barre = chemin.rfind('/');
  return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

// Creates a new file of a name not yet taken, ".NAME-XXXXXXXX" beside the
// output, with the mode fopen "w" gives a file it creates (0666 less the
// umask, and the folder's default permissions).
int creerVoisin(const std::string& chemin, std::string& nom) {
  static unsigned long compteur = 0;
  const std::string prefixe = dossierDe(chemin) + "/." + nomDe(chemin) + "-";
  for (int essai = 0; essai < 100; ++essai) {
    unsigned long graine = static_cast<unsigned long>(getpid()) * 2654435761UL ^
                           static_cast<unsigned long>(std::time(nullptr)) ^
                           (++compteur * 0x9E3779B97F4A7C15UL);
    char suffixe[20];
    std::snprintf(suffixe, sizeof suffixe, "%08lx", graine & 0xFFFFFFFFUL);
    nom = prefixe + suffixe;
    int fd = open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

SortieDifferee::SortieDifferee(const char* chemin) : chemin_(chemin) {}

SortieDifferee::SortieDifferee(FILE* ouverte) : ouverte_(ouverte) {}

FILE* SortieDifferee::flux() {
  if (flux_ == nullptr && !valide_ && (ouverte_ != nullptr || !ouvrirProvisoire())) ouvrirReserve();
  return flux_;
}

void SortieDifferee::ouvrirReserve() {
  flux_ = std::tmpfile();
  if (flux_ == nullptr) {
    flux_ = open_memstream(&memoire_, &tailleMemoire_);
    enMemoire_ = true;
  }
  VERIFIER(flux_ != NULL, "SortieDifferee", sourcesArret::fichier);
}

bool SortieDifferee::ouvrirProvisoire() {
  if (chemin_.empty()) return false;
  struct stat avant;
  const bool existe = lstat(chemin_.c_str(), &avant) == 0;
  if (existe) {
    // A rename would not keep what writing into the file keeps: the file
    // other links name, its owner, its extended attributes (access lists,
    // security labels), the target of a link, the nature of a device.
    if (!S_ISREG(avant.st_mode) || avant.st_nlink != 1 || avant.st_uid != geteuid()) {
      return false;
    }
    // A file one may not write into is not replaced either: opening it at
    // the end fails and says so, as it always has.
    if (access(chemin_.c_str(), W_OK) != 0) return false;
    ssize_t attributs = llistxattr(chemin_.c_str(), nullptr, 0);
    if (attributs > 0 || (attributs < 0 && errno != ENOTSUP)) return false;
  } else if (errno != ENOENT) {
    return false;
  }

  std::string nom;
  int fd = creerVoisin(chemin_, nom);
  if (fd < 0) return false;
  bool pret = true;
  if (existe) {
    struct stat cree;
    pret = fchmod(fd, avant.st_mode & 07777) == 0 && fstat(fd, &cree) == 0 &&
           (cree.st_gid == avant.st_gid || fchown(fd, static_cast<uid_t>(-1), avant.st_gid) == 0);
  }
  FILE* flux = pret ? fdopen(fd, "w") : nullptr;
  if (flux == nullptr) {
    close(fd);
    unlink(nom.c_str());
    return false;
  }
  // The name is made before the removal is registered, so that it is still
  // there when the removal runs at exit.
  provisoireEnCours() = nom;
  static bool retraitInscrit = false;
  if (!retraitInscrit) retraitInscrit = std::atexit(retirerProvisoireEnCours) == 0;
  provisoire_ = nom;
  flux_ = flux;
  return true;
}

void SortieDifferee::abandonner() {
  if (flux_ != nullptr) std::fclose(flux_);
  flux_ = nullptr;
  if (!provisoire_.empty()) {
    unlink(provisoire_.c_str());
    provisoire_.clear();
    provisoireEnCours().clear();
  }
  std::free(memoire_);
  memoire_ = nullptr;
}

SortieDifferee::~SortieDifferee() { abandonner(); }

SortieDifferee::Resultat SortieDifferee::valider() {
  flux();
  valide_ = true;
  if (!provisoire_.empty()) {
    const bool ecrit = fermerFichierEcrit(flux_);
    flux_ = nullptr;
    if (!ecrit) {
      abandonner();
      return ECRITURE_IMPOSSIBLE;
    }
    if (std::rename(provisoire_.c_str(), chemin_.c_str()) != 0) {
      abandonner();
      return OUVERTURE_IMPOSSIBLE;
    }
    provisoire_.clear();
    provisoireEnCours().clear();
    return ECRITE;
  }

  // The spooled bytes, copied into the path opened as fopen "w" opens it.
  if (!viderFlux(flux_)) {
    abandonner();
    return ECRITURE_IMPOSSIBLE;
  }
  FILE* sortie = ouverte_ != nullptr ? ouverte_ : ouvrirFichier(chemin_.c_str(), "w");
  if (sortie == nullptr) {
    abandonner();
    return OUVERTURE_IMPOSSIBLE;
  }
  bool copie = true;
  if (enMemoire_) {
    if (tailleMemoire_ > 0) copie = fwrite_unlocked(memoire_, 1, tailleMemoire_, sortie) == tailleMemoire_;
  } else {
    std::rewind(flux_);
    static char bloc[1 << 16];
    std::size_t n;
    while (copie && (n = fread_unlocked(bloc, 1, sizeof bloc, flux_)) > 0) {
      copie = fwrite_unlocked(bloc, 1, n, sortie) == n;
    }
    if (ferror_unlocked(flux_)) copie = false;
  }
  if (!(sortie == ouverte_ ? viderFlux(sortie) : fermerFichierEcrit(sortie))) copie = false;
  abandonner();
  return copie ? ECRITE : ECRITURE_IMPOSSIBLE;
}
