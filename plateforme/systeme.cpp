#include "systeme.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdio>

namespace {

// open takes its mode through "...": a function of fixed arguments for the
// table.
int ouvrirOrdinaire(const char* chemin, int drapeaux, mode_t mode) {
  return open(chemin, drapeaux, mode);
}

const AppelsSysteme ordinaires = {
    ouvrirOrdinaire, close,  write,  pwrite, pread,  linkat,    rename,    unlink, ftruncate,
    fallocate,       flock,  lstat,  fstat,  readlink, fchmod,  fchown,    access, llistxattr,
};

AppelsSysteme enUsage = ordinaires;

}  // namespace

AppelsSysteme& appelsSysteme() { return enUsage; }

const AppelsSysteme& appelsSystemeOrdinaires() { return ordinaires; }
