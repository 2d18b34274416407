// The sentence splitter: the annotated file read line by line and cut
// into sentences, each kept as an array of its lines.
//
// The splitter hands the lines of each sentence to a receiver: the
// library's sentence table widens and keeps them all; the vrk2tov program
// builds and writes each sentence as soon as it ends (conversionFichier.cpp).

#include <algorithm>
#include <cwchar>
#include <memory>

#include "arretInterne.h"
#include "chcar.h"
#include "conversion.h"
#include "decoupeur.h"
#include "ecriture.h"
#include "etapes.h"
#include "fichier.h"
#include "lecteurLignes.h"
#include "messages.h"
#include "observateur.h"
#include "sourcesTolvan.h"
#include "suiviDecoupage.h"
#include "texteLigne.h"
#include "utf8.h"

namespace pretolvan {

namespace suivi = suiviDecoupage;

namespace {

// Copies into the sentence's line array the nbLignes lines of the buffer
// from the first containing "<s>" on; answers how many it kept.
template <class Tampon>
int copierLignes(wchar_t**& liste, const Tampon& tampon, int nbLignes) {
  ALLOUER(liste, wchar_t*, nbLignes + 1, "stockageLignes", sourcesArret::pretolvan);
  int j = 0;
  bool garde = false;
  for (int k = 0; k < nbLignes; ++k) {
    const wchar_t* ligne = tampon[k];
    if (!garde && !contient(ligne, L"<s>")) continue;
    garde = true;
    ALLOUER(liste[j], wchar_t, longueur(ligne) + 1, "stockageLignes", sourcesArret::pretolvan);
    copiech(liste[j], ligne);
    ++j;
  }
  liste[j] = nullptr;
  return j;
}

// The library's sentence table: each line widened as it is read, the
// sentence's kept lines copied into the table at its end.  The table has
// NOPH entries; the checker's grows as sentences come, or keeps none when
// it sees each sentence as it comes (suite, garder false).
class StockageTable final : public ReceveurPhrases {
 public:
  StockageTable(wchar_t***& phrases, bool extensible, Observateur* observateur,
                SuiteTable* suite = nullptr, bool garder = true)
      : phrases_(phrases),
        extensible_(extensible),
        observateur_(observateur),
        suite_(suite),
        garder_(garder) {
    capacite_ = !garder_ ? 2 : extensible_ ? 64 : NOPH;
    ALLOUER(phrases_, wchar_t**, capacite_, "creeListePhrases", sourcesArret::pretolvan);
    phrases_[0] = nullptr;
  }

  void ligne(const char* octets, std::size_t nbOctets, std::size_t nbCaracteres, std::uint32_t,
             int rang, std::size_t) override {
    larges_.poser(rang, octets, nbOctets, nbCaracteres);
  }

  void phrase(int indice, int nbLignes, const char*, long premiereLigne) override {
    // Room for the sentence and the null entry after it.
    const int place = garder_ ? indice : 0;
    if (extensible_) agrandir(static_cast<std::size_t>(place) + 2);
    int gardees = copierLignes(phrases_[place], larges_, nbLignes);
    // A NOPH-th sentence is stored in the table's last entry, then stops.
    if (static_cast<std::size_t>(place) + 1 < capacite_) phrases_[place + 1] = nullptr;
    if (observateur_) {
      suivi::phraseStockee(observateur_, larges_, nbLignes, gardees, indice + 1, premiereLigne);
    }
    if (suite_ != nullptr) suite_->phrase(indice, phrases_[place]);
    if (!garder_) libererLignes(phrases_[place]);
  }

  const LignesLarges* larges() override { return &larges_; }

 private:
  // The table moves to a larger one; the caller's pointer follows it, so
  // that after a stop it still reaches every sentence stored.
  void agrandir(std::size_t n) {
    if (n <= capacite_) return;
    wchar_t*** plus = nullptr;
    ALLOUER(plus, wchar_t**, 2 * capacite_, "creeListePhrases", sourcesArret::pretolvan);
    std::copy(phrases_, phrases_ + capacite_, plus);
    delete[] phrases_;
    phrases_ = plus;
    capacite_ *= 2;
  }

  wchar_t***& phrases_;
  bool extensible_;
  std::size_t capacite_ = 0;
  Observateur* observateur_;
  SuiteTable* suite_;
  bool garder_;
  LignesLarges larges_;
};

}  // namespace

void LignesLarges::poser(int rang, const char* octets, std::size_t nbOctets,
                         std::size_t nbCaracteres) {
  const std::size_t r = static_cast<std::size_t>(rang);
  if (r >= lignes_.size()) {
    lignes_.resize(r + 1);
    capacites_.resize(r + 1, 0);
    longueurs_.resize(r + 1, 0);
  }
  if (capacites_[r] < nbCaracteres + 1) {
    capacites_[r] = nbCaracteres + 1 < 256 ? 256 : nbCaracteres + 1;
    wchar_t* ligne = nullptr;
    ALLOUER(ligne, wchar_t, capacites_[r], "creeListePhrases", sourcesArret::pretolvan);
    lignes_[r].reset(ligne);
  }
  std::size_t n = utf8::decoder(octets, octets + nbOctets, lignes_[r].get());
  lignes_[r][n] = L'\0';
  longueurs_[r] = n;
}

FILE* ouvrirEntree(const char* chemin) {
  FILE* fin = ouvrirFichier(chemin, "r");
  VERIFIER(fin != NULL, "vrk2tov", sourcesArret::pretolvan);
  return fin;
}

int vrk2tov(const char* chemin, ListePhrases& phrases) {
  FILE* fin = ouvrirEntree(chemin);
  int nbPhrases = vrk2tov(fin, chemin, phrases);
  fermerFichier(fin);
  return nbPhrases;
}

int vrk2tov(FILE* fin, const char* nom, ListePhrases& phrases) {
  wchar_t*** table = nullptr;
  int nbPhrases = creeListePhrases(fin, table, nom);

  ListePropositions liste;
  for (int s = 0; s < nbPhrases; ++s) {
    creeListePropositions(table, s, s, liste);
    phrases.ajout(liste);
  }
  liste.vider();
  libererPhrases(table, nbPhrases);
  return nbPhrases;
}

int creeListePhrases(FILE* fin, wchar_t***& phrases) {
  return creeListePhrases(fin, phrases, nullptr);
}

int creeListePhrases(FILE* fin, wchar_t***& phrases, const char* nomFichier) {
  return creeListePhrases(fin, phrases, nomFichier, nullptr);
}

int creeListePhrases(FILE* fin, wchar_t***& phrases, const char* nomFichier,
                     Observateur* observateur) {
  StockageTable table(phrases, false, observateur);
  return decouperPhrases(fin, nomFichier, table, plafondsTables, observateur);
}

int lireTablePhrases(FILE* fin, wchar_t***& phrases, const char* nomFichier,
                     Observateur* observateur, SuiteTable& suite, bool garder) {
  StockageTable table(phrases, true, observateur, &suite, garder);
  return decouperPhrases(fin, nomFichier, table, sansPlafond, observateur);
}

int decouperPhrases(FILE* fin, const char* nomFichier, ReceveurPhrases& receveur,
                    const Plafonds& plafonds, Observateur* observateur) {
  if (observateur == nullptr) {
    DecoupageMuet muet;
    return decouper(fin, nomFichier, receveur, plafonds, muet);
  }
  // An observer is told of the lines as the receiver shows them, or as the
  // library's table widens them.
  if (LignesVues* vues = receveur.lignesVues()) {
    suivi::EcouteDecoupage ecoute(observateur, *vues);
    return decouper(fin, nomFichier, receveur, plafonds, ecoute);
  }
  const LignesLarges* larges = receveur.larges();
  VERIFIER(larges != nullptr, "creeListePhrases", sourcesArret::pretolvan);
  VueLarges<const LignesLarges&> vue(*larges);
  suivi::EcouteDecoupage ecoute(observateur, vue);
  return decouper(fin, nomFichier, receveur, plafonds, ecoute);
}

void stockageLignes(wchar_t**& liste, wchar_t (*tampon)[LGLIGNE], int nbLignes) {
  copierLignes(liste, tampon, nbLignes);
}

}  // namespace pretolvan
