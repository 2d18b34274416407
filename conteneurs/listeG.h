#ifndef VRK2TOV_LISTEG_H
#define VRK2TOV_LISTEG_H

// The list of the whole system, ListeG, in both its forms: the general list
// (listeGenerale.h, with the CHAINE handle) and its variant for pointer
// elements (listeG2.h).  A list of pointers must see the variant wherever it
// is used, so callers include this header (or listeG2.h, which brings the
// general form too).

#include "listeGenerale.h"
#include "listeG2.h"

#endif
