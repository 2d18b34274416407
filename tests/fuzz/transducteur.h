#ifndef VRK2TOV_FUZZ_TRANSDUCTEUR_H
#define VRK2TOV_FUZZ_TRANSDUCTEUR_H

// The transducer tables of creerTabTransKata, which belong to its caller,
// and the checks of one transcription's candidates.

#include <cwchar>
#include <memory>
#include <string>

#include "soutienFuzz.h"
#include "transcription.h"

namespace fuzz {

struct Transducteur {
  int*** transition = nullptr;
  int nbEtats = 0;
  wchar_t*** sortie = nullptr;

  // Releases the tables as they were made: nbEtats rows of 97 target arrays
  // (null or ended by -1), 150 rows of 3 outputs (null after the last).
  void liberer() {
    if (transition != nullptr) {
      for (int e = 0; e < nbEtats; ++e) {
        for (int s = 0; s < 97; ++s) delete[] transition[e][s];
        delete[] transition[e];
      }
      delete[] transition;
    }
    if (sortie != nullptr) {
      for (int e = 0; e < 150; ++e) {
        for (int k = 0; k < 3; ++k) delete[] sortie[e][k];
        delete[] sortie[e];
      }
      delete[] sortie;
    }
    transition = nullptr;
    sortie = nullptr;
    nbEtats = 0;
  }
};

// An array of dm candidates, exactly as large, so that a write past it is
// seen.
inline std::unique_ptr<wchar_t[][maxlMot]> candidats(int dm) {
  return std::unique_ptr<wchar_t[][maxlMot]>(new wchar_t[dm > 0 ? dm : 0][maxlMot]);
}

// After a transcription that returned: at most dm candidates, each ended
// within its 30 characters.
inline void verifierCandidats(const std::wstring& mot, wchar_t (*c)[maxlMot], int dm, int nb) {
  if (nb < 0 || nb > dm) signaler("%d candidates for an array of %d", nb, dm);
  for (int k = 0; k < nb; ++k) {
    if (wmemchr(c[k], L'\0', maxlMot) == nullptr) {
      signaler("candidate %d of a word of %zu characters is not ended", k, mot.size());
    }
  }
}

}  // namespace fuzz

#endif
