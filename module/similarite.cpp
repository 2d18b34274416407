// The similarity of two strings: carCommuns and similariteChaines.

#include "comparaison.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "ecriture.h"
#include "formes.h"
#include "longueurChaine.h"

namespace {

// A neutral-form buffer holds ten times the string's length, but never more
// than a 16-bit capacity can say: the capacity handed on is the size of the
// buffer really allocated.  (A string of 65,535 characters cannot hold its
// terminator within that and stops as ToutEnMin does.)
unsigned short capaciteNeutre(std::size_t longueur) {
  return static_cast<unsigned short>(std::min<std::size_t>(10 * longueur, 65535));
}

}  // namespace

int carCommuns(const wchar_t* motif, const wchar_t* texte) {
  std::size_t m = longueurDe(motif), n = longueurDe(texte);
  if (m > n) return -1;
  std::size_t meilleur = 0;
  for (std::size_t i = 0; i + m <= n; ++i) {
    if (texte[i] != motif[0] || (i > 0 && texte[i - 1] != L' ')) continue;
    std::size_t compte = 0;
    while (compte < m && motif[compte] == texte[i + compte]) ++compte;
    if (compte == m) return static_cast<int>(m);
    meilleur = std::max(meilleur, compte);
  }
  return static_cast<int>(meilleur);
}

float similariteChaines(const wchar_t* a, const wchar_t* b) {
  std::size_t la = longueurDe(a), lb = longueurDe(b);
  bool aMotif = la <= lb;
  std::size_t lmin = aMotif ? la : lb;
  int k = aMotif ? carCommuns(a, b) : carCommuns(b, a);
  if (k == static_cast<int>(lmin)) return 1;
  if (k == 0) {
    unsigned short capaciteA = capaciteNeutre(la), capaciteB = capaciteNeutre(lb);
    std::vector<wchar_t> neutreA(std::max<std::size_t>(capaciteA, 1));
    std::vector<wchar_t> neutreB(std::max<std::size_t>(capaciteB, 1));
    bool diacrite = false;
    // From here on the strings are their neutral forms, lengths included:
    // œ spelt out makes a form longer than its string, and a common part
    // measured on the forms but divided by the strings' lengths could pass
    // 1.  (The pattern stays the neutral form of the same string.)
    la = static_cast<std::size_t>(FormeNeutre(a, neutreA.data(), capaciteA, diacrite));
    lb = static_cast<std::size_t>(FormeNeutre(b, neutreB.data(), capaciteB, diacrite));
    lmin = aMotif ? la : lb;
    k = aMotif ? carCommuns(neutreA.data(), neutreB.data())
               : carCommuns(neutreB.data(), neutreA.data());
    if (k == static_cast<int>(lmin)) return 1;
    if (k == 0) return -1;
    // A match found only once case and accents are set aside counts for
    // less.  (-1, a neutral pattern grown longer than the neutral text,
    // comes to 0.)
    k = static_cast<int>(0.8 * k);
  }
  float score = la > lb ? static_cast<float>(k) / static_cast<float>(la)
                        : 2.0f * static_cast<float>(k) / static_cast<float>(la + lb);
  if (score > 0.5f) {
    ecrireFormatLarge(stderr, L"(%ls - %ls : %f)\n", a, b, static_cast<double>(score));
  }
  return score;
}
