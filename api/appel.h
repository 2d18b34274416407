#ifndef VRK2TOV_API_APPEL_H
#define VRK2TOV_API_APPEL_H

// What every function of vrk2tov.h does around its work (not installed): on
// the calling thread and for the length of the call, the programs' locale,
// the library's messages captured instead of written, and its stops turned
// into an exception; then the one place where Erreur is made, and the
// conversions between the API's UTF-8 and the library's wide and Mac OS
// Roman text.
//
// A function runs its work as executer(file, [&](Contexte& c) { ... }): a
// stop inside becomes Erreur with the captured message in UTF-8, the file,
// the line (the one the message names, or the one the work noted in the
// context) and errno when the work said it was opening or writing a file.
// Everything the work allocates must be owned by objects of its frames, so
// that the unwinding releases it.

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "arret.h"
#include "ecriture.h"
#include "paramLocale.h"
#include "vrk2tov/vrk2tov.h"

namespace vrk2tov {
namespace interne {

// What a stop on the thread throws through the library's frames.
struct Arret {
  int statut;
  // errno when the stop came, for a stop at an opening.
  int erreurSysteme;
};

// Where the work stands, for the exception.
struct Contexte {
  // The line of the file being read, when the work knows it, and the one
  // a status-100 stop names (a line too long is the one not yet handed on).
  long ligne = 0;
  long ligneMemoire = 0;
  // Whether a stop now comes from opening (or writing) the file.
  bool ouverture = false;
  // Whether the path opened is a folder, which opens as a stream and then
  // fails to read: its stop carries EISDIR, as a file that cannot be opened.
  bool dossier = false;
};

// Whether the open stream is a folder's.
bool estDossier(FILE* flux);

// The settings of one call, in the order they are undone.
class Appel {
 public:
  Appel();
  const CaptureSorties& capture() const { return capture_; }

 private:
  LocaleDuFil locale_;
  CaptureSorties capture_;
  DetournementArret detournement_;
};

// The exception for a stop of the call: the captured messages, in UTF-8,
// without the line feeds around them.
[[noreturn]] void lancerErreur(const Appel& appel, const Arret& arret, const std::string& fichier,
                               const Contexte& contexte);

template <class Travail>
auto executer(const std::string& fichier, Travail&& travail)
    -> decltype(travail(std::declval<Contexte&>())) {
  Appel appel;
  Contexte contexte;
  try {
    return travail(contexte);
  } catch (const Arret& arret) {
    lancerErreur(appel, arret, fichier, contexte);
  }
}

// ---------------------------------------------------------------------------
// Text.

// The wide form of a UTF-8 word (a NUL byte or bytes that are not UTF-8
// throw, with the position of the first).
std::wstring largeDe(std::string_view utf8);
// The same, in the object's own room for a word of ordinary length: the
// sort keys and comparisons take no allocation for it.
class MotLarge {
 public:
  explicit MotLarge(std::string_view utf8);
  MotLarge(const MotLarge&) = delete;
  MotLarge& operator=(const MotLarge&) = delete;
  const wchar_t* c_str() const { return mot_; }

 private:
  static constexpr std::size_t PLACE = 64;
  wchar_t local_[PLACE];
  std::wstring grand_;
  const wchar_t* mot_;
};
// Appends the UTF-8 form of n wide characters; one that has none (a
// surrogate) is written U+FFFD.
void ajouterUtf8(std::string& sortie, const wchar_t* texte, std::size_t n);
std::string utf8De(const wchar_t* texte, std::size_t n);
inline std::string utf8De(const std::wstring& texte) { return utf8De(texte.data(), texte.size()); }
// The library's messages as UTF-8: their fixed texts are Mac OS Roman bytes
// and what they quote (file names, wide text, lines of the file) is UTF-8
// already, so a valid UTF-8 character is kept and any other byte is read as
// Mac OS Roman.
std::string utf8DesMessages(std::string_view octets);

}  // namespace interne
}  // namespace vrk2tov

#endif
