#ifndef VRK2TOV_PARAMLOCALE_H
#define VRK2TOV_PARAMLOCALE_H

#include <cstdint>

// The programs run under "ja_JP.UTF-8": files are decoded and encoded as
// UTF-8 and wide characters are classified by that locale.  Where it is not
// installed, "C.UTF-8" is set instead: glibc classifies and maps case the
// same way in both, so UTF-8 files are never misread under a byte locale.

// Sets the preferred locale for the character classes, case mapping and
// multibyte conversions (LC_CTYPE), falling back to "C.UTF-8", and returns
// the name of the locale actually set (never null).  The other categories
// stay as they are (the "C" locale a program starts in): nothing here
// depends on them.  Call it once, before any file is read.
const char* initialiserLocale(const char* prefere = "ja_JP.UTF-8");

// For the life of one object, the calling thread works under the locale the
// programs set (the same choice as initialiserLocale, made once for the
// process with newlocale), and the global locale is not touched; the
// thread's locale before it is put back.  The API of vrk2tov.h makes one
// around each call, so that wide text is classified and encoded as the
// programs do, whatever locale the caller's process is in.
class LocaleDuFil {
 public:
  LocaleDuFil();
  ~LocaleDuFil();
  LocaleDuFil(const LocaleDuFil&) = delete;
  LocaleDuFil& operator=(const LocaleDuFil&) = delete;

 private:
  void* precedente_;
};

// A value that changes whenever the character classification in force in
// the calling thread changes (setlocale, uselocale), and stays the same
// while it does not: a cache of the wide classes compares it on every use to
// know when to rebuild itself.  Cheap enough to ask per call.
#if defined(__GLIBC__)
#include <ctype.h>
// The value is the thread's classification table: setlocale and uselocale
// point it at the data of the LC_CTYPE they set, which glibc keeps loaded.
// Where the calling thread's value lies (sourceEmpreinte) is one place for
// the thread's whole life, so that a cache that keeps it reads the value
// without a call.
using SourceEmpreinte = const unsigned short* const*;
inline SourceEmpreinte sourceEmpreinte() { return __ctype_b_loc(); }
inline std::uintptr_t lireEmpreinte(SourceEmpreinte source) {
  return reinterpret_cast<std::uintptr_t>(*source);
}
inline std::uintptr_t empreinteLocale() { return lireEmpreinte(sourceEmpreinte()); }
#else
std::uintptr_t empreinteLocale();
using SourceEmpreinte = int;
inline SourceEmpreinte sourceEmpreinte() { return 0; }
inline std::uintptr_t lireEmpreinte(SourceEmpreinte) { return empreinteLocale(); }
#endif

#endif
