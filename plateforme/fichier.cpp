#include "fichier.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "arretInterne.h"
#include "signaux.h"
#include "sources.h"
#include "systeme.h"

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

constexpr int ESSAIS_NOMS = 100;
// Links followed before giving up, as the system does (ELOOP).
constexpr int LIENS_SUIVIS = 40;
constexpr std::size_t TAILLE_BLOC = std::size_t{1} << 16;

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

// The prefix followed by eight hexadecimal digits that differ from call to
// call and from process to process.
std::string nomUnique(const std::string& prefixe) {
  static std::atomic<unsigned long> compteur{0};
  unsigned long graine = static_cast<unsigned long>(getpid()) * 2654435761UL ^
                         static_cast<unsigned long>(std::time(nullptr)) ^
                         (++compteur * 0x9E3779B97F4A7C15UL);
  char suffixe[20];
  std::snprintf(suffixe, sizeof suffixe, "%08lx", graine & 0xFFFFFFFFUL);
  return prefixe + suffixe;
}

// ".NAME-XXXXXXXX" beside the file.
std::string nomVoisin(const std::string& chemin) {
  return nomUnique(dossierDe(chemin) + "/." + nomDe(chemin) + "-");
}

// The file a path names once the links of its last part are followed: the
// path itself when it is not a link, or when the chain is too long (opening
// it then says why).
std::string suivreLiens(const std::string& chemin) {
  AppelsSysteme& systeme = appelsSysteme();
  std::string p = chemin;
  for (int i = 0; i < LIENS_SUIVIS; ++i) {
    struct stat infos;
    if (systeme.etatLien(p.c_str(), &infos) != 0 || !S_ISLNK(infos.st_mode)) return p;
    char cible[PATH_MAX];
    ssize_t n = systeme.lireLien(p.c_str(), cible, sizeof cible);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof cible) return p;
    std::string suivant(cible, static_cast<std::size_t>(n));
    if (suivant[0] != '/' && p.find('/') != std::string::npos) {
      const std::string dossier = dossierDe(p);
      suivant = (dossier == "/" ? "" : dossier) + "/" + suivant;
    }
    p = suivant;
  }
  return p;
}

bool disquePlein(int erreur) { return erreur == ENOSPC || erreur == EDQUOT || erreur == EFBIG; }

}  // namespace

// The temporary's stream: the bytes go through the system's seam, and the
// first error is kept for valider.
struct EcritureProvisoire {
  static ssize_t ecrire(void* cookie, const char* octets, std::size_t n) {
    SortieDifferee& sortie = *static_cast<SortieDifferee*>(cookie);
    if (sortie.erreurEcriture_ != 0) return 0;
    std::size_t fait = 0;
    while (fait < n) {
      ssize_t k = appelsSysteme().ecrire(sortie.fd_, octets + fait, n - fait);
      if (k < 0 && errno == EINTR) continue;
      if (k <= 0) {
        sortie.erreurEcriture_ = k < 0 ? errno : EIO;
        sortie.ecrits_ += fait;
        return 0;
      }
      fait += static_cast<std::size_t>(k);
    }
    sortie.ecrits_ += n;
    return static_cast<ssize_t>(n);
  }
};

SortieDifferee::SortieDifferee(const char* chemin) : chemin_(chemin) {}

SortieDifferee::SortieDifferee(FILE* ouverte) : ouverte_(ouverte) {}

SortieDifferee::~SortieDifferee() { abandonner(); }

FILE* SortieDifferee::flux() {
  if (flux_ == nullptr && !valide_ && (ouverte_ != nullptr || !ouvrirProvisoire())) ouvrirReserve();
  return flux_;
}

FILE* SortieDifferee::fluxParBlocs() {
  FILE* f = flux();
  if (f != nullptr && !parBlocs_) {
    parBlocs_ = true;
    std::setvbuf(f, nullptr, _IONBF, 0);
  }
  return f;
}

bool SortieDifferee::ouvrirFlux() {
  cookie_io_functions_t fonctions = {nullptr, EcritureProvisoire::ecrire, nullptr, nullptr};
  flux_ = fopencookie(this, "w", fonctions);
  if (flux_ != nullptr) std::setvbuf(flux_, nullptr, _IOFBF, TAILLE_BLOC);
  return flux_ != nullptr;
}

bool SortieDifferee::ouvrirProvisoire() {
  AppelsSysteme& systeme = appelsSysteme();
  if (chemin_.empty()) return false;
  cible_ = suivreLiens(chemin_);
  const std::string nom = nomDe(cible_);
  if (nom.empty() || nom == "." || nom == "..") return false;
  struct stat avant;
  const bool existe = systeme.etatLien(cible_.c_str(), &avant) == 0;
  if (existe) {
    // A rename would not keep what writing into the file keeps: the file
    // other links name, its owner, its extended attributes (access lists,
    // security labels), the nature of a device or a pipe.
    if (!S_ISREG(avant.st_mode) || avant.st_nlink != 1 || avant.st_uid != geteuid()) {
      return false;
    }
    // A file one may not write into is not replaced either: opening it at
    // the end fails and says so, as it always has.
    if (systeme.accessible(cible_.c_str(), W_OK) != 0) return false;
    ssize_t attributs = systeme.listerAttributs(cible_.c_str(), nullptr, 0);
    if (attributs > 0 || (attributs < 0 && errno != ENOTSUP)) return false;
  } else if (errno != ENOENT) {
    return false;
  }

  // Read and write, so that it can still be copied if it cannot be named.
  fd_ = systeme.ouvrir(dossierDe(cible_).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
  mode_ = ANONYME;
  if (fd_ < 0) {
    // A file system without unnamed files: a hidden name, made and
    // inscribed with the signals held, so that none falls between.
    SignauxRetenus retenus;
    mode_ = NOMME;
    for (int essai = 0; essai < ESSAIS_NOMS && fd_ < 0; ++essai) {
      std::string nomProvisoire = nomVoisin(cible_);
      fd_ = systeme.ouvrir(nomProvisoire.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) {
        provisoire_ = nomProvisoire;
      } else if (errno != EEXIST) {
        break;
      }
    }
    if (fd_ >= 0) place_ = inscrireRetrait(provisoire_.c_str());
    if (place_ < 0) {
      abandonner();
      return false;
    }
  }
  bool pret = true;
  if (existe) {
    struct stat cree;
    pret = systeme.changerMode(fd_, avant.st_mode & 07777) == 0 &&
           systeme.etatOuvert(fd_, &cree) == 0 &&
           (cree.st_gid == avant.st_gid ||
            systeme.changerProprietaire(fd_, static_cast<uid_t>(-1), avant.st_gid) == 0);
  }
  if (!pret || !ouvrirFlux()) {
    abandonner();
    return false;
  }
  return true;
}

void SortieDifferee::ouvrirReserve() {
  AppelsSysteme& systeme = appelsSysteme();
  mode_ = RESERVE;
  const char* dossier = secure_getenv("TMPDIR");
  if (dossier == nullptr || *dossier == '\0') dossier = P_tmpdir;
  fd_ = systeme.ouvrir(dossier, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    // Where no unnamed file can be made, a named one removed at once.
    SignauxRetenus retenus;
    for (int essai = 0; essai < ESSAIS_NOMS && fd_ < 0; ++essai) {
      std::string nom = nomUnique(std::string(dossier) + "/.vrk2tov-");
      fd_ = systeme.ouvrir(nom.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd_ >= 0) {
        systeme.retirer(nom.c_str());
      } else if (errno != EEXIST) {
        break;
      }
    }
  }
  if (fd_ >= 0 && ouvrirFlux()) return;
  if (fd_ >= 0) systeme.fermer(fd_);
  fd_ = -1;
  flux_ = open_memstream(&memoire_, &tailleMemoire_);
  VERIFIER(flux_ != NULL, "SortieDifferee", sourcesArret::fichier);
}

void SortieDifferee::abandonner() {
  AppelsSysteme& systeme = appelsSysteme();
  if (flux_ != nullptr) std::fclose(flux_);
  flux_ = nullptr;
  if (fd_ >= 0) systeme.fermer(fd_);
  fd_ = -1;
  if (!provisoire_.empty()) {
    systeme.retirer(provisoire_.c_str());
    provisoire_.clear();
  }
  oublierRetrait(place_);
  place_ = -1;
  std::free(memoire_);
  memoire_ = nullptr;
  tailleMemoire_ = 0;
}

SortieDifferee::Resultat SortieDifferee::echouer(Resultat resultat, int erreur) {
  erreur_ = erreur;
  abandonner();
  return resultat;
}

SortieDifferee::Resultat SortieDifferee::valider() {
  flux();
  // A second call finds nothing left to put in place.
  if (valide_) return echouer(ECRITURE_IMPOSSIBLE, EINVAL);
  valide_ = true;
  erreur_ = 0;
  const bool vide = std::fflush(flux_) == 0 && std::ferror(flux_) == 0 && erreurEcriture_ == 0;
  // The stream has handed everything over: closing it loses nothing (the
  // temporary's descriptor stays open, the memory stays held).
  std::fclose(flux_);
  flux_ = nullptr;
  if (!vide) return echouer(ECRITURE_IMPOSSIBLE, erreurEcriture_ != 0 ? erreurEcriture_ : EIO);
  if (mode_ == ANONYME || mode_ == NOMME) return mettreEnPlace();
  return copier();
}

SortieDifferee::Resultat SortieDifferee::mettreEnPlace() {
  AppelsSysteme& systeme = appelsSysteme();
  {
    // Between the name given and the rename, no signal may fall.
    SignauxRetenus retenus;
    if (mode_ == ANONYME) {
      // The unnamed file gets a hidden name beside the output, then the
      // output's: a link cannot replace a file.  Through /proc first, which
      // needs no privilege; by the descriptor itself where /proc is absent.
      char parDescripteur[40];
      std::snprintf(parDescripteur, sizeof parDescripteur, "/proc/self/fd/%d", fd_);
      for (int essai = 0; essai < ESSAIS_NOMS; ++essai) {
        std::string nom = nomVoisin(cible_);
        int lie = systeme.lier(AT_FDCWD, parDescripteur, AT_FDCWD, nom.c_str(), AT_SYMLINK_FOLLOW);
        if (lie != 0 && errno == ENOENT) {
          lie = systeme.lier(fd_, "", AT_FDCWD, nom.c_str(), AT_EMPTY_PATH);
        }
        if (lie == 0) {
          provisoire_ = nom;
          break;
        }
        if (errno != EEXIST) break;
      }
    }
    if (!provisoire_.empty()) {
      if (systeme.renommer(provisoire_.c_str(), cible_.c_str()) != 0) {
        return echouer(OUVERTURE_IMPOSSIBLE, errno);
      }
      provisoire_.clear();
      abandonner();
      return ECRITE;
    }
  }
  // A file that cannot be named (no /proc, and no right to link by the
  // descriptor) is copied into the path like a spool.
  mode_ = RESERVE;
  return copier();
}

// Hands each block of what was written, in order, to bloc(octets, n,
// position), which returns 0 or an error number; returns the first error.
template <class Bloc>
int SortieDifferee::parBlocs(Bloc bloc) {
  if (fd_ < 0) return tailleMemoire_ == 0 ? 0 : bloc(memoire_, tailleMemoire_, off_t{0});
  std::unique_ptr<char[]> tampon(new char[TAILLE_BLOC]);
  for (unsigned long long position = 0; position < ecrits_;) {
    ssize_t n = appelsSysteme().lireA(fd_, tampon.get(), TAILLE_BLOC, static_cast<off_t>(position));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    if (int erreur = bloc(tampon.get(), static_cast<std::size_t>(n), static_cast<off_t>(position))) {
      return erreur;
    }
    position += static_cast<unsigned long long>(n);
  }
  return 0;
}

SortieDifferee::Resultat SortieDifferee::copier() {
  AppelsSysteme& systeme = appelsSysteme();
  const unsigned long long taille = fd_ >= 0 ? ecrits_ : tailleMemoire_;
  if (ouverte_ != nullptr) {
    int erreur = parBlocs([&](const char* octets, std::size_t n, off_t) {
      return fwrite_unlocked(octets, 1, n, ouverte_) == n ? 0 : (errno != 0 ? errno : EIO);
    });
    if (erreur == 0 && !viderFlux(ouverte_)) erreur = errno != 0 ? errno : EIO;
    if (erreur != 0) return echouer(ECRITURE_IMPOSSIBLE, erreur);
    abandonner();
    return ECRITE;
  }

  // Opened as fopen "w" opens it, but not cut yet.
  int sortie = systeme.ouvrir(chemin_.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
  if (sortie < 0) return echouer(OUVERTURE_IMPOSSIBLE, errno);
  struct stat infos;
  const bool reguliere = systeme.etatOuvert(sortie, &infos) == 0 && S_ISREG(infos.st_mode);
  int erreur = 0;
  if (reguliere) {
    // One copy at a time (a file system without locks copies without).
    while (systeme.verrouiller(sortie, LOCK_EX) != 0 && errno == EINTR) {
    }
    // The room first: a full disk leaves the old file whole.  A file
    // system that cannot reserve goes on without.
    if (taille > 0 &&
        systeme.reserver(sortie, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(taille)) != 0 &&
        disquePlein(errno)) {
      erreur = errno;
    } else {
      SignauxRetenus retenus;
      erreur = parBlocs([&](const char* octets, std::size_t n, off_t position) {
        while (n > 0) {
          ssize_t k = systeme.ecrireA(sortie, octets, n, position);
          if (k < 0 && errno == EINTR) continue;
          if (k <= 0) return k < 0 ? errno : EIO;
          octets += k;
          n -= static_cast<std::size_t>(k);
          position += k;
        }
        return 0;
      });
      if (erreur == 0 && systeme.tronquer(sortie, static_cast<off_t>(taille)) != 0) erreur = errno;
    }
  } else {
    erreur = parBlocs([&](const char* octets, std::size_t n, off_t) {
      while (n > 0) {
        ssize_t k = systeme.ecrire(sortie, octets, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return k < 0 ? errno : EIO;
        octets += k;
        n -= static_cast<std::size_t>(k);
      }
      return 0;
    });
  }
  // Closing lets the lock go.
  if (systeme.fermer(sortie) != 0 && erreur == 0 && errno != EINTR) erreur = errno;
  if (erreur != 0) return echouer(ECRITURE_IMPOSSIBLE, erreur);
  abandonner();
  return ECRITE;
}
