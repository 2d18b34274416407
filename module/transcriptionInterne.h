#ifndef VRK2TOV_TRANSCRIPTIONINTERNE_H
#define VRK2TOV_TRANSCRIPTIONINTERNE_H

// The pieces that the three parts of the katakana transcription share: the
// shape of the transducer's tables, which the construction
// (transducteurKata.cpp) makes and the walk (parcoursKata.cpp) reads, and
// the candidate list that the walk and the built-in table (romaji.cpp) both
// fill, so that the two transcriptions write, drop and stop on their
// candidates alike.  Not installed.
//
// Hidden: none of this is the library's interface.

#include <algorithm>
#include <cstring>
#include <vector>

#include "arretInterne.h"
#include "sourcesModule.h"
#include "transcription.h"

namespace transcriptionKata __attribute__((visibility("hidden"))) {

// The symbol of a katakana is its code point minus that of ァ.
constexpr wchar_t premierKatakana = 0x30A1;
// Every state has a slot for the symbols 0 to 96.
constexpr int nbSymboles = 97;
// Outputs of one state.
constexpr int maxSort = 3;

// The candidates of one transcription.  Only the candidates it makes are
// written: the first one is blanked at the start, so that a word without
// output leaves it empty, and every other one when it is made.  Nothing is
// done to the rest of the caller's room, however large.
class Candidats {
 public:
  Candidats(wchar_t (*candidats)[maxlMot], int dm, int& nb, const char* fonction)
      : candidats_(candidats), dm_(dm), nb_(nb), fonction_(fonction) {
    if (dm > 0) candidats[0][0] = L'\0';
    nb = 0;
    longueurs().clear();
  }

  // Expands the candidates with the k outputs of one state or one character:
  // the block of the nb candidates so far is copied once for each output
  // beyond the first, and output m is appended to block m, so that the choice
  // made earliest varies fastest.
  void etendre(const wchar_t* const* sorties, int k) {
    if (k == 0) return;
    // The checks below are reported as written: they name nb, dm and j.
    int& nb = nb_;
    const int dm = dm_;
    const char* const fonction = fonction_;
    std::vector<unsigned char>& l = longueurs();
    int P = nb;
    if (P > 0) {
      for (int copie = 1; copie < k; ++copie) {
        for (int c = 0; c < P; ++c) {
          ++nb;
          VERIFIER(nb <= dm, fonction, sourcesArret::chcar);
          // The whole row: a copy of fixed size is cheaper than one that
          // stops at the terminator.
          std::memcpy(candidats_[nb - 1], candidats_[c], sizeof candidats_[c]);
          l.push_back(l[c]);
        }
      }
    } else {
      nb = k;
      VERIFIER(nb <= dm, fonction, sourcesArret::chcar);
      l.assign(static_cast<std::size_t>(k), 0);
    }
    // A state has at most maxSort outputs, a character of the table two;
    // an output has at most 4 characters.
    int longueursSorties[maxSort];
    int nl = 0;
    for (int m = 0; m < k; ++m) {
      int n = 0;
      while (sorties[m][n] != L'\0') ++n;
      longueursSorties[m] = n;
      nl = std::max(nl, n);
    }
    // The running length of the longest candidate.
    int& j = longueurMax_;
    if (maxlMot > j + nl) {
      j += nl;
      ajouter(sorties, longueursSorties, k, P);
      return;
    }
    // The longest spellings no longer fit a candidate.  Those that would
    // reach maxlMot characters are dropped and the shorter ones kept (a long
    // vowel written once, a consonant not doubled), so that a long word keeps
    // the spellings that fit rather than stopping the process; only a word
    // none of whose spellings fits stops.
    ajouter(sorties, longueursSorties, k, P);
    int gardes = 0;
    int plusLong = 0;
    for (int c = 0; c < nb; ++c) {
      if (l[c] >= maxlMot) continue;
      if (gardes != c) {
        std::memcpy(candidats_[gardes], candidats_[c], sizeof candidats_[c]);
        l[gardes] = l[c];
      }
      plusLong = std::max(plusLong, static_cast<int>(l[gardes]));
      ++gardes;
    }
    if (gardes == 0) {
      // The check as it has always been reported.
      echecAssertion("maxlMot > (j+=nl)", fonction, sourcesArret::chcar, __LINE__);
    }
    nb = gardes;
    l.resize(static_cast<std::size_t>(gardes));
    j = plusLong;
  }

 private:
  // The length of each candidate made, kept from call to call so that a
  // transcription allocates nothing once the longest list has been seen.
  static std::vector<unsigned char>& longueurs() {
    static thread_local std::vector<unsigned char> l;
    return l;
  }

  // Appends output m to block m of the P candidates there were (the new
  // candidates when there were none).  A candidate that would reach maxlMot
  // characters gets its length only, and no character, for etendre to drop.
  void ajouter(const wchar_t* const* sorties, const int* longueursSorties, int k, int P) {
    std::vector<unsigned char>& l = longueurs();
    int B = P > 0 ? P : 1;
    for (int m = 0; m < k; ++m) {
      const wchar_t* sortieM = sorties[m];
      const int n = longueursSorties[m];
      for (int c = m * B; c < m * B + B; ++c) {
        if (l[c] + n < maxlMot) {
          // The first candidates of a word start here, at length 0.
          wchar_t* fin = candidats_[c] + l[c];
          for (int x = 0; x <= n; ++x) fin[x] = sortieM[x];
        }
        l[c] = static_cast<unsigned char>(std::min(l[c] + n, static_cast<int>(maxlMot)));
      }
    }
  }

  wchar_t (*candidats_)[maxlMot];
  int dm_;
  int& nb_;
  const char* fonction_;
  int longueurMax_ = 0;
};

}  // namespace transcriptionKata

#endif
