#ifndef VRK2TOV_ARRETINTERNE_H
#define VRK2TOV_ARRETINTERNE_H

// The short names of the stop checks, for the library's own sources: not
// installed, so that callers never receive an unprefixed macro.  They stop
// exactly as VRK2TOV_VERIFIER and VRK2TOV_ALLOUER (arret.h) do, and quote
// the call as it is written.

#include "arret.h"

// Checks a limit or a precondition; a failure is an assertion stop naming
// the expression, the function, the source label and the line.
#define VERIFIER(expression, fonction, source) \
  VRK2TOV_VERIFIER_TEXTE(expression, #expression, fonction, source, __LINE__)

// Sets pointeur to a new array of n elements of Type; a failure stops with
// the check "pointeur != NULL".
#define ALLOUER(pointeur, Type, n, fonction, source) \
  VRK2TOV_ALLOUER_TEXTE(pointeur, Type, n, #pointeur " != NULL", fonction, source, __LINE__)

#endif
