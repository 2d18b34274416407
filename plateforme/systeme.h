#ifndef VRK2TOV_SYSTEME_H
#define VRK2TOV_SYSTEME_H

// The system calls through which files are written whole (fichier.h) and
// signals remove what they interrupt (signaux.h), reached through one table
// so that tests can replace or break them: a write that finds the disk
// full, a rename that fails, a folder without unnamed temporary files.
//
// The table starts with the C library's own calls.  A test that changes an
// entry puts it back before it ends; nothing changes the table while files
// are being written on other threads.  Internal: not installed.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

struct AppelsSysteme {
  int (*ouvrir)(const char* chemin, int drapeaux, mode_t mode);  // open
  int (*fermer)(int fd);                                         // close
  ssize_t (*ecrire)(int fd, const void* octets, std::size_t n);  // write
  ssize_t (*ecrireA)(int fd, const void* octets, std::size_t n, off_t position);  // pwrite
  ssize_t (*lireA)(int fd, void* octets, std::size_t n, off_t position);          // pread
  // linkat
  int (*lier)(int dossierSource, const char* source, int dossierCible, const char* cible,
              int drapeaux);
  int (*renommer)(const char* source, const char* cible);  // rename
  int (*retirer)(const char* chemin);                      // unlink
  int (*tronquer)(int fd, off_t taille);                   // ftruncate
  int (*reserver)(int fd, int mode, off_t debut, off_t n);  // fallocate
  int (*verrouiller)(int fd, int operation);                // flock
  int (*etatLien)(const char* chemin, struct stat* infos);  // lstat
  int (*etatOuvert)(int fd, struct stat* infos);            // fstat
  ssize_t (*lireLien)(const char* chemin, char* cible, std::size_t n);  // readlink
  int (*changerMode)(int fd, mode_t mode);                             // fchmod
  int (*changerProprietaire)(int fd, uid_t proprietaire, gid_t groupe);  // fchown
  int (*accessible)(const char* chemin, int mode);                     // access
  ssize_t (*listerAttributs)(const char* chemin, char* liste, std::size_t n);  // llistxattr
};

// The table in use.
AppelsSysteme& appelsSysteme();
// The C library's calls, to put an entry back.
const AppelsSysteme& appelsSystemeOrdinaires();

#endif
