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

// An output file that appears only once it is complete, whole or not at
// all: what is written goes first to a temporary, which valider puts in
// place.  Until then the path is not touched, so a conversion that stops
// (an error, a full disk, a signal) leaves it as it was, and the output may
// be the input itself.
//
// A symbolic link is followed to the file it names (through any chain of
// links), and that file is the one replaced; the link stays a link.  Where
// that file is a regular file of one's own with no other name (or nothing
// yet), the temporary is a new file in its own folder, created as fopen "w"
// would create the output and given the old file's permissions and group;
// valider renames it over the file, at once and without copying, so a
// reader or another writer sees the old file or the new one, whole.  The
// temporary has no name until then (O_TMPFILE), so even SIGKILL leaves
// nothing behind; where the file system cannot make one it is a hidden
// ".NAME-XXXXXXXX" beside the output, which SIGHUP, SIGINT, SIGQUIT,
// SIGTERM, SIGPIPE, SIGXFSZ and a stop of the process remove (signaux.h).
//
// Anything else -- a pipe, a device such as /dev/null or /dev/full, a file
// with other links, another owner or extended attributes, a folder one
// cannot write in -- would not be what it is if it were replaced, so the
// output is spooled into a temporary file without a name (in memory if none
// can be made) and copied into the path by valider.  The copy takes an
// exclusive lock (flock) on a regular file, so that two copies do not mix,
// reserves the room first, so that a full disk is found before anything is
// overwritten, writes over the old bytes and cuts the file to its new
// length last, with the signals above held until it ends.  Only SIGKILL,
// a crash or a write error in the middle of that copy leave the file
// partly written.
//
// The file is not synced to the disk: a crash of the whole machine may
// still lose it.  Safe to use from many threads, one object each.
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
  // The same stream, for a caller that gathers its output in a buffer of its
  // own and hands it over in large blocks: the stream keeps no buffer of its
  // own then, so that each block reaches the file in one write (through a
  // buffer it would go in two or more, and each write to a file costs the
  // kernel an update of the file's times).  Call it before anything is
  // written.
  FILE* fluxParBlocs();
  // Whether the output goes to a temporary renamed over the path.
  bool parRenommage() { return flux() != nullptr && (mode_ == ANONYME || mode_ == NOMME); }

  // Puts the output in place; call it once, after the last write.
  Resultat valider();
  // The system's error number of the failure valider told (errno), or 0.
  int codeErreur() const { return erreur_; }

 private:
  friend struct EcritureProvisoire;
  // The kind of temporary: an unnamed file in the output's folder, a hidden
  // named one there, or a spool (a file elsewhere or memory) to copy.
  enum Mode { AUCUN, ANONYME, NOMME, RESERVE };

  bool ouvrirProvisoire();
  void ouvrirReserve();
  bool ouvrirFlux();
  Resultat mettreEnPlace();
  Resultat copier();
  template <class Bloc>
  int parBlocs(Bloc bloc);
  Resultat echouer(Resultat resultat, int erreur);
  void abandonner();

  std::string chemin_;
  // The file the path names once its links are followed.
  std::string cible_;
  FILE* ouverte_ = nullptr;
  Mode mode_ = AUCUN;
  int fd_ = -1;
  // The named temporary and its place among the files signals remove.
  std::string provisoire_;
  int place_ = -1;
  FILE* flux_ = nullptr;
  char* memoire_ = nullptr;
  std::size_t tailleMemoire_ = 0;
  // Bytes that reached the temporary, and the error that stopped one.
  unsigned long long ecrits_ = 0;
  int erreurEcriture_ = 0;
  int erreur_ = 0;
  bool valide_ = false;
  bool parBlocs_ = false;
};

#endif
