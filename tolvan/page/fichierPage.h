#ifndef VRK2TOV_FICHIERPAGE_H
#define VRK2TOV_FICHIERPAGE_H

// What the page shows of one file (pageHTML.h): its clause lists, its lines
// and its findings.  Apart from the page's writer so that the pieces of the
// writer (phrasesPage.h) take it without including the page's own header.

#include <string>
#include <vector>

#include "listePhrases.h"

namespace pretolvan {

// One finding of the checker, as the page shows it.
struct ConstatPage {
  // The line of the file it concerns, from 1; 0 when it names none.
  long ligne = 0;
  // Its sentence, numbered from 1 as in the clause XML; 0 (or a number
  // beyond the file's sentences) for a line outside every sentence.
  int phrase = 0;
  // The clause it concerns in that sentence, by number; 0 for none.
  int proposition = 0;
  // The kind of finding, a short label that the summary counts by.
  std::wstring genre;
  std::wstring message;
};

// One file of the page.
struct FichierPage {
  // As the user named it (bytes of the command line).
  std::string nom;
  // Its clause lists, one per sentence, as the converter builds them.
  const ListePhrases* phrases = nullptr;
  // Optional: the kept lines of each sentence (index s-1) and the line of the
  // file where each starts.  Where they are given, a sentence with findings
  // shows its lines, numbered, with the lines concerned marked.
  std::vector<std::vector<std::wstring>> lignes;
  std::vector<long> premieresLignes;
  // Optional: the number of kept lines of each sentence, for the sentences
  // whose lines are not given (the page shows only those with findings).
  std::vector<int> nbLignes;
  std::vector<ConstatPage> constats;
  // False for a file that could not be read to its end (missing, not
  // UTF-8, unreadable): the page says so at the file's place and in the
  // summary, with echec, the message the program wrote about it, and shows
  // the sentences read before.
  bool lu = true;
  std::wstring echec;
};

}  // namespace pretolvan

#endif
