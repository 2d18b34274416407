#ifndef VRK2TOV_FUZZ_TRANSCRIPTIONFUZZ_H
#define VRK2TOV_FUZZ_TRANSCRIPTIONFUZZ_H

// What the transcription targets share: one transcription of a drawn word
// into a candidate array of a drawn size, checked when it returns.  The
// transducer tables are held as the transcription tests hold them
// (transducteur.h), released when they go.

#include <fuzzer/FuzzedDataProvider.h>

#include <cwchar>
#include <memory>
#include <string>

#include "soutienFuzz.h"
#include "transcription.h"
#include "transducteur.h"

namespace fuzz {

// After a transcription that returned: at most dm candidates, each ended
// within its maxlMot characters.
inline void verifierCandidats(const std::wstring& mot, wchar_t (*c)[maxlMot], int dm, int nb) {
  if (nb < 0 || nb > dm) signaler("%d candidates for an array of %d", nb, dm);
  for (int k = 0; k < nb; ++k) {
    if (std::wmemchr(c[k], L'\0', maxlMot) == nullptr) {
      signaler("candidate %d of a word of %zu characters is not ended", k, mot.size());
    }
  }
}

// Transcribes one word into an array of exactly dm candidates, so that a
// write past it is seen.  transcrire(mot, candidats, dm, nb) is the
// transcription; a word it refuses leaves nb at -1 and is not checked.
template <class Transcrire>
void transcrireMot(const std::wstring& mot, int dm, Transcrire transcrire) {
  std::unique_ptr<wchar_t[][maxlMot]> candidats(new wchar_t[dm][maxlMot]);
  int nb = -1;
  if (sansArret([&] { transcrire(mot.c_str(), candidats.get(), dm, nb); }) && nb != -1) {
    verifierCandidats(mot, candidats.get(), dm, nb);
  }
}

// The same with a count (0 to 300) and a word (at most 40 characters) drawn
// from the input, in this order.
template <class Transcrire>
void transcrireTirage(FuzzedDataProvider& donnees, Transcrire transcrire) {
  int dm = donnees.ConsumeIntegralInRange(0, 300);
  std::wstring mot = motKatakana(donnees, 40);
  transcrireMot(mot, dm, transcrire);
}

}  // namespace fuzz

#endif
