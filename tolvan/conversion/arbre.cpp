// The clause tree builder: each sentence's lines scanned for the tags that
// open and close clauses, giving one clause record per clause, linked to its
// father and children.
//
// The builder is written once for both widths: the library's wide lines,
// and the UTF-8 lines the vrk2tov program converts without widening them.
// It is also written once for its listeners (ecouteConstruction.h): the
// conversion's, which does nothing, and the checker's (rapporteur.h), the
// only one that reads the lines again.

#include <cstddef>
#include <cstring>
#include <cwchar>
#include <new>
#include <type_traits>
#include <string>
#include <vector>

#include "arret.h"
#include "balisesArbre.h"
#include "conversion.h"
#include "ecouteConstruction.h"
#include "ecriture.h"
#include "etapes.h"
#include "messagesTolvan.h"
#include "naturesProposition.h"
#include "rapporteur.h"
#include "reservePropositions.h"

namespace pretolvan {

namespace {

using namespace balisesArbre;

// Text on a tag line is never part of a clause: only whole text lines are.
// The line's tags tell it, so that the builder does not go back to its
// text.
template <class Car>
bool estBalise(const LignePhrase<Car>& ligne) {
  return (ligne.balises & LIGNE_DE_BALISE) != 0;
}

// Whether the context lifts the ceiling on a clause's text once for all
// (ReservePropositions::sansPlafond): the builder then counts no
// characters.
template <class Contexte, class = void>
struct SansPlafond : std::false_type {};
template <class Contexte>
struct SansPlafond<Contexte, std::void_t<decltype(Contexte::sansPlafond)>>
    : std::integral_constant<bool, Contexte::sansPlafond> {};

// One sentence being built.  The text of each open clause is gathered as
// pieces (its text lines and the markers of its nested clauses) on one
// stack shared by the open clauses, and copied once, into its record, when
// the clause closes: a clause's pieces are the top of the stack then, since
// the clauses nested in it have closed and taken theirs.  The listener
// (ecouteConstruction.h) is told what the builder passes over; it changes
// nothing in what is built.  The context is its base class, or the
// records reused from one sentence to the next (reservePropositions.h),
// whose calls are then made directly.
template <class Car, class Ecoute, class Contexte = ContexteConstruction<Car>>
class Construction {
 public:
  using Cadre = typename Ecoute::Cadre;

  Construction(const LignePhrase<Car>* lignes, ListeG<PROPOSITION<Car>*>& liste, int numeroPhrase,
               Contexte& contexte, Ecoute& ecoute)
      : lignes_(lignes),
        liste_(liste),
        numeroPhrase_(numeroPhrase),
        contexte_(contexte),
        morceaux_(contexte.morceaux),
        ecoute_(ecoute) {
    // The vector is the stack's storage, all of it in use; the top is
    // kept here.
    if (morceaux_.size() < 64) morceaux_.resize(64);
    pile_ = morceaux_.data();
    haut_ = pile_;
    finPile_ = pile_ + morceaux_.size();
  }

  void phrase(PROPOSITION<Car>*& racine);
  // The clause whose record propre was opened on line iLigne: iLigne is
  // left on its closing line, and compteur counts the records opened.
  void proposition(TYPEPROP type, PROPOSITION<Car>* pere, PROPOSITION<Car>* propre, int& iLigne,
                   int& compteur, const Cadre* englobant) {
    compteur_ = compteur;
    iLigne = construire(type, pere, propre, iLigne, englobant);
    compteur = compteur_;
  }

 private:
  // The same, answering the index of the closing line; the records are
  // counted in compteur_.  The index is passed and answered rather than
  // shared, so that each clause keeps it in a register.
  int construire(TYPEPROP type, PROPOSITION<Car>* pere, PROPOSITION<Car>* propre, int iLigne,
                 const Cadre* englobant);

  // Appends a new default record to the list and counts it.
  PROPOSITION<Car>* ouvrir() {
    PROPOSITION<Car>* p = contexte_.nouvelle();
    liste_.ajout() = p;
    ++compteur_;
    return p;
  }

  // Under the library's ceiling, a clause's text holds at most LGLIGNE - 1
  // characters; a longer text (nearly always a missing closing tag) stops
  // the conversion with a message that names the clause, rather than being
  // cut.
  void ajouter(const Car* texte, std::size_t unites, std::size_t caracteres,
               std::size_t& nbCaracteres, std::size_t& nbUnites, int numero) {
    if (!SansPlafond<Contexte>::value && nbCaracteres + caracteres > contexte_.plafondTexte) {
      if (!contexte_.texteLong) {
        contexte_.texteLong = true;
        contexte_.proposition = numero;
        contexte_.phrase = numeroPhrase_;
      }
      if (!contexte_.differer) arreterTexteLong(numero, numeroPhrase_);
      return;
    }
    nbCaracteres += caracteres;
    nbUnites += unites;
    if (haut_ == finPile_) agrandirPile();
    haut_->texte = texte;
    haut_->unites = unites;
    ++haut_;
  }

  void agrandirPile() {
    const std::size_t pris = static_cast<std::size_t>(haut_ - pile_);
    morceaux_.resize(2 * morceaux_.size());
    pile_ = morceaux_.data();
    finPile_ = pile_ + morceaux_.size();
    haut_ = pile_ + pris;
  }

  using Morceau = typename ContexteConstruction<Car>::Morceau;

  const LignePhrase<Car>* lignes_;
  ListeG<PROPOSITION<Car>*>& liste_;
  int numeroPhrase_;
  Contexte& contexte_;
  std::vector<typename ContexteConstruction<Car>::Morceau>& morceaux_;
  // The stack of pieces: its storage, its top, the end of its storage.
  Morceau* pile_;
  Morceau* haut_;
  Morceau* finPile_;
  // The records of the sentence opened so far: the number of the last.
  int compteur_ = 0;
  Ecoute& ecoute_;
};

template <class Car, class Ecoute, class Contexte>
void Construction<Car, Ecoute, Contexte>::phrase(PROPOSITION<Car>*& racine) {
  int i = 0;
  compteur_ = liste_.Longueur();
  while (lignes_[i].texte != nullptr) {
    const std::uint32_t balises = lignes_[i].balises;
    if (balises & bitOuvrante(RACINE)) {
      ecoute_.ouverture(i, natureProposition(RACINE).ouvrante, nullptr);
      PROPOSITION<Car>* propre = ouvrir();
      PROPOSITION<Car>* pere = racine;
      if (racine == nullptr) racine = propre;
      i = construire(RACINE, pere, propre, i, nullptr);
    } else {
      bool ouverte = false;
      for (const auto& balise : balisesPhrase) {
        if ((balises & ouvrantesPhrase) == 0) break;  // none of them: no need to try each
        if (balises & balise.ouvrante) {
          ecoute_.ouverture(i, balise.texte, nullptr);
          PROPOSITION<Car>* propre = ouvrir();
          i = construire(balise.type, nullptr, propre, i, nullptr);
          ouverte = true;
          break;
        }
      }
      if (!ouverte && !estBalise(lignes_[i])) {
        // The clause's own scan starts one line forward: on this text line.
        PROPOSITION<Car>* propre = ouvrir();
        i = construire(NON_PROPOSITION, nullptr, propre, i - 1, nullptr);
      } else if (!ouverte) {
        ecoute_.ligneIgnoree(i, nullptr);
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

template <class Car, class Ecoute, class Contexte>
int Construction<Car, Ecoute, Contexte>::construire(TYPEPROP type, PROPOSITION<Car>* pere,
                                                    PROPOSITION<Car>* propre, int iLigne,
                                                    const Cadre* englobant) {
  const int k = compteur_;
  const std::size_t premierMorceau = static_cast<std::size_t>(haut_ - pile_);
  std::size_t nbCaracteres = 0;
  // The code units of the clause's pieces, its text's length.
  std::size_t nbUnites = 0;
  const std::uint32_t fermante = baliseFermante(type);
  Cadre cadre = ecoute_.ouvrirCadre(type, iLigne, k, englobant);
  // Whether the clause ended at its own closing tag, and whether a clause
  // nested in it met the end of the lines.
  bool fermee = false;
  bool finDansUnEnfant = false;

  // The tables, read through locals: the records written in between might,
  // as far as the compiler knows, change the vectors that hold them.
  const BaliseInterne* const internes = balisesInternes.data();
  const OrdreInternes& ordre = ordreInternes;
  const std::size_t nbInternes = ordre.nbRangs;

  // The nested clauses answer the index of their closing line, where the
  // scan goes on.
  int i = iLigne + 1;
  const LignePhrase<Car>* const lignes = lignes_;
  while (lignes[i].texte != nullptr) {
    if (!estBalise(lignes[i])) {
      ecoute_.ligneDeTexte(i, cadre);
      ajouter(lignes[i].texte, lignes[i].unites, lignes[i].caracteres, nbCaracteres, nbUnites,
              k);
      ++i;
      continue;
    }
    bool ligneSuivante = false;
    // Whether a nested clause opened on the line or ended on it, and the
    // type of the last one.
    bool imbriquee = false;
    TYPEPROP typeImbrique = type;
    // Each rank whose tag is on the line, in order; the line is the nested
    // clause's closing line once it has been built.  The entry after the
    // last line holds no tag.
    for (std::size_t b = ordre.suivante(lignes[i].balises, 0); b < nbInternes;
         b = ordre.suivante(lignes[i].balises, b + 1)) {
      const BaliseInterne& balise = internes[b];
      if (balise.typeExclu == static_cast<int>(type)) continue;
      if (!imbriquee) ecoute_.ouverture(i, balise.texte, &cadre);
      PROPOSITION<Car>* enfant = ouvrir();
      i = construire(balise.type, propre, enfant, i, &cadre);
      ajouter(marqueur<Car>(b), balise.longueurMarqueur, balise.longueurMarqueur, nbCaracteres,
              nbUnites, k);
      propre->fils.ajout(enfant);
      imbriquee = true;
      typeImbrique = balise.type;
      if (!balise.resteSurLaLigne) {
        ligneSuivante = true;
        break;
      }
    }
    // The end of the lines closes every clause still open.
    if (lignes[i].texte == nullptr) {
      finDansUnEnfant = true;
      break;
    }
    if (!ligneSuivante && (lignes[i].balises & fermante)) {
      if (!imbriquee) {
        ecoute_.fermeture(i, cadre);
      } else if (typeImbrique == type) {
        ecoute_.fermetureDouble(i, cadre);
      }
      fermee = true;
      break;
    }
    if (!imbriquee) ecoute_.ligneIgnoree(i, &cadre);
    ++i;
  }
  ecoute_.fin(cadre, !fermee && !finDansUnEnfant);

  // The record, default until now, takes its content; its children were
  // added to it as they closed.  The pieces are walked through plain
  // pointers: the text written may, as far as the compiler knows, alias the
  // stack's own bookkeeping.
  const Morceau* const premier = pile_ + premierMorceau;
  const Morceau* const dernier = haut_;
  // A text of one piece (a clause of one line, nearly every subordinate
  // clause) may need no copy: a line ends with its terminator, a marker
  // too, and both last as long as the sentence's records.
  if (dernier - premier != 1 || !contexte_.texteEnPlace(propre, premier->texte, premier->unites)) {
    Car* texte = contexte_.texte(propre, nbUnites);
    for (auto* m = premier; m != dernier; ++m) {
      copier(texte, m->texte, m->unites);
      texte += m->unites;
    }
  }
  haut_ = pile_ + premierMorceau;
  // A later "<prop>" of the sentence is finished as a SUBP child of the root.
  const bool sousRacine = type == RACINE && pere != nullptr;
  propre->ind = k;
  propre->type = sousRacine ? SUBP : type;
  propre->pere = pere;
  propre->indPhr = numeroPhrase_;
  if (sousRacine) pere->ajoutFils(propre);
  return i;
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
  EcouteMuette muette;
  Construction<Car, EcouteMuette>(lignes, liste, numeroPhrase, contexte, muette).phrase(racine);
}

void construirePhrase(const LignePhrase<char>* lignes, ListeG<PROPOSITION<char>*>& liste,
                      PROPOSITION<char>*& racine, int numeroPhrase,
                      ReservePropositions& reserve) {
  EcouteMuette muette;
  Construction<char, EcouteMuette, ReservePropositions>(lignes, liste, numeroPhrase, reserve,
                                                        muette)
      .phrase(racine);
}

void construirePhrase(const LignePhrase<char>* lignes, ListeG<PROPOSITION<char>*>& liste,
                      PROPOSITION<char>*& racine, int numeroPhrase,
                      ReservePropositions& reserve, Rapporteur& rapporteur) {
  Construction<char, Rapporteur, ReservePropositions>(lignes, liste, numeroPhrase, reserve,
                                                      rapporteur)
      .phrase(racine);
}

template void construirePhrase(const LignePhrase<char>*, ListeG<PROPOSITION<char>*>&,
                               PROPOSITION<char>*&, int, ContexteConstruction<char>&);
template void construirePhrase(const LignePhrase<wchar_t>*, ListeG<PROPOSITION<wchar_t>*>&,
                               PROPOSITION<wchar_t>*&, int, ContexteConstruction<wchar_t>&);

void creeListePropositions(wchar_t***& phrases, int premiere, int derniere,
                           ListePropositions& liste) {
  creeListePropositions(phrases, premiere, derniere, liste, nullptr);
}

namespace {

void construire(wchar_t** lignes, int numero, ListePropositions& liste,
                PROPOSITION<wchar_t>*& racine, ContexteConstruction<wchar_t>& contexte,
                Observateur* observateur) {
  std::vector<LignePhrase<wchar_t>> v = lignesLarges(lignes);
  if (observateur == nullptr) {
    EcouteMuette muette;
    Construction<wchar_t, EcouteMuette>(v.data(), liste, numero, contexte, muette).phrase(racine);
  } else {
    Rapporteur rapporteur(*observateur, lignes, numero);
    Construction<wchar_t, Rapporteur>(v.data(), liste, numero, contexte, rapporteur).phrase(racine);
  }
}

}  // namespace

void creeListePropositions(wchar_t***& phrases, int premiere, int derniere,
                           ListePropositions& liste, Observateur* observateur) {
  liste.vider();
  PROPOSITION<wchar_t>* racine = nullptr;
  for (int s = premiere; s <= derniere; ++s) {
    ContexteOrdinaire<wchar_t> contexte;
    construire(phrases[s], s + 1, liste, racine, contexte, observateur);
  }
}

void construirePropositions(wchar_t** lignes, int numero, ListePropositions& liste,
                            Observateur* observateur) {
  liste.vider();
  PROPOSITION<wchar_t>* racine = nullptr;
  ContexteOrdinaire<wchar_t> contexte;
  contexte.plafondTexte = ~std::size_t{0};
  construire(lignes, numero, liste, racine, contexte, observateur);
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
  EcouteMuette muette;
  Construction<wchar_t, EcouteMuette> construction(v.data(), liste, numeroPhrase, contexte, muette);
  construction.proposition(type, pere, liste[compteur], iLigne, compteur, nullptr);
}

}  // namespace pretolvan
