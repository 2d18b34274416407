// convertir and convertirTexte: the vrk2tov program's reading (its splitter
// and its tree builder, over the file's UTF-8 bytes), each sentence's
// clauses copied into the Corpus as soon as it is built.

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "appel.h"
#include "conversion.h"
#include "corpusInterne.h"
#include "etapes.h"
#include "fichier.h"

namespace vrk2tov {

namespace {

using Enregistrement = PROPOSITION<char>;

// The builder's records, reused from one sentence to the next, and their
// texts in blocks that last the sentence.
class Reserve final : public pretolvan::ContexteConstruction<char> {
 public:
  Reserve() = default;
  Reserve(const Reserve&) = delete;
  Reserve& operator=(const Reserve&) = delete;
  ~Reserve() {
    for (auto& r : toutes_) r->txt = nullptr;
  }

  Enregistrement* nouvelle() override {
    if (prises_ == toutes_.size()) toutes_.emplace_back(new Enregistrement());
    // As a new record: its lists are empty already (rendre).
    Enregistrement* p = toutes_[prises_++].get();
    p->ind = p->lgTxt = p->indPhr = 0;
    p->txt = nullptr;
    p->pere = nullptr;
    p->type = RACINE;
    return p;
  }

  char* texte(Enregistrement* p, std::size_t n) override {
    if (blocs_.empty() || n + 1 > TAILLE_BLOC - rempli_) {
      if (n + 1 > TAILLE_BLOC) {
        grands_.emplace_back(new char[n + 1]);
        return placer(p, grands_.back().get(), n);
      }
      if (++bloc_ >= blocs_.size()) {
        blocs_.emplace_back(new char[TAILLE_BLOC]);
        bloc_ = blocs_.size() - 1;
      }
      rempli_ = 0;
    }
    char* t = blocs_[bloc_].get() + rempli_;
    rempli_ += n + 1;
    return placer(p, t, n);
  }

  // After a sentence: the records back, their lists emptied keeping their
  // nodes; the first block kept for the next sentence.
  void rendre(ListeG<Enregistrement*>& liste) {
    for (NoeudG<Enregistrement*>* n = liste.Premier(); n != nullptr; n = n->suivant) {
      n->valeur->fils.viderEnGardant();
      n->valeur->txt = nullptr;
    }
    liste.viderEnGardant();
    prises_ = 0;
    bloc_ = 0;
    rempli_ = 0;
    grands_.clear();
  }

 private:
  static constexpr std::size_t TAILLE_BLOC = std::size_t{1} << 16;

  static char* placer(Enregistrement* p, char* t, std::size_t n) {
    t[n] = '\0';
    p->txt = t;
    p->lgTxt = static_cast<int>(n);
    return t;
  }

  std::vector<std::unique_ptr<Enregistrement>> toutes_;
  std::size_t prises_ = 0;
  std::vector<std::unique_ptr<char[]>> blocs_;
  std::size_t bloc_ = 0;
  std::size_t rempli_ = 0;
  std::vector<std::unique_ptr<char[]>> grands_;
};

// The sentences as the splitter hands them on, built and copied into the
// corpus one by one.  The line count is the file's line being read, for
// the exception of a stop.
class ConstructionCorpus final : public pretolvan::ReceveurPhrases {
 public:
  ConstructionCorpus(AccesCorpus::Donnees& d, interne::Contexte& contexte)
      : d_(d), contexte_(contexte) {
    // As the program: no ceiling on a clause text, a line or a sentence.
    reserve_.plafondTexte = ~std::size_t{0};
    contexte_.ligneMemoire = 1;
  }
  ~ConstructionCorpus() { propositions_.vider(); }
  ConstructionCorpus(const ConstructionCorpus&) = delete;
  ConstructionCorpus& operator=(const ConstructionCorpus&) = delete;

  void ligne(const char*, std::size_t nbOctets, std::size_t nbCaracteres, std::uint32_t balises,
             int, std::size_t decalage) override {
    // A stop while the next line is read (not UTF-8, a read error) names
    // that one.
    contexte_.ligne = ++lignesLues_;
    contexte_.ligneMemoire = lignesLues_ + 1;
    if (!garde_ && !(balises & pretolvan::OUVRE_S)) return;
    garde_ = true;
    debuts_.push_back(decalage);
    lignes_.push_back({nullptr, nbOctets, nbCaracteres, balises});
  }

  void phrase(int indice, int, const char* debut, long) override {
    const std::size_t nbLignes = debuts_.size();
    for (std::size_t l = 0; l < nbLignes; ++l) lignes_[l].texte = debut + debuts_[l];
    lignes_.push_back({nullptr, 0, 0, 0});
    Enregistrement* racine = nullptr;
    pretolvan::construirePhrase(lignes_.data(), propositions_, racine, indice + 1, reserve_);
    copier(indice + 1);
    reserve_.rendre(propositions_);
    lignes_.clear();
    debuts_.clear();
    garde_ = false;
  }

 private:
  void copier(int numero) {
    d_.debutPhrase(numero);
    for (NoeudG<Enregistrement*>* n = propositions_.Premier(); n != nullptr; n = n->suivant) {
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
  Reserve reserve_;
  ListeG<Enregistrement*> propositions_;
  bool garde_ = false;
  long lignesLues_ = 0;
  // The lines of the sentence (and, once it ends, the entry after them)
  // and their places; the arrays keep the room of the longest sentence.
  std::vector<pretolvan::LignePhrase<char>> lignes_;
  std::vector<std::size_t> debuts_;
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
  pretolvan::decouperPhrases(flux, nom, construction, pretolvan::sansPlafond);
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
