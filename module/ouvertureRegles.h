#ifndef VRK2TOV_OUVERTUREREGLES_H
#define VRK2TOV_OUVERTUREREGLES_H

// Opening of the transcription rules file, for the transducer construction
// (the path itself is chosen with definirCheminRegles, cheminRegles.h).
// The module's own: callers never open the rules themselves.

#include <cstdio>

// Opens the file at cheminRegles() for reading.  When it cannot be opened,
// writes a line naming it on the standard error stream and answers null: the
// caller stops.
FILE* ouvrirRegles();

// For the life of one object, on the thread that makes it, cheminRegles()
// answers chemin (which must outlive the object), whatever the process's
// setting, which is left alone: the API's Regles reads the file it was
// given while other threads read theirs.
class CheminReglesDuFil {
 public:
  explicit CheminReglesDuFil(const char* chemin);
  ~CheminReglesDuFil();
  CheminReglesDuFil(const CheminReglesDuFil&) = delete;
  CheminReglesDuFil& operator=(const CheminReglesDuFil&) = delete;

 private:
  const char* precedent_;
};

#endif
