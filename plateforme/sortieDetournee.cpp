// The standard output turned aside into a temporary file (sortieDetournee.h).

#include "sortieDetournee.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

SortieDetournee::SortieDetournee() {
  // Text buffered earlier must leave for the real output now, or it would land in the temporary
  // file and be counted.
  std::fflush(stdout);
  char modele[] = "/tmp/vrk2tov-sortie-XXXXXX";
  const int fd = mkstemp(modele);
  if (fd < 0) return;
  unlink(modele);
  const int sauvegarde = dup(STDOUT_FILENO);
  if (sauvegarde < 0 || dup2(fd, STDOUT_FILENO) < 0) {
    if (sauvegarde >= 0) close(sauvegarde);
    close(fd);
    return;
  }
  sauvegarde_ = sauvegarde;
  provisoire_ = fd;
}

SortieDetournee::~SortieDetournee() {
  if (sauvegarde_ < 0) return;
  // Flushed before the descriptor is restored, else the diverted text would reach the real output.
  std::fflush(stdout);
  dup2(sauvegarde_, STDOUT_FILENO);
  close(sauvegarde_);
  close(provisoire_);
}

long SortieDetournee::octetsEcrits() {
  if (sauvegarde_ < 0) return -1;
  std::fflush(stdout);
  // After dup2, descriptor 1 shares its file offset with provisoire_, so writing 12 bytes there
  // moves this position from 0 to 12.
  return static_cast<long>(lseek(provisoire_, 0, SEEK_CUR));
}
