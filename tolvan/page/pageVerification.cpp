// The checker's findings and reading, as the page shows them.

#include "pageVerification.h"

#include "genresConstat.h"

namespace pretolvan {

const wchar_t* genreConstat(TypeConstat type) { return genreDe(type).nom; }

FichierPage fichierPage(const char* nom, const LectureVerifiee& lecture,
                        const Verification& verification) {
  FichierPage f;
  f.nom = nom != nullptr ? nom : "";
  f.phrases = &lecture.phrases;
  copierLignes(f, lecture.table, lecture.nbPhrases);
  f.premieresLignes = lecture.premieresLignes;
  for (const Evenement& e : verification.evenements) {
    ConstatPage c;
    c.ligne = e.ligne;
    c.phrase = e.phrase;
    c.proposition = e.proposition;
    c.genre = genreConstat(e.type);
    c.message = e.message;
    f.constats.push_back(std::move(c));
  }
  return f;
}

}  // namespace pretolvan
