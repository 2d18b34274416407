// The printers of the clause record (proposition.h), written through the
// formats' own writer so that fprintTC and the tov format never disagree.
// They stand apart from the record so that the record does not include the
// formats, which include it.

#include "ecriture.h"
#include "formats.h"
#include "proposition.h"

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
