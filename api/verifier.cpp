// verifier and to_string: the findings of vrklint.

#include <memory>

#include "appel.h"
#include "conversion.h"
#include "fichier.h"
#include "verification.h"

namespace vrk2tov {

std::string to_string(const Evenement& e) {
  return e.fichier + ":" + std::to_string(e.ligne) + ": " + e.message;
}

std::vector<Evenement> verifier(const std::string& chemin) {
  return interne::executer(chemin, [&](interne::Contexte& contexte) {
    // Opened as vrklint opens it, with the converter's stop.
    contexte.ouverture = true;
    std::unique_ptr<FILE, void (*)(FILE*)> flux(pretolvan::ouvrirEntree(chemin.c_str()),
                                                fermerFichier);
    contexte.ouverture = false;
    contexte.dossier = interne::estDossier(flux.get());
    pretolvan::Verification v = pretolvan::verifierFlux(flux.get(), chemin.c_str());
    // A file vrklint cannot read: the converter's message is in the
    // capture, as it is on vrklint's standard error stream.
    if (!v.lisible) arreter(STATUT_ASSERTION);
    std::vector<Evenement> evenements;
    evenements.reserve(v.evenements.size());
    for (const pretolvan::Evenement& e : v.evenements) {
      evenements.push_back({e.fichier, e.ligne, e.phrase, e.proposition, interne::utf8De(e.message)});
    }
    return evenements;
  });
}

}  // namespace vrk2tov
