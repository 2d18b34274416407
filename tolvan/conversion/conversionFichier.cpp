// The vrk2tov program's conversion: the annotated file read, each sentence
// built from its UTF-8 lines, written and released as soon as it ends.
// It has none of the ceilings of the library's tables: a file holds any
// number of sentences, a sentence any number of lines, a line or a clause
// text any number of characters; what it keeps grows with the longest
// sentence, never with the file.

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
#include "messagesTolvan.h"
#include "reservePropositions.h"
#include "sequencesXML.h"
#include "sourcesTolvan.h"

namespace pretolvan {

namespace {

// The lines of the sentence being read, from its "<s>" line on, as the
// table of the library keeps them (stockageLignes), but left where the
// reader holds them; each sentence is built, written and released when it
// ends.
class ConversionPhrases final : public ReceveurPhrases {
 public:
  ConversionPhrases(TamponSortie& tampon, FormatSortie format, const char* nom)
      : tampon_(tampon), format_(format), nom_(nom) {
    reserve_.plafondTexte = ~std::size_t{0};
  }
  ~ConversionPhrases() { propositions_.vider(); }
  ConversionPhrases(const ConversionPhrases&) = delete;
  ConversionPhrases& operator=(const ConversionPhrases&) = delete;

  void ligne(const char*, std::size_t nbOctets, std::size_t nbCaracteres, std::uint32_t balises,
             int, std::size_t decalage) override {
    if (!garde_ && !(balises & OUVRE_S)) return;
    garde_ = true;
    // Only the line's place is kept for now: the reader's buffer may move
    // before the sentence ends.
    debuts_.push_back(decalage);
    lignes_.push_back({nullptr, nbOctets, nbCaracteres, balises});
    octets_ += nbOctets;
  }

  void phrase(int indice, int, const char* debut, long premiereLigne) override {
    const std::size_t nbLignes = debuts_.size();
    for (std::size_t l = 0; l < nbLignes; ++l) lignes_[l].texte = debut + debuts_[l];
    lignes_.push_back({nullptr, 0, 0, 0});
    reserve_.preparer(octets_, nbLignes);
    PROPOSITION<char>* racine = nullptr;
    construirePhrase(lignes_.data(), propositions_, racine, indice + 1, reserve_);
    avertirTextesMalRelus(indice + 1, premiereLigne);
    // The texts are made of lines the reader has found to be UTF-8 and of
    // ASCII markers.
    ecrirePhrase(tampon_, format_, indice + 1, propositions_, true);
    reserve_.rendre(propositions_);
    lignes_.clear();
    debuts_.clear();
    octets_ = 0;
    garde_ = false;
  }

 private:
  // A clause whose text holds markup of the clause XML is written as it
  // stands: the conversion goes on, with a warning per clause naming the
  // first line of the sentence that brought the sequence into its text (or
  // the sentence's first line, for a sequence that spans two lines).  Only
  // the texts that hold '<' are looked at.
  void avertirTextesMalRelus(int phrase, long premiereLigne) {
    for (NoeudG<PROPOSITION<char>*>* n = propositions_.Premier(); n != nullptr; n = n->suivant) {
      const PROPOSITION<char>& p = *n->valeur;
      const std::size_t lg = static_cast<std::size_t>(p.lgTxt);
      if (p.txt == nullptr || std::memchr(p.txt, '<', lg) == nullptr) continue;
      const SequenceXML* sequence = sequenceXMLDans(p.txt, lg);
      if (sequence == nullptr) continue;
      long ligne = premiereLigne;
      for (std::size_t l = 1; l + 1 < lignes_.size(); ++l) {
        const LignePhrase<char>& x = lignes_[l];
        if (x.unites > 0 && x.texte[0] != '<' &&
            memmem(x.texte, x.unites, sequence->etroite, std::strlen(sequence->etroite)) != nullptr &&
            memmem(p.txt, lg, x.texte, x.unites) != nullptr) {
          ligne = premiereLigne + static_cast<long>(l);
          break;
        }
      }
      ecrireFormat(stderr, messages::texteMalRelu, nom_ != nullptr ? nom_ : messages::fluxSansNom,
                   ligne, p.indice(), phrase, sequence->etroite);
    }
  }

  TamponSortie& tampon_;
  FormatSortie format_;
  const char* nom_;
  ReservePropositions reserve_;
  ListeG<PROPOSITION<char>*> propositions_;
  bool garde_ = false;
  // The lines of the sentence (and, once it ends, the entry after them)
  // and their places; the arrays keep the room of the longest sentence.
  std::vector<LignePhrase<char>> lignes_;
  std::vector<std::size_t> debuts_;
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
  TamponSortie tampon(sortie.fluxParBlocs(), stockage.get(), TAILLE_SORTIE);
  ConversionPhrases conversion(tampon, format, nom);
  ecrireDebutDocument(tampon, format, source);
  decouperPhrases(fin, nom, conversion, sansPlafond);
  ecrireFinDocument(tampon, format);
}

}  // namespace pretolvan
