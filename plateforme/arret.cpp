#include "arret.h"

#include <cstdlib>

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
  std::fputs(message, stderr);
  arreter(STATUT_MEMOIRE);
}

void echecAssertion(const char* expression, const char* fonction,
                    const char* source, int ligne) {
  std::fprintf(stderr, messages::assertion,
               expression, fonction, source, ligne);
  arreter(STATUT_ASSERTION);
}
