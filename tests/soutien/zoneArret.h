#ifndef VRK2TOV_TESTS_ZONEARRET_H
#define VRK2TOV_TESTS_ZONEARRET_H

// What a call that stops leaves behind.
//
// When a stop handler throws, the call it interrupts leaves the memory it had
// allocated and not yet released.  In a program the process would have ended
// there, so this is no leak; but a test or a fuzz target goes on, and
// LeakSanitizer would report that memory at the end, and a fuzz target that
// meets a stop on most inputs would grow without bound.
//
// A ZoneArret, alive around the call, notes every allocation that its thread
// makes and has not released.  After a stop the caller either makes
// LeakSanitizer forget what is left (oublier) or releases it (liberer); when
// the call returns normally, the zone does nothing and every leak is
// reported as usual.  Zones nest: the outermost one notes for all, and
// oublier and liberer act on everything noted since it opened.
//
// The allocations are noted through AddressSanitizer's hooks; in a build
// without it the zone notes nothing and both calls do nothing.

#include <cstddef>

class ZoneArret {
 public:
  ZoneArret();
  ~ZoneArret();
  ZoneArret(const ZoneArret&) = delete;
  ZoneArret& operator=(const ZoneArret&) = delete;

  // LeakSanitizer no longer reports what was noted and is still allocated.
  // Nothing is released, so objects the call filled stay readable.
  void oublier();

  // Releases what was noted and is still allocated, when it was made by
  // new or new[] (with the matching delete, and without running any
  // destructor); what the C library allocated itself (a FILE, a stream
  // buffer, a cache) is only forgotten, so that it is never freed behind its
  // back.  So are the blocks that the thread's local storage reaches: a
  // cache that the library keeps in a thread_local container and that the
  // call happened to grow.  (A cache in a plain static that a stopped call
  // grows would be given back under its feet: fill such caches before the
  // first zone.)  Whatever the call filled is dangling afterwards and must
  // not be touched, not even to be released.  Open files are the caller's
  // to close, before this call.
  void liberer();

  // The number of allocations noted and still live, or 0 without
  // AddressSanitizer.
  static std::size_t nbVivantes();

  // False when the build has no AddressSanitizer: nothing is noted.
  static bool active();
};

#endif
