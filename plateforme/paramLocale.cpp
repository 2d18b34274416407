#include "paramLocale.h"

#include <clocale>
#include <cstring>


// Only the character classification and the multibyte conversions (LC_CTYPE)
// are set: nothing in the programs formats numbers, dates or money, compares
// under the locale's collation or asks for the C library's translated
// messages, so the other categories would change nothing they write, and
// loading them costs more than a small file's whole conversion (each is a
// file of its own to open and map).  The number formats of the "C" locale
// that stay in force are those of "ja_JP.UTF-8" and "C.UTF-8" alike.
const char* initialiserLocale(const char* prefere) {
  static char nom[256];
  const char* pose = std::setlocale(LC_CTYPE, prefere);
  if (pose == nullptr) pose = std::setlocale(LC_CTYPE, "C.UTF-8");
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
