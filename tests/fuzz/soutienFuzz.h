#ifndef VRK2TOV_FUZZ_SOUTIENFUZZ_H
#define VRK2TOV_FUZZ_SOUTIENFUZZ_H

// What every fuzz target shares: the process set up once, the library's
// stops taken as outcomes, the input handed over as a file or a stream, and
// the findings that are not sanitizer reports.
//
// initialiser() runs before the first input: the LLVMFuzzerInitialize given
// here calls it, and a target that needs more set-up defines its own, which
// calls it first.  Then, for each input, every call into the library goes
// through sansArret().  The locale and the temporary directory are set up
// before the first input, so that nothing a call makes outlives it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "zoneArret.h"

class FuzzedDataProvider;

namespace fuzz {

// A stop of the library, thrown by the handler that sansArret installs.
struct Arret {
  int statut;
};

// Sets the locale as the programs do, makes this process's temporary
// directory (removed at exit) and opens the null stream.
void initialiser();

// The temporary directory of this process, without a final '/'.
const std::string& repertoire();

// A stream that swallows what it is given, for the writers.
FILE* fluxNul();

// Writes the bytes to the file of that name in the temporary directory
// (replaced each time) and returns its path.
std::string ecrireFichier(const char* nom, const std::uint8_t* octets, std::size_t n);

// A stream reading the bytes, from a file of the temporary directory; close
// it with std::fclose before the next one is opened.
FILE* ouvrirOctets(const std::uint8_t* octets, std::size_t n);

// A word of at most max characters taken from the provider: mostly the
// katakana block (U+30A0 to U+30FF), with now and then a half-width katakana,
// a hiragana or any other code point.
std::wstring motKatakana(FuzzedDataProvider& donnees, std::size_t max);

// A finding that no sanitizer reports: a property the library promises does
// not hold.  Writes the message where the sanitizers write theirs and ends
// the process abnormally, so that libFuzzer keeps the input.
[[noreturn]] void signaler(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace detail {
void installerInterception();
void retirerInterception();
// Files opened through fopen since the call began, and not closed.
void debutAppel();
int fichiersRestes();
void fermerFichiersRestes();
}  // namespace detail

// Runs one call into the library.  A stop is an outcome: the call answers
// false, the files opened and the memory taken since it began are given
// back, and whatever it filled must not be touched again.  A call that
// returns (true) must have closed every file it opened.
template <class F>
bool sansArret(F&& f) {
  ZoneArret zone;
  detail::debutAppel();
  detail::installerInterception();
  try {
    f();
  } catch (const Arret&) {
    detail::retirerInterception();
    detail::fermerFichiersRestes();
    zone.liberer();
    return false;
  }
  detail::retirerInterception();
  if (detail::fichiersRestes() > 0) signaler("a call that returned left %d files open", detail::fichiersRestes());
  return true;
}

}  // namespace fuzz

#endif
