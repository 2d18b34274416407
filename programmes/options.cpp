/*
 * Matches one argument against an option's names, and lays out one option of the help list in
 * aligned columns.
 */
#include "options.h"

#include <cwchar>

#include "ecriture.h"

namespace options {

bool designe(const char* argument, const char* nom, const char* nomCourt,
             const char* nomValeur, const char*& valeur) {
  valeur = nullptr;
  if (std::strcmp(argument, nom) == 0) return true;
  if (nomCourt != nullptr && std::strcmp(argument, nomCourt) == 0) return true;
  std::size_t n = std::strlen(nom);
  // For "--format=xml", n is 8 and valeur points at index 9, "xml"; "--formats" has no "=" at
  // index 8 and does not match.
  if (nomValeur != nullptr && std::strncmp(argument, nom, n) == 0 && argument[n] == '=') {
    valeur = argument + n + 1;
    return true;
  }
  return false;
}

std::size_t largeurNom(const char* nom, const char* valeur) {
  return std::strlen(nom) + (valeur != nullptr ? std::strlen(valeur) + 1 : 0);
}

void ecrireLigneOption(FILE* flux, const char* nom, const char* nomCourt, const char* valeur,
                       const wchar_t* aide, std::size_t largeur) {
  std::size_t n = largeurNom(nom, valeur);
  // largeur must be at least n, since the difference is the padding that aligns the help texts.
  ecrireFormat(flux, "  %-2s%s %s%s%s%*s  ", nomCourt != nullptr ? nomCourt : "",
               nomCourt != nullptr ? "," : " ", nom, valeur != nullptr ? " " : "",
               valeur != nullptr ? valeur : "", static_cast<int>(largeur - n), "");
  // A help text of several lines goes on under its first one.
  for (const wchar_t* ligne = aide;;) {
    const wchar_t* fin = std::wcschr(ligne, L'\n');
    if (fin == nullptr) {
      ecrireLarge(flux, ligne);
      break;
    }
    ecrireLarge(flux, ligne, static_cast<std::size_t>(fin - ligne));
    // The 8 columns beyond largeur are two spaces, the two-character short name, the comma or
    // space, one space, and the two spaces before the text.
    ecrireFormat(flux, "\n%*s", static_cast<int>(largeur + 8), "");
    ligne = fin + 1;
  }
  ecrireTexte(flux, "\n");
}

}  // namespace options
