// The quick way of the wide order of words (DrComp, comparaison.cpp), for
// the common pair of a word list; the general way stays in comparaison.cpp
// for every other pair.  What the two share is in ordreMots.h.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cwchar>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "ordreMots.h"

namespace ordreMots {

namespace {

// The classes of a character below U+0100 are those its high half-byte
// and its low half-byte both have: a to o (SIMPLE_A), p to z (SIMPLE_B),
// the apostrophe (SIMPLE_C); those the quick way does not read: U+0080 to
// U+00BF (AILLEURS_D), and Ð, Ø, Ý, Þ, ß, their lower-case forms and ÿ
// (AILLEURS_E), for most of which no rule gives a base letter.
enum : std::uint8_t {
  SIMPLE_A = 1,
  SIMPLE_B = 2,
  SIMPLE_C = 4,
  AILLEURS_D = 8,
  AILLEURS_E = 16,
};
constexpr std::uint8_t parHaut[16] = {0, 0, SIMPLE_C, 0, 0, 0, SIMPLE_A, SIMPLE_B,
                                      AILLEURS_D, AILLEURS_D, AILLEURS_D, AILLEURS_D,
                                      0, AILLEURS_E, 0, AILLEURS_E};
constexpr std::uint8_t AB = SIMPLE_A | SIMPLE_B;
constexpr std::uint8_t parBas[16] = {
    SIMPLE_B | AILLEURS_D | AILLEURS_E, AB | AILLEURS_D, AB | AILLEURS_D, AB | AILLEURS_D,
    AB | AILLEURS_D, AB | AILLEURS_D, AB | AILLEURS_D, AB | SIMPLE_C | AILLEURS_D,
    AB | AILLEURS_D | AILLEURS_E, AB | AILLEURS_D, AB | AILLEURS_D, SIMPLE_A | AILLEURS_D,
    SIMPLE_A | AILLEURS_D, SIMPLE_A | AILLEURS_D | AILLEURS_E,
    SIMPLE_A | AILLEURS_D | AILLEURS_E, SIMPLE_A | AILLEURS_D | AILLEURS_E};

// The classes of a character below U+0100.
constexpr std::uint8_t classesCourtes(wchar_t c) { return parHaut[c >> 4] & parBas[c & 0xF]; }

// The characters comparerCourts reads: all below U+0100 that the tables
// do not set apart.  (U+0000 ends a word.)
constexpr bool latinCourant(wchar_t c) {
  return c >= 1 && c <= 0xFF && !(classesCourtes(c) & (AILLEURS_D | AILLEURS_E));
}

// a to z and the apostrophe, for the tables.
constexpr bool simpleCourant(wchar_t c) {
  return c >= 1 && c <= 0xFF && (classesCourtes(c) & (SIMPLE_A | SIMPLE_B | SIMPLE_C));
}

constexpr bool tablesCourtesJustes() {
  for (wchar_t c = 0; c <= 0xFF; ++c) {
    if (simpleCourant(c) != ((c >= L'a' && c <= L'z') || c == L'\'')) return false;
  }
  return true;
}
static_assert(tablesCourtesJustes(), "the simple characters are a to z and the apostrophe");

}  // namespace

// Whether the classes of the table are those comparerCourts takes for
// granted: a to z and the apostrophe letters or nothing else, read as
// themselves, a to z letters; every other character latinCourant lets
// through not lower case or accented, neither spelt with two characters
// nor warned of.  (The French locales have them; in a locale that had
// not, every pair goes the general way.)
bool courtsRapides(const TableLarge& t) {
  for (wchar_t c = 1; c <= 0xFF; ++c) {
    if (!latinCourant(c)) continue;
    const InfoCar<wchar_t>& info = t.infos[c];
    if (simpleCourant(c)) {
      if (info.neutre != c || (info.drapeaux & ~(EST_LETTRE | EST_CHIFFRE))) return false;
      if (c != L'\'' && !(info.drapeaux & EST_LETTRE)) return false;
    } else if (!(info.drapeaux & (NON_MINUSCULE | EST_DIACRITE)) ||
               (info.drapeaux & (LIGATURE | AVERTIT))) {
      return false;
    }
  }
  return true;
}

#if defined(__x86_64__) && defined(__GNUC__)

namespace {

// The common pair of a word list the quick way: two wide words of at most
// 23 characters, each read whole in two loads (of eight characters; for a
// word near the end of its page, of four for a word shorter than eight; a
// third for one longer than 16) and classed by two table look-ups a load,
// with no branch on what they hold.
// When every character is one latinCourant lets through (courtsRapides has
// checked their classes) and the neutral forms differ, the order needs no
// more: two words of a to z and apostrophes are their own neutral forms
// and answer their plain comparison, any other pair the order of the
// neutral forms at their first difference (the words hold no œ, so both
// forms are read in step).  Any other pair answers AUTRE_CAS, and is left
// to comparerLettres.
constexpr std::size_t COURT_MIN = 4, COURT_MAX = 23;

// What the look-ups find of a pair of words.
struct Lu {
  // Each lane's least classes: zero where a character is neither a to z
  // nor '.
  __m256i simples;
  // The classes found, and the characters themselves, all ORed: one beyond
  // U+00FF has bits above the eighth.
  __m256i classes;
  __m256i caracteres;
};

__attribute__((target("avx2"))) inline __m256i huit(const wchar_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

__attribute__((target("avx2"))) inline __m256i quatreDeux(const wchar_t* p) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return _mm256_set_m128i(v, v);
}

// The n characters of p (4 <= n <= 16) in two loads, which may overlap;
// those of a longer word but its middle eight.
__attribute__((target("avx2"))) inline void charger(const wchar_t* p, std::size_t n, __m256i& v0,
                                                     __m256i& v1) {
  if (n >= 8) {
    v0 = huit(p);
    v1 = huit(p + n - 8);
  } else {
    v0 = quatreDeux(p);
    v1 = quatreDeux(p + n - 4);
  }
}

// The classes of v byte by byte: those of each byte's high half-byte and
// of its low one.  A zero byte has none, so a character below U+0100 in a
// lane of 16 or 32 bits has its classes in the lane's lowest byte.
__attribute__((target("avx2"))) inline __m256i classesParQuartets(__m256i v) {
  const __m256i hauts = _mm256_broadcastsi128_si256(
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(parHaut)));
  const __m256i bas = _mm256_broadcastsi128_si256(
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(parBas)));
  const __m256i quartet = _mm256_set1_epi8(0x0F);
  return _mm256_and_si256(
      _mm256_shuffle_epi8(hauts, _mm256_and_si256(_mm256_srli_epi16(v, 4), quartet)),
      _mm256_shuffle_epi8(bas, _mm256_and_si256(v, quartet)));
}

__attribute__((target("avx2"))) inline void classer(__m256i v, Lu& lu) {
  const __m256i classes = classesParQuartets(v);
  // (A character of the classes AILLEURS_D or AILLEURS_E is never read
  // the quick way, whatever its lane holds here.)
  lu.simples = _mm256_min_epu32(lu.simples, classes);
  lu.classes = _mm256_or_si256(lu.classes, classes);
  lu.caracteres = _mm256_or_si256(lu.caracteres, v);
}

// Where two words first differ among their n first characters (5 <= n <=
// 24), the terminator of the shorter one counted; n when they do not.
__attribute__((target("avx2"))) inline std::uint32_t differentsParHuit(const wchar_t* a,
                                                                         const wchar_t* b) {
  return ~static_cast<std::uint32_t>(
             _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(huit(a), huit(b))))) &
         0xFFu;
}

__attribute__((target("avx2"))) inline std::size_t premiereDifference(const wchar_t* a,
                                                                       const wchar_t* b,
                                                                       std::size_t n) {
  std::uint32_t differences;
  if (n >= 8) {
    differences = differentsParHuit(a, b) | (differentsParHuit(a + n - 8, b + n - 8) << (n - 8));
    if (n > 16) differences |= differentsParHuit(a + 8, b + 8) << 8;
  } else {
    const auto quatreEgaux = [](const wchar_t* x, const wchar_t* y) {
      return static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(
          _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(x)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(y))))));
    };
    differences =
        (~quatreEgaux(a, b) & 0xFu) | ((~quatreEgaux(a + n - 4, b + n - 4) & 0xFu) << (n - 4));
  }
  return differences == 0 ? n : static_cast<std::size_t>(__builtin_ctz(differences));
}

// The order of two words the quick way has read whole, every character
// one latinCourant lets through, which first differ as written at k (of
// the n places both hold): the neutral forms at k, or, where they are
// alike (an accent or a case), read on in step; two whole neutral forms
// alike are left to the general way.  Two words of a to z and
// apostrophes (simples) are their own neutral forms, and answer their
// plain comparison.
inline int ordreDesNeutres(const wchar_t* mot1, const wchar_t* mot2, std::size_t k,
                           std::size_t n, bool simples, const InfoCar<wchar_t>* infos) {
  wchar_t x = infos[mot1[k]].neutre, y = infos[mot2[k]].neutre;
  if (x == y) {
    std::size_t i = k + 1;
    for (; i < n && (x = infos[mot1[i]].neutre) == (y = infos[mot2[i]].neutre); ++i) {
    }
    if (i == n) return AUTRE_CAS;
    // The two words are not both of a to z and apostrophes.
    return ordreCar(x, y);
  }
  if (simples) return std::wcscmp(mot1, mot2);
  return ordreCar(x, y);
}

// The same for words read by their lengths first, where one has 16
// characters or more, or ends near the end of its page: those of 4 to 23
// characters.
__attribute__((target("avx2"), noinline)) int comparerParLongueurs(const wchar_t* mot1,
                                                                   const wchar_t* mot2,
                                                                   const InfoCar<wchar_t>* infos) {
  const std::size_t l1 = std::wcslen(mot1), l2 = std::wcslen(mot2);
  if (l1 - COURT_MIN > COURT_MAX - COURT_MIN || l2 - COURT_MIN > COURT_MAX - COURT_MIN) {
    return AUTRE_CAS;
  }
  const std::size_t n = std::min(l1, l2) + 1;
  const std::size_t k = premiereDifference(mot1, mot2, n);
  if (k == n) return 0;
  __m256i a0, a1, b0, b1;
  charger(mot1, l1, a0, a1);
  charger(mot2, l2, b0, b1);
  Lu lu{_mm256_set1_epi32(SIMPLE_A), _mm256_setzero_si256(), _mm256_setzero_si256()};
  classer(a0, lu);
  classer(a1, lu);
  classer(b0, lu);
  classer(b1, lu);
  // The middle of a word of more than 16 characters.
  if (l1 > 16) classer(huit(mot1 + 8), lu);
  if (l2 > 16) classer(huit(mot2 + 8), lu);
  const __m256i ailleurs =
      _mm256_or_si256(_mm256_srli_epi32(lu.caracteres, 8),
                      _mm256_and_si256(lu.classes, _mm256_set1_epi32(AILLEURS_D | AILLEURS_E)));
  if (!_mm256_testz_si256(ailleurs, ailleurs)) return AUTRE_CAS;
  const __m256i nonSimples = _mm256_cmpeq_epi32(lu.simples, _mm256_setzero_si256());
  return ordreDesNeutres(mot1, mot2, k, n, _mm256_testz_si256(nonSimples, nonSimples) != 0, infos);
}


// Whether the 16 characters from p lie in p's page: they may then be read
// whatever the word holds, past its terminator (as the string functions of
// the C library do); what lies past it is never looked at.
inline bool seizeDansLaPage(const wchar_t* p) {
  return (reinterpret_cast<std::uintptr_t>(p) & 4095u) <= 4096u - 16u * sizeof(wchar_t);
}

// Eight characters from p, which may lie past the word's terminator but
// within its page (seizeDansLaPage): bytes the address sanitizer, which
// knows only the word, must not check.
__attribute__((target("avx2"), no_sanitize("address"))) inline __m256i huitDansLaPage(
    const wchar_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// Both words' first sixteen characters as bytes, those of the first word
// in the low half: a character beyond U+00FE (or a negative one) becomes
// ÿ, which the quick way never reads; a terminator stays 0.
__attribute__((target("avx2"))) inline __m256i octetsDesDeux(__m256i a0, __m256i a1, __m256i b0,
                                                             __m256i b1) {
  const __m256i ygrec = _mm256_set1_epi32(0xFF);
  const __m256i a = _mm256_packus_epi32(_mm256_min_epu32(a0, ygrec), _mm256_min_epu32(a1, ygrec));
  const __m256i b = _mm256_packus_epi32(_mm256_min_epu32(b0, ygrec), _mm256_min_epu32(b1, ygrec));
  // The packs go by halves of 128 bits: a0 a1 a0 a1 b0 b1 b0 b1 by four
  // characters, put back in order.
  return _mm256_permutevar8x32_epi32(_mm256_packus_epi16(a, b),
                                     _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

// The bit of each byte of v that is zero.
__attribute__((target("avx2"))) inline std::uint32_t octetsNuls(__m256i v) {
  return static_cast<std::uint32_t>(
      _mm256_movemask_epi8(_mm256_cmpeq_epi8(v, _mm256_setzero_si256())));
}

}  // namespace

// Words of fewer than 16 characters, the most of a list, are read in two
// loads of eight each; made bytes, both words' lengths, their first
// difference and their classes come from one register.  Their characters
// past the terminator are left out by the bits of the words' places.
__attribute__((target("avx2"))) int comparerCourts(const wchar_t* mot1, const wchar_t* mot2,
                                                    const TableLarge& table) {
  const wchar_t premier1 = mot1[0], premier2 = mot2[0];
  if (!table.courtsRapides || static_cast<std::uint32_t>(premier1) > 0xFF ||
      static_cast<std::uint32_t>(premier2) > 0xFF ||
      !(table.drapeaux[premier1] & table.drapeaux[premier2] & EST_LETTRE)) {
    return AUTRE_CAS;
  }
  const InfoCar<wchar_t>* const infos = adresseOpaque(table.infos);
  if (!seizeDansLaPage(mot1) || !seizeDansLaPage(mot2)) {
    return comparerParLongueurs(mot1, mot2, infos);
  }
  const __m256i octets = octetsDesDeux(huitDansLaPage(mot1), huitDansLaPage(mot1 + 8),
                                       huitDansLaPage(mot2), huitDansLaPage(mot2 + 8));
  const std::uint32_t nuls = octetsNuls(octets);
  if ((nuls & 0xFFFFu) == 0 || (nuls >> 16) == 0) return comparerParLongueurs(mot1, mot2, infos);
  const std::uint32_t l1 = static_cast<std::uint32_t>(__builtin_ctz(nuls));
  const std::uint32_t l2 = static_cast<std::uint32_t>(__builtin_ctz(nuls >> 16));
  const std::uint32_t places = ((1u << l1) - 1u) | (((1u << l2) - 1u) << 16);
  const __m256i classes = classesParQuartets(octets);
  const std::uint32_t ordinaires = octetsNuls(
      _mm256_and_si256(classes, _mm256_set1_epi8(AILLEURS_D | AILLEURS_E)));
  if (~ordinaires & places) return AUTRE_CAS;
  // The places both words hold, the terminator of the shorter one counted.
  // (Two characters alike as bytes are now alike as written: one beyond
  // U+00FE would have been sent the general way.)
  const std::uint32_t n = std::min(l1, l2) + 1;
  const std::uint32_t egaux =
      static_cast<std::uint32_t>(_mm256_movemask_epi8(
          _mm256_cmpeq_epi8(octets, _mm256_permute4x64_epi64(octets, 0x4E))));
  const std::uint32_t differences = ~egaux & ((1u << n) - 1u);
  if (differences == 0) return 0;
  const std::uint32_t k = static_cast<std::uint32_t>(__builtin_ctz(differences));
  const std::uint32_t nonSimples =
      octetsNuls(_mm256_and_si256(classes, _mm256_set1_epi8(SIMPLE_A | SIMPLE_B | SIMPLE_C)));
  return ordreDesNeutres(mot1, mot2, k, n, (nonSimples & places) == 0, infos);
}

const bool courtsDisponibles = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();

#endif

}  // namespace ordreMots
