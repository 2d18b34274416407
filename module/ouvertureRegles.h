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

#endif
