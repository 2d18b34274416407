#include "lecteurLignes.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "arretInterne.h"
#include "sources.h"
#include "utf8.h"

namespace {

// The lines listed in one batch.
constexpr std::size_t LIGNES_PAR_LOT = 1024;

// Bit i of the marks stands for byte i of the zone marked.  The processor's
// own bit count, where it has one, is several times faster than the
// library's: the listing is compiled for both and picks at run time.
template <int>
__attribute__((always_inline)) inline std::uint64_t compter(std::uint64_t mot) {
  return static_cast<std::uint64_t>(__builtin_popcountll(mot));
}

// The running counts of the marks: cumul[w] is the number of bits set in
// the words before word w.
template <int N>
__attribute__((always_inline)) inline void cumulerDe(const std::uint64_t* bits, std::size_t nbMots,
                                                     std::uint32_t* cumul) {
  std::uint32_t n = 0;
  for (std::size_t w = 0; w < nbMots; ++w) {
    cumul[w] = n;
    n += static_cast<std::uint32_t>(compter<N>(bits[w]));
  }
  cumul[nbMots] = n;
}

// The number of bits set before bit x.
template <int N>
__attribute__((always_inline)) inline std::uint32_t avant(const std::uint64_t* bits,
                                                          const std::uint32_t* cumul,
                                                          std::size_t x) {
  const std::size_t w = x / 64;
  return cumul[w] +
         static_cast<std::uint32_t>(compter<N>(bits[w] & ((std::uint64_t{1} << (x % 64)) - 1)));
}

// The marks of a zone, as listerLignes reads them.
struct Marques {
  const std::uint64_t* finsDeLigne;
  const std::uint64_t* reperes;
  const std::uint64_t* suites;
  const std::uint64_t* particuliers;
  // The running counts of the last three (cumulerDe), those the zone needs.
  const std::uint32_t* cumulReperes;
  const std::uint32_t* cumulSuites;
  const std::uint32_t* cumulParticuliers;
};

// Where the listing puts a line: the place of its line feed, its
// characters, whether it holds the byte looked for.
struct Liste {
  std::uint32_t* fins;
  std::uint32_t* caracteres;
  unsigned char* reperes;
};

// Lists the lines whose line feed stands in [position, limite) of the zone,
// at most LIGNES_PAR_LOT of them, up to the first that must be read byte by
// byte (holding a carriage return or a NUL byte, or too many characters),
// which is not listed; answers where the lines listed end: the start of
// that line, or limite when no line feed is left.  A line's counts are
// those at its end less those at its start, which the end of the line
// before it gives: no loop over the words of a line, no branch on its
// length.  Each count is taken only when asked: PARTICULIERS for a zone
// that holds bytes of the fourth mark, CARACTERES for a reader that counts
// characters, REPERES for a zone where the byte looked for stands
// elsewhere than at a line's start.
// The lines when nothing is counted: the line feeds of a word written out
// eight at a time, whatever their number (those past it are overwritten or
// left beyond the count), so that the number of lines in a word, which
// changes from word to word, is no branch to mispredict.  A batch stops at
// a word's end, with room left for a word's lines (the list has
// LIGNES_PAR_LOT + 64 entries).  The lines' NUL bytes come after.
template <int N>
__attribute__((always_inline)) inline std::size_t listerFins(const std::uint64_t* finsDeLigne,
                                                             std::size_t position,
                                                             std::size_t limite,
                                                             std::uint32_t origine,
                                                             std::uint32_t* fins,
                                                             std::size_t& nbLignes) {
  std::size_t n = 0;
  nbLignes = 0;
  if (position >= limite) return limite;
  const std::size_t dernier = (limite - 1) / 64;
  const std::uint64_t masqueDernier =
      limite % 64 == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << (limite % 64)) - 1;
  std::size_t w = position / 64;
  std::uint64_t mot = finsDeLigne[w] & (~std::uint64_t{0} << (position % 64));
  if (w == dernier) mot &= masqueDernier;
  // Past the last line feed of a word, the bit count gives any place:
  // none is read.
  constexpr std::uint64_t borne = std::uint64_t{1} << 63;
  for (;;) {
    // The words of a long line pass by at a test each.
    while (mot == 0) {
      if (w == dernier) {
        nbLignes = n;
        return limite;
      }
      mot = finsDeLigne[++w];
      if (w == dernier) mot &= masqueDernier;
    }
    if (n >= LIGNES_PAR_LOT) break;
    const std::uint32_t base = origine + static_cast<std::uint32_t>(w * 64);
    const std::size_t compte = compter<N>(mot);
    std::uint32_t* const sortie = fins + n;
    for (int j = 0; j < 8; ++j) {
      sortie[j] = base + static_cast<std::uint32_t>(__builtin_ctzll(mot | borne));
      mot &= mot - 1;
    }
    for (std::size_t j = 8; j < compte; ++j) {
      sortie[j] = base + static_cast<std::uint32_t>(__builtin_ctzll(mot));
      mot &= mot - 1;
    }
    n += compte;
  }
  nbLignes = n;
  return fins[n - 1] - origine + 1;
}

template <int N, bool PARTICULIERS, bool CARACTERES, bool REPERES>
__attribute__((always_inline)) inline std::size_t listerLignes(
    const Marques& m, std::size_t position, std::size_t limite, std::uint32_t origine,
    std::size_t capacite, const Liste& liste, std::size_t& nbLignes) {
  if (!PARTICULIERS && !CARACTERES && !REPERES) {
    return listerFins<N>(m.finsDeLigne, position, limite, origine, liste.fins, nbLignes);
  }
  nbLignes = 0;
  if (position >= limite) return limite;
  // The lines are counted in a local, handed back on the way out: counted
  // through the reference, the count would be stored and read again at
  // every line (a line stored might have changed it).
  std::size_t n = 0;
  std::size_t w = position / 64;
  std::uint64_t mot = m.finsDeLigne[w] & (~std::uint64_t{0} << (position % 64));
  std::uint32_t suites = CARACTERES ? avant<N>(m.suites, m.cumulSuites, position) : 0;
  std::uint32_t reperes = REPERES ? avant<N>(m.reperes, m.cumulReperes, position) : 0;
  std::uint32_t particuliers =
      PARTICULIERS ? avant<N>(m.particuliers, m.cumulParticuliers, position) : 0;
  while (n < LIGNES_PAR_LOT) {
    while (mot == 0) {
      if (++w * 64 >= limite) {
        nbLignes = n;
        return limite;
      }
      mot = m.finsDeLigne[w];
    }
    const std::size_t fin = w * 64 + static_cast<std::size_t>(__builtin_ctzll(mot));
    if (fin >= limite) {
      nbLignes = n;
      return limite;
    }
    mot &= mot - 1;
    // The line feed at fin is none of the three marks: the counts at fin are
    // those at the start of the next line.
    if (PARTICULIERS) {
      const std::uint32_t particuliersFin = avant<N>(m.particuliers, m.cumulParticuliers, fin);
      if (particuliersFin != particuliers) break;
    }
    if (CARACTERES) {
      const std::uint32_t suitesFin = avant<N>(m.suites, m.cumulSuites, fin);
      const std::size_t caracteres = fin - position - (suitesFin - suites);
      if (caracteres >= capacite) break;
      liste.caracteres[n] = static_cast<std::uint32_t>(caracteres);
      suites = suitesFin;
    }
    if (REPERES) {
      const std::uint32_t reperesFin = avant<N>(m.reperes, m.cumulReperes, fin);
      liste.reperes[n] = reperesFin != reperes;
      reperes = reperesFin;
    }
    liste.fins[n++] = origine + static_cast<std::uint32_t>(fin);
    position = fin + 1;
  }
  nbLignes = n;
  return position;
}

// The running counts of the marks a zone needs: those of the byte looked
// for, of the continuation bytes, of the others (utf8::Reperes).
template <int N>
__attribute__((always_inline)) inline void cumulerTout(const std::uint64_t* marques,
                                                       std::size_t nbMots, std::size_t utiles,
                                                       std::uint32_t* cumuls,
                                                       const bool (&voulus)[3]) {
  for (int k = 1; k < 4; ++k) {
    if (!voulus[k - 1]) continue;
    cumulerDe<N>(marques + static_cast<std::size_t>(k) * nbMots, utiles,
                 cumuls + static_cast<std::size_t>(k - 1) * (nbMots + 1));
  }
}

template <int N, bool PARTICULIERS, bool CARACTERES, bool REPERES>
std::size_t listerAvec(const Marques& m, std::size_t position, std::size_t limite,
                       std::uint32_t origine, std::size_t capacite, const Liste& liste,
                       std::size_t& nbLignes) {
  return listerLignes<N, PARTICULIERS, CARACTERES, REPERES>(m, position, limite, origine,
                                                            capacite, liste, nbLignes);
}

#if defined(__x86_64__) && defined(__GNUC__)
template <bool PARTICULIERS, bool CARACTERES, bool REPERES>
__attribute__((target("popcnt"))) std::size_t listerPopcnt(const Marques& m, std::size_t position,
                                                           std::size_t limite,
                                                           std::uint32_t origine,
                                                           std::size_t capacite,
                                                           const Liste& liste,
                                                           std::size_t& nbLignes) {
  return listerLignes<1, PARTICULIERS, CARACTERES, REPERES>(m, position, limite, origine,
                                                            capacite, liste, nbLignes);
}

__attribute__((target("popcnt"))) void cumulerPopcnt(const std::uint64_t* marques,
                                                     std::size_t nbMots, std::size_t utiles,
                                                     std::uint32_t* cumuls,
                                                     const bool (&voulus)[3]) {
  cumulerTout<1>(marques, nbMots, utiles, cumuls, voulus);
}

bool popcntDisponible() {
  static const bool disponible = __builtin_cpu_supports("popcnt");
  return disponible;
}
#endif

using Lister = std::size_t (*)(const Marques&, std::size_t, std::size_t, std::uint32_t,
                               std::size_t, const Liste&, std::size_t&);

// The listings of every choice of counts, indexed by
// 4 * PARTICULIERS + 2 * CARACTERES + REPERES; the processor's bit count
// where it has one.
template <std::size_t... I>
std::array<Lister, sizeof...(I)> listings(std::index_sequence<I...>, bool popcnt) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (popcnt) {
    return {{&listerPopcnt<(I & 4) != 0, (I & 2) != 0, (I & 1) != 0>...}};
  }
#endif
  (void)popcnt;
  return {{&listerAvec<0, (I & 4) != 0, (I & 2) != 0, (I & 1) != 0>...}};
}

Lister listing(bool particuliers, bool caracteres, bool reperes) {
#if defined(__x86_64__) && defined(__GNUC__)
  static const std::array<Lister, 8> table =
      listings(std::make_index_sequence<8>(), popcntDisponible());
#else
  static const std::array<Lister, 8> table = listings(std::make_index_sequence<8>(), false);
#endif
  return table[4 * std::size_t{particuliers} + 2 * std::size_t{caracteres} +
               std::size_t{reperes}];
}

void cumuler(const std::uint64_t* marques, std::size_t nbMots, std::size_t utiles,
             std::uint32_t* cumuls, const bool (&voulus)[3]) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (popcntDisponible()) {
    cumulerPopcnt(marques, nbMots, utiles, cumuls, voulus);
    return;
  }
#endif
  cumulerTout<0>(marques, nbMots, utiles, cumuls, voulus);
}

}  // namespace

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
