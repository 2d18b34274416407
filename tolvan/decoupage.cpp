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
#include "observateur.h"
#include "sources.h"
#include "suiviDecoupage.h"

namespace pretolvan {

namespace suivi = suiviDecoupage;

namespace {

bool contient(const wchar_t* ligne, const wchar_t* balise) {
  return std::wcsstr(ligne, balise) != nullptr;
}

// The first line is read through this source, which skips one byte order
// mark at the very start of the file (some editors write one): the mark is
// then neither text of the first sentence nor a character of its line.
struct SansMarqueInitiale {
  static constexpr wint_t FIN = LecteurLarge::FIN;
  LecteurLarge& lecteur;
  bool debut = true;
  wint_t lire() {
    wint_t c = lecteur.lire();
    if (debut) {
      debut = false;
      if (c == 0xFEFF) c = lecteur.lire();
    }
    return c;
  }
};

bool contientLigneS(wchar_t (*tampon)[LGLIGNE], int nbLignes) {
  for (int k = 0; k < nbLignes; ++k) {
    if (contient(tampon[k], L"<s>")) return true;
  }
  return false;
}

void stockerLignes(wchar_t**& liste, wchar_t (*tampon)[LGLIGNE], int nbLignes,
                   Observateur* observateur, int phrase, long premiereLigne);

}  // namespace

FILE* ouvrirEntree(const char* chemin) {
  FILE* fin = ouvrirFichier(chemin, "r");
  VERIFIER(fin != NULL, "vrk2tov", sourcesArret::pretolvan);
  return fin;
}

int vrk2tov(const char* chemin, ListePhrases& phrases) {
  FILE* fin = ouvrirEntree(chemin);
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
  libererPhrases(table, nbPhrases);
  return nbPhrases;
}

int creeListePhrases(FILE* fin, wchar_t***& phrases) {
  return creeListePhrases(fin, phrases, nullptr);
}

int creeListePhrases(FILE* fin, wchar_t***& phrases, const char* nomFichier) {
  return creeListePhrases(fin, phrases, nomFichier, nullptr);
}

int creeListePhrases(FILE* fin, wchar_t***& phrases, const char* nomFichier,
                     Observateur* observateur) {
  phrases = new (std::nothrow) wchar_t**[NOPH];
  VERIFIER(phrases != NULL, "creeListePhrases", sourcesArret::pretolvan);
  // The lines of the sentence being read.
  std::unique_ptr<wchar_t[][LGLIGNE]> tampon(new wchar_t[DMPH][LGLIGNE]);
  LecteurLarge lecteur(fin);
  SansMarqueInitiale debutFichier{lecteur};
  suivi::SuiviPhrase suiviPhrase;

  enum { OUVERTE, PHRASE_FERMEE, S_FERMEE } etat = OUVERTE;
  int iph = 0;
  int i = 0;
  long numeroLigne = 0;
  bool finLecture = false;
  while (!finLecture) {
    if (observateur) observateur->lectureLigne(numeroLigne + 1);
    int lg = 0;
    int code = numeroLigne == 0 ? lireLigne(debutFichier, tampon[i], LGLIGNE, lg)
                                : lireLigne(lecteur, tampon[i], LGLIGNE, lg);
    // Reading ends at undecodable bytes or a read error as at the end of the
    // file.  The stop comes as soon as the line that holds them is read,
    // before the limits on that line are checked, so that the message names
    // the real fault.
    if (lecteur.erreurDecodage() || lecteur.erreurLecture()) abandonnerLecture(lecteur, nomFichier);
    bool stocker = false;
    if (code == LECTURE_VIDE) {
      stocker = finLecture = true;
    } else {
      ++numeroLigne;
      if (contient(tampon[i], L"</phrase>")) {
        etat = PHRASE_FERMEE;
      } else if (etat == PHRASE_FERMEE && contient(tampon[i], L"</s>")) {
        etat = S_FERMEE;
      }
      if (observateur) {
        suiviPhrase.ligneLue(observateur, iph + 1, numeroLigne, tampon[i], etat == S_FERMEE);
      }
      ++i;
      if (observateur && i >= DMPH) {
        suivi::signaler(observateur, TypeConstat::PHRASE_TROP_LONGUE, iph + 1, numeroLigne,
                        tampon[i - 1]);
      }
      VERIFIER(i < DMPH, "creeListePhrases", sourcesArret::pretolvan);
      if (code == LECTURE_DERNIERE) stocker = finLecture = true;
      if (etat == S_FERMEE) stocker = true;
    }
    // What is left after the last complete sentence makes a sentence only
    // if it holds a "<s>" line: a final line feed or blank lines at the end
    // of the file are no empty sentence.  A file with no line at all still
    // gives its one sentence with no lines.
    bool fichierVide = iph == 0 && numeroLigne == 0;
    if (stocker && etat != S_FERMEE && !fichierVide && !contientLigneS(tampon.get(), i)) {
      if (observateur) {
        suivi::lignesApresPhrases(observateur, tampon.get(), i, iph, numeroLigne - i + 1);
      }
      break;
    }
    if (stocker) {
      if (observateur && etat != S_FERMEE && !fichierVide) {
        suiviPhrase.finDuFichier(observateur, iph + 1);
      }
      stockerLignes(phrases[iph], tampon.get(), i, observateur, iph + 1, numeroLigne - i + 1);
      ++iph;
      if (observateur && iph >= NOPH) {
        suivi::signaler(observateur, TypeConstat::PHRASES_EN_TROP, iph, numeroLigne, tampon[i - 1]);
      }
      VERIFIER(iph < NOPH, "creeListePhrases", sourcesArret::pretolvan);
      i = 0;
      etat = OUVERTE;
      suiviPhrase = suivi::SuiviPhrase();
    }
  }
  phrases[iph] = nullptr;

  return iph;
}

void stockageLignes(wchar_t**& liste, wchar_t (*tampon)[LGLIGNE], int nbLignes) {
  stockerLignes(liste, tampon, nbLignes, nullptr, 0, 0);
}

namespace {

void stockerLignes(wchar_t**& liste, wchar_t (*tampon)[LGLIGNE], int nbLignes,
                   Observateur* observateur, int phrase, long premiereLigne) {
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
  if (observateur) suivi::phraseStockee(observateur, tampon, nbLignes, j, phrase, premiereLigne);
}

}  // namespace

}  // namespace pretolvan
