#ifndef VRK2TOV_RAISONERREUR_H
#define VRK2TOV_RAISONERREUR_H

// Why a file could not be opened or read, in the words of the programs'
// messages: strerror would answer in the language of the locale the
// programs set (ja_JP.UTF-8), so the common errors have a French phrase of
// their own, and the others the C locale's text.

// The phrase for an errno value (UTF-8, never null).
const char* raisonErreur(int numero);

#endif
