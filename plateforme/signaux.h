#ifndef VRK2TOV_SIGNAUX_H
#define VRK2TOV_SIGNAUX_H

// What the signals that end a process leave behind.  The files named here
// (a temporary file with a name, not yet put in place) are removed when
// SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE or SIGXFSZ ends the process,
// and when the process ends through exit (a stop).  After the removal the
// signal ends the process as it does by default (it is sent again with its
// default action), so the shell, make or the parent that waits sees the
// process killed by that very signal, as it would without this module.
//
// Only signals whose action is still the default are taken over, at the
// first inscription: a signal the process ignores (nohup) or handles
// itself (an embedding interpreter's SIGINT) is left alone.  SIGKILL cannot
// be caught: a file named here is then left behind, which is why a file
// written whole prefers a temporary without a name (fichier.h).
//
// Safe from many threads; the handler does nothing a signal handler may
// not do.

#include <signal.h>

// Names a file to remove; returns its place in the table, or -1 when the
// table is full (the file would then be left: the caller does without it).
// Call it with the signals held (SignauxRetenus), right after the file is
// made, so that no signal falls between the two.
int inscrireRetrait(const char* chemin);

// Forgets the file at that place (put in place, or removed by its owner);
// -1 does nothing.
void oublierRetrait(int place);

// While alive, the signals above wait on this thread: one sent in between
// is delivered when it goes (a file being put in place, or copied, ends
// whole first).  SIGKILL still ends the process at once.
class SignauxRetenus {
 public:
  SignauxRetenus();
  ~SignauxRetenus();
  SignauxRetenus(const SignauxRetenus&) = delete;
  SignauxRetenus& operator=(const SignauxRetenus&) = delete;

 private:
  sigset_t avant_;
};

#endif
