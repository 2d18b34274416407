#include "lecteurLignes.h"

#include <cstdint>
#include <cstring>

#include "arretInterne.h"
#include "listeLignes.h"
#include "sources.h"
#include "utf8.h"

using namespace listeLignes;

LecteurLignes::LecteurLignes(FILE* flux, std::size_t capacite, char repere, bool caracteres)
    : flux_(flux),
      capacite_(capacite),
      repere_(static_cast<unsigned char>(repere)),
      caracteres_(caracteres || capacite != SANS_LIMITE) {
  // Room for a sentence kept and two blocks (a sentence of tens of
  // kilobytes then moves at every other block only; the room that short
  // sentences never reach is never touched), and for a line of the
  // capacity's length in the bytes of its longest characters; a longer
  // sentence makes it grow.  Without a capacity, the room of a line of 1000
  // characters.
  const std::size_t ligne = capacite == SANS_LIMITE ? 1000 : capacite;
  tailleTampon_ = 3 * TAILLE_BLOC + 4 * ligne + 8 + 1 + MARGE_LECTURE;
  ALLOUER(tampon_, unsigned char, tailleTampon_, "LecteurLignes", sourcesArret::lecture);
  // The zone marked after a block is read: the block and the first bytes of
  // a character that the block before it cut.
  nbMots_ = (TAILLE_BLOC + 4 + 63) / 64;
  ALLOUER(marques_, std::uint64_t, 4 * nbMots_, "LecteurLignes", sourcesArret::lecture);
  ALLOUER(cumuls_, std::uint32_t, 3 * (nbMots_ + 1), "LecteurLignes", sourcesArret::lecture);
  ALLOUER(finsBloc_, std::uint32_t, LIGNES_PAR_LOT + 64, "LecteurLignes", sourcesArret::lecture);
  ALLOUER(caracteresBloc_, std::uint32_t, LIGNES_PAR_LOT, "LecteurLignes", sourcesArret::lecture);
  ALLOUER(reperesLigne_, unsigned char, LIGNES_PAR_LOT, "LecteurLignes", sourcesArret::lecture);
  debut_ = fin_ = tampon_;
}

LecteurLignes::~LecteurLignes() {
  delete[] cumuls_;
  delete[] reperesLigne_;
  delete[] caracteresBloc_;
  delete[] finsBloc_;
  delete[] marques_;
  delete[] tampon_;
}

void LecteurLignes::marquer(unsigned char* depuis) {
  const unsigned char* complets = utf8::finDesComplets(depuis, fin_);
  utf8::Reperes r{marques_, marques_ + nbMots_, marques_ + 2 * nbMots_, marques_ + 3 * nbMots_};
  const std::size_t taille = static_cast<std::size_t>(complets - depuis);
  const unsigned char* valides = utf8::analyser(depuis, taille, repere_, r)
                                     ? complets
                                     : utf8::premierInvalide(depuis, complets);
  // What the zone holds that its lines' listing must count: the bytes of
  // the fourth mark anywhere, the byte looked for elsewhere than just after
  // a line feed (or at the zone's start, where a line that started before it
  // is read byte by byte).
  const std::size_t utiles = (taille + 63) / 64;
  const std::uint64_t* const lf = marques_;
  const std::uint64_t* const rep = marques_ + nbMots_;
  const std::uint64_t* const part = marques_ + 3 * nbMots_;
  // Each word reads the one before it, rather than carry its last bit:
  // the loop goes several words at a time.
  std::uint64_t interieurs = utiles > 0 ? rep[0] & ~((lf[0] << 1) | 1) : 0;
  std::uint64_t particuliers = utiles > 0 ? part[0] : 0;
  for (std::size_t w = 1; w < utiles; ++w) {
    interieurs |= rep[w] & ~((lf[w] << 1) | (lf[w - 1] >> 63));
    particuliers |= part[w];
  }
  reperesBloc_ = interieurs != 0;
  particuliersZone_ = particuliers != 0;
  const bool voulus[3] = {reperesBloc_, caracteres_, particuliersZone_};
  cumuler(marques_, nbMots_, utiles, cumuls_, voulus);
  zoneMarquee_ = depuis;
  longueurValide_ = static_cast<std::size_t>(valides - depuis);
  listePosition_ = 0;
  listeInachevee_ = true;
  nbLignesBloc_ = prochaine_ = 0;
}

void LecteurLignes::listerSuite() {
  // The list gives places in 32 bits: in a buffer grown past them (a
  // sentence of gigabytes kept whole), every line is read byte by byte.
  if (static_cast<std::size_t>(zoneMarquee_ - tampon_) + TAILLE_BLOC + 4 > UINT32_MAX) {
    nbLignesBloc_ = prochaine_ = 0;
    listeInachevee_ = false;
    return;
  }
  std::size_t nb = 0;
  const std::size_t n = nbMots_;
  const Marques m{marques_,         marques_ + n,         marques_ + 2 * n,
                  marques_ + 3 * n, cumuls_,              cumuls_ + (n + 1),
                  cumuls_ + 2 * (n + 1)};
  const Liste liste{finsBloc_, caracteresBloc_, reperesLigne_};
  listePosition_ = listing(particuliersZone_, caracteres_, reperesBloc_)(
      m, listePosition_, longueurValide_, static_cast<std::uint32_t>(zoneMarquee_ - tampon_),
      capacite_, liste, nb);
  // Each line listed ends with a NUL byte from now on: the bytes that the
  // list covers are not looked at again.
  unsigned char* const tampon = tampon_;
  const std::uint32_t* const fins = finsBloc_;
  for (std::size_t k = 0; k < nb; ++k) tampon[fins[k]] = '\0';
  nbLignesBloc_ = nb;
  prochaine_ = 0;
  if (listePosition_ >= longueurValide_) listeInachevee_ = false;
}

bool LecteurLignes::remplir(unsigned char*& debutLigne, unsigned char*& lu,
                            unsigned char*& ecrit) {
  if (termine_) return false;
  // The marks go with the zone they were made for.
  longueurValide_ = 0;
  // The lines kept and the line so far (its bytes kept, then those not yet
  // looked at) stay where they are when the next block fits after them and
  // they are many; otherwise they move to the front, or to a buffer twice
  // their size when they fill half of this one, and the next block follows
  // them.  A few kilobytes are moved rather than the block read further on
  // (the buffer's pages touched for the first time cost more); a long
  // sentence is moved once for as many bytes again read after it, not at
  // every block.
  unsigned char* garde = retenu_ != nullptr ? retenu_ : debutLigne;
  const std::size_t gardes = static_cast<std::size_t>(ecrit - garde);
  const std::size_t avant = static_cast<std::size_t>(debutLigne - garde);
  const std::size_t reste = static_cast<std::size_t>(fin_ - lu);
  const std::size_t utile = gardes + reste + TAILLE_BLOC + 1 + MARGE_LECTURE;
  constexpr std::size_t PEU = 4096;
  const bool enPlace = ecrit == lu && gardes + reste > PEU &&
                       static_cast<std::size_t>(tampon_ + tailleTampon_ - fin_) >=
                           TAILLE_BLOC + 1 + MARGE_LECTURE;
  if (!enPlace) {
    unsigned char* destination = tampon_;
    if (utile > tailleTampon_ || gardes + reste > tailleTampon_ / 2) {
      // A sentence longer than the room kept for it.
      const std::size_t taille = 2 * utile;
      ALLOUER(destination, unsigned char, taille, "LecteurLignes", sourcesArret::lecture);
      tailleTampon_ = taille;
    }
    std::memmove(destination, garde, gardes);
    std::memmove(destination + gardes, lu, reste);
    if (destination != tampon_) {
      delete[] tampon_;
      tampon_ = destination;
    }
    if (retenu_ != nullptr) retenu_ = tampon_;
    debutLigne = tampon_ + avant;
    ecrit = lu = tampon_ + gardes;
  }
  unsigned char* depot = lu + reste;
  const std::size_t n = fread_unlocked(depot, 1, TAILLE_BLOC, flux_);
  fin_ = depot + n;
  // What a caller may read past the last line is never garbage.
  std::memset(fin_, 0, 1 + MARGE_LECTURE);
  nbLignesBloc_ = prochaine_ = 0;
  listeInachevee_ = false;
  if (premierBloc_) {
    premierBloc_ = false;
    static const unsigned char marque[] = {0xEF, 0xBB, 0xBF};
    if (sauterMarque_ && n >= 3 && std::memcmp(depot, marque, 3) == 0) {
      debutLigne = ecrit = lu = depot + 3;
      if (retenu_ != nullptr) retenu_ = lu;
    }
  }
  if (n > 0) {
    marquer(lu);
    return true;
  }
  termine_ = true;
  if (ferror_unlocked(flux_)) erreurLecture_ = true;
  return false;
}

void LecteurLignes::debordement(const unsigned char* debutLigne, const unsigned char* finGardee) {
  ecrireOctets(stderr, reinterpret_cast<const char*>(debutLigne),
               static_cast<std::size_t>(finGardee - debutLigne));
  arretMemoire(messages::memoireFLireLigne);
}

namespace {

// Whether one of the eight bytes of v asks for a look of its own: a byte
// of a multibyte character, a line feed, a carriage return or a NUL byte.
bool particulier(std::uint64_t v) {
  constexpr std::uint64_t un = 0x0101010101010101ULL;
  constexpr std::uint64_t haut = 0x8080808080808080ULL;
  auto octetNul = [](std::uint64_t x) { return (x - un) & ~x & haut; };
  return ((v & haut) | octetNul(v) | octetNul(v ^ (un * '\n')) | octetNul(v ^ (un * '\r'))) != 0;
}

}  // namespace

std::size_t LecteurLignes::finDeLigneMarquee(std::size_t p) const {
  std::size_t w = p / 64;
  std::uint64_t mot = marques_[w] & (~std::uint64_t{0} << (p % 64));
  while (mot == 0) {
    if (++w * 64 >= longueurValide_) return longueurValide_;
    mot = marques_[w];
  }
  const std::size_t q = w * 64 + static_cast<std::size_t>(__builtin_ctzll(mot));
  return q < longueurValide_ ? q : longueurValide_;
}

std::size_t LecteurLignes::caracteresMarques(std::size_t p, std::size_t q) const {
  // The bytes less the continuation bytes, from the running counts.
  const std::uint64_t* suites = marques_ + 2 * nbMots_;
  const std::uint32_t* cumul = cumuls_ + (nbMots_ + 1);
  return (q - p) - (avant<0>(suites, cumul, q) - avant<0>(suites, cumul, p));
}

int LecteurLignes::lireLigneOctetParOctet() {
  unsigned char* debutLigne = debut_;
  unsigned char* lu = debut_;
  // Where the next kept byte goes: behind lu once a carriage return has been
  // dropped, on lu before.
  unsigned char* ecrit = debut_;
  std::size_t nbCar = 0;
  bool complete = false;
  for (;;) {
    // Within the zone marked, the marks tell where the line goes on: its
    // bytes up to the next line feed, or to the end of what is valid, are
    // valid characters, and in a zone without carriage returns or NUL bytes
    // they stay where they are.  A line longer than a block is passed over
    // a word of marks at a time.
    if (ecrit == lu && !particuliersZone_ && lu >= zoneMarquee_ &&
        lu < zoneMarquee_ + longueurValide_) {
      const std::size_t p = static_cast<std::size_t>(lu - zoneMarquee_);
      const std::size_t q = finDeLigneMarquee(p);
      const std::size_t car = caracteres_ ? caracteresMarques(p, q) : q - p;
      if (nbCar + car < capacite_) {
        lu = ecrit = zoneMarquee_ + q;
        nbCar += car;
      }
    }
    // Plain ASCII goes eight bytes at a time, as long as the line cannot
    // reach its capacity on the way.
    while (fin_ - lu >= 8 && nbCar + 8 < capacite_) {
      std::uint64_t v;
      std::memcpy(&v, lu, 8);
      if (particulier(v)) break;
      if (ecrit != lu) std::memcpy(ecrit, &v, 8);
      lu += 8;
      ecrit += 8;
      nbCar += 8;
    }
    if (lu == fin_) {
      if (remplir(debutLigne, lu, ecrit)) continue;
      break;
    }
    const unsigned char c = *lu;
    std::size_t n = 1;
    if (c == '\n') {
      complete = true;
      ++lignesLues_;
      debut_ = lu + 1;
      break;
    }
    if (c == '\r') {
      ++lu;
      continue;
    }
    if (c == 0) {
      erreurDecodage_ = octetNul_ = termine_ = true;
      break;
    }
    if (c < 0x80) {
      *ecrit++ = c;
      ++lu;
    } else {
      // A character may straddle the block's end: its bytes come first.
      if (fin_ - lu < 4 && remplir(debutLigne, lu, ecrit)) continue;
      n = utf8::longueurMultioctet(lu, fin_);
      if (n == 0) {
        erreurDecodage_ = termine_ = true;
        break;
      }
      if (ecrit != lu) std::memmove(ecrit, lu, n);
      ecrit += n;
      lu += n;
    }
    if (++nbCar == capacite_) debordement(debutLigne, ecrit - n);
  }
  if (!complete) {
    // Nothing more is read: what is left of the block goes.
    debut_ = fin_ = lu;
    nbLignesBloc_ = prochaine_ = 0;
    listeInachevee_ = false;
  }
  *ecrit = '\0';
  ligne_ = reinterpret_cast<const char*>(debutLigne);
  nbOctets_ = static_cast<std::size_t>(ecrit - debutLigne);
  nbCaracteres_ = nbCar;
  contientRepere_ = std::memchr(debutLigne, repere_, nbOctets_) != nullptr;
  // The list goes on after this line: it was read when the list had
  // nothing left to give (none of its lines is passed over).
  nbLignesBloc_ = prochaine_ = 0;
  if (listeInachevee_) {
    const std::size_t suite = static_cast<std::size_t>(debut_ - zoneMarquee_);
    if (suite > listePosition_) listePosition_ = suite;
    if (listePosition_ >= longueurValide_) listeInachevee_ = false;
  }
  if (complete) return LECTURE_COMPLETE;
  return nbCar > 0 ? LECTURE_DERNIERE : LECTURE_VIDE;
}
