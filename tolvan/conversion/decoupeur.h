#ifndef VRK2TOV_DECOUPEUR_H
#define VRK2TOV_DECOUPEUR_H

// The sentence splitter's loop (not installed): the annotated file read
// line by line and cut into sentences, each line and each sentence's end
// handed to a receiver (etapes.h) as it comes.  decouperPhrases runs it for
// any receiver; the program's conversion runs it for its own, whose calls
// then cost no indirection.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "arret.h"
#include "balises.h"
#include "codesLecture.h"
#include "etapes.h"
#include "lecteurLignes.h"
#include "sourcesTolvan.h"

namespace pretolvan {

// The splitter's listener when nobody listens: its members do nothing and
// are inlined away.  The one that tells an observer is
// suiviDecoupage::EcouteDecoupage.
struct DecoupageMuet {
  void lectureLigne(long) {}
  void ligneLue(int, long, int, bool) {}
  void lignesApresPhrases(int, int, long) {}
  void finDuFichier(int) {}
  void phraseSuivante() {}
};

// The splitter itself, for a listener and a receiver: through the
// receiver's base, its calls are virtual; given a final receiver, they are
// made directly, and a line's is inlined (the program's conversion).
template <class Ecoute, class Receveur>
int decouper(FILE* fin, const char* nomFichier, Receveur& receveur, const Plafonds& plafonds,
             Ecoute& ecoute) {
  LecteurLignes lecteur(fin, plafonds.caracteresLigne, '<', receveur.caracteresLus());
  // Some editors write a byte order mark at the very start: it is then
  // neither text of the first sentence nor a character of its line.
  lecteur.sauterMarqueInitiale();

  enum { OUVERTE, PHRASE_FERMEE, S_FERMEE } etat = OUVERTE;
  int iph = 0;
  int i = 0;
  long numeroLigne = 0;
  // Whether a line of the sentence being read contains "<s>".
  bool ligneS = false;
  // A line read, handed on with its tags.
  auto ligneLue = [&](const char* octets, std::size_t nbOctets, std::size_t nbCaracteres,
                      bool chevron) {
    ++numeroLigne;
    // Every tag begins with '<': a line without one holds none.
    const std::uint32_t balises = chevron ? masqueBalises(octets, nbOctets) | AVEC_CHEVRON : 0;
    receveur.ligne(octets, nbOctets, nbCaracteres, balises, i,
                   static_cast<std::size_t>(octets - lecteur.retenu()));
    if (balises & OUVRE_S) ligneS = true;
    if (balises & FERME_PHRASE) {
      etat = PHRASE_FERMEE;
    } else if (etat == PHRASE_FERMEE && (balises & FERME_S)) {
      etat = S_FERMEE;
    }
    ecoute.ligneLue(iph + 1, numeroLigne, i, etat == S_FERMEE);
    ++i;
    // The check is named as the library's table states it.
    VRK2TOV_VERIFIER_TEXTE(i < plafonds.lignesPhrase, "i < DMPH", "creeListePhrases",
                           sourcesArret::pretolvan, __LINE__);
  };
  // A file with no line at all.
  auto fichierVide = [&] { return iph == 0 && numeroLigne == 0; };
  auto stocker = [&] {
    if (etat != S_FERMEE && !fichierVide()) ecoute.finDuFichier(iph + 1);
    receveur.phrase(iph, i, lecteur.retenu(), numeroLigne - i + 1);
    ++iph;
    VRK2TOV_VERIFIER_TEXTE(iph < plafonds.phrases, "iph < NOPH", "creeListePhrases",
                           sourcesArret::pretolvan, __LINE__);
    i = 0;
    etat = OUVERTE;
    ligneS = false;
    ecoute.phraseSuivante();
    lecteur.retenir();
  };
  lecteur.retenir();
  for (;;) {
    // Most lines come from the reader's list, ended by a line feed and read
    // without a fault.
    lecteur.lireListees([&](const char* octets, std::size_t nbOctets, std::size_t nbCaracteres,
                            bool chevron) {
      ecoute.lectureLigne(numeroLigne + 1);
      ligneLue(octets, nbOctets, nbCaracteres, chevron);
      if (etat == S_FERMEE) stocker();
    });
    ecoute.lectureLigne(numeroLigne + 1);
    const int code = lecteur.lireLigne();
    // Reading ends at undecodable bytes or a read error as at the end of the
    // file.  The stop comes as soon as the line that holds them is read,
    // before the limits on that line are checked, so that the message names
    // the real fault.
    if (lecteur.erreurDecodage() || lecteur.erreurLecture()) abandonnerLecture(lecteur, nomFichier);
    if (code != LECTURE_VIDE) {
      ligneLue(lecteur.octets(), lecteur.nbOctets(), lecteur.nbCaracteres(),
               lecteur.contientRepere());
    }
    const bool finLecture = code != LECTURE_COMPLETE;
    if (!finLecture && etat != S_FERMEE) continue;
    // What is left after the last complete sentence makes a sentence only
    // if it holds a "<s>" line: a final line feed or blank lines at the end
    // of the file are no empty sentence.  A file with no line at all still
    // gives its one sentence with no lines.
    if (etat != S_FERMEE && !fichierVide() && !ligneS) {
      ecoute.lignesApresPhrases(i, iph, numeroLigne - i + 1);
      break;
    }
    stocker();
    if (finLecture) break;
  }
  return iph;
}

}  // namespace pretolvan

#endif
