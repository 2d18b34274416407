#ifndef VRK2TOV_ETAPESXML_H
#define VRK2TOV_ETAPESXML_H

// The clause XML reader's own steps (not installed): its line reader, which
// hands on the lines it keeps to a receiver instead of a table of fixed
// size, and the building of one sentence's records with the count of the
// clauses read before it in the caller's hands rather than in a static.
// xml2tov runs them through creeListePhrasesXML and stockePropositions;
// the API's lireXML runs them directly, for a file of any size and on many
// threads at once.

#include <cstddef>
#include <cstdio>

#include "conversion.h"

namespace pretolvan {

// What the line reader keeps: each header and each clause text (the text
// of a "<txt1>" line, without its tags), and the end of each sentence (a
// line containing "</s>" that is no text line: a text holding "</s>" is
// text).  A header whose text never comes is reported by the reader, and
// the next header or the sentence's end follows it.  The lines are the
// reader's, valid for the call.
class ReceveurLignesXML {
 public:
  virtual void ligne(const wchar_t* texte, std::size_t n) = 0;
  virtual void finPhrase() = 0;

 protected:
  ~ReceveurLignesXML() = default;
};

// Reads the clause XML stream to its end, with the stops and the messages
// of creeListePhrasesXML (nomFichier names it), the limits on the number of
// sentences and of lines of a sentence excepted, which are the table's.
void lireLignesXML(FILE* fin, const char* nomFichier, ReceveurLignesXML& receveur);

// stockePropositions, with precedentes in place of its static: the number
// of clauses of the pair read before this sentence, reset when compteur is
// at most 1 and updated.
int stockerPropositionsXML(wchar_t** ligne, ListePropositions& liste, int& compteur,
                           PROPOSITION<wchar_t>*& racine, int numeroPhrase,
                           const char* nomFichier, int& precedentes);

}  // namespace pretolvan

#endif
