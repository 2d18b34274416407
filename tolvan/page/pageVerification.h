#ifndef VRK2TOV_PAGEVERIFICATION_H
#define VRK2TOV_PAGEVERIFICATION_H

// The page of vrklint --html, from what the checker found and read: each
// file's clause lists and lines as the checker's reading built them (the
// very reading the converter does), its events named by their kind.
//
// Order of the calls: for each file, verifierFichier(chemin, &lecture) with
// a LectureVerifiee that lives until the page is written, then fichierPage;
// then ecrirePageHTML (pageHTML.h) with all the files.

#include <cstdint>
#include <string>
#include <vector>

#include "fichier.h"
#include "pageHTML.h"
#include "verification.h"

namespace pretolvan {

// The kind of an event in a few words, as the page's summary counts it
// ("balise inconnue").
const wchar_t* genreConstat(TypeConstat type);

// The bytes the program wrote on the standard error stream as text: UTF-8
// where they are UTF-8, Mac OS Roman (the library's narrow messages) where
// they are not; the last line feed dropped.
std::wstring texteDesMessages(const std::string& octets);

// One file of the page: its clause lists are lecture's, which must outlive
// the page; its lines and events are copied.  A file that is not readable
// shows the converter's message.
FichierPage fichierPage(const char* nom, const LectureVerifiee& lecture,
                        const Verification& verification);

// A page a browser can open: past SEUIL_INDEX bytes of input (the files
// checked, together, as the program found them), PAGE is
// an index (the summary, the files that failed, one link per file) beside
// one page per file, in the folder named after PAGE without its extension
// plus ".d" ("out/verif.html": "out/verif.d/"), each named after its number
// and its file ("001-chat.html"; "002-entree-standard.html" for "-").  4
// MiB of annotated text makes about 10 MB of page (the benchmark prose,
// 4.05 MB, makes 9.7 MB), which a browser opens in a few seconds.  Other
// files in the folder are left alone.
inline constexpr std::uintmax_t SEUIL_INDEX = std::uintmax_t{4} << 20;

// Whether the page of files of this many bytes together is an index.
inline bool pageEnIndex(std::uintmax_t octets) { return octets > SEUIL_INDEX; }

// The folder of the files' pages beside the index page, and the name of the
// page of file numero (from 1) of nbFichiers in it.
std::string dossierDesPages(const char* page);
std::string nomPageFichier(std::size_t numero, std::size_t nbFichiers, const char* nom);

// The page of vrklint --html, written as the files are checked: call
// ajouter after each file's check, in order, then terminer once.  Every
// file is written whole (SortieDifferee): the old one stays until the new
// one is complete.
class PageVerification {
 public:
  PageVerification(const char* page, bool index, std::size_t nbFichiers);

  // In one page, the file's reading must live until terminer; in an index,
  // the file's page is written now and the reading may go at once.
  // Answers what became of the file written (ECRITE when none was), which
  // chemin() names.
  SortieDifferee::Resultat ajouter(const char* nom, const LectureVerifiee& lecture,
                                   const Verification& verification);
  // Writes PAGE, the page or the index.
  SortieDifferee::Resultat terminer();

  const std::string& chemin() const { return chemin_; }
  // The system's error number of the last failure, or 0.
  int codeErreur() const { return codeErreur_; }

 private:
  std::string page_;
  bool index_;
  std::size_t nbFichiers_;
  std::string dossier_;
  std::string chemin_;
  int codeErreur_ = 0;
  std::vector<FichierPage> fichiers_;
  std::vector<ResumeFichier> resumes_;
};

}  // namespace pretolvan

#endif
