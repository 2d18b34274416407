#include "arret.h"

#include <cstdlib>

#include "ecriture.h"
#include "messages.h"

namespace {
GestionnaireArret gestionnaireCourant = nullptr;
// The handler of the calling thread's DetournementArret, if any.
thread_local GestionnaireArret gestionnaireDuFil = nullptr;
}

DetournementArret::DetournementArret(GestionnaireArret gestionnaire)
    : precedent_(gestionnaireDuFil) {
  gestionnaireDuFil = gestionnaire;
}

DetournementArret::~DetournementArret() { gestionnaireDuFil = precedent_; }

GestionnaireArret definirGestionnaireArret(GestionnaireArret gestionnaire) {
  GestionnaireArret precedent = gestionnaireCourant;
  gestionnaireCourant = gestionnaire;
  return precedent;
}

void arreter(int statut) {
  if (gestionnaireDuFil != nullptr) gestionnaireDuFil(statut);
  std::fflush(stderr);
  if (gestionnaireCourant != nullptr) gestionnaireCourant(statut);
  std::exit(statut);
}

void arretMemoire(const char* message) {
  // Through the one output path, so that a capture of the thread's
  // messages (CaptureSorties) receives it too.
  ecrireTexte(stderr, message);
  arreter(STATUT_MEMOIRE);
}

void echecAssertion(const char* expression, const char* fonction,
                    const char* source, int ligne) {
  ecrireFormat(stderr, messages::assertion,
               expression, fonction, source, ligne);
  arreter(STATUT_ASSERTION);
}
