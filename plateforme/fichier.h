#ifndef VRK2TOV_FICHIER_H
#define VRK2TOV_FICHIER_H

// Opening, flushing and closing files: the seam through which the library
// and the programs reach the C library's files, so that the rest of the code
// never calls it directly.

#include <cstddef>
#include <cstdio>
#include <string>

// The file at chemin opened with the mode of fopen ("r", "w"), or null.
FILE* ouvrirFichier(const char* chemin, const char* mode);

// A stream that reads the n bytes given (which must outlive it), or null;
// closed with fermerFichier.
FILE* ouvrirOctets(const char* octets, std::size_t n);

// True when chemin names the very file that ouvert was opened on, however
// the path is written (another spelling, a symbolic or a hard link); false
// when chemin names nothing yet.
bool estLeFichierOuvert(const char* chemin, FILE* ouvert);

// Closes a file opened for reading.
void fermerFichier(FILE* flux);

// Writes out what the stream holds; false when the stream has met a write
// error, now or before.
bool viderFlux(FILE* flux);

// Flushes and closes a file opened for writing; false when anything written
// to it was lost.
bool fermerFichierEcrit(FILE* flux);

// An output file that appears only once it is complete: what is written
// goes first to a temporary, which valider puts in place.  Until then the
// path is not touched, so a conversion that stops leaves it as it was, and
// the output may be the input itself.
//
// Where the path names a regular file of one's own (or nothing yet), the
// temporary is a new file in the same folder, created as fopen "w" would
// create the output and given the old file's permissions; valider renames
// it over the path, at once and without copying.  Anything else -- a pipe,
// a device such as /dev/null or /dev/full, a symbolic link, a file with
// other links, another owner or extended attributes, a file or a folder one
// cannot write in -- must keep what fopen "w" does to it, so the output is spooled
// into an anonymous temporary file (in memory if none can be made) and
// copied to the path, opened then, by valider.
//
// A temporary left behind by a stop is removed at exit.
class SortieDifferee {
 public:
  enum Resultat {
    ECRITE,
    // The path could not be opened for writing (or replaced).
    OUVERTURE_IMPOSSIBLE,
    // Something written was lost (a full disk, a write error).
    ECRITURE_IMPOSSIBLE,
  };

  explicit SortieDifferee(const char* chemin);
  // An output already open (the standard output): spooled, then copied to
  // it by valider, which flushes it but does not close it.
  explicit SortieDifferee(FILE* ouverte);
  ~SortieDifferee();
  SortieDifferee(const SortieDifferee&) = delete;
  SortieDifferee& operator=(const SortieDifferee&) = delete;

  // Where to write, until valider.  The temporary is made at the first call:
  // until then nothing is touched.
  FILE* flux();
  // Whether the output goes to a temporary renamed over the path.
  bool parRenommage() { return flux() != nullptr && !provisoire_.empty(); }

  // Puts the output in place; call it once, after the last write.
  Resultat valider();

 private:
  bool ouvrirProvisoire();
  void ouvrirReserve();
  void abandonner();

  std::string chemin_;
  FILE* ouverte_ = nullptr;
  std::string provisoire_;
  FILE* flux_ = nullptr;
  char* memoire_ = nullptr;
  std::size_t tailleMemoire_ = 0;
  bool enMemoire_ = false;
  bool valide_ = false;
};

#endif
