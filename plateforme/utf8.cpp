#include "utf8.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VRK2TOV_AVX2 1
#endif

namespace utf8 {

namespace {

constexpr std::uint64_t un = 0x0101010101010101ULL;
constexpr std::uint64_t bas = 0x7F7F7F7F7F7F7F7FULL;
constexpr std::uint64_t haut = 0x8080808080808080ULL;

// 0x80 in each byte of v that equals c, 0 in the others.
std::uint64_t egaux(std::uint64_t v, unsigned char c) {
  const std::uint64_t t = v ^ (un * c);
  return ~(((t & bas) + bas) | t | bas);
}

// The high bits of the eight bytes, as eight bits (byte k gives bit k).
std::uint64_t bitsHauts(std::uint64_t z) { return ((z & haut) * 0x0002040810204081ULL) >> 56; }

// The bits of the last word that stand beyond the n bytes.
std::uint64_t masqueFin(std::size_t n) {
  return n % 64 == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << (n % 64)) - 1;
}

void couperFin(std::size_t n, Reperes& r) {
  if (n % 64 == 0) return;
  const std::size_t w = n / 64;
  const std::uint64_t m = masqueFin(n);
  r.finsDeLigne[w] &= m;
  r.repere[w] &= m;
  r.suites[w] &= m;
  r.particuliers[w] &= m;
}

#ifdef VRK2TOV_AVX2

// The check of Keiser and Lemire ("Validating UTF-8 in less than one
// instruction per byte", 2021): three 16-entry tables, looked up with the
// high and low halves of each byte and the high half of the next, flag every
// invalid pair of bytes; the bytes that must be third or fourth of a
// character are told from the two and three bytes before.  Both forms below,
// 32 and 64 bytes at a time, read the same tables.
constexpr std::uint8_t TROP_COURT = 1 << 0;
constexpr std::uint8_t TROP_LONG = 1 << 1;
constexpr std::uint8_t SURLONG_3 = 1 << 2;
constexpr std::uint8_t TROP_GRAND = 1 << 3;
constexpr std::uint8_t SURROGAT = 1 << 4;
constexpr std::uint8_t SURLONG_2 = 1 << 5;
constexpr std::uint8_t TROP_GRAND_1000 = 1 << 6;
constexpr std::uint8_t SURLONG_4 = 1 << 6;
constexpr std::uint8_t DEUX_SUITES = 1 << 7;
constexpr std::uint8_t RETENUE = TROP_COURT | TROP_LONG | DEUX_SUITES;

// The three tables, by the high and low halves of a byte and the high half
// of the next.
const std::uint8_t octet1Haut[16] = {
    TROP_LONG, TROP_LONG, TROP_LONG, TROP_LONG, TROP_LONG, TROP_LONG, TROP_LONG, TROP_LONG,
    DEUX_SUITES, DEUX_SUITES, DEUX_SUITES, DEUX_SUITES,
    TROP_COURT | SURLONG_2, TROP_COURT, TROP_COURT | SURLONG_3 | SURROGAT,
    TROP_COURT | TROP_GRAND | TROP_GRAND_1000 | SURLONG_4};
const std::uint8_t octet1Bas[16] = {
    RETENUE | SURLONG_3 | SURLONG_2 | SURLONG_4,
    RETENUE | SURLONG_2,
    RETENUE,
    RETENUE,
    RETENUE | TROP_GRAND,
    RETENUE | TROP_GRAND | TROP_GRAND_1000,
    RETENUE | TROP_GRAND | TROP_GRAND_1000,
    RETENUE | TROP_GRAND | TROP_GRAND_1000,
    RETENUE | TROP_GRAND | TROP_GRAND_1000,
    RETENUE | TROP_GRAND | TROP_GRAND_1000,
    RETENUE | TROP_GRAND | TROP_GRAND_1000,
    RETENUE | TROP_GRAND | TROP_GRAND_1000,
    RETENUE | TROP_GRAND | TROP_GRAND_1000,
    RETENUE | TROP_GRAND | TROP_GRAND_1000 | SURROGAT,
    RETENUE | TROP_GRAND | TROP_GRAND_1000,
    RETENUE | TROP_GRAND | TROP_GRAND_1000};
const std::uint8_t octet2Haut[16] = {
    TROP_COURT, TROP_COURT, TROP_COURT, TROP_COURT, TROP_COURT, TROP_COURT, TROP_COURT,
    TROP_COURT,
    TROP_LONG | SURLONG_2 | DEUX_SUITES | SURLONG_3 | TROP_GRAND_1000 | SURLONG_4,
    TROP_LONG | SURLONG_2 | DEUX_SUITES | SURLONG_3 | TROP_GRAND,
    TROP_LONG | SURLONG_2 | DEUX_SUITES | SURROGAT | TROP_GRAND,
    TROP_LONG | SURLONG_2 | DEUX_SUITES | SURROGAT | TROP_GRAND,
    TROP_COURT, TROP_COURT, TROP_COURT, TROP_COURT};

// The flags of the invalid bytes of v, p being the vector before it, for
// both widths: MM names the width's intrinsics (_mm256, _mm512), SI its
// operations on whole vectors (si256, si512); each width gives its own
// table, hautes and avant.
#define VRK2TOV_ERREURS_UTF8(CIBLE, V, MM, SI)                                                 \
  CIBLE inline V erreurs(V v, V p) {                                                           \
    const V p1 = avant<1>(v, p);                                                               \
    const V cas = MM##_and_##SI(                                                               \
        MM##_and_##SI(MM##_shuffle_epi8(table(octet1Haut), hautes(p1)),                        \
                      MM##_shuffle_epi8(table(octet1Bas), MM##_and_##SI(p1, MM##_set1_epi8(0x0F)))), \
        MM##_shuffle_epi8(table(octet2Haut), hautes(v)));                                      \
    /* Bytes that must be the third or fourth of a character. */                               \
    const V troisieme =                                                                        \
        MM##_subs_epu8(avant<2>(v, p), MM##_set1_epi8(static_cast<char>(0xE0 - 0x80)));         \
    const V quatrieme =                                                                        \
        MM##_subs_epu8(avant<3>(v, p), MM##_set1_epi8(static_cast<char>(0xF0 - 0x80)));         \
    const V attendues = MM##_and_##SI(MM##_or_##SI(troisieme, quatrieme),                      \
                                      MM##_set1_epi8(static_cast<char>(0x80)));                \
    return MM##_xor_##SI(attendues, cas);                                                      \
  }

namespace avx2 {

__attribute__((target("avx2"))) inline __m256i table(const std::uint8_t (&t)[16]) {
  const __m128i moitie = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
  return _mm256_broadcastsi128_si256(moitie);
}

__attribute__((target("avx2"))) inline __m256i hautes(__m256i v) {
  return _mm256_and_si256(_mm256_srli_epi16(v, 4), _mm256_set1_epi8(0x0F));
}

// The vector of the bytes N places before those of v, p being the previous
// vector.
template <int N>
__attribute__((target("avx2"))) inline __m256i avant(__m256i v, __m256i p) {
  return _mm256_alignr_epi8(v, _mm256_permute2x128_si256(p, v, 0x21), 16 - N);
}

VRK2TOV_ERREURS_UTF8(__attribute__((target("avx2"))), __m256i, _mm256, si256)

// The bytes at the end of v that begin a character the vector does not end.
__attribute__((target("avx2"))) inline __m256i inacheve(__m256i v) {
  const __m256i maximums = _mm256_setr_epi8(
      -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
      -1, -1, -1, -1, -1, -1, static_cast<char>(0xF0 - 1), static_cast<char>(0xE0 - 1),
      static_cast<char>(0xC0 - 1));
  return _mm256_subs_epu8(v, maximums);
}

__attribute__((target("avx2"))) inline std::uint64_t bits(__m256i a, __m256i b) {
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(a)) |
         (static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(b))) << 32);
}

__attribute__((target("avx2"))) bool analyser(const unsigned char* debut, std::size_t n,
                                               unsigned char repere, Reperes& r) {
  const __m256i lf = _mm256_set1_epi8('\n');
  const __m256i rep = _mm256_set1_epi8(static_cast<char>(repere));
  const __m256i cr = _mm256_set1_epi8('\r');
  const __m256i zero = _mm256_setzero_si256();
  const __m256i borneSuite = _mm256_set1_epi8(-64);  // 0x80..0xBF are below, signed
  __m256i erreur = zero;
  __m256i precedent = zero;
  __m256i precedentInacheve = zero;
  alignas(32) unsigned char dernier[64];
  for (std::size_t w = 0; w * 64 < n; ++w) {
    const unsigned char* p = debut + w * 64;
    if (n - w * 64 < 64) {
      std::memset(dernier, 0, sizeof dernier);
      std::memcpy(dernier, p, n - w * 64);
      p = dernier;
    }
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    r.finsDeLigne[w] = bits(_mm256_cmpeq_epi8(a, lf), _mm256_cmpeq_epi8(b, lf));
    r.repere[w] = bits(_mm256_cmpeq_epi8(a, rep), _mm256_cmpeq_epi8(b, rep));
    r.particuliers[w] = bits(_mm256_or_si256(_mm256_cmpeq_epi8(a, cr), _mm256_cmpeq_epi8(a, zero)),
                             _mm256_or_si256(_mm256_cmpeq_epi8(b, cr), _mm256_cmpeq_epi8(b, zero)));
    r.suites[w] = bits(_mm256_cmpgt_epi8(borneSuite, a), _mm256_cmpgt_epi8(borneSuite, b));
    if (_mm256_movemask_epi8(_mm256_or_si256(a, b)) == 0) {
      erreur = _mm256_or_si256(erreur, precedentInacheve);
      precedentInacheve = zero;
    } else {
      erreur = _mm256_or_si256(erreur, erreurs(a, precedent));
      erreur = _mm256_or_si256(erreur, erreurs(b, a));
      precedentInacheve = inacheve(b);
    }
    precedent = b;
  }
  erreur = _mm256_or_si256(erreur, precedentInacheve);
  couperFin(n, r);
  return _mm256_testz_si256(erreur, erreur) != 0;
}

}  // namespace avx2

// The same check 64 bytes at a time, its marks straight from the
// comparisons' masks.
namespace avx512 {

#define VRK2TOV_CIBLE_AVX512 __attribute__((target("avx512f,avx512bw")))

VRK2TOV_CIBLE_AVX512 inline __m512i table(const std::uint8_t (&t)[16]) {
  // (The masked forms: GCC 12 warns of the unmasked ones' undefined lanes.)
  return _mm512_maskz_broadcast_i32x4(0xFFFF,
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(t)));
}

VRK2TOV_CIBLE_AVX512 inline __m512i hautes(__m512i v) {
  return _mm512_and_si512(_mm512_srli_epi16(v, 4), _mm512_set1_epi8(0x0F));
}

// The vector of the bytes N places before those of v, p being the previous
// vector: each 16-byte lane follows the one before it, the first p's last.
template <int N>
VRK2TOV_CIBLE_AVX512 inline __m512i avant(__m512i v, __m512i p) {
  return _mm512_alignr_epi8(v, _mm512_maskz_alignr_epi64(0xFF, v, p, 6), 16 - N);
}

VRK2TOV_ERREURS_UTF8(VRK2TOV_CIBLE_AVX512, __m512i, _mm512, si512)

// The bytes at the end of v that begin a character the vector does not end.
VRK2TOV_CIBLE_AVX512 inline __m512i inacheve(__m512i v) {
  alignas(64) static const std::uint8_t maximums[64] = {
      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0 - 1, 0xE0 - 1, 0xC0 - 1};
  return _mm512_subs_epu8(v, _mm512_load_si512(maximums));
}

VRK2TOV_CIBLE_AVX512 bool analyser(const unsigned char* debut, std::size_t n,
                                   unsigned char repere, Reperes& r) {
  const __m512i lf = _mm512_set1_epi8('\n');
  const __m512i rep = _mm512_set1_epi8(static_cast<char>(repere));
  const __m512i cr = _mm512_set1_epi8('\r');
  const __m512i borneSuite = _mm512_set1_epi8(-64);  // 0x80..0xBF are below, signed
  const __m512i zero = _mm512_setzero_si512();
  __m512i erreur = zero;
  __m512i precedent = zero;
  __m512i precedentInacheve = zero;
  for (std::size_t w = 0; w * 64 < n; ++w) {
    const unsigned char* p = debut + w * 64;
    // The last bytes, fewer than 64, read alone: those after them are 0.
    const __m512i v = n - w * 64 >= 64 ? _mm512_loadu_si512(p)
                                       : _mm512_maskz_loadu_epi8(masqueFin(n), p);
    r.finsDeLigne[w] = _mm512_cmpeq_epi8_mask(v, lf);
    r.repere[w] = _mm512_cmpeq_epi8_mask(v, rep);
    r.particuliers[w] = _mm512_cmpeq_epi8_mask(v, cr) | _mm512_testn_epi8_mask(v, v);
    r.suites[w] = _mm512_cmplt_epi8_mask(v, borneSuite);
    if (_mm512_movepi8_mask(v) == 0) {
      erreur = _mm512_or_si512(erreur, precedentInacheve);
      precedentInacheve = zero;
    } else {
      erreur = _mm512_or_si512(erreur, erreurs(v, precedent));
      precedentInacheve = inacheve(v);
    }
    precedent = v;
  }
  erreur = _mm512_or_si512(erreur, precedentInacheve);
  couperFin(n, r);
  return _mm512_test_epi8_mask(erreur, erreur) == 0;
}

#undef VRK2TOV_CIBLE_AVX512
#undef VRK2TOV_ERREURS_UTF8

}  // namespace avx512

bool avx2Disponible() {
  static const bool disponible = __builtin_cpu_supports("avx2");
  return disponible;
}

bool avx512Disponible() {
  static const bool disponible =
      __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
  return disponible;
}

#endif

}  // namespace

const unsigned char* premierInvalide(const unsigned char* debut, const unsigned char* fin) {
  const unsigned char* p = debut;
  while (p < fin) {
    if (fin - p >= 8) {
      std::uint64_t v;
      std::memcpy(&v, p, 8);
      if ((v & haut) == 0) {
        p += 8;
        continue;
      }
    }
    if (*p < 0x80) {
      ++p;
      continue;
    }
    const std::size_t n = longueurMultioctet(p, fin);
    if (n == 0) return p;
    p += n;
  }
  return fin;
}

const unsigned char* finDesComplets(const unsigned char* debut, const unsigned char* fin) {
  for (const unsigned char* p = fin; p > debut && fin - p < 4;) {
    const unsigned char c = *--p;
    if (c < 0x80) return fin;
    if (c < 0xC0) continue;
    const std::ptrdiff_t longueur = c < 0xE0 ? 2 : c < 0xF0 ? 3 : c < 0xF8 ? 4 : 1;
    return fin - p < longueur ? p : fin;
  }
  return fin;
}

bool analyserPortable(const unsigned char* debut, std::size_t n, unsigned char repere,
                      Reperes& r) {
  for (std::size_t w = 0; w * 64 < n; ++w) {
    std::uint64_t lf = 0, rep = 0, suites = 0, part = 0;
    for (std::size_t g = 0; g < 8; ++g) {
      const std::size_t debutGroupe = w * 64 + g * 8;
      if (debutGroupe >= n) break;
      std::uint64_t v = 0;
      std::memcpy(&v, debut + debutGroupe, n - debutGroupe < 8 ? n - debutGroupe : 8);
      const unsigned decalage = static_cast<unsigned>(g * 8);
      lf |= bitsHauts(egaux(v, '\n')) << decalage;
      rep |= bitsHauts(egaux(v, repere)) << decalage;
      part |= bitsHauts(egaux(v, '\r') | egaux(v, 0)) << decalage;
      suites |= bitsHauts(v & ~(v << 1)) << decalage;
    }
    r.finsDeLigne[w] = lf;
    r.repere[w] = rep;
    r.suites[w] = suites;
    r.particuliers[w] = part;
  }
  couperFin(n, r);
  return premierInvalide(debut, debut + n) == debut + n;
}

bool analyser(const unsigned char* debut, std::size_t n, unsigned char repere, Reperes& r) {
#ifdef VRK2TOV_AVX2
  if (avx512Disponible()) return avx512::analyser(debut, n, repere, r);
  if (avx2Disponible()) return avx2::analyser(debut, n, repere, r);
#endif
  return analyserPortable(debut, n, repere, r);
}

const FormeAnalyse* formesAnalyse() {
  static const auto formes = [] {
    struct {
      FormeAnalyse f[4] = {};
    } liste;
    std::size_t n = 0;
    liste.f[n++] = {"portable", &analyserPortable};
#ifdef VRK2TOV_AVX2
    if (avx2Disponible()) liste.f[n++] = {"avx2", &avx2::analyser};
    if (avx512Disponible()) liste.f[n++] = {"avx512", &avx512::analyser};
#endif
    return liste;
  }();
  return formes.f;
}

std::size_t decoder(const char* debut, const char* fin, wchar_t* sortie) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(debut);
  const unsigned char* const f = reinterpret_cast<const unsigned char*>(fin);
  wchar_t* s = sortie;
  while (p < f) {
    const unsigned char c = *p;
    if (c < 0x80) {
      *s++ = static_cast<wchar_t>(c);
      ++p;
    } else if (c < 0xE0) {
      *s++ = static_cast<wchar_t>(((c & 0x1F) << 6) | (p[1] & 0x3F));
      p += 2;
    } else if (c < 0xF0) {
      *s++ = static_cast<wchar_t>(((c & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
      p += 3;
    } else {
      *s++ = static_cast<wchar_t>(((c & 0x07) << 18) | ((p[1] & 0x3F) << 12) |
                                  ((p[2] & 0x3F) << 6) | (p[3] & 0x3F));
      p += 4;
    }
  }
  return static_cast<std::size_t>(s - sortie);
}

std::size_t encoder(wchar_t c, char* sortie) {
  const unsigned long u = static_cast<unsigned long>(c);
  if (c < 0 || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return 0;
  if (u < 0x80) {
    sortie[0] = static_cast<char>(u);
    return 1;
  }
  if (u < 0x800) {
    sortie[0] = static_cast<char>(0xC0 | (u >> 6));
    sortie[1] = static_cast<char>(0x80 | (u & 0x3F));
    return 2;
  }
  if (u < 0x10000) {
    sortie[0] = static_cast<char>(0xE0 | (u >> 12));
    sortie[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    sortie[2] = static_cast<char>(0x80 | (u & 0x3F));
    return 3;
  }
  sortie[0] = static_cast<char>(0xF0 | (u >> 18));
  sortie[1] = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
  sortie[2] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
  sortie[3] = static_cast<char>(0x80 | (u & 0x3F));
  return 4;
}

}  // namespace utf8
