// A Corpus written out: the formats of the vrk2tov program, by the
// program's own writers (qubero/formats.h), which the clauses of a Corpus
// are shown to as clause records that borrow their texts.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "appel.h"
#include "conversion.h"
#include "corpusInterne.h"
#include "etapes.h"
#include "fichier.h"
#include "formats.h"
#include "messagesTolvan.h"

namespace vrk2tov {

namespace {

using Donnees = AccesCorpus::Donnees;

using Enregistrement = PROPOSITION<char>;

FormatSortie formatSortie(Format f) {
  switch (f) {
    case Format::xml:
      return FORMAT_XML;
    case Format::jsonl:
      return FORMAT_JSONL;
    case Format::tov:
      break;
  }
  return FORMAT_TOV;
}

// The records of one sentence at a time, reused from one to the next (with
// the nodes of their lists): a clause's record, and records that stand for
// the numbers its father and children are written with.
class Vues {
 public:
  explicit Vues(const Donnees& d) : d_(d) {}
  Vues(const Vues&) = delete;
  Vues& operator=(const Vues&) = delete;
  ~Vues() {
    for (auto& r : clauses_) r->txt = nullptr;
    liste_.vider();
  }

  const ListeG<Enregistrement*>& de(const Donnees::PhraseCompacte& phrase) {
    liste_.viderEnGardant();
    nbNumeros_ = 0;
    const Donnees::Clause* clauses = d_.clauses.data() + phrase.premiere;
    const std::size_t nb = phrase.nb;
    while (clauses_.size() < nb) clauses_.emplace_back(new Enregistrement());
    for (std::size_t k = 0; k < nb; ++k) clauses_[k]->ind = clauses[k].id;
    for (std::size_t k = 0; k < nb; ++k) {
      const Donnees::Clause& c = clauses[k];
      Enregistrement& r = *clauses_[k];
      r.fils.viderEnGardant();
      // The writers read the text and never write it.
      r.txt = const_cast<char*>(d_.textes.data() + c.texte);
      r.lgTxt = c.lgTexte;
      r.type = c.type;
      r.indPhr = phrase.numero;
      r.pere = c.pere == 0 ? nullptr : numero(c.pere, clauses, nb);
      for (std::size_t f = 0; f < c.nbFils; ++f) r.fils.ajout(numero(d_.fils[c.fils + f], clauses, nb));
      liste_.ajout(&r);
    }
    return liste_;
  }

 private:
  // A record whose number is n: the clause of that number when it stands
  // at its place, as in every corpus the library makes, another otherwise.
  Enregistrement* numero(int n, const Donnees::Clause* clauses, std::size_t nb) {
    if (n >= 1 && static_cast<std::size_t>(n) <= nb && clauses[n - 1].id == n) {
      return clauses_[static_cast<std::size_t>(n) - 1].get();
    }
    if (nbNumeros_ == numeros_.size()) numeros_.emplace_back(new Enregistrement());
    Enregistrement* r = numeros_[nbNumeros_++].get();
    r->ind = n;
    return r;
  }

  const Donnees& d_;
  std::vector<std::unique_ptr<Enregistrement>> clauses_;
  std::vector<std::unique_ptr<Enregistrement>> numeros_;
  std::size_t nbNumeros_ = 0;
  ListeG<Enregistrement*> liste_;
};

// An empty corpus, for the default one.
const Donnees& vide() {
  static const Donnees d;
  return d;
}

void ecrireCorpus(FILE* flux, const Donnees& d, Format f) {
  constexpr std::size_t TAILLE = std::size_t{1} << 18;
  std::unique_ptr<char[]> stockage(new char[TAILLE]);
  TamponSortie tampon(flux, stockage.get(), TAILLE);
  const FormatSortie format = formatSortie(f);
  ecrireDebutDocument(tampon, format, d.source.c_str());
  Vues vues(d);
  for (const Donnees::PhraseCompacte& phrase : d.phrases) {
    pretolvan::ecrirePhrase(tampon, format, phrase.numero, vues.de(phrase));
  }
  ecrireFinDocument(tampon, format);
}

// A stream that appends what is written to a string.
FILE* fluxVersChaine(std::string& chaine) {
  cookie_io_functions_t fonctions{};
  fonctions.write = [](void* cookie, const char* octets, std::size_t n) -> ssize_t {
    static_cast<std::string*>(cookie)->append(octets, n);
    return static_cast<ssize_t>(n);
  };
  return fopencookie(&chaine, "w", fonctions);
}

// About the size of the output, so that the string grows once.
std::size_t tailleProbable(const Donnees& d) {
  return 64 + 40 * d.phrases.size() + 90 * d.clauses.size() + d.textes.size() + 6 * d.fils.size();
}

}  // namespace

bool typeDe(const std::string& etq, TYPEPROP& type) {
  struct Etiquette {
    const char* texte;
    std::size_t longueur;
  };
  static const struct Table {
    Etiquette e[OPP + 1];
    Table() {
      for (int t = 0; t <= OPP; ++t) {
        const char* texte = typePropToCh(static_cast<TYPEPROP>(t));
        e[t] = {texte, std::strlen(texte)};
      }
    }
  } table;
  for (int t = 0; t <= OPP; ++t) {
    if (table.e[t].longueur == etq.size() &&
        std::memcmp(table.e[t].texte, etq.data(), etq.size()) == 0) {
      type = static_cast<TYPEPROP>(t);
      return true;
    }
  }
  return false;
}

std::size_t Corpus::size() const { return donnees_ == nullptr ? 0 : donnees_->phrases.size(); }

const std::vector<Phrase>& Corpus::phrases() const {
  const Donnees& d = donnees_ != nullptr ? *donnees_ : vide();
  std::call_once(d.faites, [&d] {
    std::vector<Phrase>& valeurs = d.valeurs;
    valeurs.reserve(d.phrases.size());
    for (const Donnees::PhraseCompacte& pc : d.phrases) {
      valeurs.emplace_back();
      Phrase& phrase = valeurs.back();
      phrase.numero = pc.numero;
      phrase.propositions.resize(pc.nb);
      for (std::size_t k = 0; k < pc.nb; ++k) {
        const Donnees::Clause& c = d.clauses[pc.premiere + k];
        Proposition& p = phrase.propositions[k];
        p.id = c.id;
        p.pere = c.pere;
        p.fils.assign(d.fils.begin() + static_cast<std::ptrdiff_t>(c.fils),
                      d.fils.begin() + static_cast<std::ptrdiff_t>(c.fils + c.nbFils));
        p.etq = typePropToCh(c.type);
        p.texte.assign(d.textes, c.texte, static_cast<std::size_t>(c.lgTexte));
      }
    }
  });
  return d.valeurs;
}

void Corpus::Donnees::ajouterPhrase(const Phrase& phrase) {
  debutPhrase(phrase.numero);
  for (const Proposition& p : phrase.propositions) {
    TYPEPROP type;
    if (!typeDe(p.etq, type)) type = NON_PROPOSITION;
    ajouterClause(p.id, p.pere, type, p.texte.data(), p.texte.size());
    for (int f : p.fils) ajouterFils(f);
  }
}

std::string Corpus::texte(Format f) const {
  const Donnees& d = donnees_ != nullptr ? *donnees_ : vide();
  return interne::executer(d.source, [&](interne::Contexte&) {
    std::string resultat;
    resultat.reserve(tailleProbable(d));
    std::unique_ptr<FILE, int (*)(FILE*)> flux(fluxVersChaine(resultat), std::fclose);
    if (flux == nullptr) throw std::bad_alloc();
    ecrireCorpus(flux.get(), d, f);
    std::fflush(flux.get());
    flux.reset();
    return resultat;
  });
}

void Corpus::ecrire(const std::string& chemin, Format f) const {
  const Donnees& d = donnees_ != nullptr ? *donnees_ : vide();
  interne::executer(chemin, [&](interne::Contexte& contexte) {
    SortieDifferee sortie(chemin.c_str());
    contexte.ouverture = true;
    FILE* flux = sortie.flux();
    contexte.ouverture = false;
    ecrireCorpus(flux, d, f);
    errno = 0;
    const SortieDifferee::Resultat resultat = sortie.valider();
    const int erreur = errno;
    if (resultat == SortieDifferee::ECRITE) return;
    // The program's messages and stop.
    ecrireFormat(stderr,
                 resultat == SortieDifferee::OUVERTURE_IMPOSSIBLE ? messages::sortieImpossible
                                                                  : messages::ecritureImpossible,
                 chemin.c_str());
    contexte.ouverture = true;
    errno = erreur;
    arreter(STATUT_ASSERTION);
  });
}

}  // namespace vrk2tov
