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
#include "constructionPhrases.h"
#include "conversion.h"
#include "decoupeur.h"
#include "ecriture.h"
#include "etapes.h"
#include "fichier.h"
#include "messages.h"
#include "messagesTolvan.h"
#include "sequencesXML.h"
#include "sourcesTolvan.h"

namespace pretolvan {

namespace {

// Each sentence written as soon as it is built.
class ConversionPhrases final : public ConstructionPhrases {
 public:
  // Nothing of the conversion reads a line's length in characters: a clause
  // text has no ceiling here.
  bool caracteresLus() const override { return false; }

  ConversionPhrases(TamponSortie& tampon, FormatSortie format, const char* nom)
      : tampon_(tampon), format_(format), nom_(nom) {}

 private:
  void phraseConstruite(int numero, const ListeG<PROPOSITION<char>*>& propositions,
                        long premiereLigne) override {
    avertirTextesMalRelus(numero, propositions, premiereLigne);
    // The texts are made of lines the reader has found to be UTF-8 and of
    // ASCII markers.
    ecrirePhrase(tampon_, format_, numero, propositions, true);
  }

  // A clause whose text holds markup of the clause XML is written as it
  // stands: the conversion goes on, with a warning per clause naming the
  // first line of the sentence that brought the sequence into its text (or
  // the sentence's first line, for a sequence that spans two lines).  Only
  // the texts that hold '<' are looked at, and none in a sentence whose
  // text lines hold none.
  void avertirTextesMalRelus(int phrase, const ListeG<PROPOSITION<char>*>& propositions,
                             long premiereLigne) {
    if (!chevronDansLeTexte()) return;
    const LignePhrase<char>* lignesPhrase = lignes();
    for (NoeudG<PROPOSITION<char>*>* n = propositions.Premier(); n != nullptr; n = n->suivant) {
      const PROPOSITION<char>& p = *n->valeur;
      const std::size_t lg = static_cast<std::size_t>(p.lgTxt);
      if (p.txt == nullptr || std::memchr(p.txt, '<', lg) == nullptr) continue;
      const SequenceXML* sequence = sequenceXMLDans(p.txt, lg);
      if (sequence == nullptr) continue;
      long ligne = premiereLigne;
      for (std::size_t l = 1; l < nbLignes(); ++l) {
        const LignePhrase<char>& x = lignesPhrase[l];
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
  // The splitter of decouperPhrases, run for this receiver itself.
  DecoupageMuet muet;
  decouper(fin, nom, conversion, sansPlafond, muet);
  ecrireFinDocument(tampon, format);
}

}  // namespace pretolvan
