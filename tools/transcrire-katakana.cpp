// The transcribing half of tools/evaluate-transcription: builds the
// transducer from a rules file, then transcribes each katakana word read
// from the standard input (UTF-8, one a line) with TransKata.
//
//   transcrire-katakana RULES ROOM RESULTS MESSAGES < words
//
// RESULTS receives one line a word: the word, a tab, "ok", "message" (the
// walk found a character without a path) or "arret" (the transcription
// stopped: too many candidates for ROOM, or a candidate of 30 characters),
// a tab, and the candidates in order, separated by spaces.  MESSAGES
// receives what the library wrote on its standard output.

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <iostream>
#include <string>
#include <vector>

#include "arret.h"
#include "paramLocale.h"
#include "transcription.h"

namespace {

struct Arret {};

void lever(int) { throw Arret{}; }

std::wstring decoder(const std::string& octets) {
  std::wstring texte(octets.size() + 1, L'\0');
  std::size_t n = std::mbstowcs(&texte[0], octets.c_str(), texte.size());
  if (n == static_cast<std::size_t>(-1)) return L"";
  texte.resize(n);
  return texte;
}

std::string encoder(const wchar_t* texte) {
  std::string octets(std::wcslen(texte) * MB_CUR_MAX + 1, '\0');
  std::size_t n = std::wcstombs(&octets[0], texte, octets.size());
  octets.resize(n == static_cast<std::size_t>(-1) ? 0 : n);
  return octets;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s RULES ROOM RESULTS MESSAGES < words\n", argv[0]);
    return 2;
  }
  initialiserLocale();
  int dm = std::atoi(argv[2]);
  FILE* resultats = std::fopen(argv[3], "w");
  if (resultats == NULL || dm < 1 || std::freopen(argv[4], "w", stdout) == NULL) {
    std::fprintf(stderr, "%s: cannot write %s or %s\n", argv[0], argv[3], argv[4]);
    return 2;
  }
  definirCheminRegles(argv[1]);
  int*** transition = NULL;
  int nb_etats = 0;
  wchar_t*** sortie = NULL;
  creerTabTransKata(transition, nb_etats, sortie);
  definirGestionnaireArret(lever);

  std::vector<wchar_t[maxlMot]> candidats(dm);
  std::string ligne;
  while (std::getline(std::cin, ligne)) {
    std::wstring mot = decoder(ligne);
    std::fflush(stdout);
    long avant = std::ftell(stdout);
    int nb = 0;
    const char* etat = "ok";
    try {
      TransKata(mot.c_str(), candidats.data(), dm, nb, transition, sortie);
    } catch (const Arret&) {
      etat = "arret";
      nb = 0;
    }
    std::fflush(stdout);
    if (std::ftell(stdout) != avant && etat[0] == 'o') etat = "message";
    std::fprintf(resultats, "%s\t%s\t", ligne.c_str(), etat);
    for (int k = 0; k < nb; ++k) {
      std::fprintf(resultats, k == 0 ? "%s" : " %s", encoder(candidats[k]).c_str());
    }
    std::fputc('\n', resultats);
  }
  std::fclose(resultats);
  return 0;
}
