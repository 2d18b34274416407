#ifndef VRK2TOV_LECTURE_H
#define VRK2TOV_LECTURE_H

// Reading seam of the text library: the character sources behind the line
// reader, and the line reading itself, written once for every source and
// both character widths.
//
// fLireLigne reads through the standard library's character calls, as its
// callers expect.  The clause XML reader reads its input through
// LecteurLarge instead: it takes the file a buffer at a time, decodes it
// with the locale, and remembers whether reading ended on undecodable bytes
// or on a read error, and on which line, which the standard calls do not
// say.  The annotated-file converter has a faster reader of its own
// (lecteurLignes.h).

#include <cstddef>
#include <cstdio>
#include <cwchar>

#include "arret.h"
#include "codesLecture.h"
#include "ecriture.h"
#include "messages.h"

// Characters of a narrow stream, taken as they stand.
struct SourceOctets {
  static constexpr int FIN = EOF;
  FILE* flux;
  int lire() { return getc_unlocked(flux); }
};

// Characters of a wide stream, decoded by the locale.
struct SourceLarge {
  static constexpr wint_t FIN = WEOF;
  FILE* flux;
  wint_t lire() { return fgetwc_unlocked(flux); }
};

// The converter's source: bytes read a buffer at a time and decoded with the
// locale.  End of input, a read error and undecodable bytes (an incomplete
// character at the end of the file included) all end the input; the last
// two are remembered.
class LecteurLarge {
 public:
  static constexpr wint_t FIN = WEOF;

  explicit LecteurLarge(FILE* flux) : flux_(flux) {}

  wint_t lire() {
    if (debut_ == fin_ && !remplir()) return FIN;
    unsigned char octet = static_cast<unsigned char>(tampon_[debut_]);
    if (octet < 0x80) {
      // ASCII stands for itself in every locale the programs use.
      ++debut_;
      if (octet == '\n') ++lignesLues_;
      return octet;
    }
    return lireMultioctet();
  }

  bool erreurDecodage() const { return erreurDecodage_; }
  bool erreurLecture() const { return erreurLecture_; }
  // The number of the line being read, counted from 1.
  long ligne() const { return lignesLues_ + 1; }

 private:
  wint_t lireMultioctet();
  bool remplir();

  FILE* flux_;
  char tampon_[65536];
  std::size_t debut_ = 0;
  std::size_t fin_ = 0;
  bool termine_ = false;
  bool erreurDecodage_ = false;
  bool erreurLecture_ = false;
  long lignesLues_ = 0;
};

// Ends a reading that met undecodable bytes or a read error (erreurDecodage()
// or erreurLecture()): such a reading ended early, and a file must never be
// taken for a shorter one.  Writes "Erreur --- FILE, ligne N : CAUSE,
// conversion abandonnée" (nomFichier null names the stream "(flux)") and
// stops with STATUT_ASSERTION.
[[noreturn]] void abandonnerLecture(const LecteurLarge& lecteur, const char* nomFichier);
// The same for any reader: the cause and the line it stopped on.
[[noreturn]] void abandonnerLecture(bool erreurDecodage, long ligne, const char* nomFichier);
// The same with the cause in words (messages.h: octetsNonDecodables,
// octetNul, erreurLecture).
[[noreturn]] void abandonnerLecture(const char* cause, long ligne, const char* nomFichier);

// Hands the rest of the stream to f(bytes, n) a buffer at a time (the
// counters read this way).
template <class F>
void parcourirOctets(FILE* flux, F f) {
  char tampon[16384];
  std::size_t n;
  while ((n = fread_unlocked(tampon, 1, sizeof tampon, flux)) > 0) f(tampon, n);
}

// Reads one line of the source into ligne, whose capacity (terminator
// included) is capacite, and answers LECTURE_COMPLETE (a line ended by a line
// feed), LECTURE_DERNIERE (the last line, ended by end of input) or
// LECTURE_VIDE (end of input, nothing read).
// Carriage returns are dropped wherever they stand.  A line that does not
// fit is written on the standard error stream with the overflow message and
// stops the process with status 100.
template <class Car, class Source, class Taille>
int lireLigne(Source& source, Car* ligne, Taille capacite, Taille& lg) {
  lg = 0;
  while (lg < capacite) {
    auto c = source.lire();
    if (c == Source::FIN) {
      ligne[lg] = Car();
      return lg > 0 ? LECTURE_DERNIERE : LECTURE_VIDE;
    }
    if (c == '\n') {
      ligne[lg] = Car();
      return LECTURE_COMPLETE;
    }
    if (c == '\r') continue;
    ligne[lg] = static_cast<Car>(c);
    ++lg;
  }
  ligne[capacite - 1] = Car();
  ecrireTexte(stderr, ligne);
  arretMemoire(messages::memoireFLireLigne);
}

#endif
