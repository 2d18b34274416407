#ifndef VRK2TOV_PAGEHTML_H
#define VRK2TOV_PAGEHTML_H

// The page of a corpus: one self-contained HTML document that shows every
// sentence of every file as its clause tree, with the checker's findings
// marked where they stand.
//
// Annotators check their work by looking, not by reading clause XML: each
// clause is a box nested in the box of its father, in reading order, with
// its label as a coloured tag, its number and its father; each nested
// clause's marker ("[@subP]") stands at its place in its father's text and
// links to that clause's box.  The boxes are drawn from the clause lists the
// converter builds (the very lists the clause XML is written from), so the
// page shows exactly the tree of the clause XML.
//
// The page needs nothing but itself: its style and its bar charts (inline
// SVG) are in it, it runs no script and names nothing outside it, and its
// only links are anchors within it: "#f1" for the first file, "#f1-s12" for
// its sentence 12, "#f1-s12-p3" for clause 3 of that sentence, "#f1-l40"
// for line 40 of the file when the page shows it.  Every piece of text
// (clause texts, source lines, messages, file names) is escaped, so a
// sentence holding "<", "&" or quotes shows as written and never adds
// markup.
//
// Order of the calls: fill one FichierPage per file (its clause lists, and
// optionally its lines and findings), then ecrirePageHTML once with all of
// them.  The clause lists and their records must live until the page is
// written.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "fichierPage.h"

namespace pretolvan {

// Copies the kept lines of the first nbPhrases sentences of a sentence table
// (creeListePhrases) into fichier.lignes, for a caller that releases the
// table before the page is written.
void copierLignes(FichierPage& fichier, wchar_t** const* phrases, int nbPhrases);

// Writes the whole page: a summary of the files (their sentences, clauses
// and findings, the files that failed, a bar chart of the clauses per label
// and of the findings per kind, links to the sentences with findings), then
// every sentence of every file.  Write errors are the stream's: the caller
// checks it when closing.
void ecrirePageHTML(FILE* flux, const std::vector<FichierPage>& fichiers);

// A corpus too large for one page is an index beside one page per file:
// the index holds the summary alone, its links lead into the files' pages,
// and each file's page is the page of that file alone (its own summary,
// its sections, anchors numbered as in the index) with a link back to the
// index.  Each file's page is written as soon as its file is read, so that
// only its summary is kept for the index.

// What the index keeps of one file.
struct ResumeFichier {
  std::size_t numero = 0;  // from 1: the anchors are "#f<numero>..."
  std::string nom;
  // The file's page, as the index links to it ("" within one page).
  std::string lien;
  bool lu = true;
  std::wstring echec;
  int phrases = 0;
  long propositions = 0;
  std::size_t constats = 0;
  // The clauses by the rank of their label (the page's colours, the kinds
  // of none last), the findings by kind in order of first appearance, and
  // the sentences with findings (0 for the lines outside sentences) with
  // their number of findings.
  std::vector<long> parEtiquette;
  std::vector<std::pair<std::wstring, long>> parGenre;
  std::vector<std::pair<int, std::size_t>> phrasesAvecConstats;
};

ResumeFichier resumer(const FichierPage& fichier, std::size_t numero, const std::string& lien);

// The page of the file numero alone, beside the index (index: the index as
// the file's page links to it).
void ecrirePageFichierHTML(FILE* flux, std::size_t numero, const FichierPage& fichier,
                           const std::string& index);

// The index: the summary of the files, each linked to its own page.
void ecrireIndexHTML(FILE* flux, const std::vector<ResumeFichier>& fichiers);

// Writes text escaped for HTML text and attribute values: & < > " ' as
// character references, control characters other than tab and line feed as
// their visible pictures (U+2400 on), what is not an XML character
// (surrogates, U+FFFE, U+FFFF, values past U+10FFFF) as U+FFFD, everything
// else as the locale encodes it.
void ecrireEchappeHTML(FILE* flux, const wchar_t* texte);
void ecrireEchappeHTML(FILE* flux, const wchar_t* texte, std::size_t n);
// The same for narrow text taken as UTF-8 bytes (file names): the five
// markup characters and control bytes change, and so do bytes that are not
// UTF-8 and the forms of U+FFFE and U+FFFF, each as U+FFFD.
void ecrireEchappeHTML(FILE* flux, const char* texte);

}  // namespace pretolvan

#endif
