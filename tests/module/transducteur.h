#ifndef VRK2TOV_TESTS_TRANSDUCTEUR_H
#define VRK2TOV_TESTS_TRANSDUCTEUR_H

// The transcription transducer as the tests of the transcription and of the
// shipped rules use it: built from rules written into the temporary
// directory (or from a file), released at the end of the test, and walked
// over a word into a list of candidates.

#include <algorithm>
#include <climits>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "soutien.h"
#include "transcription.h"

using Candidats = std::vector<std::wstring>;

// The bytes of a wide text under the test locale (UTF-8).
inline std::string utf8(const std::wstring& texte) {
  std::string octets;
  std::mbstate_t etat{};
  char tampon[MB_LEN_MAX];
  for (wchar_t c : texte) {
    std::size_t n = std::wcrtomb(tampon, c, &etat);
    octets.append(tampon, n);
  }
  return octets;
}

struct Transducteur {
  int*** transition = nullptr;
  int nb_etats = 0;
  wchar_t*** sortie = nullptr;
  std::string messages;  // what the construction wrote on standard output

  Transducteur() = default;
  Transducteur(const Transducteur&) = delete;
  Transducteur& operator=(const Transducteur&) = delete;
  ~Transducteur() {
    if (transition != nullptr) {
      for (int e = 0; e < nb_etats; ++e) {
        for (int s = 0; s < 97; ++s) delete[] transition[e][s];
        delete[] transition[e];
      }
      delete[] transition;
    }
    if (sortie != nullptr) {
      // 150 rows, or one per state beyond that.
      for (int e = 0; e < std::max(150, nb_etats); ++e) {
        for (int k = 0; k < 3 && e < nb_etats && sortie[e][k] != nullptr; ++k) delete[] sortie[e][k];
        delete[] sortie[e];
      }
      delete[] sortie;
    }
  }

  // The targets of a state on a katakana, end marker left out; "null" for an
  // empty entry.
  std::string cibles(int etat, wchar_t katakana) const {
    const int* t = transition[etat][katakana - 0x30A1];
    if (t == nullptr) return "null";
    std::string r;
    for (; *t != -1; ++t) r += std::to_string(*t) + " ";
    return r;
  }

  // The outputs of a state, each in brackets.
  std::wstring sorties(int etat) const {
    std::wstring r;
    for (int k = 0; k < 3 && sortie[etat][k] != nullptr; ++k) r += L"[" + std::wstring(sortie[etat][k]) + L"]";
    return r;
  }

  Candidats transcrire(const std::wstring& mot, int dm = 64) {
    std::unique_ptr<wchar_t[][30]> tableau(new wchar_t[dm][30]);
    int nb = -1;
    TransKata(mot.c_str(), tableau.get(), dm, nb, transition, sortie);
    Candidats c;
    for (int k = 0; k < nb; ++k) c.emplace_back(tableau[k]);
    return c;
  }
};

// Writes the rules and selects them for the next construction.
inline void choisirRegles(const std::string& regles) {
  static int numeroRegles = 0;
  std::string chemin = ecrireFichier("regles-" + std::to_string(++numeroRegles) + ".txt", regles);
  definirCheminRegles(chemin.c_str());
}

inline void construire(Transducteur& t, const std::string& regles) {
  choisirRegles(regles);
  t.messages = capturerSortie([&] { creerTabTransKata(t.transition, t.nb_etats, t.sortie); });
}

#endif
