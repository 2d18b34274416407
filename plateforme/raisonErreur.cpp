// Why a file could not be opened or read (raisonErreur.h).

#include "raisonErreur.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <locale.h>

namespace {

struct Raison {
  int numero;
  const char* phrase;
};

constexpr Raison raisons[] = {
    {ENOENT, "fichier ou répertoire absent"},
    {EACCES, "permission refusée"},
    {EISDIR, "c'est un répertoire"},
    {ENOTDIR, "un élément du chemin n'est pas un répertoire"},
    {ELOOP, "trop de liens symboliques"},
    {ENAMETOOLONG, "nom trop long"},
    {EMFILE, "trop de fichiers ouverts"},
    {EIO, "erreur d'entrée-sortie"},
    {ENOMEM, "mémoire insuffisante"},
};

}  // namespace

const char* raisonErreur(int numero) {
  for (const Raison& r : raisons) {
    if (r.numero == numero) return r.phrase;
  }
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c != static_cast<locale_t>(0) ? strerror_l(numero, c) : "erreur inconnue";
}
