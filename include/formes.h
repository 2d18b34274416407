#ifndef VRK2TOV_FORMES_H
#define VRK2TOV_FORMES_H

// Lower-case and neutral forms, through the character classes of
// caractere.h: narrow strings by the Mac OS Roman tables, wide strings by the
// locale (set it before the first wide call).  The capacity dm counts the
// elements of the destination, terminator included; the source and the
// destination may be the same buffer.
//
// The destination receives the source in lower case.  A source of dm
// characters or more is reported ("Erreur --- mémoire insuffisante
// (ToutEnMin)") and stops the process with status 100.
void ToutEnMin(const char* source, char* destination, unsigned short dm);
void ToutEnMin(const wchar_t* source, wchar_t* destination, unsigned short dm);
// The destination receives the neutral form: lower case, accented letters
// taken to their base letter, œ spelt out as oe (one character longer, so
// the form may need one more element per œ; an expansion that does not fit
// stops as Insere does).  diacrite tells whether any accented letter was
// met.  The wide form returns the length of the neutral form; an accented
// letter without a base letter keeps its lower-case form, with the warning
// of the wide DiacriteEnMin.
void FormeNeutre(const char* source, char* destination, unsigned short dm, bool& diacrite);
int FormeNeutre(const wchar_t* source, wchar_t* destination, unsigned short dm,
                bool& diacrite);

#endif
