// A copy of what reaches the standard error stream (copieErreur.h).

#include "copieErreur.h"

CopieErreur::CopieErreur() : precedent_(stderr) {
  std::fflush(precedent_);
  cookie_io_functions_t fonctions{};
  fonctions.write = &CopieErreur::ecrire;
  copie_ = fopencookie(this, "w", fonctions);
  // Without a stream of its own (no memory), nothing is copied and the
  // messages still go out.
  if (copie_ == nullptr) return;
  // Unbuffered, as the standard error stream is: each write goes out when
  // it is made, before anything the caller writes next on another stream.
  std::setvbuf(copie_, nullptr, _IONBF, 0);
  stderr = copie_;
}

CopieErreur::~CopieErreur() {
  if (copie_ == nullptr) return;
  std::fflush(copie_);
  stderr = precedent_;
  std::fclose(copie_);
}

ssize_t CopieErreur::ecrire(void* copie, const char* octets, std::size_t n) {
  auto* moi = static_cast<CopieErreur*>(copie);
  moi->texte_.append(octets, n);
  std::fwrite(octets, 1, n, moi->precedent_);
  std::fflush(moi->precedent_);
  return static_cast<ssize_t>(n);
}
