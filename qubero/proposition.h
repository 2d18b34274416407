#ifndef VRK2TOV_PROPOSITION_H
#define VRK2TOV_PROPOSITION_H

// PROPOSITION: the record of one clause of a sentence (its number within the
// sentence, its text, its clause type, its children, its father and the
// number of its sentence), with the clause types TYPEPROP, their labels and
// the printers of the clause XML format.  The clause types and the facts of
// each (label, tag, marker, colour) are in naturesProposition.h, which this
// header includes.
//
// The converter uses PROPOSITION<wchar_t>; PROPOSITION<char> exists for
// printing.  A record owns its text and the cells of its two lists: its
// destructor releases them.  It owns neither the records its children cells
// point to nor its father.

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <ostream>
#include <string>

#include "arret.h"
#include "listeG.h"
#include "listeG2.h"
#include "naturesProposition.h"

// The record's source label, which its assertion stops name.
namespace sourcesArret {
inline constexpr char proposition[] = "../qubero/proposition";
}  // namespace sourcesArret

// The label of a type, wide and narrow (the same text); any value outside
// the enumeration, and SUBCONJ, read "non_proposition".  Constant strings.
const wchar_t* typePropToChar(TYPEPROP t);
const char* typePropToCh(TYPEPROP t);

// The type that a label found in a clause XML file stands for.  The label is
// searched for known texts in a fixed order, so it is not the inverse of the
// label table ("subQcrd" reads as SUBQ).  An unknown label is reported on the
// standard error stream and reads as NON_PROPOSITION.
TYPEPROP charToTypeProp(const wchar_t* etiquette);

namespace detailProposition {
inline const wchar_t* etiquette(TYPEPROP t, wchar_t) { return typePropToChar(t); }
inline const char* etiquette(TYPEPROP t, char) { return typePropToCh(t); }
}  // namespace detailProposition

template <class T>
class PROPOSITION {
 public:
  PROPOSITION()
      : ind(0), txt(NULL), lgTxt(0), type(RACINE), pere(NULL), indPhr(0) {}

  PROPOSITION(int numero, const T* texte, TYPEPROP typeProp, PROPOSITION* p,
              const ListeG<PROPOSITION*>& enfants, int numeroPhrase)
      : ind(numero), txt(NULL), lgTxt(0), type(typeProp), pere(p),
        indPhr(numeroPhrase) {
    copierTexte(texte);
    fils.Copie(enfants);
  }

  // A deep copy, like the assignment: records never share their text.
  PROPOSITION(const PROPOSITION& autre)
      : ind(0), txt(NULL), lgTxt(0), type(RACINE), pere(NULL), indPhr(0) {
    *this = autre;
  }

  PROPOSITION& operator=(const PROPOSITION& autre) {
    if (this == &autre) return *this;
    delete[] txt;
    txt = NULL;
    copierTexte(autre.txt);
    fils = autre.fils;
    chaines = autre.chaines;
    type = autre.type;
    pere = autre.pere;
    ind = autre.ind;
    indPhr = autre.indPhr;
    return *this;
  }

  // The cells of the lists belong to the record, as its text does; a list
  // releases nothing by itself, so the record empties them.
  ~PROPOSITION() {
    chaines.vider();
    fils.vider();
    delete[] txt;
  }

  void ajoutFils(PROPOSITION* p) { fils.ajout(p); }
  void affectePere(PROPOSITION* p) { pere = p; }
  int indice() const { return ind; }
  int indicephr() const { return indPhr; }
  T* txtProp() const { return txt; }
  int printpere() const { return pere == NULL ? 0 : pere->indice(); }
  const T* printetq() const { return detailProposition::etiquette(type, T()); }

  // Replaces the text by a new one of n code units, for the caller to fill
  // (its terminator is already in place), and answers it.
  T* reserverTexte(std::size_t n) {
    T* ch;
    VRK2TOV_ALLOUER(ch, T, n + 1, "PROPOSITION", sourcesArret::proposition);
    ch[n] = T();
    delete[] txt;
    txt = ch;
    lgTxt = static_cast<int>(n);
    return ch;
  }

  int ind;
  T* txt;
  int lgTxt;
  TYPEPROP type;
  ListeG<PROPOSITION*> fils;
  PROPOSITION* pere;
  int indPhr;
  ListeG<CHAINE<T> > chaines;

 private:
  // A null text is taken as the empty text.
  void copierTexte(const T* texte) {
    std::size_t n = texte == NULL ? 0 : std::char_traits<T>::length(texte);
    T* ch = reserverTexte(n);
    for (std::size_t i = 0; i < n; ++i) ch[i] = texte[i];
  }
};

// Label, " : ", text and an end of line (with its flush).
std::ostream& operator<<(std::ostream& flux, PROPOSITION<char>* p);
std::ostream& operator<<(std::ostream& flux, const PROPOSITION<char>& p);

// One clause element of the clause XML format (three lines, wide output):
//   <prop id='N' pere='F' fils='C;C;' etq='LABEL' phrid='S'>
//   \t<txt1>TEXT</txt1>
//   </prop>
void fprintTC(FILE* flux, PROPOSITION<wchar_t>* p);
void fprintTC(FILE* flux, const PROPOSITION<wchar_t>& p);

// The clause's number followed by ';' (wide output).
void fprintT(FILE* flux, PROPOSITION<wchar_t>* p);
void fprintT(FILE* flux, const PROPOSITION<wchar_t>& p);

// The narrow line "<prop id='LABEL'>TEXT</prop>\n", all four alike.
void fprintTC(FILE* flux, PROPOSITION<char>* p);
void fprintTC(FILE* flux, const PROPOSITION<char>& p);
void fprintT(FILE* flux, PROPOSITION<char>* p);
void fprintT(FILE* flux, const PROPOSITION<char>& p);

#endif
