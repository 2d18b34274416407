// The sentence splitter: the annotated file read line by line and cut
// into sentences, each kept as an array of its lines.
//
// The splitter hands the lines of each sentence to a receiver: the
// library's sentence table widens and keeps them all; the vrk2tov program
// builds and writes each sentence as soon as it ends (conversionFichier.cpp).

#include <cwchar>
#include <memory>

#include "arretInterne.h"
#include "chcar.h"
#include "conversion.h"
#include "ecriture.h"
#include "etapes.h"
#include "fichier.h"
#include "lecteurLignes.h"
#include "messages.h"
#include "observateur.h"
#include "sourcesTolvan.h"
#include "suiviDecoupage.h"
#include "texteLigne.h"
#include "utf8.h"

namespace pretolvan {

namespace suivi = suiviDecoupage;

namespace {

void stockerLignes(wchar_t**& liste, wchar_t (*tampon)[LGLIGNE], int nbLignes,
                   Observateur* observateur, int phrase, long premiereLigne);

// The library's sentence table: each line widened into the buffer of the
// sentence, which stockerLignes copies into the table at its end.
class StockageTable final : public ReceveurPhrases {
 public:
  StockageTable(wchar_t*** phrases, Observateur* observateur)
      : phrases_(phrases), observateur_(observateur), tampon_(new wchar_t[DMPH][LGLIGNE]) {}

  void ligne(const char* octets, std::size_t nbOctets, std::size_t, std::uint32_t, int rang,
             std::size_t) override {
    std::size_t n = utf8::decoder(octets, octets + nbOctets, tampon_[rang]);
    tampon_[rang][n] = L'\0';
  }

  void phrase(int indice, int nbLignes, const char*, long premiereLigne) override {
    stockerLignes(phrases_[indice], tampon_.get(), nbLignes, observateur_, indice + 1,
                  premiereLigne);
  }

  Larges larges() override { return tampon_.get(); }

 private:
  wchar_t*** phrases_;
  Observateur* observateur_;
  // The lines of the sentence being read.
  std::unique_ptr<wchar_t[][LGLIGNE]> tampon_;
};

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
  ALLOUER(phrases, wchar_t**, NOPH, "creeListePhrases", sourcesArret::pretolvan);
  StockageTable table(phrases, observateur);
  int iph = decouperPhrases(fin, nomFichier, table, observateur);
  phrases[iph] = nullptr;
  return iph;
}

namespace {

// The splitter's listener when nobody listens: its members do nothing and
// are inlined away.  The one that tells an observer is
// suiviDecoupage::EcouteDecoupage.
struct DecoupageMuet {
  void lectureLigne(long) {}
  void ligneLue(int, long, int, bool) {}
  void phraseTropLongue(int, int, long) {}
  void lignesApresPhrases(int, int, long) {}
  void finDuFichier(int) {}
  void phrasesEnTrop(int, long, int) {}
  void phraseSuivante() {}
};

template <class Ecoute>
int decouper(FILE* fin, const char* nomFichier, ReceveurPhrases& receveur, Ecoute& ecoute) {
  LecteurLignes lecteur(fin, LGLIGNE, '<');
  // Some editors write a byte order mark at the very start: it is then
  // neither text of the first sentence nor a character of its line.
  lecteur.sauterMarqueInitiale();

  enum { OUVERTE, PHRASE_FERMEE, S_FERMEE } etat = OUVERTE;
  int iph = 0;
  int i = 0;
  long numeroLigne = 0;
  // Whether a line of the sentence being read contains "<s>".
  bool ligneS = false;
  bool finLecture = false;
  lecteur.retenir();
  while (!finLecture) {
    ecoute.lectureLigne(numeroLigne + 1);
    int code = lecteur.lireLigne();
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
      // Every tag begins with '<': a line without one holds none.
      const std::uint32_t balises =
          lecteur.contientRepere() ? masqueBalises(lecteur.octets(), lecteur.nbOctets()) : 0;
      receveur.ligne(lecteur.octets(), lecteur.nbOctets(), lecteur.nbCaracteres(), balises, i,
                     static_cast<std::size_t>(lecteur.octets() - lecteur.retenu()));
      if (balises & OUVRE_S) ligneS = true;
      if (balises & FERME_PHRASE) {
        etat = PHRASE_FERMEE;
      } else if (etat == PHRASE_FERMEE && (balises & FERME_S)) {
        etat = S_FERMEE;
      }
      ecoute.ligneLue(iph + 1, numeroLigne, i, etat == S_FERMEE);
      ++i;
      if (i >= DMPH) ecoute.phraseTropLongue(i, iph + 1, numeroLigne - i + 1);
      VERIFIER(i < DMPH, "creeListePhrases", sourcesArret::pretolvan);
      if (code == LECTURE_DERNIERE) stocker = finLecture = true;
      if (etat == S_FERMEE) stocker = true;
    }
    // What is left after the last complete sentence makes a sentence only
    // if it holds a "<s>" line: a final line feed or blank lines at the end
    // of the file are no empty sentence.  A file with no line at all still
    // gives its one sentence with no lines.
    bool fichierVide = iph == 0 && numeroLigne == 0;
    if (stocker && etat != S_FERMEE && !fichierVide && !ligneS) {
      ecoute.lignesApresPhrases(i, iph, numeroLigne - i + 1);
      break;
    }
    if (stocker) {
      if (etat != S_FERMEE && !fichierVide) ecoute.finDuFichier(iph + 1);
      receveur.phrase(iph, i, lecteur.retenu(), numeroLigne - i + 1);
      ++iph;
      if (iph >= NOPH) ecoute.phrasesEnTrop(iph, numeroLigne, i - 1);
      VERIFIER(iph < NOPH, "creeListePhrases", sourcesArret::pretolvan);
      i = 0;
      etat = OUVERTE;
      ligneS = false;
      ecoute.phraseSuivante();
      lecteur.retenir();
    }
  }
  return iph;
}

}  // namespace

int decouperPhrases(FILE* fin, const char* nomFichier, ReceveurPhrases& receveur,
                    Observateur* observateur) {
  if (observateur == nullptr) {
    DecoupageMuet muet;
    return decouper(fin, nomFichier, receveur, muet);
  }
  // An observer is told of the lines as the library's table widens them.
  ReceveurPhrases::Larges larges = receveur.larges();
  VERIFIER(larges != nullptr, "creeListePhrases", sourcesArret::pretolvan);
  suivi::EcouteDecoupage ecoute(observateur, larges);
  return decouper(fin, nomFichier, receveur, ecoute);
}

void stockageLignes(wchar_t**& liste, wchar_t (*tampon)[LGLIGNE], int nbLignes) {
  stockerLignes(liste, tampon, nbLignes, nullptr, 0, 0);
}

namespace {

void stockerLignes(wchar_t**& liste, wchar_t (*tampon)[LGLIGNE], int nbLignes,
                   Observateur* observateur, int phrase, long premiereLigne) {
  ALLOUER(liste, wchar_t*, nbLignes + 1, "stockageLignes", sourcesArret::pretolvan);
  int j = 0;
  bool garde = false;
  for (int k = 0; k < nbLignes; ++k) {
    if (!garde && !contient(tampon[k], L"<s>")) continue;
    garde = true;
    ALLOUER(liste[j], wchar_t, longueur(tampon[k]) + 1, "stockageLignes", sourcesArret::pretolvan);
    copiech(liste[j], tampon[k]);
    ++j;
  }
  liste[j] = nullptr;
  if (observateur) suivi::phraseStockee(observateur, tampon, nbLignes, j, phrase, premiereLigne);
}

}  // namespace

}  // namespace pretolvan
