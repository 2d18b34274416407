// The vrk2tov program's conversion: the annotated file read, each sentence
// built from its UTF-8 lines, written and released as soon as it ends.

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "arretInterne.h"
#include "conversion.h"
#include "ecriture.h"
#include "etapes.h"
#include "fichier.h"
#include "messages.h"
#include "reservePropositions.h"
#include "sourcesTolvan.h"

namespace pretolvan {

namespace {

// The lines of the sentence being read, from its "<s>" line on, as the
// table of the library keeps them (stockageLignes), but left where the
// reader holds them; each sentence is built, written and released when it
// ends.
class ConversionPhrases final : public ReceveurPhrases {
 public:
  ConversionPhrases(TamponSortie& tampon, FormatSortie format)
      : tampon_(tampon), format_(format) {
    // A clause's text too long for the builder is reported only once the
    // whole file has been read, as when every sentence was read before any
    // was built: a fault found while reading comes first.
    reserve_.differer = true;
  }
  ~ConversionPhrases() { propositions_.vider(); }
  ConversionPhrases(const ConversionPhrases&) = delete;
  ConversionPhrases& operator=(const ConversionPhrases&) = delete;

  void ligne(const char*, std::size_t nbOctets, std::size_t nbCaracteres, std::uint32_t balises,
             int, std::size_t decalage) override {
    if (!garde_ && !(balises & OUVRE_S)) return;
    garde_ = true;
    debuts_[nbLignes_] = decalage;
    lignes_[nbLignes_++] = {nullptr, nbOctets, nbCaracteres, balises};
    octets_ += nbOctets;
  }

  void phrase(int indice, int, const char* debut, long) override {
    if (!reserve_.texteLong) {
      for (std::size_t l = 0; l < nbLignes_; ++l) lignes_[l].texte = debut + debuts_[l];
      lignes_[nbLignes_] = {nullptr, 0, 0, 0};
      reserve_.preparer(octets_, nbLignes_);
      PROPOSITION<char>* racine = nullptr;
      construirePhrase(lignes_, propositions_, racine, indice + 1, reserve_);
      // After a text too long, nothing more is written: the output is lost.
      // The texts are made of lines the reader has found to be UTF-8 and of
      // ASCII markers.
      if (!reserve_.texteLong) ecrirePhrase(tampon_, format_, indice + 1, propositions_, true);
      reserve_.rendre(propositions_);
    }
    nbLignes_ = 0;
    octets_ = 0;
    garde_ = false;
  }

  const ReservePropositions& reserve() const { return reserve_; }

 private:
  TamponSortie& tampon_;
  FormatSortie format_;
  ReservePropositions reserve_;
  ListeG<PROPOSITION<char>*> propositions_;
  bool garde_ = false;
  // A sentence holds at most DMPH - 1 lines; the one more that stops the
  // reading is handed on first.
  LignePhrase<char> lignes_[DMPH + 1];
  std::size_t debuts_[DMPH];
  std::size_t nbLignes_ = 0;
  std::size_t octets_ = 0;
};

}  // namespace

void convertirFichier(const char* entree, SortieDifferee& sortie, FormatSortie format) {
  // Opened as vrk2tov() and the checker open it, with the same stop.
  FILE* fin = ouvrirEntree(entree);
  convertirFichier(fin, entree, entree, sortie, format);
  fermerFichier(fin);
}

void convertirFichier(FILE* fin, const char* nom, const char* source, SortieDifferee& sortie,
                      FormatSortie format) {
  constexpr std::size_t TAILLE_SORTIE = std::size_t{1} << 18;
  std::unique_ptr<char[]> stockage(new char[TAILLE_SORTIE]);
  TamponSortie tampon(sortie.flux(), stockage.get(), TAILLE_SORTIE);
  ConversionPhrases conversion(tampon, format);
  ecrireDebutDocument(tampon, format, source);
  decouperPhrases(fin, nom, conversion);
  const ReservePropositions& reserve = conversion.reserve();
  if (reserve.texteLong) arreterTexteLong(reserve.proposition, reserve.phrase);
  ecrireFinDocument(tampon, format);
}

}  // namespace pretolvan
