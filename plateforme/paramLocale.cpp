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
