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
#include "sequencesXML.h"
#include "sourcesTolvan.h"

namespace pretolvan {

namespace {

// Records reused from one sentence to the next, their texts in one buffer
// of the sentence: once the first sentences are built, a conversion
// allocates nothing per clause.  The records never leave the conversion,
// and their texts are not theirs to release.
class ReservePropositions final : public ContexteConstruction<char> {
 public:
  ~ReservePropositions() {
    for (PROPOSITION<char>* p : toutes_) {
      p->txt = nullptr;
      delete p;
    }
  }

  PROPOSITION<char>* nouvelle() override {
    if (prises_ == toutes_.size()) toutes_.push_back(new PROPOSITION<char>());
    PROPOSITION<char>* p = toutes_[prises_++];
    p->ind = 0;
    p->txt = nullptr;
    p->lgTxt = 0;
    p->type = RACINE;
    p->pere = nullptr;
    p->indPhr = 0;
    return p;
  }

  char* texte(PROPOSITION<char>* p, std::size_t n) override {
    char* t;
    if (n + 1 <= textes_.size() - rempli_) {
      t = textes_.data() + rempli_;
      rempli_ += n + 1;
    } else {
      // Not reached when preparer was told the sentence's size.
      debordes_.emplace_back(new char[n + 1]);
      t = debordes_.back().get();
    }
    t[n] = '\0';
    p->txt = t;
    p->lgTxt = static_cast<int>(n);
    return t;
  }

  // Before a sentence: room for all its texts, which hold each of its text
  // lines at most once, a marker of at most 11 bytes for each nested clause
  // and a terminator for each clause, a clause opening on a line.
  void preparer(std::size_t octets, std::size_t nbLignes) {
    const std::size_t taille = octets + 12 * (nbLignes + 1);
    if (textes_.size() < taille) textes_.resize(taille);
  }

  // After it: the records back in the reserve, their lists emptied; the
  // lists keep their nodes for the sentences that follow.
  void rendre(ListeG<PROPOSITION<char>*>& liste) {
    for (NoeudG<PROPOSITION<char>*>* n = liste.Premier(); n != nullptr; n = n->suivant) {
      n->valeur->fils.viderEnGardant();
    }
    liste.viderEnGardant();
    prises_ = 0;
    rempli_ = 0;
    debordes_.clear();
  }

 private:
  std::vector<PROPOSITION<char>*> toutes_;
  std::size_t prises_ = 0;
  std::vector<char> textes_;
  std::size_t rempli_ = 0;
  std::vector<std::unique_ptr<char[]>> debordes_;
};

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
    ecrirePhrase(tampon_, format_, indice + 1, propositions_);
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
  TamponSortie tampon(sortie.flux(), stockage.get(), TAILLE_SORTIE);
  ConversionPhrases conversion(tampon, format, nom);
  ecrireDebutDocument(tampon, format, source);
  decouperPhrases(fin, nom, conversion, sansPlafond);
  ecrireFinDocument(tampon, format);
}

}  // namespace pretolvan
