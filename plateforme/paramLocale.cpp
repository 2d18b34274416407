#include "paramLocale.h"

#include <locale.h>

#include <clocale>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define VRK2TOV_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define VRK2TOV_LSAN 1
#endif
#endif
#if defined(VRK2TOV_LSAN)
#include <sanitizer/lsan_interface.h>
#endif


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

namespace {

// The programs' locale as an object, made at the first use; where neither
// name is installed, the thread keeps its own ("C", or what it had).
locale_t localeDesProgrammes() {
  static const locale_t locale = [] {
#if defined(VRK2TOV_LSAN)
    // Under LOCPATH, glibc's newlocale keeps the list of its folders and
    // never releases it: once in the process, and not ours.
    __lsan::ScopedDisabler horsDesFuites;
#endif
    // The character category only, as initialiserLocale sets it.
    locale_t l = newlocale(LC_CTYPE_MASK, "ja_JP.UTF-8", static_cast<locale_t>(0));
    if (l == static_cast<locale_t>(0)) l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return l;
  }();
  return locale;
}

}  // namespace

LocaleDuFil::LocaleDuFil() : precedente_(nullptr) {
  locale_t l = localeDesProgrammes();
  if (l == static_cast<locale_t>(0)) return;
#if defined(__GLIBC__)
  // A thread already classifying with the same data (a program that set
  // the locale, a call within a call) reads characters as the programs do:
  // it is left as it is, which spares the switch on every sort key.
  if (reinterpret_cast<std::uintptr_t>(l->__ctype_b) == empreinteLocale()) return;
#endif
  precedente_ = uselocale(l);
}

LocaleDuFil::~LocaleDuFil() {
  if (precedente_ != nullptr) uselocale(static_cast<locale_t>(precedente_));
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
