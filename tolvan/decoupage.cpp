// The sentence splitter: the annotated file read line by line and cut
// into sentences, each kept as an array of its lines.
//
// The splitter hands the lines of each sentence to a receiver: the
// library's sentence table widens and keeps them all; the vrk2tov program
// builds and writes each sentence as soon as it ends (conversionFichier.cpp).

#include <cwchar>
#include <memory>
#include <new>

#include "arret.h"
#include "chcar.h"
#include "conversion.h"
#include "ecriture.h"
#include "etapes.h"
#include "fichier.h"
#include "lecteurLignes.h"
#include "messages.h"
#include "sources.h"
#include "utf8.h"

namespace pretolvan {

namespace {

bool contient(const wchar_t* ligne, const wchar_t* balise) {
  return std::wcsstr(ligne, balise) != nullptr;
}

// The library's sentence table: each line widened into the buffer of the
// sentence, which stockageLignes copies into the table at its end.
class StockageTable final : public ReceveurPhrases {
 public:
  explicit StockageTable(wchar_t*** phrases)
      : phrases_(phrases), tampon_(new wchar_t[DMPH][LGLIGNE]) {}

  void ligne(const char* octets, std::size_t nbOctets, std::size_t, std::uint32_t, int rang,
             std::size_t) override {
    std::size_t n = utf8::decoder(octets, octets + nbOctets, tampon_[rang]);
    tampon_[rang][n] = L'\0';
  }

  void phrase(int indice, int nbLignes, const char*) override {
    stockageLignes(phrases_[indice], tampon_.get(), nbLignes);
  }

 private:
  wchar_t*** phrases_;
  // The lines of the sentence being read.
  std::unique_ptr<wchar_t[][LGLIGNE]> tampon_;
};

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
  return nbPhrases;
}

int creeListePhrases(FILE* fin, wchar_t***& phrases) {
  return creeListePhrases(fin, phrases, nullptr);
}

int creeListePhrases(FILE* fin, wchar_t***& phrases, const char* nomFichier) {
  phrases = new (std::nothrow) wchar_t**[NOPH];
  VERIFIER(phrases != NULL, "creeListePhrases", sourcesArret::pretolvan);
  StockageTable table(phrases);
  int iph = decouperPhrases(fin, nomFichier, table);
  phrases[iph] = nullptr;
  return iph;
}

int decouperPhrases(FILE* fin, const char* nomFichier, ReceveurPhrases& receveur) {
  LecteurLignes lecteur(fin, LGLIGNE, '<');

  enum { OUVERTE, PHRASE_FERMEE, S_FERMEE } etat = OUVERTE;
  int iph = 0;
  int i = 0;
  bool finLecture = false;
  lecteur.retenir();
  while (!finLecture) {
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
      // Every tag begins with '<': a line without one holds none.
      const std::uint32_t balises =
          lecteur.contientRepere() ? masqueBalises(lecteur.octets(), lecteur.nbOctets()) : 0;
      receveur.ligne(lecteur.octets(), lecteur.nbOctets(), lecteur.nbCaracteres(), balises, i,
                     static_cast<std::size_t>(lecteur.octets() - lecteur.retenu()));
      if (balises & FERME_PHRASE) {
        etat = PHRASE_FERMEE;
      } else if (etat == PHRASE_FERMEE && (balises & FERME_S)) {
        etat = S_FERMEE;
      }
      ++i;
      VERIFIER(i < DMPH, "creeListePhrases", sourcesArret::pretolvan);
      if (code == LECTURE_DERNIERE) stocker = finLecture = true;
      if (etat == S_FERMEE) stocker = true;
    }
    if (stocker) {
      receveur.phrase(iph, i, lecteur.retenu());
      ++iph;
      VERIFIER(iph < NOPH, "creeListePhrases", sourcesArret::pretolvan);
      i = 0;
      etat = OUVERTE;
      lecteur.retenir();
    }
  }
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
