// The sentence splitter: the annotated file read line by line and cut
// into sentences, each kept as an array of its lines.

#include <cwchar>
#include <memory>
#include <new>

#include "arret.h"
#include "chcar.h"
#include "conversion.h"
#include "ecriture.h"
#include "fichier.h"
#include "lecture.h"
#include "messages.h"
#include "sources.h"

namespace pretolvan {

namespace {

bool contient(const wchar_t* ligne, const wchar_t* balise) {
  return std::wcsstr(ligne, balise) != nullptr;
}

}  // namespace

int vrk2tov(const char* chemin, ListePhrases& phrases) {
  FILE* fin = ouvrirFichier(chemin, "r");
  VERIFIER(fin != NULL, "vrk2tov", sourcesArret::pretolvan);
  int nbPhrases = vrk2tov(fin, chemin, phrases);
  fermerFichier(fin);
  return nbPhrases;
}

int vrk2tov(FILE* fin, const char* nom, ListePhrases& phrases) {
  wchar_t*** table = nullptr;
  int nbPhrases = creeListePhrases(fin, table, nom);

  ListePropositions liste;
  for (int s = 0; s < nbPhrases; ++s) {
    creeListePropositions(table, s, s, liste);
    phrases.ajout(liste);
  }
  liste.vider();
  libererTablePhrases(table);
  return nbPhrases;
}

int creeListePhrases(FILE* fin, wchar_t***& phrases) {
  return creeListePhrases(fin, phrases, nullptr);
}

int creeListePhrases(FILE* fin, wchar_t***& phrases, const char* nomFichier) {
  phrases = new (std::nothrow) wchar_t**[NOPH];
  VERIFIER(phrases != NULL, "creeListePhrases", sourcesArret::pretolvan);
  // The lines of the sentence being read.
  std::unique_ptr<wchar_t[][LGLIGNE]> tampon(new wchar_t[DMPH][LGLIGNE]);
  LecteurLarge lecteur(fin);

  enum { OUVERTE, PHRASE_FERMEE, S_FERMEE } etat = OUVERTE;
  int iph = 0;
  int i = 0;
  bool finLecture = false;
  while (!finLecture) {
    int lg = 0;
    int code = lireLigne(lecteur, tampon[i], LGLIGNE, lg);
    // Reading ends at undecodable bytes or a read error as at the end of the
    // file.  The stop comes as soon as the line that holds them is read,
    // before the limits on that line are checked, so that the message names
    // the real fault.
    if (lecteur.erreurDecodage() || lecteur.erreurLecture()) abandonnerLecture(lecteur, nomFichier);
    bool stocker = false;
    if (code == LECTURE_VIDE) {
      stocker = finLecture = true;
    } else {
      if (contient(tampon[i], L"</phrase>")) {
        etat = PHRASE_FERMEE;
      } else if (etat == PHRASE_FERMEE && contient(tampon[i], L"</s>")) {
        etat = S_FERMEE;
      }
      ++i;
      VERIFIER(i < DMPH, "creeListePhrases", sourcesArret::pretolvan);
      if (code == LECTURE_DERNIERE) stocker = finLecture = true;
      if (etat == S_FERMEE) stocker = true;
    }
    if (stocker) {
      stockageLignes(phrases[iph], tampon.get(), i);
      ++iph;
      VERIFIER(iph < NOPH, "creeListePhrases", sourcesArret::pretolvan);
      i = 0;
      etat = OUVERTE;
    }
  }
  phrases[iph] = nullptr;

  return iph;
}

void stockageLignes(wchar_t**& liste, wchar_t (*tampon)[LGLIGNE], int nbLignes) {
  liste = new (std::nothrow) wchar_t*[nbLignes + 1];
  VERIFIER(liste != NULL, "stockageLignes", sourcesArret::pretolvan);
  int j = 0;
  bool garde = false;
  for (int k = 0; k < nbLignes; ++k) {
    if (!garde && !contient(tampon[k], L"<s>")) continue;
    garde = true;
    liste[j] = new (std::nothrow) wchar_t[longueur(tampon[k]) + 1];
    VERIFIER(liste[j] != NULL, "stockageLignes", sourcesArret::pretolvan);
    copiech(liste[j], tampon[k]);
    ++j;
  }
  liste[j] = nullptr;
}

}  // namespace pretolvan
