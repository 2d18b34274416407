// The clause tree builder: each sentence's lines scanned for the tags that
// open and close clauses, giving one clause record per clause, linked to its
// father and children.

#include <cstddef>
#include <cwchar>
#include <new>

#include "arret.h"
#include "conversion.h"
#include "ecriture.h"
#include "messages.h"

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

// The tag that closes each type of clause the builder makes.
const wchar_t* baliseFermante(TYPEPROP type) {
  static const struct {
    TYPEPROP type;
    const wchar_t* fermante;
  } fermantes[] = {
      {RACINE, L"</prop>"},       {INC, L"</subinc>"},
      {ED, L"</subT>"},           {SUBQ, L"</subQ>"},
      {SUBP, L"</subP>"},         {SUBR, L"</subrel>"},
      {PROPCRD, L"</propcrd>"},   {SUBRCRD, L"</subRcrd>"},
      {SUBQCRD, L"</subQcrd>"},   {SUBPCRD, L"</subPcrd>"},
      {NON_PROPOSITION, L"</phrase>"},
  };
  for (const auto& f : fermantes) {
    if (f.type == type) return f.fermante;
  }
  return nullptr;
}

// The text of a clause being built: its text lines and the markers of its
// nested clauses.  It holds at most LGLIGNE - 1 characters; a longer text
// (nearly always a missing closing tag) stops the conversion with a message
// that names the clause, rather than being cut or overflowing.
class TexteProposition {
 public:
  TexteProposition(int numeroPhrase, int numero) : numeroPhrase_(numeroPhrase), numero_(numero) {
    texte_[0] = L'\0';
  }

  void ajouter(const wchar_t* morceau) {
    std::size_t n = std::wcslen(morceau);
    if (lg_ + n > static_cast<std::size_t>(LGLIGNE - 1)) {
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
  std::size_t lg_ = 0;
  wchar_t texte_[LGLIGNE];
};

// Appends a new default record to the list and answers its number.
int ouvrirProposition(ListePropositions& liste, int& compteur) {
  liste.ajout() = new PROPOSITION<wchar_t>();
  return ++compteur;
}

}  // namespace

void creeListePropositions(wchar_t***& phrases, int premiere, int derniere,
                           ListePropositions& liste) {
  liste.vider();
  PROPOSITION<wchar_t>* racine = nullptr;
  for (int s = premiere; s <= derniere; ++s) listeUnePhrase(phrases[s], liste, racine, s + 1);
}

void listeUnePhrase(wchar_t**& lignes, ListePropositions& liste, PROPOSITION<wchar_t>*& racine,
                    int numeroPhrase) {
  int i = 0;
  int compteur = liste.Longueur();
  while (lignes[i] != nullptr) {
    const wchar_t* ligne = lignes[i];
    if (contient(ligne, L"<prop>")) {
      int k = ouvrirProposition(liste, compteur);
      PROPOSITION<wchar_t>* pere = racine;
      if (racine == nullptr) racine = liste[k];
      stockageProp(lignes, RACINE, pere, liste, i, compteur, numeroPhrase);
    } else {
      bool ouverte = false;
      for (const auto& balise : balisesPhrase) {
        if (contient(ligne, balise.ouvrante)) {
          ouvrirProposition(liste, compteur);
          stockageProp(lignes, balise.type, nullptr, liste, i, compteur, numeroPhrase);
          ouverte = true;
          break;
        }
      }
      if (!ouverte && !estBalise(ligne)) {
        // The clause's own scan starts one line forward: on this text line.
        ouvrirProposition(liste, compteur);
        --i;
        stockageProp(lignes, NON_PROPOSITION, nullptr, liste, i, compteur, numeroPhrase);
      }
    }
    // Nothing beyond the null entry is read: a clause left open at the end
    // of the sentence leaves the index on it.
    if (lignes[i] == nullptr) break;
    ++i;
  }
}

void stockageProp(wchar_t**& lignes, TYPEPROP type, PROPOSITION<wchar_t>* pere,
                  ListePropositions& liste, int& iLigne, int& compteur, int numeroPhrase) {
  const int k = compteur;
  int local = compteur;
  TexteProposition texte(numeroPhrase, k);
  ListePropositions enfants;
  const wchar_t* fermante = baliseFermante(type);

  ++iLigne;
  while (lignes[iLigne] != nullptr) {
    if (!estBalise(lignes[iLigne])) {
      texte.ajouter(lignes[iLigne]);
      ++iLigne;
      continue;
    }
    bool ligneSuivante = false;
    for (const BaliseInterne& balise : balisesInternes) {
      if (lignes[iLigne] == nullptr) break;
      if (balise.typeExclu == static_cast<int>(type)) continue;
      if (!contient(lignes[iLigne], balise.ouvrante)) continue;
      int numero = ouvrirProposition(liste, local);
      stockageProp(lignes, balise.type, liste[k], liste, iLigne, local, numeroPhrase);
      texte.ajouter(balise.marqueur);
      enfants.ajout(liste[numero]);
      if (!balise.resteSurLaLigne) {
        ligneSuivante = true;
        break;
      }
    }
    // The end of the lines closes every clause still open.
    if (lignes[iLigne] == nullptr) break;
    if (!ligneSuivante && fermante != nullptr && contient(lignes[iLigne], fermante)) break;
    ++iLigne;
  }

  // A later "<prop>" of the sentence is finished as a SUBP child of the root.
  bool sousRacine = type == RACINE && pere != nullptr;
  PROPOSITION<wchar_t>* propre = liste[k];
  *propre = PROPOSITION<wchar_t>(k, texte.texte(), sousRacine ? SUBP : type, pere, enfants,
                                 numeroPhrase);
  if (sousRacine) pere->ajoutFils(propre);
  enfants.vider();
  compteur = local;
}

}  // namespace pretolvan
