#ifndef VRK2TOV_LISTEPHRASES_H
#define VRK2TOV_LISTEPHRASES_H

// The clause lists: one list of clause records per sentence, as the
// converter builds them and the reader of clause XML, the checker and the
// page take them.  The records and the cells belong to the list's holder
// (libererPhrases in conversion.h releases them).

#include "listeG.h"
#include "listeG2.h"
#include "proposition.h"

namespace pretolvan {

using ListePropositions = ListeG<PROPOSITION<wchar_t>*>;
using ListePhrases = ListeG<ListePropositions>;

}  // namespace pretolvan

#endif
