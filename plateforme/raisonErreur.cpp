// Why a file could not be opened, read or written (raisonErreur.h).

#include "raisonErreur.h"

#include <cstring>
#include <locale.h>

const char* raisonErreur(int numero) {
  // The "C" locale's texts are the C library's own, in English; made once,
  // and read only after that, so safe from many threads.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c != static_cast<locale_t>(0) ? strerror_l(numero, c) : "Unknown error";
}
