#ifndef VRK2TOV_RAISONERREUR_H
#define VRK2TOV_RAISONERREUR_H

// Why a file could not be opened, read or written, as every program names
// it ("vrk2tov: a.vrk: No such file or directory"): the C library's own
// text, whatever the locale the programs set, so that a reason reads the
// same in every message and on every machine.

// The reason for an errno value (ASCII, never null).
const char* raisonErreur(int numero);

#endif
