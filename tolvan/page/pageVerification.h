#ifndef VRK2TOV_PAGEVERIFICATION_H
#define VRK2TOV_PAGEVERIFICATION_H

// The page of vrklint --html, from what the checker found and read: each
// file's clause lists and lines as the checker's reading built them (the
// very reading the converter does), its events named by their kind.
//
// Order of the calls: for each file, verifierFichier(chemin, &lecture) with
// a LectureVerifiee that lives until the page is written, then fichierPage;
// then ecrirePageHTML (pageHTML.h) with all the files.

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

}  // namespace pretolvan

#endif
