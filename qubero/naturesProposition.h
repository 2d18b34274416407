#ifndef VRK2TOV_NATURESPROPOSITION_H
#define VRK2TOV_NATURESPROPOSITION_H

// The kinds of clause, one row each, in the order of TYPEPROP: the label
// the record and the formats give it, the tag that opens and closes it in
// the annotated format, the marker its text leaves in its father's, where
// in the tree it may open, and its colour on the page.  The record's
// labels, the three formats, the tag reader, the tree builder, the checker
// and the page all read this table; a new kind is a value of TYPEPROP and a
// row here, in this one file.
//
// The whole table stands on the floor of the clause record rather than
// being split between it and the converter: its tags and colours are plain
// data that need nothing from the floors above, and a kind split over two
// tables would be added in two places.  Only the code that reads tags and
// builds trees stays above.

#include <cstddef>

// The clause types, which proposition.h gives its callers.  Fixed
// underlying type: any int, even outside the enumeration, is a value.
enum TYPEPROP : int {
  RACINE = 0,
  INC = 1,
  ED = 2,
  SUBQ = 3,
  SUBP = 4,
  SUBR = 5,
  PROPCRD = 6,
  SUBPERC = 7,
  SUBRCRD = 8,
  SUBQCRD = 9,
  SUBPCRD = 10,
  NON_PROPOSITION = 11,
  THEME = 12,
  SUBCIT = 13,
  SUBCONJ = 14,
  BUT_CAU = 15,
  BUT_MAN = 16,
  COND = 17,
  OPP = 18
};

struct NatureProposition {
  TYPEPROP type;
  // The label, the same ASCII text in both widths.
  const char* etiquette;
  const wchar_t* etiquetteLarge;
  std::size_t longueurEtiquette;
  // The tag's name between '<' and '>' ("subinc", "/subinc"), and the tags
  // whole, wide; null for a kind the annotated format does not tag.  Text
  // outside clauses has no opening tag and ends at "</phrase>".
  const char* nomOuvrante;
  const char* nomFermante;
  const wchar_t* ouvrante;
  const wchar_t* fermante;
  // What stands for a clause of this kind in its father's text; null for a
  // kind never nested.
  const char* marqueur;
  const wchar_t* marqueurLarge;
  std::size_t longueurMarqueur;
  // The place of its opening tag among those tried at sentence level and
  // among those tried inside a clause (1 first, 0 never tried there).
  // "<prop>" is tried apart, before all others: its kind depends on whether
  // the sentence already has a root.
  int rangPhrase;
  int rangInterne;
  // Inside a clause: whether the tags after this one are still tried on its
  // closing line (otherwise the scan goes on with the next line), and the
  // kind of clause directly inside which it opens nothing (the one it
  // coordinates), or aucuneNature.
  bool resteSurLaLigne;
  int exclueDans;
  // The page's colour, which carries white text; null for a kind whose
  // label is another's (it shares that one's colour).
  const char* couleur;
};

constexpr int aucuneNature = -1;

#define VRK2TOV_ETIQUETTE(texte) texte, L##texte, sizeof texte - 1
#define VRK2TOV_BALISE(nom) nom, "/" nom, L"<" nom ">", L"</" nom ">"
#define VRK2TOV_SANS_BALISE nullptr, nullptr, nullptr, nullptr
#define VRK2TOV_MARQUEUR(texte) texte, L"" texte, sizeof texte - 1
#define VRK2TOV_SANS_MARQUEUR nullptr, nullptr, 0
inline constexpr NatureProposition naturesProposition[] = {
    // kind, label, tag, marker, sentence rank, inner rank, stays on the line,
    // excluded in, colour
    {RACINE, VRK2TOV_ETIQUETTE("racine"), VRK2TOV_BALISE("prop"), VRK2TOV_SANS_MARQUEUR, 0, 0,
     false, aucuneNature, "#1f5fa8"},
    {INC, VRK2TOV_ETIQUETTE("Inc"), VRK2TOV_BALISE("subinc"), VRK2TOV_MARQUEUR("[@Inc] "), 1, 1,
     true, aucuneNature, "#8c564b"},
    {ED, VRK2TOV_ETIQUETTE("ED"), VRK2TOV_BALISE("subT"), VRK2TOV_MARQUEUR("[@ED] "), 2, 2, true,
     aucuneNature, "#7b3fa0"},
    {SUBQ, VRK2TOV_ETIQUETTE("subQ"), VRK2TOV_BALISE("subQ"), VRK2TOV_MARQUEUR("[@subQ] "), 0, 7,
     false, SUBQCRD, "#2e7d32"},
    {SUBP, VRK2TOV_ETIQUETTE("subP"), VRK2TOV_BALISE("subP"), VRK2TOV_MARQUEUR("[@subP] "), 3, 6,
     false, SUBPCRD, "#c0562b"},
    {SUBR, VRK2TOV_ETIQUETTE("subR"), VRK2TOV_BALISE("subrel"), VRK2TOV_MARQUEUR("[@subR] "), 5,
     8, false, SUBRCRD, "#00838f"},
    {PROPCRD, VRK2TOV_ETIQUETTE("propcrd"), VRK2TOV_BALISE("propcrd"), VRK2TOV_SANS_MARQUEUR, 4,
     0, false, aucuneNature, "#3f51b5"},
    {SUBPERC, VRK2TOV_ETIQUETTE("subPerc"), VRK2TOV_SANS_BALISE, VRK2TOV_SANS_MARQUEUR, 0, 0,
     false, aucuneNature, "#ad1457"},
    {SUBRCRD, VRK2TOV_ETIQUETTE("subRcrd"), VRK2TOV_BALISE("subRcrd"),
     VRK2TOV_MARQUEUR("[@subRcrd] "), 0, 4, true, aucuneNature, "#4e7a7c"},
    {SUBQCRD, VRK2TOV_ETIQUETTE("subQcrd"), VRK2TOV_BALISE("subQcrd"),
     VRK2TOV_MARQUEUR("[@subQcrd] "), 0, 3, true, aucuneNature, "#5d7f2e"},
    {SUBPCRD, VRK2TOV_ETIQUETTE("subPcrd"), VRK2TOV_BALISE("subPcrd"),
     VRK2TOV_MARQUEUR("[@subPcrd] "), 0, 5, false, aucuneNature, "#a0662e"},
    {NON_PROPOSITION, VRK2TOV_ETIQUETTE("non_proposition"), nullptr, nullptr, nullptr,
     L"</phrase>", VRK2TOV_SANS_MARQUEUR, 0, 0, false, aucuneNature, "#616161"},
    {THEME, VRK2TOV_ETIQUETTE("theme"), VRK2TOV_SANS_BALISE, VRK2TOV_SANS_MARQUEUR, 0, 0, false,
     aucuneNature, "#b0306e"},
    {SUBCIT, VRK2TOV_ETIQUETTE("subCit"), VRK2TOV_SANS_BALISE, VRK2TOV_SANS_MARQUEUR, 0, 0, false,
     aucuneNature, "#5e4fc2"},
    // No label of its own.
    {SUBCONJ, VRK2TOV_ETIQUETTE("non_proposition"), VRK2TOV_SANS_BALISE, VRK2TOV_SANS_MARQUEUR, 0,
     0, false, aucuneNature, nullptr},
    {BUT_CAU, VRK2TOV_ETIQUETTE("But/Cau"), VRK2TOV_SANS_BALISE, VRK2TOV_SANS_MARQUEUR, 0, 0,
     false, aucuneNature, "#86680a"},
    {BUT_MAN, VRK2TOV_ETIQUETTE("But/Man"), VRK2TOV_SANS_BALISE, VRK2TOV_SANS_MARQUEUR, 0, 0,
     false, aucuneNature, "#46780a"},
    {COND, VRK2TOV_ETIQUETTE("Cond"), VRK2TOV_SANS_BALISE, VRK2TOV_SANS_MARQUEUR, 0, 0, false,
     aucuneNature, "#00627f"},
    {OPP, VRK2TOV_ETIQUETTE("Opp"), VRK2TOV_SANS_BALISE, VRK2TOV_SANS_MARQUEUR, 0, 0, false,
     aucuneNature, "#8b3a3a"},
};
#undef VRK2TOV_ETIQUETTE
#undef VRK2TOV_BALISE
#undef VRK2TOV_SANS_BALISE
#undef VRK2TOV_MARQUEUR
#undef VRK2TOV_SANS_MARQUEUR

constexpr int nbNatures = sizeof naturesProposition / sizeof naturesProposition[0];

namespace detailNatures {
constexpr bool dansLOrdre() {
  for (int i = 0; i < nbNatures; ++i) {
    if (static_cast<int>(naturesProposition[i].type) != i) return false;
  }
  return true;
}
}  // namespace detailNatures
static_assert(detailNatures::dansLOrdre(), "one row a kind, in the order of TYPEPROP");
static_assert(nbNatures == OPP + 1, "a row for each kind");

// The row of a kind; any value outside the enumeration has the row of text
// outside clauses.
constexpr const NatureProposition& natureProposition(TYPEPROP t) {
  const int i = static_cast<int>(t);
  return naturesProposition[i >= 0 && i < nbNatures ? i : static_cast<int>(NON_PROPOSITION)];
}

#endif
