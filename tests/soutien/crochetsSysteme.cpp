// A library that the tests preload (LD_PRELOAD) into the programs they run,
// to make faults happen inside them at a chosen moment.  Its environment
// variables say which:
//
//   VRK2TOV_CROCHET_SANS_ANONYME=1  opening with O_TMPFILE fails
//       (EOPNOTSUPP), as on a file system without unnamed files;
//   VRK2TOV_CROCHET_PLACE=N  the disk holds N more bytes: what is written to
//       regular files (not the standard streams) past them fails with ENOSPC,
//       and so does a reservation larger than what is left;
//   VRK2TOV_CROCHET_SIGNAL=S with VRK2TOV_CROCHET_APRES=N  the signal S is
//       sent to the process by the write that takes the bytes written to
//       regular files past N (once), before that write is made.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>

namespace {

long long lireNombre(const char* nom, long long defaut) {
  const char* v = std::getenv(nom);
  return v == nullptr || *v == '\0' ? defaut : std::atoll(v);
}

template <class F>
F suivante(const char* nom) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, nom));
}

bool reguliere(int fd) {
  struct stat infos;
  return fd > 2 && fstat(fd, &infos) == 0 && S_ISREG(infos.st_mode);
}

long long ecritsEnTout = 0;
bool signalEnvoye = false;

// How many of the n bytes about to be written to fd may go; -1 (ENOSPC)
// when none.
ssize_t admis(int fd, std::size_t n) {
  if (!reguliere(fd)) return static_cast<ssize_t>(n);
  static const long long place = lireNombre("VRK2TOV_CROCHET_PLACE", -1);
  static const long long apres = lireNombre("VRK2TOV_CROCHET_APRES", -1);
  static const int signal = static_cast<int>(lireNombre("VRK2TOV_CROCHET_SIGNAL", 0));
  if (signal != 0 && !signalEnvoye && apres >= 0 &&
      ecritsEnTout + static_cast<long long>(n) > apres) {
    signalEnvoye = true;
    kill(getpid(), signal);
  }
  if (place >= 0 && ecritsEnTout + static_cast<long long>(n) > place) {
    n = static_cast<std::size_t>(place > ecritsEnTout ? place - ecritsEnTout : 0);
    if (n == 0) {
      errno = ENOSPC;
      return -1;
    }
  }
  return static_cast<ssize_t>(n);
}

void compter(int fd, ssize_t ecrits) {
  if (ecrits > 0 && reguliere(fd)) ecritsEnTout += ecrits;
}

// Opens through the C library's own call of that name, unless the hook
// refuses it.
int ouvrirAvec(const char* nom, const char* chemin, int drapeaux, va_list& suite) {
  const mode_t mode = (drapeaux & O_CREAT) != 0 || (drapeaux & O_TMPFILE) == O_TMPFILE
                          ? static_cast<mode_t>(va_arg(suite, int))
                          : 0;
  if ((drapeaux & O_TMPFILE) == O_TMPFILE && std::getenv("VRK2TOV_CROCHET_SANS_ANONYME")) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return suivante<int (*)(const char*, int, ...)>(nom)(chemin, drapeaux, mode);
}

}  // namespace

extern "C" {

int open(const char* chemin, int drapeaux, ...) {
  va_list suite;
  va_start(suite, drapeaux);
  int fd = ouvrirAvec("open", chemin, drapeaux, suite);
  va_end(suite);
  return fd;
}

int open64(const char* chemin, int drapeaux, ...) {
  va_list suite;
  va_start(suite, drapeaux);
  int fd = ouvrirAvec("open64", chemin, drapeaux, suite);
  va_end(suite);
  return fd;
}

ssize_t write(int fd, const void* octets, size_t n) {
  static auto reelle = suivante<ssize_t (*)(int, const void*, size_t)>("write");
  ssize_t k = admis(fd, n);
  if (k < 0) return -1;
  k = reelle(fd, octets, static_cast<size_t>(k));
  compter(fd, k);
  return k;
}

ssize_t pwrite(int fd, const void* octets, size_t n, off_t position) {
  static auto reelle = suivante<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  ssize_t k = admis(fd, n);
  if (k < 0) return -1;
  k = reelle(fd, octets, static_cast<size_t>(k), position);
  compter(fd, k);
  return k;
}

ssize_t pwrite64(int fd, const void* octets, size_t n, off_t position) {
  return pwrite(fd, octets, n, position);
}

int fallocate(int fd, int mode, off_t debut, off_t n) {
  static auto reelle = suivante<int (*)(int, int, off_t, off_t)>("fallocate");
  static const long long place = lireNombre("VRK2TOV_CROCHET_PLACE", -1);
  if (place >= 0 && ecritsEnTout + n > place) {
    errno = ENOSPC;
    return -1;
  }
  return reelle(fd, mode, debut, n);
}

int fallocate64(int fd, int mode, off_t debut, off_t n) { return fallocate(fd, mode, debut, n); }

}  // extern "C"
