#include "entsortF.h"

#include "lecture.h"

#define VRK2TOV_SOURCE_ENTSORTF "../module/entsortF"

int fLireLigne(FILE* flux, wchar_t* ligne, int capacite, int& lg) {
  VERIFIER(capacite > 0, "fLireLigne", VRK2TOV_SOURCE_ENTSORTF);
  SourceLarge source{flux};
  return lireLigne(source, ligne, capacite, lg);
}

int fLireLigne(FILE* flux, char* ligne, unsigned short capacite, unsigned short& lg) {
  VERIFIER(capacite > 0, "fLireLigne", VRK2TOV_SOURCE_ENTSORTF);
  SourceOctets source{flux};
  return lireLigne(source, ligne, capacite, lg);
}
