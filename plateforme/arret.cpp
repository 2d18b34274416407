#include "arret.h"

#include <cstdlib>

#include "ecriture.h"
#include "messages.h"

namespace {
GestionnaireArret gestionnaireCourant = nullptr;
}

GestionnaireArret definirGestionnaireArret(GestionnaireArret gestionnaire) {
  GestionnaireArret precedent = gestionnaireCourant;
  gestionnaireCourant = gestionnaire;
  return precedent;
}

void arreter(int statut) {
  std::fflush(stderr);
  if (gestionnaireCourant != nullptr) gestionnaireCourant(statut);
  std::exit(statut);
}

void arretMemoire(const char* message) {
  ecrireTexte(stderr, message);
  arreter(STATUT_MEMOIRE);
}

void echecAssertion(const char* expression, const char* fonction,
                    const char* source, int ligne) {
  ecrireFormat(stderr, messages::assertion,
               expression, fonction, source, ligne);
  arreter(STATUT_ASSERTION);
}
