#ifndef VRK2TOV_COPIEERREUR_H
#define VRK2TOV_COPIEERREUR_H

// A copy of what reaches the standard error stream, for a caller that must
// also show it elsewhere (the page of vrklint shows, beside a file that
// could not be read, the message the converter wrote about it).
//
// For the life of one object, every write to the standard error stream
// still goes out at once, in its order, and is also kept in the object's
// text.  The standard error stream is the process's: the object is made
// and destroyed on one thread, with no other thread writing to it meanwhile
// (the checker, which makes one, is not reentrant either).  Objects nest.

#include <cstdio>
#include <string>

class CopieErreur {
 public:
  CopieErreur();
  ~CopieErreur();
  CopieErreur(const CopieErreur&) = delete;
  CopieErreur& operator=(const CopieErreur&) = delete;

  // The bytes written so far, as they reached the stream.
  const std::string& texte() const { return texte_; }

 private:
  static ssize_t ecrire(void* copie, const char* octets, std::size_t n);

  FILE* precedent_;
  FILE* copie_ = nullptr;
  std::string texte_;
};

#endif
