#ifndef VRK2TOV_VERIFICATION_H
#define VRK2TOV_VERIFICATION_H

// The annotation checker: what the converter does, without a word, with the
// lines of an annotated file that do not fit the format, as a list of
// events (file, line, sentence, kind, message).
//
// The checker runs the converter's own sentence splitter and clause tree
// builder with an observer (observateur.h) and converts nothing: each event
// is a decision the converter takes, at the line where it takes it.  Its
// messages are short French texts that name the sentence (numbered as in
// the clause XML) and say what the converter does with the line.
//
// It reads as the vrk2tov program converts, without the ceilings of the
// library's tables: any number of sentences, of lines in a sentence, of
// characters in a line or a clause text.
//
// A stop of the converter does not end the process: the checker turns the
// stops of its own thread into exceptions while it runs (DetournementArret:
// the process's handler is left alone), and a file that cannot be opened
// or read, or that is not UTF-8, is not readable (lisible false): the
// converter's message is on the standard error stream, and the events are
// those of the sentences read before.
//
// Call initialiserLocale() first: the file is decoded through the locale.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "listePhrases.h"
#include "observateur.h"

namespace pretolvan {

struct Evenement {
  // The name the file was checked under.
  std::string fichier;
  // The line of the file, from 1.
  long ligne = 0;
  // The sentence, numbered from 1 as in the clause XML (for a line after
  // the last sentence, the last sentence; 0 when there is none).
  int phrase = 0;
  TypeConstat type = TypeConstat::LIGNE_HORS_PHRASE;
  std::wstring message;
  // The clause of that sentence the line stands in, or that is left open,
  // by its number in the clause XML; 0 when the event concerns no clause.
  int proposition = 0;
};

struct Verification {
  // In the order of the lines; on one line, in the order of the reading.
  std::vector<Evenement> evenements;
  bool lisible = true;
  // What the converter wrote on the standard error stream while the file
  // was checked (written there too, once the check ends), as its bytes: for
  // a file that is not readable, the message that says why.
  std::string messages;
};

// What the checker read of one file, kept for a caller that shows it (the
// page of vrklint --html): the clause lists the converter builds from it,
// its sentence table (the kept lines of each sentence) and the line of the
// file where each sentence's kept lines start (0 for one that keeps none).
// After a stop, what was read before it.  Released with the record.
struct LectureVerifiee {
  ListePhrases phrases;
  wchar_t*** table = nullptr;
  int nbPhrases = 0;
  std::vector<long> premieresLignes;
  // The number of kept lines of each sentence.
  std::vector<int> nbLignes;
  // Set by the caller before the check: the table keeps the lines of the
  // sentences with events only, the others' rows are released (null) as
  // soon as their clause lists are built, so that a whole file's lines and
  // its clause lists are never held at once (the page shows the lines of
  // the sentences with events only).
  bool lignesDesEvenementsSeulement = false;

  LectureVerifiee() = default;
  LectureVerifiee(const LectureVerifiee&) = delete;
  LectureVerifiee& operator=(const LectureVerifiee&) = delete;
  ~LectureVerifiee();
};

// Releases what was read (a caller done with it before the record goes),
// leaving the record empty.
void libererLecture(LectureVerifiee& lecture);

// Checks the annotated file at chemin (opened as the converter opens it).
// When lecture is not null, what was read is kept in it.
Verification verifierFichier(const char* chemin);
Verification verifierFichier(const char* chemin, LectureVerifiee* lecture);

// Checks the n bytes given as the contents of an annotated file named nom.
Verification verifierOctets(const char* octets, std::size_t n, const char* nom);

// Checks what the stream holds, to its end, as a file named nom.
Verification verifierFlux(FILE* flux, const char* nom);
Verification verifierFlux(FILE* flux, const char* nom, LectureVerifiee* lecture);

// Writes "FILE:LINE: message" and a line feed, the form compilers use,
// which editors and build logs read.
void ecrireEvenement(FILE* flux, const Evenement& evenement);

}  // namespace pretolvan

#endif
