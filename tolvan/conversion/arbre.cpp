// The clause tree builder: each sentence's lines scanned for the tags that
// open and close clauses, giving one clause record per clause, linked to its
// father and children.
//
// The builder is written once for both widths: the library's wide lines,
// and the UTF-8 lines the vrk2tov program converts without widening them.

#include <cstddef>
#include <cstring>
#include <cwchar>
#include <new>
#include <string>
#include <vector>

#include "arret.h"
#include "conversion.h"
#include "ecriture.h"
#include "etapes.h"
#include "naturesProposition.h"
#include "messages.h"
#include "observateur.h"
#include "texteLigne.h"

namespace pretolvan {

namespace {

// Text on a tag line is never part of a clause: only whole text lines are.
// The line's tags tell it, so that the builder does not go back to its
// text.
template <class Car>
bool estBalise(const LignePhrase<Car>& ligne) {
  return (ligne.balises & LIGNE_DE_BALISE) != 0;
}

// The tags that open a clause nested in another one, in the order in which
// they are tried on a tag line (naturesProposition.h).  After a clause whose
// tag stays on the line closes, the remaining tags are tried on its closing
// line; after the others, the scan goes on with the next line.  A tag opens
// nothing directly inside the clause type it coordinates (a "<subP>" in a
// SUBPCRD clause).
struct BaliseInterne {
  std::uint32_t ouvrante;
  const wchar_t* texte;
  TYPEPROP type;
  const char* marqueur;
  const wchar_t* marqueurLarge;
  std::size_t longueurMarqueur;
  bool resteSurLaLigne;
  int typeExclu;
};

// The kinds whose rank, in the column rang, is not 0, in the order of that
// rank.
template <class Ligne, class Faire>
std::vector<Ligne> parRang(int NatureProposition::*rang, Faire faire) {
  std::vector<Ligne> v;
  for (int r = 1; r <= nbNatures; ++r) {
    for (const NatureProposition& n : naturesProposition) {
      if (n.*rang == r) v.push_back(faire(n));
    }
  }
  return v;
}

const std::vector<BaliseInterne> balisesInternes =
    parRang<BaliseInterne>(&NatureProposition::rangInterne, [](const NatureProposition& n) {
      return BaliseInterne{bitOuvrante(n.type), n.ouvrante,          n.type,
                           n.marqueur,          n.marqueurLarge,     n.longueurMarqueur,
                           n.resteSurLaLigne,   n.exclueDans};
    });

const std::uint32_t ouvrantesInternes = [] {
  std::uint32_t bits = 0;
  for (const BaliseInterne& b : balisesInternes) bits |= b.ouvrante;
  return bits;
}();

template <class Car>
const Car* marqueur(std::size_t i);

template <>
const char* marqueur<char>(std::size_t i) {
  return balisesInternes[i].marqueur;
}

template <>
const wchar_t* marqueur<wchar_t>(std::size_t i) {
  return balisesInternes[i].marqueurLarge;
}

// The tags that open a clause at sentence level, in the order tried, on
// every line (text lines included).  "<prop>" is handled apart: its type
// depends on whether the sentence already has a root.
struct BalisePhrase {
  std::uint32_t ouvrante;
  const wchar_t* texte;
  TYPEPROP type;
};
const std::vector<BalisePhrase> balisesPhrase =
    parRang<BalisePhrase>(&NatureProposition::rangPhrase, [](const NatureProposition& n) {
      return BalisePhrase{bitOuvrante(n.type), n.ouvrante, n.type};
    });

// The tag that closes each type of clause, by type, made before main.
const struct Fermantes {
  std::uint32_t parType[nbNatures] = {};
  Fermantes() {
    for (int t = 0; t < nbNatures; ++t) parType[t] = bitFermante(static_cast<TYPEPROP>(t));
  }
} fermantes;

std::uint32_t baliseFermante(TYPEPROP type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < nbNatures ? fermantes.parType[i] : 0;
}

// A tag line, as the observer's findings test it on the wide line.
bool estBalise(const wchar_t* ligne) { return ligne[0] == L'<'; }

// ---------------------------------------------------------------------------
// Telling an observer what the builder passes over (observateur.h).  The
// builder holds a null Rapporteur when nobody listens, and then none of
// this runs.

// The sentence's own tags, which open no clause.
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
bool texteAutour(const wchar_t* ligne, const wchar_t* balise) {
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

// A clause being built, as the findings name it.
struct Cadre {
  ClauseConstat clause;
  const Cadre* englobant;
  // Text outside clauses: the first tag line where it took a clause's
  // place (indice -1 while there is none).
  ClauseConstat avale;
};

ClauseConstat clauseDeType(TYPEPROP type, int indice) {
  ClauseConstat c;
  const NatureProposition& n = natureProposition(type);
  c.type = type;
  c.ouvrante = n.ouvrante;
  c.fermante = n.fermante;
  c.indice = indice;
  return c;
}

// Tells the observer the builder's findings in one sentence.
class Rapporteur {
 public:
  Rapporteur(Observateur& observateur, wchar_t** lignes, int numeroPhrase)
      : observateur_(observateur), lignes_(lignes), numeroPhrase_(numeroPhrase) {}

  // A clause opens on line indice, from the tag balise, inside cadre (null
  // at sentence level): text beside the tag is lost, and text outside
  // clauses has lost its place to it.
  void ouverture(int indice, const wchar_t* balise, Cadre* cadre) {
    if (cadre != nullptr) avaler(*cadre, indice, balise);
    if (texteAutour(lignes_[indice], balise)) {
      signaler(TypeConstat::TEXTE_SUR_BALISE, indice, balise, cadre);
    } else if (!estBalise(lignes_[indice])) {
      signaler(TypeConstat::BALISE_INDENTEE, indice, balise, cadre);
    }
  }

  // A text line joins the clause's text as it stands.
  void ligneDeTexte(int indice, const Cadre& cadre) {
    const wchar_t* ligne = lignes_[indice];
    // Most text lines hold no tag at all.
    if (std::wcschr(ligne, L'<') == nullptr) return;
    const wchar_t* p = ligne;
    while (estBlanc(*p)) ++p;
    BaliseTrouvee b = premiereBalise(ligne);
    if (b.role != BaliseTrouvee::AUCUNE || (p != ligne && *p == L'<')) {
      signaler(TypeConstat::BALISE_DANS_TEXTE, indice, b.texte, &cadre);
    }
  }

  // The clause closes at its own closing tag on line indice.
  void fermeture(int indice, const Cadre& cadre) {
    // A "<prop>" passed over inside a "<prop>" had this closing tag.
    if (enAttente_[cadre.clause.type] > 0) --enAttente_[cadre.clause.type];
    if (texteAutour(lignes_[indice], cadre.clause.fermante)) {
      signaler(TypeConstat::TEXTE_SUR_BALISE, indice, cadre.clause.fermante, &cadre);
    }
  }

  // The clause closes at the closing tag that has just closed a clause of
  // its own type nested in it.
  void fermetureDouble(int indice, const Cadre& cadre) {
    // The tag meant to close it comes later and closes nothing.
    ++enAttente_[cadre.clause.type];
    signaler(TypeConstat::FERMETURE_DOUBLE, indice, cadre.clause.fermante, &cadre);
  }

  // A tag line inside cadre (null at sentence level) that opens and closes
  // nothing.
  void ligneIgnoree(int indice, Cadre* cadre) {
    const wchar_t* ligne = lignes_[indice];
    BaliseTrouvee b = premiereBalise(ligne);
    switch (b.role) {
      case BaliseTrouvee::AUCUNE: {
        const wchar_t* voulue = baliseRessemblante(ligne);
        // The tag meant to close the clause it was meant to open is part of
        // this one mistake.
        for (const NatureProposition& n : naturesProposition) {
          if (voulue != nullptr && n.ouvrante == voulue) ++enAttente_[n.type];
        }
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
    if (texteAutour(ligne, b.texte)) {
      signaler(TypeConstat::TEXTE_SUR_BALISE, indice, b.texte, cadre);
    }
  }

  // The clause is finished: closed by the end of the sentence's lines when
  // its own scan reached them, and, for text outside clauses, in the place
  // of clauses it ran over.
  void fin(const Cadre& cadre, bool finParLaPhrase) {
    if (finParLaPhrase) {
      signaler(TypeConstat::PROPOSITION_NON_FERMEE, cadre.clause.indice, cadre.clause.ouvrante,
               &cadre);
    }
    if (cadre.avale.indice >= 0) {
      signaler(TypeConstat::TEXTE_HORS_PROPOSITION, cadre.clause.indice, cadre.avale.ouvrante,
               &cadre, cadre.avale);
    }
  }

  void texteTropLong(int indice, const Cadre& cadre) {
    signaler(TypeConstat::TEXTE_TROP_LONG, indice, nullptr, &cadre);
  }

 private:
  void avaler(Cadre& cadre, int indice, const wchar_t* balise) {
    if (cadre.clause.type != NON_PROPOSITION || cadre.avale.indice >= 0) return;
    cadre.avale = clauseDeType(RACINE, indice);
    for (const NatureProposition& n : naturesProposition) {
      if (n.ouvrante != nullptr && std::wcscmp(n.ouvrante, balise) == 0) {
        cadre.avale = clauseDeType(n.type, indice);
      }
    }
  }

  void signaler(TypeConstat type, int indice, const wchar_t* balise, const Cadre* cadre,
                const ClauseConstat& autre = ClauseConstat()) {
    Constat c(type);
    c.phrase = numeroPhrase_;
    c.indice = indice;
    c.texte = lignes_[indice];
    c.balise = balise;
    if (cadre != nullptr) c.proposition = cadre->clause;
    c.autre = autre;
    observateur_.constat(c);
  }

  Observateur& observateur_;
  wchar_t** lignes_;
  int numeroPhrase_;
  // Opening tags passed over, by type: the closing tag of each is no
  // mistake of its own, only part of the one already told.
  int enAttente_[nbNatures] = {};
};

// One sentence being built.  The text of each open clause is gathered as
// pieces (its text lines and the markers of its nested clauses) on one
// stack shared by the open clauses, and copied once, into its record, when
// the clause closes: a clause's pieces are the top of the stack then, since
// the clauses nested in it have closed and taken theirs.  A rapporteur,
// when not null (wide lines only: the checker's), is told what the builder
// passes over; it changes nothing in what is built.
template <class Car>
class Construction {
 public:
  Construction(const LignePhrase<Car>* lignes, ListeG<PROPOSITION<Car>*>& liste, int numeroPhrase,
               ContexteConstruction<Car>& contexte, Rapporteur* rapporteur)
      : lignes_(lignes), liste_(liste), numeroPhrase_(numeroPhrase), contexte_(contexte),
        morceaux_(contexte.morceaux), rapporteur_(rapporteur) {}

  void phrase(PROPOSITION<Car>*& racine);
  void proposition(TYPEPROP type, PROPOSITION<Car>* pere, PROPOSITION<Car>* propre, int& iLigne,
                   int& compteur, const Cadre* englobant);

 private:
  // Appends a new default record to the list and counts it.
  PROPOSITION<Car>* ouvrir(int& compteur) {
    PROPOSITION<Car>* p = contexte_.nouvelle();
    liste_.ajout() = p;
    ++compteur;
    return p;
  }

  // A clause's text holds at most LGLIGNE - 1 characters; a longer text
  // (nearly always a missing closing tag) stops the conversion with a
  // message that names the clause, rather than being cut.  The piece is met
  // on line indice.
  void ajouter(const Car* texte, std::size_t unites, std::size_t caracteres,
               std::size_t& nbCaracteres, int numero, int indice, const Cadre& cadre) {
    if (nbCaracteres + caracteres > static_cast<std::size_t>(LGLIGNE - 1)) {
      if (!contexte_.texteLong) {
        contexte_.texteLong = true;
        contexte_.proposition = numero;
        contexte_.phrase = numeroPhrase_;
        if (rapporteur_ != nullptr) rapporteur_->texteTropLong(indice, cadre);
      }
      if (!contexte_.differer) arreterTexteLong(numero, numeroPhrase_);
      return;
    }
    nbCaracteres += caracteres;
    morceaux_.emplace_back();
    morceaux_.back().texte = texte;
    morceaux_.back().unites = unites;
  }

  const LignePhrase<Car>* lignes_;
  ListeG<PROPOSITION<Car>*>& liste_;
  int numeroPhrase_;
  ContexteConstruction<Car>& contexte_;
  std::vector<typename ContexteConstruction<Car>::Morceau>& morceaux_;
  Rapporteur* rapporteur_;
};

template <class Car>
void Construction<Car>::phrase(PROPOSITION<Car>*& racine) {
  int i = 0;
  int compteur = liste_.Longueur();
  while (lignes_[i].texte != nullptr) {
    const std::uint32_t balises = lignes_[i].balises;
    if (balises & bitOuvrante(RACINE)) {
      if (rapporteur_ != nullptr) rapporteur_->ouverture(i, L"<prop>", nullptr);
      PROPOSITION<Car>* propre = ouvrir(compteur);
      PROPOSITION<Car>* pere = racine;
      if (racine == nullptr) racine = propre;
      proposition(RACINE, pere, propre, i, compteur, nullptr);
    } else {
      bool ouverte = false;
      for (const auto& balise : balisesPhrase) {
        if (balises & balise.ouvrante) {
          if (rapporteur_ != nullptr) rapporteur_->ouverture(i, balise.texte, nullptr);
          PROPOSITION<Car>* propre = ouvrir(compteur);
          proposition(balise.type, nullptr, propre, i, compteur, nullptr);
          ouverte = true;
          break;
        }
      }
      if (!ouverte && !estBalise(lignes_[i])) {
        // The clause's own scan starts one line forward: on this text line.
        PROPOSITION<Car>* propre = ouvrir(compteur);
        --i;
        proposition(NON_PROPOSITION, nullptr, propre, i, compteur, nullptr);
      } else if (!ouverte && rapporteur_ != nullptr) {
        rapporteur_->ligneIgnoree(i, nullptr);
      }
    }
    // Nothing beyond the null entry is read: a clause left open at the end
    // of the sentence leaves the index on it.
    if (lignes_[i].texte == nullptr) break;
    ++i;
  }
}

// Copies n code units; the short pieces of a clause text (a line, a
// marker) are copied inline rather than by a call.
template <class Car>
void copier(Car* vers, const Car* depuis, std::size_t n) {
  if (sizeof(Car) == 1 && n >= 8 && n <= 16) {
    // Two eight-byte moves that overlap in the middle.
    std::uint64_t a, b;
    std::memcpy(&a, depuis, 8);
    std::memcpy(&b, depuis + n - 8, 8);
    std::memcpy(vers, &a, 8);
    std::memcpy(vers + n - 8, &b, 8);
    return;
  }
  std::memcpy(vers, depuis, n * sizeof(Car));
}

template <class Car>
void Construction<Car>::proposition(TYPEPROP type, PROPOSITION<Car>* pere, PROPOSITION<Car>* propre,
                                    int& iLigne, int& compteur, const Cadre* englobant) {
  const int k = compteur;
  int local = compteur;
  const std::size_t premierMorceau = morceaux_.size();
  std::size_t nbCaracteres = 0;
  const std::uint32_t fermante = baliseFermante(type);
  // The clause as the findings name it: text outside clauses opens on the
  // line after the index, a tagged clause on its tag line.
  Cadre cadre{};
  if (rapporteur_ != nullptr) {
    cadre = Cadre{clauseDeType(type, type == NON_PROPOSITION ? iLigne + 1 : iLigne), englobant,
                  ClauseConstat()};
    cadre.clause.numero = k;
  }
  // Whether the clause ended at its own closing tag, and whether a clause
  // nested in it met the end of the lines.
  bool fermee = false;
  bool finDansUnEnfant = false;

  // The index is shared with the nested clauses, which leave it on their
  // closing line; a copy of it is kept here in between.
  int i = iLigne + 1;
  while (lignes_[i].texte != nullptr) {
    if (!estBalise(lignes_[i])) {
      if (rapporteur_ != nullptr) rapporteur_->ligneDeTexte(i, cadre);
      ajouter(lignes_[i].texte, lignes_[i].unites, lignes_[i].caracteres, nbCaracteres, k, i,
              cadre);
      ++i;
      continue;
    }
    bool ligneSuivante = false;
    // Whether a nested clause opened on the line or ended on it, and the
    // type of the last one.
    bool imbriquee = false;
    TYPEPROP typeImbrique = type;
    const bool ouvre = (lignes_[i].balises & ouvrantesInternes) != 0;
    for (std::size_t b = 0; ouvre && b < balisesInternes.size(); ++b) {
      const BaliseInterne& balise = balisesInternes[b];
      if (lignes_[i].texte == nullptr) break;
      if (balise.typeExclu == static_cast<int>(type)) continue;
      if (!(lignes_[i].balises & balise.ouvrante)) continue;
      if (rapporteur_ != nullptr && !imbriquee) rapporteur_->ouverture(i, balise.texte, &cadre);
      PROPOSITION<Car>* enfant = ouvrir(local);
      proposition(balise.type, propre, enfant, i, local, &cadre);
      ajouter(marqueur<Car>(b), balise.longueurMarqueur, balise.longueurMarqueur, nbCaracteres, k,
              i, cadre);
      propre->fils.ajout(enfant);
      imbriquee = true;
      typeImbrique = balise.type;
      if (!balise.resteSurLaLigne) {
        ligneSuivante = true;
        break;
      }
    }
    // The end of the lines closes every clause still open.
    if (lignes_[i].texte == nullptr) {
      finDansUnEnfant = true;
      break;
    }
    if (!ligneSuivante && (lignes_[i].balises & fermante)) {
      if (rapporteur_ != nullptr && !imbriquee) rapporteur_->fermeture(i, cadre);
      if (rapporteur_ != nullptr && imbriquee && typeImbrique == type) {
        rapporteur_->fermetureDouble(i, cadre);
      }
      fermee = true;
      break;
    }
    if (rapporteur_ != nullptr && !imbriquee) rapporteur_->ligneIgnoree(i, &cadre);
    ++i;
  }
  iLigne = i;
  if (rapporteur_ != nullptr) rapporteur_->fin(cadre, !fermee && !finDansUnEnfant);

  // The record, default until now, takes its content; its children were
  // added to it as they closed.  The pieces are walked through plain
  // pointers: the text written may, as far as the compiler knows, alias the
  // stack's own bookkeeping.
  const typename ContexteConstruction<Car>::Morceau* const premier =
      morceaux_.data() + premierMorceau;
  const typename ContexteConstruction<Car>::Morceau* const dernier =
      morceaux_.data() + morceaux_.size();
  std::size_t unites = 0;
  for (auto* m = premier; m != dernier; ++m) unites += m->unites;
  Car* texte = contexte_.texte(propre, unites);
  for (auto* m = premier; m != dernier; ++m) {
    copier(texte, m->texte, m->unites);
    texte += m->unites;
  }
  morceaux_.resize(premierMorceau);
  // A later "<prop>" of the sentence is finished as a SUBP child of the root.
  const bool sousRacine = type == RACINE && pere != nullptr;
  propre->ind = k;
  propre->type = sousRacine ? SUBP : type;
  propre->pere = pere;
  propre->indPhr = numeroPhrase_;
  if (sousRacine) pere->ajoutFils(propre);
  compteur = local;
}

// The wide lines of the library's interface, as the builder reads them.
std::vector<LignePhrase<wchar_t>> lignesLarges(wchar_t** lignes) {
  std::vector<LignePhrase<wchar_t>> v;
  for (wchar_t** l = lignes; *l != nullptr; ++l) {
    std::size_t n = std::wcslen(*l);
    v.push_back({*l, n, n, masqueBalises(*l, n)});
  }
  v.push_back({nullptr, 0, 0, 0});
  return v;
}

}  // namespace

void arreterTexteLong(int proposition, int phrase) {
  ecrireFormat(stderr, messages::memoireStockageProp, proposition, phrase, LGLIGNE - 1);
  arreter(STATUT_MEMOIRE);
}

template <class Car>
void construirePhrase(const LignePhrase<Car>* lignes, ListeG<PROPOSITION<Car>*>& liste,
                      PROPOSITION<Car>*& racine, int numeroPhrase,
                      ContexteConstruction<Car>& contexte) {
  Construction<Car> construction(lignes, liste, numeroPhrase, contexte, nullptr);
  construction.phrase(racine);
}

template void construirePhrase(const LignePhrase<char>*, ListeG<PROPOSITION<char>*>&,
                               PROPOSITION<char>*&, int, ContexteConstruction<char>&);
template void construirePhrase(const LignePhrase<wchar_t>*, ListeG<PROPOSITION<wchar_t>*>&,
                               PROPOSITION<wchar_t>*&, int, ContexteConstruction<wchar_t>&);

void creeListePropositions(wchar_t***& phrases, int premiere, int derniere,
                           ListePropositions& liste) {
  creeListePropositions(phrases, premiere, derniere, liste, nullptr);
}

void creeListePropositions(wchar_t***& phrases, int premiere, int derniere,
                           ListePropositions& liste, Observateur* observateur) {
  liste.vider();
  PROPOSITION<wchar_t>* racine = nullptr;
  for (int s = premiere; s <= derniere; ++s) {
    std::vector<LignePhrase<wchar_t>> v = lignesLarges(phrases[s]);
    ContexteOrdinaire<wchar_t> contexte;
    if (observateur == nullptr) {
      Construction<wchar_t>(v.data(), liste, s + 1, contexte, nullptr).phrase(racine);
    } else {
      Rapporteur rapporteur(*observateur, phrases[s], s + 1);
      Construction<wchar_t>(v.data(), liste, s + 1, contexte, &rapporteur).phrase(racine);
    }
  }
}

void listeUnePhrase(wchar_t**& lignes, ListePropositions& liste, PROPOSITION<wchar_t>*& racine,
                    int numeroPhrase) {
  std::vector<LignePhrase<wchar_t>> v = lignesLarges(lignes);
  ContexteOrdinaire<wchar_t> contexte;
  construirePhrase(v.data(), liste, racine, numeroPhrase, contexte);
}

void stockageProp(wchar_t**& lignes, TYPEPROP type, PROPOSITION<wchar_t>* pere,
                  ListePropositions& liste, int& iLigne, int& compteur, int numeroPhrase) {
  std::vector<LignePhrase<wchar_t>> v = lignesLarges(lignes);
  ContexteOrdinaire<wchar_t> contexte;
  Construction<wchar_t> construction(v.data(), liste, numeroPhrase, contexte, nullptr);
  construction.proposition(type, pere, liste[compteur], iLigne, compteur, nullptr);
}

}  // namespace pretolvan
