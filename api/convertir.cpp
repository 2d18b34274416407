// convertir and convertirTexte: the vrk2tov program's reading (its splitter
// and its tree builder, over the file's UTF-8 bytes), each sentence's
// clauses copied into the Corpus as soon as it is built.

#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "appel.h"
#include "constructionPhrases.h"
#include "conversion.h"
#include "corpusInterne.h"
#include "decoupeur.h"
#include "fichier.h"

namespace vrk2tov {

namespace {

using Enregistrement = PROPOSITION<char>;

// The sentences as the program reads and builds them, each copied into the
// corpus as soon as it is built.  The line count is the file's line being
// read, for the exception of a stop.
class ConstructionCorpus final : public pretolvan::ConstructionPhrases {
 public:
  ConstructionCorpus(AccesCorpus::Donnees& d, interne::Contexte& contexte)
      : d_(d), contexte_(contexte) {
    contexte_.ligneMemoire = 1;
  }

  // Nothing of the corpus reads a line's length in characters: its clause
  // texts have no ceiling, and are kept as bytes.
  bool caracteresLus() const override { return false; }

  void ligne(const char* octets, std::size_t nbOctets, std::size_t nbCaracteres,
             std::uint32_t balises, int rang, std::size_t decalage) override {
    // A stop while the next line is read (not UTF-8, a read error) names
    // that one.
    contexte_.ligne = ++lignesLues_;
    contexte_.ligneMemoire = lignesLues_ + 1;
    ConstructionPhrases::ligne(octets, nbOctets, nbCaracteres, balises, rang, decalage);
  }

 private:
  void phraseConstruite(int numero, const ListeG<Enregistrement*>& propositions, long) override {
    d_.debutPhrase(numero);
    for (NoeudG<Enregistrement*>* n = propositions.Premier(); n != nullptr; n = n->suivant) {
      const Enregistrement& r = *n->valeur;
      d_.ajouterClause(r.indice(), r.printpere(), r.type, r.txt != nullptr ? r.txt : "",
                       r.txt != nullptr ? static_cast<std::size_t>(r.lgTxt) : 0);
      for (NoeudG<Enregistrement*>* f = r.fils.Premier(); f != nullptr; f = f->suivant) {
        d_.ajouterFils(f->valeur->indice());
      }
    }
  }

  AccesCorpus::Donnees& d_;
  interne::Contexte& contexte_;
  long lignesLues_ = 0;
};

struct FermetureFlux {
  void operator()(FILE* flux) const { fermerFichier(flux); }
};
using Flux = std::unique_ptr<FILE, FermetureFlux>;

// taille: about the size of the input, for the texts' buffer.
Corpus convertirFlux(FILE* flux, const char* nom, const std::string& source, std::size_t taille,
                     interne::Contexte& contexte) {
  auto d = std::make_shared<AccesCorpus::Donnees>();
  d->source = source;
  d->textes.reserve(taille);
  // A clause for about every 80 bytes of the annotated text.
  d->clauses.reserve(taille / 64);
  ConstructionCorpus construction(*d, contexte);
  // The splitter of decouperPhrases, run for this receiver itself: its
  // calls are made directly.
  pretolvan::DecoupageMuet muet;
  pretolvan::decouper(flux, nom, construction, pretolvan::sansPlafond, muet);
  return AccesCorpus::faire(std::move(d));
}

}  // namespace

Corpus convertir(const std::string& chemin) {
  return interne::executer(chemin, [&](interne::Contexte& contexte) {
    contexte.ouverture = true;
    Flux flux(pretolvan::ouvrirEntree(chemin.c_str()));
    contexte.ouverture = false;
    contexte.dossier = interne::estDossier(flux.get());
    struct stat etat;
    const std::size_t taille =
        fstat(fileno(flux.get()), &etat) == 0 && etat.st_size > 0 ? static_cast<std::size_t>(etat.st_size) : 0;
    return convertirFlux(flux.get(), chemin.c_str(), chemin, taille, contexte);
  });
}

Corpus convertirTexte(std::string_view utf8, const std::string& nom) {
  return interne::executer(nom, [&](interne::Contexte& contexte) {
    Flux flux(ouvrirOctets(utf8.data(), utf8.size()));
    if (flux == nullptr) throw std::bad_alloc();
    return convertirFlux(flux.get(), nom.c_str(), nom, utf8.size(), contexte);
  });
}

}  // namespace vrk2tov
