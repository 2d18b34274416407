// The katakana transcriptions: the transducer of a rules file (Regles), the
// default one, and the built-in table.

#include <cstring>
#include <memory>
#include <vector>

#include "appel.h"
#include "cheminRegles.h"
#include "ouvertureRegles.h"
#include "fichier.h"
#include "transcription.h"

namespace vrk2tov {

// The tables of creerTabTransKata, released as the library makes them.
struct Regles::Tables {
  int*** transition = nullptr;
  int nbEtats = 0;
  wchar_t*** sortie = nullptr;
  std::string chemin;

  Tables() = default;
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;
  ~Tables() { libererTabTransKata(transition, nbEtats, sortie); }
};

namespace {

// The candidates of one word in a room of dm rows; a word with more
// candidates than the room is tried again in a larger one (the check that
// stops is "nb <= dm"), up to a room no word of the shipped rules needs.
// Called within a call (executer), whose capture holds the messages.
template <class Transcrire>
std::vector<std::string> candidats(const std::wstring& mot, Transcrire transcrire) {
  for (int dm = 256;; dm *= 8) {
    std::unique_ptr<wchar_t[][maxlMot]> tableau(new wchar_t[dm][maxlMot]);
    int nb = 0;
    try {
      transcrire(mot.c_str(), tableau.get(), dm, nb);
    } catch (const interne::Arret&) {
      // Only the check on the room is tried again; any other stop goes on.
      CaptureSorties* capture = CaptureSorties::courante();
      if (dm >= (1 << 17) || capture == nullptr ||
          capture->erreur().find("(nb <= dm)") == std::string::npos) {
        throw;
      }
      capture->effacer();
      continue;
    }
    std::vector<std::string> resultat;
    resultat.reserve(static_cast<std::size_t>(nb));
    for (int i = 0; i < nb; ++i) resultat.push_back(interne::utf8De(tableau[i], std::wcslen(tableau[i])));
    return resultat;
  }
}

}  // namespace

std::shared_ptr<const Regles::Tables> Regles::construire(const std::string& chemin) {
  return interne::executer(chemin, [&](interne::Contexte& contexte) {
    auto tables = std::make_shared<Regles::Tables>();
    tables->chemin = chemin;
    CheminReglesDuFil cheminDuFil(tables->chemin.c_str());
    // The construction's own stop for a file it cannot open comes after
    // its message; errno is the opening's.
    contexte.ouverture = true;
    if (FILE* essai = ouvrirFichier(chemin.c_str(), "r")) {
      const bool dossier = interne::estDossier(essai);
      fermerFichier(essai);
      // A folder would read as rules without a rule.
      if (dossier) {
        throw Erreur("Erreur --- impossible d'ouvrir le fichier de règles de transcription " + chemin,
                     chemin, 0, EISDIR);
      }
      contexte.ouverture = false;
    }
    creerTabTransKata(tables->transition, tables->nbEtats, tables->sortie);
    return std::shared_ptr<const Regles::Tables>(std::move(tables));
  });
}

// The path the library finds by itself, taken once, at construction: the
// tables never change under a Regles.
Regles::Regles() : Regles(std::string(cheminRegles())) {}

Regles::Regles(const std::string& chemin) : tables_(construire(chemin)) {}

const std::string& Regles::chemin() const {
  static const std::string aucun;
  return tables_ != nullptr ? tables_->chemin : aucun;
}

std::vector<std::string> Regles::transcrire(std::string_view katakana) const {
  return interne::executer(std::string(), [&](interne::Contexte&) {
    const std::wstring mot = interne::largeDe(katakana);
    // A Regles moved from has no tables left.
    if (tables_ == nullptr) throw Erreur("Regles sans tables (déplacées)", std::string(), 0, 0);
    const Tables& t = *tables_;
    return candidats(mot, [&](const wchar_t* m, wchar_t (*c)[maxlMot], int dm, int& nb) {
      // TransKata reads the tables through references it does not change.
      int*** transition = t.transition;
      wchar_t*** sortie = t.sortie;
      TransKata(m, c, dm, nb, transition, sortie);
    });
  });
}

std::vector<std::string> transcrire(std::string_view katakana) {
  // Built at the first call and kept for the process: the tables do not
  // change, and a failed construction is tried again at the next call.
  static const Regles regles;
  return regles.transcrire(katakana);
}

std::string romaji(std::string_view katakana) {
  return interne::executer(std::string(), [&](interne::Contexte&) {
    const std::wstring mot = interne::largeDe(katakana);
    std::vector<std::string> c = candidats(mot, kataEnRomaji);
    return c.empty() ? std::string() : c.front();
  });
}

}  // namespace vrk2tov
