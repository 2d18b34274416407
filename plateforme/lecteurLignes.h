#ifndef VRK2TOV_LECTEURLIGNES_H
#define VRK2TOV_LECTEURLIGNES_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "codesLecture.h"
#include "lecture.h"

// The converter's source of lines: the file read a large block at a time,
// cut into lines and checked by the converter's own UTF-8 decoder
// (utf8.h), whatever the locale.  A line comes out as its UTF-8 bytes,
// carriage returns dropped wherever they stand, with its length in
// characters and whether it holds a given byte (the '<' that every tag
// begins with); it stays where the block holds it, so reading copies
// nothing.  Each block is checked and marked in one pass, which also lists
// its lines; a line that the list does not settle (cut by the block's end,
// holding a carriage return, a NUL byte, undecodable bytes or too many
// characters, or the last one) is read byte by byte.
//
// It reads as lireLigne over a wide stream would, with the same codes and
// the same overflow stop (none when its capacity is SANS_LIMITE), but it
// tells why the input ended: undecodable
// bytes (a NUL byte among them: no text holds one, and a line cut at it
// would be converted shorter without a word) or a read error end the input
// where they stand, as the end of the file would, and are remembered with
// the line they are on.
//
// The lines read since the last call of retenir stay in the buffer (moved,
// when a block is read, to its front: retenu() tells where they begin now),
// so that a caller may keep a whole sentence without copying it.
class LecteurLignes {
 public:
  // The size of the blocks read from the file.  64 KB, not more: a block,
  // its marks and their counts (two thirds as much again) stay in the
  // processor's second-level cache while its lines are listed and read,
  // and the memory a run touches for the first time (a page fault per
  // page) is a quarter of what blocks of 256 KB made it: 80 faults fewer
  // on the benchmark prose, for four times as many reads, which cost less.
  static constexpr std::size_t TAILLE_BLOC = std::size_t{1} << 16;
  // The bytes after a line's end that may be read (not written): a caller
  // may look at a line eight bytes at a time.
  static constexpr std::size_t MARGE_LECTURE = 16;
  // The capacity of a reader whose lines may be of any length: the buffer
  // grows with the longest sentence kept.
  static constexpr std::size_t SANS_LIMITE = ~std::size_t{0};

  // capacite is the line capacity of lireLigne, terminator included: a line
  // holds at most capacite - 1 characters (any number with SANS_LIMITE).
  // repere is the byte whose presence contientRepere tells.  caracteres
  // false, for a caller that never reads nbCaracteres, spares most lines
  // their count (one under a capacity is always counted).
  LecteurLignes(FILE* flux, std::size_t capacite, char repere = '<', bool caracteres = true);
  ~LecteurLignes();
  LecteurLignes(const LecteurLignes&) = delete;
  LecteurLignes& operator=(const LecteurLignes&) = delete;

  // Reads the next line and answers LECTURE_COMPLETE (ended by a line feed),
  // LECTURE_DERNIERE (ended by the end of input) or LECTURE_VIDE (the end of
  // input, nothing read).  Under a capacity, a line of capacite characters
  // or more is written (its first capacite - 1 characters) on the standard
  // error stream with the overflow message of the line reader, and stops
  // the process with status 100.
  int lireLigne() {
    if (prochaine_ == nbLignesBloc_ && listeInachevee_) listerSuite();
    if (prochaine_ < nbLignesBloc_) {
      prendre();
      return LECTURE_COMPLETE;
    }
    return lireLigneOctetParOctet();
  }

  // Hands the lines that the block's list settles, up to the first it does
  // not, to f(octets, nbOctets, nbCaracteres, contientRepere), each as
  // lireLigne would give it (every one LECTURE_COMPLETE, none of them an
  // error); the next line is then lireLigne's.  f may call retenir and
  // retenu, not lireLigne.  A caller reads most lines this way, without a
  // call and its checks for each.
  template <class F>
  void lireListees(F&& f) {
    for (;;) {
      if (prochaine_ == nbLignesBloc_) {
        if (!listeInachevee_) return;
        listerSuite();
        if (nbLignesBloc_ == 0) return;
      }
      // Nothing f may call moves the buffer or changes the list; the list
      // has put the NUL byte at the end of each line.
      const std::size_t premiere = prochaine_;
      const std::size_t n = nbLignesBloc_;
      prochaine_ = n;
      lignesLues_ += static_cast<long>(n - premiere);
      // Without counts, a line holds the byte looked for where it starts
      // with it: the loop is made for that case apart.
      if (!caracteres_ && !reperesBloc_) {
        passerListees<false>(premiere, n, f);
      } else {
        passerListees<true>(premiere, n, f);
      }
    }
  }

  // The line last read: its bytes, followed by a NUL byte, valid until the
  // next lireLigne (or, after retenir, until the next retenir).
  const char* octets() const { return ligne_; }
  std::size_t nbOctets() const { return nbOctets_; }
  // Not to be read from a reader that does not count characters.
  std::size_t nbCaracteres() const { return nbCaracteres_; }
  bool contientRepere() const { return contientRepere_; }

  // Skips a UTF-8 byte order mark (EF BB BF) that stands at the very start
  // of the stream; call it before the first lireLigne.
  void sauterMarqueInitiale() { sauterMarque_ = true; }

  // Keeps the lines read from now on in the buffer, until the next call
  // (before the first, only the line last read is kept).
  void retenir() { retenu_ = debut_; }
  // Where the lines kept begin; it moves when a block is read.
  const char* retenu() const { return reinterpret_cast<const char*>(retenu_); }

  bool erreurDecodage() const { return erreurDecodage_; }
  // Of the undecodable bytes, a NUL byte: valid UTF-8, but no text holds
  // one, and the messages call it by its name.
  bool octetNul() const { return octetNul_; }
  bool erreurLecture() const { return erreurLecture_; }
  // The number of the line being read, counted from 1.
  long ligne() const { return lignesLues_ + 1; }

 private:
  // Line k of the list, which starts at debut_: its bytes, characters and
  // presence of the byte looked for, as lireLigne gives them; debut_ moves
  // on to the next line.  Without AvecComptes, the reader counts nothing
  // and the zone holds the byte looked for at lines' starts only.
  template <bool AvecComptes>
  const char* ligneListee(std::size_t k, std::size_t& nbOctets, std::size_t& nbCaracteres,
                          bool& repere) {
    unsigned char* const ligne = debut_;
    unsigned char* const finLigne = tampon_ + finsBloc_[k];
    debut_ = finLigne + 1;
    nbOctets = static_cast<std::size_t>(finLigne - ligne);
    nbCaracteres = AvecComptes && caracteres_ ? std::size_t{caracteresBloc_[k]} : nbOctets;
    repere = AvecComptes && reperesBloc_ ? reperesLigne_[k] != 0 : ligne[0] == repere_;
    return reinterpret_cast<const char*>(ligne);
  }
  template <bool AvecComptes, class F>
  void passerListees(std::size_t premiere, std::size_t n, F& f) {
    for (std::size_t k = premiere; k < n; ++k) {
      std::size_t nbOctets, nbCaracteres;
      bool repere;
      const char* const ligne = ligneListee<AvecComptes>(k, nbOctets, nbCaracteres, repere);
      f(ligne, nbOctets, nbCaracteres, repere);
    }
  }
  void prendre() {
    ligne_ = ligneListee<true>(prochaine_++, nbOctets_, nbCaracteres_, contientRepere_);
    ++lignesLues_;
  }
  int lireLigneOctetParOctet();
  // From offset p of the zone marked: the offset of the next line feed, or
  // the end of what is valid; the characters between p and q.
  std::size_t finDeLigneMarquee(std::size_t p) const;
  std::size_t caracteresMarques(std::size_t p, std::size_t q) const;
  bool remplir(unsigned char*& debutLigne, unsigned char*& lu, unsigned char*& ecrit);
  void marquer(unsigned char* depuis);
  void listerSuite();
  [[noreturn]] void debordement(const unsigned char* debutLigne, const unsigned char* finGardee);

  FILE* flux_;
  std::size_t capacite_;
  unsigned char repere_;
  bool caracteres_;
  // The lines kept, then the block; after it, the NUL byte that ends the
  // last line and MARGE_LECTURE bytes.
  unsigned char* tampon_;
  std::size_t tailleTampon_;
  unsigned char* retenu_ = nullptr;
  unsigned char* debut_;
  unsigned char* fin_;
  // The marks of the bytes read with the last block (utf8::Reperes), from
  // zoneMarquee_ on, valid UTF-8 for longueurValide_ bytes; the lines they
  // settle are listed a batch at a time, from listePosition_ on.
  std::uint64_t* marques_;
  std::size_t nbMots_;
  // The running counts of the marks (the listing reads a line's counts from
  // them at once), of those a zone needs only.
  std::uint32_t* cumuls_;
  unsigned char* zoneMarquee_ = nullptr;
  std::size_t longueurValide_ = 0;
  std::size_t listePosition_ = 0;
  bool listeInachevee_ = false;
  // Whether the zone marked holds a carriage return or a NUL byte.
  bool particuliersZone_ = true;
  // Whether it holds the byte looked for elsewhere than at a line's start:
  // only then is each line's presence of it listed (reperesLigne_); a line
  // holds it otherwise when it starts with it.
  bool reperesBloc_ = true;
  // The lines listed, from the line at debut_ on, all of them read from the
  // list (the first line the list does not settle ends it): the place of
  // each one's line feed from the buffer's start, its characters when they
  // are counted, whether it holds the byte looked for when the zone asks.
  std::uint32_t* finsBloc_;
  std::uint32_t* caracteresBloc_;
  unsigned char* reperesLigne_;
  std::size_t nbLignesBloc_ = 0;
  std::size_t prochaine_ = 0;
  bool termine_ = false;
  bool erreurDecodage_ = false;
  bool octetNul_ = false;
  bool erreurLecture_ = false;
  bool sauterMarque_ = false;
  bool premierBloc_ = true;
  long lignesLues_ = 0;
  const char* ligne_ = "";
  std::size_t nbOctets_ = 0;
  std::size_t nbCaracteres_ = 0;
  bool contientRepere_ = false;
};

// Ends a reading that met undecodable bytes or a read error, as
// abandonnerLecture does for LecteurLarge.
[[noreturn]] inline void abandonnerLecture(const LecteurLignes& lecteur, const char* nomFichier) {
  abandonnerLecture(lecteur.octetNul()          ? messages::octetNul
                    : lecteur.erreurDecodage() ? messages::octetsNonDecodables
                                               : messages::erreurLecture,
                    lecteur.ligne(), nomFichier);
}

#endif
