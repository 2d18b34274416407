#ifndef VRK2TOV_TESTS_LIBERATIONTRANSDUCTEUR_H
#define VRK2TOV_TESTS_LIBERATIONTRANSDUCTEUR_H

// The transducer tables belong to the caller of creerTabTransKata: this
// releases them as they were made (nb_etats rows of 97 target arrays, null or
// ended by -1; 150 rows of 3 outputs, null after the last) and nulls the
// pointers.  Null tables are left alone.

inline void libererTransducteur(int***& transition, int nb_etats, wchar_t***& sortie) {
  if (transition != nullptr) {
    for (int e = 0; e < nb_etats; ++e) {
      for (int s = 0; s < 97; ++s) delete[] transition[e][s];
      delete[] transition[e];
    }
    delete[] transition;
    transition = nullptr;
  }
  if (sortie != nullptr) {
    for (int e = 0; e < 150; ++e) {
      for (int k = 0; k < 3; ++k) delete[] sortie[e][k];
      delete[] sortie[e];
    }
    delete[] sortie;
    sortie = nullptr;
  }
}

#endif
