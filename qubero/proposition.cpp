/*
 * Labels come from the table of kinds, but reading them back goes through a separate ordered list
 * of substrings, so a label changed in the table may need its text changed here too. The stream
 * operators print a narrow record under its table label.
 */
#include "proposition.h"

#include <cwchar>

#include "ecriture.h"
#include "messagesQubero.h"
#include "naturesProposition.h"

namespace {

// The texts that make a label read as a type, tried in this order: the
// first label that contains one of them decides.
const struct {
  // Rows with fewer texts end in null pointers, which the search skips. Order matters: "subP(si)"
  // and "subPerc" both contain "subP", so their rows must stay above SUBP's.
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

const wchar_t* typePropToChar(TYPEPROP t) { return natureProposition(t).etiquetteLarge; }

const char* typePropToCh(TYPEPROP t) { return natureProposition(t).etiquette; }

TYPEPROP charToTypeProp(const wchar_t* etiquette) {
  // wcsstr and the message's %ls both need a real string.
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
  // A default-constructed record has a null text, which must not be inserted into a stream.
  if (p.txtProp() != nullptr) flux << p.txtProp();
  return flux << std::endl;
}

std::ostream& operator<<(std::ostream& flux, PROPOSITION<char>* p) { return flux << *p; }
