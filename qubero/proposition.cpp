#include "proposition.h"

#include <cwchar>

#include "ecriture.h"
#include "formats.h"
#include "messages.h"

namespace {

// The label of each type, in enumeration order; both tables give the same
// text.  SUBCONJ has no label of its own.
#define ETIQUETTE(texte) {texte, L##texte}
const struct {
  const char* etroite;
  const wchar_t* large;
} etiquettes[] = {
    ETIQUETTE("racine"),  ETIQUETTE("Inc"),
    ETIQUETTE("ED"),      ETIQUETTE("subQ"),
    ETIQUETTE("subP"),    ETIQUETTE("subR"),
    ETIQUETTE("propcrd"), ETIQUETTE("subPerc"),
    ETIQUETTE("subRcrd"), ETIQUETTE("subQcrd"),
    ETIQUETTE("subPcrd"), ETIQUETTE("non_proposition"),
    ETIQUETTE("theme"),   ETIQUETTE("subCit"),
    ETIQUETTE("non_proposition"), ETIQUETTE("But/Cau"),
    ETIQUETTE("But/Man"), ETIQUETTE("Cond"),
    ETIQUETTE("Opp"),
};
#undef ETIQUETTE
constexpr int nbEtiquettes = sizeof etiquettes / sizeof etiquettes[0];
constexpr int horsTable = NON_PROPOSITION;

int rangEtiquette(TYPEPROP t) {
  int rang = static_cast<int>(t);
  return rang >= 0 && rang < nbEtiquettes ? rang : horsTable;
}

// The texts that make a label read as a type, tried in this order: the
// first label that contains one of them decides.
const struct {
  const wchar_t* textes[3];
  TYPEPROP type;
} lectures[] = {
    {{L"EX", L"ED"}, ED},
    {{L"theme"}, THEME},
    {{L"But/Cau"}, BUT_CAU},
    {{L"But/Man"}, BUT_MAN},
    {{L"Opp"}, OPP},
    {{L"subP(si)", L"subCond"}, COND},
    {{L"racine"}, RACINE},
    {{L"subComp", L"subQ"}, SUBQ},
    {{L"Inc"}, INC},
    {{L"neutre", L"propcrd", L"crd"}, PROPCRD},
    {{L"subR", L"determinante"}, SUBR},
    {{L"subPerc"}, SUBPERC},
    {{L"subP", L"subAgg"}, SUBP},
    {{L"subCit"}, SUBCIT},
    {{L"subConj"}, SUBCONJ},
    {{L"imperative"}, COND},
    {{L"non_proposition", L"autonome", L"renyo"}, NON_PROPOSITION},
};

}  // namespace

const wchar_t* typePropToChar(TYPEPROP t) { return etiquettes[rangEtiquette(t)].large; }

const char* typePropToCh(TYPEPROP t) { return etiquettes[rangEtiquette(t)].etroite; }

TYPEPROP charToTypeProp(const wchar_t* etiquette) {
  if (etiquette == nullptr) etiquette = L"";
  for (const auto& lecture : lectures) {
    for (const wchar_t* texte : lecture.textes) {
      if (texte != nullptr && std::wcsstr(etiquette, texte) != nullptr) return lecture.type;
    }
  }
  ecrireFormatLarge(stderr, messages::typeInconnu,
                    etiquette);
  return NON_PROPOSITION;
}

std::ostream& operator<<(std::ostream& flux, const PROPOSITION<char>& p) {
  flux << p.printetq() << " : ";
  if (p.txtProp() != nullptr) flux << p.txtProp();
  return flux << std::endl;
}

std::ostream& operator<<(std::ostream& flux, PROPOSITION<char>* p) { return flux << *p; }

void fprintTC(FILE* flux, const PROPOSITION<wchar_t>& p) {
  char stockage[4096];
  TamponSortie tampon(flux, stockage, sizeof stockage);
  ecrireProposition(tampon, FORMAT_TOV, p, true);
}

void fprintTC(FILE* flux, PROPOSITION<wchar_t>* p) { fprintTC(flux, *p); }

void fprintT(FILE* flux, const PROPOSITION<wchar_t>& p) {
  ecrireFormatLarge(flux, L"%d;", p.indice());
}

void fprintT(FILE* flux, PROPOSITION<wchar_t>* p) { fprintT(flux, *p); }

void fprintTC(FILE* flux, const PROPOSITION<char>& p) {
  ecrireFormat(flux, "<prop id='%s'>", p.printetq());
  ecrireTexte(flux, p.txtProp());
  ecrireTexte(flux, "</prop>\n");
}

void fprintTC(FILE* flux, PROPOSITION<char>* p) { fprintTC(flux, *p); }
void fprintT(FILE* flux, const PROPOSITION<char>& p) { fprintTC(flux, p); }
void fprintT(FILE* flux, PROPOSITION<char>* p) { fprintTC(flux, *p); }
