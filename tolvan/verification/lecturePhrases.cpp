// The checker's reading of a file a sentence at a time (lecturePhrases.h).

#include "lecturePhrases.h"

#include "balises.h"
#include "decoupeur.h"
#include "rapporteur.h"
#include "suiviDecoupage.h"

namespace pretolvan {

LecturePhrases::LecturePhrases(Observateur& observateur) : observateur_(observateur) {
  // Complementing zero gives the largest size_t, so no clause text can exceed this ceiling.
  reserve_.plafondTexte = ~std::size_t{0};
}

LecturePhrases::~LecturePhrases() {
  reserve_.rendre(propositions_);
  propositions_.vider();
}

int LecturePhrases::lire(FILE* flux, const char* nomFichier) {
  // The listener shares lignes_ with the receiver: ligne() fills it and phrase() empties it at
  // each sentence's end.
  suiviDecoupage::EcouteDecoupage ecoute(&observateur_, lignes_);
  return decouper(flux, nomFichier, *this, sansPlafond, ecoute);
}

void LecturePhrases::ligne(const char* octets, std::size_t nbOctets, std::size_t nbCaracteres,
                           std::uint32_t balises, int, std::size_t) {
  lignes_.ajouter(octets, nbOctets, nbCaracteres, balises);
}

void LecturePhrases::phrase(int indice, int nbLignes, const char*, long premiereLigne) {
  // The sentence keeps its lines from the first that contains "<s>" on.
  int premiere = 0;
  while (premiere < nbLignes && !(lignes_.balises(premiere) & OUVRE_S)) ++premiere;
  // With five lines and "<s>" first seen on the third, premiere is 2 and 3 lines are kept. Without
  // any "<s>", premiere equals nbLignes and 0 are kept. The sentence number passed on counts from
  // 1.
  suiviDecoupage::phraseStockee(&observateur_, lignes_, nbLignes, nbLignes - premiere, indice + 1,
                                premiereLigne);

  reserve_.preparer(lignes_.octets(premiere), static_cast<std::size_t>(nbLignes - premiere));
  Rapporteur rapporteur(observateur_, lignes_, premiere, indice + 1);
  PROPOSITION<char>* racine = nullptr;
  construirePhrase(lignes_.pourConstruction(premiere), propositions_, racine, indice + 1, reserve_,
                   rapporteur);
  reserve_.rendre(propositions_);
  // Emptying comes last because the builder reads these lines; it makes the next sentence's lines
  // count from 0 again.
  lignes_.vider();
}

}  // namespace pretolvan
