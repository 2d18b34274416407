// The clause tree builder: each sentence's lines scanned for the tags that
// open and close clauses, giving one clause record per clause, linked to its
// father and children.

#include <cstddef>
#include <cwchar>
#include <new>
#include <string>

#include "arret.h"
#include "conversion.h"
#include "ecriture.h"
#include "messages.h"
#include "observateur.h"

namespace pretolvan {

namespace {

bool contient(const wchar_t* ligne, const wchar_t* balise) {
  return std::wcsstr(ligne, balise) != nullptr;
}

// Text on a tag line is never part of a clause: only whole text lines are.
bool estBalise(const wchar_t* ligne) { return ligne[0] == L'<'; }

// The tags that open a clause nested in another one, in the order in which
// they are tried on a tag line.  After a clause opened by the first four
// closes, the remaining tags are tried on its closing line; after the
// others, the scan goes on with the next line.  A tag opens nothing directly
// inside the clause type it coordinates (a "<subP>" in a SUBPCRD clause).
struct BaliseInterne {
  const wchar_t* ouvrante;
  TYPEPROP type;
  const wchar_t* marqueur;
  bool resteSurLaLigne;
  int typeExclu;
};

constexpr int aucunType = -1;

const BaliseInterne balisesInternes[] = {
    {L"<subinc>", INC, L"[@Inc] ", true, aucunType},
    {L"<subT>", ED, L"[@ED] ", true, aucunType},
    {L"<subQcrd>", SUBQCRD, L"[@subQcrd] ", true, aucunType},
    {L"<subRcrd>", SUBRCRD, L"[@subRcrd] ", true, aucunType},
    {L"<subPcrd>", SUBPCRD, L"[@subPcrd] ", false, aucunType},
    {L"<subP>", SUBP, L"[@subP] ", false, SUBPCRD},
    {L"<subQ>", SUBQ, L"[@subQ] ", false, SUBQCRD},
    {L"<subrel>", SUBR, L"[@subR] ", false, SUBRCRD},
};

// The tags that open a clause at sentence level, in the order tried, on
// every line (text lines included).  "<prop>" is handled apart: its type
// depends on whether the sentence already has a root.
const struct {
  const wchar_t* ouvrante;
  TYPEPROP type;
} balisesPhrase[] = {
    {L"<subinc>", INC}, {L"<subT>", ED},      {L"<subP>", SUBP},
    {L"<propcrd>", PROPCRD}, {L"<subrel>", SUBR},
};

// The types of clause the builder makes, with the tags that open and close
// each.  Text outside clauses has no opening tag and ends at "</phrase>".
struct Nature {
  TYPEPROP type;
  const wchar_t* ouvrante;
  const wchar_t* fermante;
};

const Nature natures[] = {
    {RACINE, L"<prop>", L"</prop>"},          {INC, L"<subinc>", L"</subinc>"},
    {ED, L"<subT>", L"</subT>"},              {SUBQ, L"<subQ>", L"</subQ>"},
    {SUBP, L"<subP>", L"</subP>"},            {SUBR, L"<subrel>", L"</subrel>"},
    {PROPCRD, L"<propcrd>", L"</propcrd>"},   {SUBRCRD, L"<subRcrd>", L"</subRcrd>"},
    {SUBQCRD, L"<subQcrd>", L"</subQcrd>"},   {SUBPCRD, L"<subPcrd>", L"</subPcrd>"},
    {NON_PROPOSITION, nullptr, L"</phrase>"},
};

const Nature* nature(TYPEPROP type) {
  for (const Nature& n : natures) {
    if (n.type == type) return &n;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Telling an observer what the builder passes over (observateur.h).  The
// builder holds a null Rapporteur when nobody listens, and then none of
// this runs.

// The sentence's own tags, which open no clause.
const wchar_t* const balisesDeLaPhrase[] = {L"<s>", L"</s>", L"<phrase>", L"</phrase>"};

bool estBlanc(wchar_t c) { return c == L' ' || c == L'\t'; }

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
  for (const Nature& n : natures) {
    if (n.ouvrante == nullptr) continue;
    essayer(n.ouvrante, BaliseTrouvee::OUVRANTE, n.type);
    essayer(n.fermante, BaliseTrouvee::FERMANTE, n.type);
  }
  for (const wchar_t* balise : balisesDeLaPhrase) {
    essayer(balise, BaliseTrouvee::DE_LA_PHRASE, NON_PROPOSITION);
  }
  return trouvee;
}

// The sentence tag that starts at p, if any.
const wchar_t* baliseDeLaPhraseEn(const wchar_t* p) {
  for (const wchar_t* balise : balisesDeLaPhrase) {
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
  for (const Nature& n : natures) {
    if (n.ouvrante != nullptr && comparer(n.ouvrante)) return n.ouvrante;
    if (n.ouvrante != nullptr && comparer(n.fermante)) return n.fermante;
  }
  for (const wchar_t* balise : balisesDeLaPhrase) {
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
  const Nature* n = nature(type);
  c.type = type;
  c.ouvrante = n == nullptr ? nullptr : n->ouvrante;
  c.fermante = n == nullptr ? nullptr : n->fermante;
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
        for (const Nature& n : natures) {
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
        } else if (b.type == RACINE || b.type == PROPCRD) {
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
    for (const Nature& n : natures) {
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
  int enAttente_[OPP + 1] = {};
};

// The text of a clause being built: its text lines and the markers of its
// nested clauses.  It holds at most LGLIGNE - 1 characters; a longer text
// (nearly always a missing closing tag) stops the conversion with a message
// that names the clause, rather than being cut or overflowing.
class TexteProposition {
 public:
  TexteProposition(int numeroPhrase, int numero, Rapporteur* rapporteur, const Cadre& cadre)
      : numeroPhrase_(numeroPhrase), numero_(numero), rapporteur_(rapporteur), cadre_(cadre) {
    texte_[0] = L'\0';
  }

  // Appends a text line, or a marker, met on line indice.
  void ajouter(const wchar_t* morceau, int indice) {
    std::size_t n = std::wcslen(morceau);
    if (lg_ + n > static_cast<std::size_t>(LGLIGNE - 1)) {
      if (rapporteur_ != nullptr) rapporteur_->texteTropLong(indice, cadre_);
      ecrireFormat(stderr, messages::memoireStockageProp, numero_, numeroPhrase_, LGLIGNE - 1);
      arreter(STATUT_MEMOIRE);
    }
    std::wmemcpy(texte_ + lg_, morceau, n + 1);
    lg_ += n;
  }

  const wchar_t* texte() const { return texte_; }

 private:
  int numeroPhrase_;
  int numero_;
  Rapporteur* rapporteur_;
  const Cadre& cadre_;
  std::size_t lg_ = 0;
  wchar_t texte_[LGLIGNE];
};

// Appends a new default record to the list and answers its number.
int ouvrirProposition(ListePropositions& liste, int& compteur) {
  liste.ajout() = new PROPOSITION<wchar_t>();
  return ++compteur;
}

// listeUnePhrase and stockageProp, telling the rapporteur (when not null)
// what they pass over.
void listerPhrase(wchar_t**& lignes, ListePropositions& liste, PROPOSITION<wchar_t>*& racine,
                  int numeroPhrase, Rapporteur* rapporteur);
void construire(wchar_t**& lignes, TYPEPROP type, PROPOSITION<wchar_t>* pere,
                ListePropositions& liste, int& iLigne, int& compteur, int numeroPhrase,
                Rapporteur* rapporteur, const Cadre* englobant);

}  // namespace

void creeListePropositions(wchar_t***& phrases, int premiere, int derniere,
                           ListePropositions& liste) {
  creeListePropositions(phrases, premiere, derniere, liste, nullptr);
}

void creeListePropositions(wchar_t***& phrases, int premiere, int derniere,
                           ListePropositions& liste, Observateur* observateur) {
  liste.vider();
  PROPOSITION<wchar_t>* racine = nullptr;
  for (int s = premiere; s <= derniere; ++s) {
    if (observateur == nullptr) {
      listerPhrase(phrases[s], liste, racine, s + 1, nullptr);
    } else {
      Rapporteur rapporteur(*observateur, phrases[s], s + 1);
      listerPhrase(phrases[s], liste, racine, s + 1, &rapporteur);
    }
  }
}

void listeUnePhrase(wchar_t**& lignes, ListePropositions& liste, PROPOSITION<wchar_t>*& racine,
                    int numeroPhrase) {
  listerPhrase(lignes, liste, racine, numeroPhrase, nullptr);
}

void stockageProp(wchar_t**& lignes, TYPEPROP type, PROPOSITION<wchar_t>* pere,
                  ListePropositions& liste, int& iLigne, int& compteur, int numeroPhrase) {
  construire(lignes, type, pere, liste, iLigne, compteur, numeroPhrase, nullptr, nullptr);
}

namespace {

void listerPhrase(wchar_t**& lignes, ListePropositions& liste, PROPOSITION<wchar_t>*& racine,
                  int numeroPhrase, Rapporteur* rapporteur) {
  int i = 0;
  int compteur = liste.Longueur();
  while (lignes[i] != nullptr) {
    const wchar_t* ligne = lignes[i];
    if (contient(ligne, L"<prop>")) {
      if (rapporteur != nullptr) rapporteur->ouverture(i, L"<prop>", nullptr);
      int k = ouvrirProposition(liste, compteur);
      PROPOSITION<wchar_t>* pere = racine;
      if (racine == nullptr) racine = liste[k];
      construire(lignes, RACINE, pere, liste, i, compteur, numeroPhrase, rapporteur, nullptr);
    } else {
      bool ouverte = false;
      for (const auto& balise : balisesPhrase) {
        if (contient(ligne, balise.ouvrante)) {
          if (rapporteur != nullptr) rapporteur->ouverture(i, balise.ouvrante, nullptr);
          ouvrirProposition(liste, compteur);
          construire(lignes, balise.type, nullptr, liste, i, compteur, numeroPhrase, rapporteur,
                     nullptr);
          ouverte = true;
          break;
        }
      }
      if (!ouverte && !estBalise(ligne)) {
        // The clause's own scan starts one line forward: on this text line.
        ouvrirProposition(liste, compteur);
        --i;
        construire(lignes, NON_PROPOSITION, nullptr, liste, i, compteur, numeroPhrase, rapporteur,
                   nullptr);
      } else if (!ouverte && rapporteur != nullptr) {
        rapporteur->ligneIgnoree(i, nullptr);
      }
    }
    // Nothing beyond the null entry is read: a clause left open at the end
    // of the sentence leaves the index on it.
    if (lignes[i] == nullptr) break;
    ++i;
  }
}

void construire(wchar_t**& lignes, TYPEPROP type, PROPOSITION<wchar_t>* pere,
                ListePropositions& liste, int& iLigne, int& compteur, int numeroPhrase,
                Rapporteur* rapporteur, const Cadre* englobant) {
  const int k = compteur;
  int local = compteur;
  // Text outside clauses opens on the line after the index, a tagged clause
  // on its tag line.
  Cadre cadre{clauseDeType(type, type == NON_PROPOSITION ? iLigne + 1 : iLigne), englobant,
              ClauseConstat()};
  TexteProposition texte(numeroPhrase, k, rapporteur, cadre);
  // The children's cells go however the scan ends: a stop that a handler
  // turns into an exception (the checker's) unwinds through here.
  struct Enfants : ListePropositions {
    ~Enfants() { vider(); }
  } enfants;
  const wchar_t* fermante = cadre.clause.fermante;
  // Whether the clause ended at its own closing tag, and whether a clause
  // nested in it met the end of the lines.
  bool fermee = false;
  bool finDansUnEnfant = false;

  ++iLigne;
  while (lignes[iLigne] != nullptr) {
    if (!estBalise(lignes[iLigne])) {
      if (rapporteur != nullptr) rapporteur->ligneDeTexte(iLigne, cadre);
      texte.ajouter(lignes[iLigne], iLigne);
      ++iLigne;
      continue;
    }
    bool ligneSuivante = false;
    // Whether a nested clause opened on the line or ended on it, and the
    // type of the last one.
    bool imbriquee = false;
    TYPEPROP typeImbrique = type;
    for (const BaliseInterne& balise : balisesInternes) {
      if (lignes[iLigne] == nullptr) break;
      if (balise.typeExclu == static_cast<int>(type)) continue;
      if (!contient(lignes[iLigne], balise.ouvrante)) continue;
      if (rapporteur != nullptr && !imbriquee) {
        rapporteur->ouverture(iLigne, balise.ouvrante, &cadre);
      }
      int numero = ouvrirProposition(liste, local);
      construire(lignes, balise.type, liste[k], liste, iLigne, local, numeroPhrase, rapporteur,
                 &cadre);
      texte.ajouter(balise.marqueur, iLigne);
      enfants.ajout(liste[numero]);
      imbriquee = true;
      typeImbrique = balise.type;
      if (!balise.resteSurLaLigne) {
        ligneSuivante = true;
        break;
      }
    }
    // The end of the lines closes every clause still open.
    if (lignes[iLigne] == nullptr) {
      finDansUnEnfant = true;
      break;
    }
    if (!ligneSuivante && fermante != nullptr && contient(lignes[iLigne], fermante)) {
      if (rapporteur != nullptr && !imbriquee) rapporteur->fermeture(iLigne, cadre);
      if (rapporteur != nullptr && imbriquee && typeImbrique == type) {
        rapporteur->fermetureDouble(iLigne, cadre);
      }
      fermee = true;
      break;
    }
    if (rapporteur != nullptr && !imbriquee) rapporteur->ligneIgnoree(iLigne, &cadre);
    ++iLigne;
  }
  if (rapporteur != nullptr) rapporteur->fin(cadre, !fermee && !finDansUnEnfant);

  // A later "<prop>" of the sentence is finished as a SUBP child of the root.
  bool sousRacine = type == RACINE && pere != nullptr;
  PROPOSITION<wchar_t>* propre = liste[k];
  PROPOSITION<wchar_t> fini(k, texte.texte(), sousRacine ? SUBP : type, pere, enfants,
                            numeroPhrase);
  *propre = fini;
  if (sousRacine) pere->ajoutFils(propre);
  // Lists release their nodes only when emptied: the record keeps its own
  // copy of the children.
  fini.fils.vider();
  enfants.vider();
  compteur = local;
}

}  // namespace

}  // namespace pretolvan
