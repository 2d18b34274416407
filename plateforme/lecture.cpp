#include "lecture.h"

bool LecteurLarge::remplir() {
  if (termine_) return false;
  std::size_t n = fread_unlocked(tampon_, 1, sizeof tampon_, flux_);
  debut_ = 0;
  fin_ = n;
  if (n > 0) return true;
  termine_ = true;
  if (ferror_unlocked(flux_)) erreurLecture_ = true;
  return false;
}

wint_t LecteurLarge::lireMultioctet() {
  std::mbstate_t etat{};
  wchar_t c = 0;
  for (;;) {
    std::size_t n = std::mbrtowc(&c, tampon_ + debut_, fin_ - debut_, &etat);
    if (n == static_cast<std::size_t>(-2)) {
      // A character split across the buffer's edge: its first bytes are in
      // the conversion state; go on with the next buffer.
      debut_ = fin_;
      if (remplir()) continue;
      if (!erreurLecture_) erreurDecodage_ = true;
      return FIN;
    }
    // glibc still decodes the old five- and six-byte forms and four-byte
    // forms beyond U+10FFFF, which no UTF-8 text holds: they are undecodable
    // here too.
    if (n == static_cast<std::size_t>(-1) || static_cast<unsigned long>(c) > 0x10FFFF) {
      erreurDecodage_ = true;
      termine_ = true;
      debut_ = fin_;
      return FIN;
    }
    debut_ += n == 0 ? 1 : n;
    return static_cast<wint_t>(c);
  }
}

void abandonnerLecture(const char* cause, long ligne, const char* nomFichier) {
  ecrireFormat(stderr, messages::lectureAbandonnee,
               nomFichier != nullptr ? nomFichier : messages::fluxSansNom, ligne, cause);
  arreter(STATUT_ASSERTION);
}

void abandonnerLecture(bool erreurDecodage, long ligne, const char* nomFichier) {
  abandonnerLecture(erreurDecodage ? messages::octetsNonDecodables : messages::erreurLecture,
                    ligne, nomFichier);
}

void abandonnerLecture(const LecteurLarge& lecteur, const char* nomFichier) {
  abandonnerLecture(lecteur.erreurDecodage(), lecteur.ligne(), nomFichier);
}
