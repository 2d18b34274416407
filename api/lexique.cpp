// The cognate finder of the text library (cognats.h) behind vrk2tov::Lexique.

#include <memory>

#include "appel.h"
#include "cognats.h"

namespace vrk2tov {

struct Lexique::Donnees {
  explicit Donnees(const std::string& chemin) : lexique(chemin) {}
  ::Lexique lexique;
};

Lexique::Lexique(const std::string& chemin)
    : donnees_(interne::executer(chemin, [&](interne::Contexte&) {
        auto d = std::make_shared<const Donnees>(chemin);
        const ::Lexique& l = d->lexique;
        // The library's lexicon tells its failures as a status.
        if (!l.ok()) throw Erreur(l.erreur(), chemin, l.ligneErreur(), l.numeroErreur());
        return std::shared_ptr<const Donnees>(std::move(d));
      })) {}

std::vector<Cognat> Lexique::cognats(std::string_view katakana, int k) const {
  // The first query of the process makes the spellings of the katakana
  // segments from the rules: its stops and messages are the call's.
  return interne::executer(std::string(), [&](interne::Contexte&) {
    std::vector<Cognat> r;
    for (const ::Cognat& c : donnees_->lexique.cognats(std::string(katakana), k)) {
      r.push_back({c.mot, static_cast<double>(c.score)});
    }
    return r;
  });
}

std::size_t Lexique::size() const { return donnees_->lexique.taille(); }

}  // namespace vrk2tov
