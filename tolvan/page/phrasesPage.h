#ifndef VRK2TOV_PHRASESPAGE_H
#define VRK2TOV_PHRASESPAGE_H

// The page's pieces shared between its summary (pageHTML.cpp) and its
// sentences (phrasesPage.cpp); not installed.

#include <cstddef>
#include <vector>

#include "fichierPage.h"
#include "sortieHTML.h"

namespace pretolvan::detailPage {

// The findings of one file: those of each sentence (index s, from 1) and,
// at index 0, those outside every sentence, each in line order.
struct ConstatsRanges {
  std::vector<std::vector<int>> parPhrase;
};

// The rank of a label among the page's colours; the rank past the last for
// a label of none of the kinds (grey, counted apart).
int rangEtiquette(const wchar_t* etiquette);

// The class that gives a box, a tag or a bar the colour of its label.
void ecrireClasseEtiquette(SortieHTML& flux, int rang);

// The section of the file numero (from 1): its findings outside sentences,
// then each sentence.
void ecrireFichierPage(SortieHTML& flux, std::size_t numero, const FichierPage& fichier,
                       const ConstatsRanges& ranges);

}  // namespace pretolvan::detailPage

#endif
