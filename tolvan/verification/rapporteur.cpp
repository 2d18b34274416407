// The findings of the clause tree builder (rapporteur.h): what each line
// the builder passes over does, read again on the wide line only when the
// builder tells that it passed over it.

#include "rapporteur.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "balises.h"
#include "sequencesXML.h"
#include "texteLigne.h"

namespace pretolvan {

namespace {

// A tag of the format found in a line.
struct BaliseTrouvee {
  enum Role { AUCUNE, OUVRANTE, FERMANTE, DE_LA_PHRASE };
  Role role = AUCUNE;
  const wchar_t* texte = nullptr;
  const wchar_t* position = nullptr;
  TYPEPROP type = NON_PROPOSITION;
};

// The tag of the format that comes first in the line (none of them is part
// of another, so the first one is never ambiguous).
BaliseTrouvee premiereBalise(const wchar_t* ligne) {
  BaliseTrouvee trouvee;
  auto essayer = [&](const wchar_t* balise, BaliseTrouvee::Role role, TYPEPROP type) {
    const wchar_t* p = std::wcsstr(ligne, balise);
    if (p == nullptr || (trouvee.position != nullptr && p >= trouvee.position)) return;
    trouvee.role = role;
    trouvee.texte = balise;
    trouvee.position = p;
    trouvee.type = type;
  };
  for (const NatureProposition& n : naturesProposition) {
    if (n.ouvrante == nullptr) continue;
    essayer(n.ouvrante, BaliseTrouvee::OUVRANTE, n.type);
    essayer(n.fermante, BaliseTrouvee::FERMANTE, n.type);
  }
  for (const BaliseDeLaPhrase& deLaPhrase : balisesDeLaPhrase) {
    const wchar_t* balise = deLaPhrase.texte;
    essayer(balise, BaliseTrouvee::DE_LA_PHRASE, NON_PROPOSITION);
  }
  return trouvee;
}

// The sentence tag that starts at p, if any.
const wchar_t* baliseDeLaPhraseEn(const wchar_t* p) {
  for (const BaliseDeLaPhrase& deLaPhrase : balisesDeLaPhrase) {
    const wchar_t* balise = deLaPhrase.texte;
    std::size_t n = std::wcslen(balise);
    if (std::wcsncmp(p, balise, n) == 0) return balise;
  }
  return nullptr;
}

// Whether the characters from debut to fin (or to the end) are blanks and
// sentence tags, which no clause would have taken either.
bool rienQueDesBlancs(const wchar_t* debut, const wchar_t* fin) {
  for (const wchar_t* q = debut; *q != L'\0' && (fin == nullptr || q < fin);) {
    if (estBlanc(*q)) {
      ++q;
    } else if (const wchar_t* balise = baliseDeLaPhraseEn(q)) {
      q += std::wcslen(balise);
    } else {
      return false;
    }
  }
  return true;
}

// Whether the line holds text beside the first occurrence of the tag: text
// that no clause receives.
bool texteAutourDe(const wchar_t* ligne, const wchar_t* balise) {
  const wchar_t* p = std::wcsstr(ligne, balise);
  if (p == nullptr) return false;
  return !rienQueDesBlancs(ligne, p) || !rienQueDesBlancs(p + std::wcslen(balise), nullptr);
}

// Whether a and b differ by at most one letter: one changed, added or
// dropped, or two neighbours swapped.
bool aUneLettrePres(const std::wstring& a, const std::wstring& b) {
  const std::wstring& court = a.size() <= b.size() ? a : b;
  const std::wstring& long_ = a.size() <= b.size() ? b : a;
  if (long_.size() - court.size() > 1) return false;
  std::size_t i = 0;
  while (i < court.size() && court[i] == long_[i]) ++i;
  if (i == court.size()) return true;
  if (court.size() < long_.size()) return court.compare(i, std::wstring::npos, long_, i + 1) == 0;
  if (court.compare(i + 1, std::wstring::npos, long_, i + 1) == 0) return true;
  return i + 1 < court.size() && court[i] == long_[i + 1] && court[i + 1] == long_[i] &&
         court.compare(i + 2, std::wstring::npos, long_, i + 2) == 0;
}

// A tag written for comparison: ASCII letters in lower case, blanks dropped.
std::wstring formeComparable(const wchar_t* debut, const wchar_t* fin) {
  std::wstring forme;
  for (const wchar_t* p = debut; p < fin; ++p) {
    if (estBlanc(*p)) continue;
    forme += (*p >= L'A' && *p <= L'Z') ? static_cast<wchar_t>(*p - L'A' + L'a') : *p;
  }
  return forme;
}

// The tag of the format that the first "<...>" of an unknown tag line was
// meant to be: the same but for case and blanks, or else the only one that
// is a letter away.  Null when none, or several, are that close.
const wchar_t* baliseRessemblante(const wchar_t* ligne) {
  const wchar_t* debut = std::wcschr(ligne, L'<');
  if (debut == nullptr) return nullptr;
  const wchar_t* fin = std::wcschr(debut, L'>');
  fin = fin == nullptr ? debut + std::wcslen(debut) : fin + 1;
  std::wstring forme = formeComparable(debut, fin);

  const wchar_t* proche = nullptr;
  int nbProches = 0;
  auto comparer = [&](const wchar_t* balise) -> bool {
    std::wstring connue = formeComparable(balise, balise + std::wcslen(balise));
    if (connue == forme) return true;
    if (aUneLettrePres(connue, forme)) {
      proche = balise;
      ++nbProches;
    }
    return false;
  };
  for (const NatureProposition& n : naturesProposition) {
    if (n.ouvrante != nullptr && comparer(n.ouvrante)) return n.ouvrante;
    if (n.ouvrante != nullptr && comparer(n.fermante)) return n.fermante;
  }
  for (const BaliseDeLaPhrase& deLaPhrase : balisesDeLaPhrase) {
    const wchar_t* balise = deLaPhrase.texte;
    if (comparer(balise)) return balise;
  }
  return nbProches == 1 ? proche : nullptr;
}

ClauseConstat clauseDeType(TYPEPROP type, int indice) {
  ClauseConstat c;
  const NatureProposition& n = natureProposition(type);
  c.type = type;
  c.ouvrante = n.ouvrante;
  c.fermante = n.fermante;
  c.indice = indice;
  return c;
}

}  // namespace

Rapporteur::Cadre Rapporteur::ouvrirCadre(TYPEPROP type, int indice, int numero,
                                          const Cadre* englobant) {
  // Text outside clauses opens on the line after the index, a tagged
  // clause on its tag line.
  Cadre c;
  c.clause = clauseDeType(type, type == NON_PROPOSITION ? indice + 1 : indice);
  c.clause.numero = numero;
  c.englobant = englobant;
  return c;
}

bool Rapporteur::texteAutour(int indice, const wchar_t* balise) {
  // Most tag lines are their tag alone.
  if (lignes_.seule(rang(indice), balise)) return false;
  return texteAutourDe(lignes_.large(rang(indice)), balise);
}

void Rapporteur::ouverture(int indice, const wchar_t* balise, Cadre* cadre) {
  if (cadre != nullptr) avaler(*cadre, indice, balise);
  if (texteAutour(indice, balise)) {
    signaler(TypeConstat::TEXTE_SUR_BALISE, indice, balise, cadre);
  } else if (!(lignes_.balises(rang(indice)) & LIGNE_DE_BALISE)) {
    signaler(TypeConstat::BALISE_INDENTEE, indice, balise, cadre);
  }
}

void Rapporteur::ligneDeTexte(int indice, const Cadre& cadre) {
  // Most text lines hold no tag at all.
  if (!lignes_.chevron(rang(indice))) return;
  const wchar_t* ligne = lignes_.large(rang(indice));
  const wchar_t* p = ligne;
  while (estBlanc(*p)) ++p;
  BaliseTrouvee b = premiereBalise(ligne);
  if (b.role != BaliseTrouvee::AUCUNE || (p != ligne && *p == L'<')) {
    signaler(TypeConstat::BALISE_DANS_TEXTE, indice, b.texte, &cadre);
  }
  // Once per clause, as the converter warns of it.
  const SequenceXML* sequence = sequenceXMLDans(ligne, std::wcslen(ligne));
  int numero = cadre.clause.numero;
  if (sequence != nullptr && std::find(malRelues_.begin(), malRelues_.end(), numero) == malRelues_.end()) {
    malRelues_.push_back(numero);
    signaler(TypeConstat::TEXTE_MAL_RELU, indice, sequence->large, &cadre);
  }
}

void Rapporteur::fermeture(int indice, const Cadre& cadre) {
  // A "<prop>" passed over inside a "<prop>" had this closing tag.
  if (enAttente_[cadre.clause.type] > 0) --enAttente_[cadre.clause.type];
  if (texteAutour(indice, cadre.clause.fermante)) {
    signaler(TypeConstat::TEXTE_SUR_BALISE, indice, cadre.clause.fermante, &cadre);
  }
}

void Rapporteur::fermetureDouble(int indice, const Cadre& cadre) {
  // The tag meant to close it comes later and closes nothing.
  ++enAttente_[cadre.clause.type];
  signaler(TypeConstat::FERMETURE_DOUBLE, indice, cadre.clause.fermante, &cadre);
}

void Rapporteur::ligneIgnoree(int indice, Cadre* cadre) {
  // Most lines passed over are a sentence tag alone ("<phrase>",
  // "</phrase>"), which loses nothing.
  for (const BaliseDeLaPhrase& deLaPhrase : balisesDeLaPhrase) {
    if (lignes_.seule(rang(indice), deLaPhrase.texte)) return;
  }
  const wchar_t* ligne = lignes_.large(rang(indice));
  BaliseTrouvee b = premiereBalise(ligne);
  switch (b.role) {
    case BaliseTrouvee::AUCUNE: {
      // The closing tag of a misspelt opener closes nothing and the
      // converter drops it: it is told at its own line, as after any
      // unknown tag, not taken as part of this mistake.
      const wchar_t* voulue = baliseRessemblante(ligne);
      signaler(TypeConstat::BALISE_INCONNUE, indice, voulue, cadre);
      return;
    }
    case BaliseTrouvee::OUVRANTE:
      ++enAttente_[b.type];
      if (cadre == nullptr) {
        signaler(TypeConstat::OUVRANTE_HORS_PROPOSITION, indice, b.texte, cadre);
      } else if (cadre->clause.type == NON_PROPOSITION) {
        avaler(*cadre, indice, b.texte);
      } else if (natureProposition(b.type).rangInterne == 0) {
        // A tag that opens at sentence level only.
        signaler(TypeConstat::PROP_DANS_PROPOSITION, indice, b.texte, cadre);
      } else {
        signaler(TypeConstat::OUVRANTE_EXCLUE, indice, b.texte, cadre);
      }
      break;
    case BaliseTrouvee::FERMANTE:
      if (enAttente_[b.type] > 0) {
        --enAttente_[b.type];
      } else {
        ClauseConstat autre;
        for (const Cadre* c = cadre; c != nullptr; c = c->englobant) {
          if (std::wcscmp(c->clause.fermante, b.texte) == 0) {
            autre = c->clause;
            break;
          }
        }
        signaler(TypeConstat::FERMANTE_SANS_EFFET, indice, b.texte, cadre, autre);
      }
      break;
    case BaliseTrouvee::DE_LA_PHRASE:
      break;
  }
  if (texteAutourDe(ligne, b.texte)) {
    signaler(TypeConstat::TEXTE_SUR_BALISE, indice, b.texte, cadre);
  }
}

void Rapporteur::fin(const Cadre& cadre, bool finParLaPhrase) {
  if (finParLaPhrase) {
    signaler(TypeConstat::PROPOSITION_NON_FERMEE, cadre.clause.indice, cadre.clause.ouvrante,
             &cadre);
  }
  if (cadre.avale.indice >= 0) {
    signaler(TypeConstat::TEXTE_HORS_PROPOSITION, cadre.clause.indice, cadre.avale.ouvrante, &cadre,
             cadre.avale);
  }
}

void Rapporteur::avaler(Cadre& cadre, int indice, const wchar_t* balise) {
  if (cadre.clause.type != NON_PROPOSITION || cadre.avale.indice >= 0) return;
  cadre.avale = clauseDeType(RACINE, indice);
  for (const NatureProposition& n : naturesProposition) {
    if (n.ouvrante != nullptr && std::wcscmp(n.ouvrante, balise) == 0) {
      cadre.avale = clauseDeType(n.type, indice);
    }
  }
}

void Rapporteur::signaler(TypeConstat type, int indice, const wchar_t* balise, const Cadre* cadre,
                          const ClauseConstat& autre) {
  Constat c(type);
  c.phrase = numeroPhrase_;
  c.indice = indice;
  c.texte = lignes_.large(rang(indice));
  c.balise = balise;
  if (cadre != nullptr) c.proposition = cadre->clause;
  c.autre = autre;
  observateur_.constat(c);
}

}  // namespace pretolvan
