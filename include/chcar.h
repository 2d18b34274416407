#ifndef VRK2TOV_CHCAR_H
#define VRK2TOV_CHCAR_H

// The string module: the string utilities (chaines.h), the string
// predicates (predicats.h), the lower-case and neutral forms (formes.h) and
// the katakana transcription (transcription.h), all declared here first.
// Callers include this header; the module's own sources include the
// subject headers they use, so that no subject reaches another through it.

#include "chaines.h"
#include "formes.h"
#include "predicats.h"
#include "transcription.h"

#endif
