#include "paramLocale.h"

#include <clocale>
#include <cstring>


const char* initialiserLocale(const char* prefere) {
  static char nom[256];
  const char* pose = std::setlocale(LC_ALL, prefere);
  if (pose == nullptr) pose = std::setlocale(LC_ALL, "C.UTF-8");
  // Neither could be set: the current locale ("C") stays and is named.
  if (pose == nullptr) pose = std::setlocale(LC_ALL, nullptr);
  if (pose == nullptr) pose = "C";
  std::strncpy(nom, pose, sizeof nom - 1);
  nom[sizeof nom - 1] = '\0';
  return nom;
}

#if !defined(__GLIBC__)
std::uintptr_t empreinteLocale() {
  // The name of the global LC_CTYPE, hashed.
  const char* nom = std::setlocale(LC_CTYPE, nullptr);
  std::uint64_t h = 14695981039346656037u;
  for (const char* p = nom != nullptr ? nom : ""; *p != '\0'; ++p) {
    h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211u;
  }
  return static_cast<std::uintptr_t>(h);
}
#endif
