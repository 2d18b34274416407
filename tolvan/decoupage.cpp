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

namespace pretolvan {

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

// ---------------------------------------------------------------------------
// Telling an observer what the splitter drops or cannot end.

bool estBlanche(const wchar_t* ligne) {
  for (; *ligne != L'\0'; ++ligne) {
    if (*ligne != L' ' && *ligne != L'\t') return false;
  }
  return true;
}

void signaler(Observateur* observateur, TypeConstat type, int phrase, long ligne,
              const wchar_t* texte, const wchar_t* balise = nullptr) {
  Constat c(type);
  c.phrase = phrase;
  c.ligne = ligne;
  c.texte = texte;
  c.balise = balise;
  observateur->constat(c);
}

// Dropped lines are told one by one; blank ones lose nothing and are not.
void signalerLignesIgnorees(Observateur* observateur, TypeConstat type, int phrase,
                            wchar_t (*tampon)[LGLIGNE], int nbLignes, long premiereLigne) {
  for (int k = 0; k < nbLignes; ++k) {
    if (!estBlanche(tampon[k])) signaler(observateur, type, phrase, premiereLigne + k, tampon[k]);
  }
}

// A sentence just stored from nbLignes lines of the buffer, of which it kept
// the last nbGardees.
void signalerPhrase(Observateur* observateur, wchar_t (*tampon)[LGLIGNE], int nbLignes,
                    int nbGardees, int phrase, long premiereLigne) {
  int nbIgnorees = nbLignes - nbGardees;
  if (nbGardees > 0) {
    signalerLignesIgnorees(observateur, TypeConstat::LIGNE_HORS_PHRASE, phrase, tampon,
                           nbIgnorees, premiereLigne);
  } else {
    // One finding for the whole sentence rather than one per line.
    for (int k = 0; k < nbLignes; ++k) {
      if (estBlanche(tampon[k])) continue;
      signaler(observateur, TypeConstat::PHRASE_SANS_S, phrase, premiereLigne + k, tampon[k]);
      break;
    }
  }
  observateur->phrase(phrase, nbGardees > 0 ? premiereLigne + nbIgnorees : 0);
}

// What the splitter has seen of the sentence it is reading, kept only when
// an observer listens, so that a "<s>" or "</s>" line that does not do its
// work can be told.
struct SuiviPhrase {
  bool s = false;
  bool phraseFermee = false;
  // A "</s>" that did not end the sentence was told.
  bool finSansPhrase = false;
  // The last line that is not blank, after which the missing tags belong.
  long derniereLigne = 0;
  const wchar_t* dernierTexte = nullptr;

  void ligneLue(Observateur* observateur, int phrase, long ligne, const wchar_t* texte,
                bool finit) {
    if (contient(texte, L"<s>")) {
      if (s && !finSansPhrase) signalerFinManquante(observateur, TypeConstat::FIN_DE_PHRASE_MANQUANTE, phrase);
      s = true;
    }
    if (!finit && contient(texte, L"</s>")) {
      signaler(observateur, TypeConstat::FIN_SANS_PHRASE, phrase, ligne, texte);
      finSansPhrase = true;
    }
    if (contient(texte, L"</phrase>")) phraseFermee = true;
    if (!estBlanche(texte)) {
      derniereLigne = ligne;
      dernierTexte = texte;
    }
  }

  // The file or the sentence ends where this one should have: "</s>" is
  // missing, and "</phrase>" too when none came.
  void signalerFinManquante(Observateur* observateur, TypeConstat type, int phrase) const {
    signaler(observateur, type, phrase, derniereLigne, dernierTexte,
             phraseFermee ? L"</s>" : L"</phrase>");
  }
};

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
  SuiviPhrase suivi;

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
      if (observateur) suivi.ligneLue(observateur, iph + 1, numeroLigne, tampon[i], etat == S_FERMEE);
      ++i;
      if (observateur && i >= DMPH) {
        signaler(observateur, TypeConstat::PHRASE_TROP_LONGUE, iph + 1, numeroLigne, tampon[i - 1]);
      }
      VERIFIER(i < DMPH, "creeListePhrases", sourcesArret::pretolvan);
      if (code == LECTURE_DERNIERE) stocker = finLecture = true;
      if (etat == S_FERMEE) stocker = true;
    }
    // What is left after the last complete sentence makes a sentence only
    // if it holds a "<s>" line: a final line feed or blank lines at the end
    // of the file are no empty sentence.
    if (stocker && etat != S_FERMEE && !contientLigneS(tampon.get(), i)) {
      if (observateur) {
        signalerLignesIgnorees(observateur, TypeConstat::LIGNE_APRES_PHRASES, iph, tampon.get(),
                               i, numeroLigne - i + 1);
      }
      break;
    }
    if (stocker) {
      if (observateur && etat != S_FERMEE && !suivi.finSansPhrase) {
        suivi.signalerFinManquante(observateur, TypeConstat::PHRASE_INACHEVEE, iph + 1);
      }
      stockerLignes(phrases[iph], tampon.get(), i, observateur, iph + 1, numeroLigne - i + 1);
      ++iph;
      if (observateur && iph >= NOPH) {
        signaler(observateur, TypeConstat::PHRASES_EN_TROP, iph, numeroLigne, tampon[i - 1]);
      }
      VERIFIER(iph < NOPH, "creeListePhrases", sourcesArret::pretolvan);
      i = 0;
      etat = OUVERTE;
      suivi = SuiviPhrase();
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
  if (observateur) signalerPhrase(observateur, tampon, nbLignes, j, phrase, premiereLigne);
}

}  // namespace

void libererPhrases(wchar_t***& phrases, int nbPhrases) {
  if (phrases == nullptr) return;
  for (int s = 0; s < nbPhrases; ++s) {
    for (wchar_t** ligne = phrases[s]; *ligne != nullptr; ++ligne) delete[] *ligne;
    delete[] phrases[s];
  }
  delete[] phrases;
  phrases = nullptr;
}

}  // namespace pretolvan
