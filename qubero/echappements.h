#ifndef VRK2TOV_ECHAPPEMENTS_H
#define VRK2TOV_ECHAPPEMENTS_H

// The escapes of the xml and jsonl formats (not installed): what stands for
// each character in xml text, xml attributes and JSON strings, written a
// piece at a time or, on the hot path of a conversion, at once into room
// reserved beforehand.  Apart from the formats' pieces so that each stays
// a file of one subject; only formats.cpp includes it.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "ecriture.h"
#include "naturesProposition.h"
#include "proposition.h"
#include "utf8.h"

namespace echappements {

// ---------------------------------------------------------------------------
// Escapes.

// What stands for each ASCII character in xml text, in xml attribute values
// and in JSON strings; null for the character itself.
struct Echappements {
  const char* ascii[128];
  // Their lengths, 0 for the character itself.
  unsigned char longueurs[128];
  // Whether U+FFFE and U+FFFF are to be replaced (XML cannot hold them).
  bool nonCaracteres;
};

inline const char remplacement[] = "\xEF\xBF\xBD";  // U+FFFD

inline void mesurer(Echappements& e) {
  for (int c = 0; c < 128; ++c) {
    const std::size_t n = e.ascii[c] != nullptr ? std::strlen(e.ascii[c]) : 0;
    e.longueurs[c] = static_cast<unsigned char>(n);
  }
}

inline Echappements faireXml(bool attribut) {
  Echappements e{};
  for (int c = 0; c < 0x20; ++c) e.ascii[c] = remplacement;
  e.ascii[static_cast<int>('\t')] = attribut ? "&#9;" : nullptr;
  e.ascii[static_cast<int>('\n')] = attribut ? "&#10;" : nullptr;
  // A parser would read a carriage return as a line feed.
  e.ascii[static_cast<int>('\r')] = "&#13;";
  e.ascii[static_cast<int>('&')] = "&amp;";
  e.ascii[static_cast<int>('<')] = "&lt;";
  // Escaped in text as well, so that "]]>" never stands in it.
  e.ascii[static_cast<int>('>')] = "&gt;";
  if (attribut) {
    e.ascii[static_cast<int>('\'')] = "&apos;";
    e.ascii[static_cast<int>('"')] = "&quot;";
  }
  e.nonCaracteres = true;
  mesurer(e);
  return e;
}

inline Echappements faireJson() {
  static const char* const controles[0x20] = {
      "\\u0000", "\\u0001", "\\u0002", "\\u0003", "\\u0004", "\\u0005", "\\u0006", "\\u0007",
      "\\b",     "\\t",     "\\n",     "\\u000b", "\\f",     "\\r",     "\\u000e", "\\u000f",
      "\\u0010", "\\u0011", "\\u0012", "\\u0013", "\\u0014", "\\u0015", "\\u0016", "\\u0017",
      "\\u0018", "\\u0019", "\\u001a", "\\u001b", "\\u001c", "\\u001d", "\\u001e", "\\u001f"};
  Echappements e{};
  for (int c = 0; c < 0x20; ++c) e.ascii[c] = controles[c];
  e.ascii[static_cast<int>('"')] = "\\\"";
  e.ascii[static_cast<int>('\\')] = "\\\\";
  e.nonCaracteres = false;
  mesurer(e);
  return e;
}

inline const Echappements xmlTexte = faireXml(false);
inline const Echappements xmlAttribut = faireXml(true);
inline const Echappements json = faireJson();

inline bool estNonCaractere(unsigned long c) { return c == 0xFFFE || c == 0xFFFF; }

// A narrow text, taken as UTF-8: runs that need nothing are copied whole.
inline void echapper(TamponSortie& t, const char* texte, std::size_t n, const Echappements& e) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(texte);
  const unsigned char* const fin = p + n;
  const unsigned char* tel = p;  // start of the run written as it stands
  while (p < fin) {
    const unsigned char c = *p;
    if (c < 0x80) {
      if (e.ascii[c] == nullptr) {
        ++p;
        continue;
      }
      t.octets(reinterpret_cast<const char*>(tel), static_cast<std::size_t>(p - tel));
      t.texte(e.ascii[c]);
      tel = ++p;
      continue;
    }
    const std::size_t lg = utf8::longueurMultioctet(p, fin);
    // EF BF BE and EF BF BF are U+FFFE and U+FFFF.
    const bool nonCaractere = lg == 3 && e.nonCaracteres && p[0] == 0xEF && p[1] == 0xBF &&
                              (p[2] == 0xBE || p[2] == 0xBF);
    if (lg != 0 && !nonCaractere) {
      p += lg;
      continue;
    }
    t.octets(reinterpret_cast<const char*>(tel), static_cast<std::size_t>(p - tel));
    t.litteral(remplacement);
    p += lg != 0 ? lg : 1;
    tel = p;
  }
  t.octets(reinterpret_cast<const char*>(tel), static_cast<std::size_t>(p - tel));
}

// A wide text, written as UTF-8.
inline void echapper(TamponSortie& t, const wchar_t* texte, std::size_t n, const Echappements& e) {
  char octets[4];
  for (std::size_t i = 0; i < n; ++i) {
    const wchar_t c = texte[i];
    if (c >= 0 && c < 0x80) {
      const char* r = e.ascii[c];
      if (r == nullptr) {
        t.car(static_cast<char>(c));
      } else {
        t.texte(r);
      }
      continue;
    }
    std::size_t lg = utf8::encoder(c, octets);
    if (lg == 0 || (e.nonCaracteres && estNonCaractere(static_cast<unsigned long>(c)))) {
      t.litteral(remplacement);
    } else {
      t.octets(octets, lg);
    }
  }
}

template <class Car>
void echapperTexte(TamponSortie& t, const PROPOSITION<Car>& p, const Echappements& e) {
  if (p.txtProp() != nullptr) {
    echapper(t, p.txtProp(), std::char_traits<Car>::length(p.txtProp()), e);
  }
}

// The text as it stands, in tov.
inline void texteBrut(TamponSortie& t, const PROPOSITION<char>& p) {
  if (p.txtProp() != nullptr) t.texte(p.txtProp());
}

inline void texteBrut(TamponSortie& t, const PROPOSITION<wchar_t>& p) {
  if (p.txtProp() != nullptr) t.large(p.txtProp());
}

struct Etiquette {
  const char* texte;
  std::size_t longueur;
};

// The label is the same ASCII text in both widths; any value outside the
// enumeration reads as text outside clauses.
inline Etiquette etiquetteDe(TYPEPROP type) {
  const NatureProposition& n = natureProposition(type);
  return {n.etiquette, n.longueurEtiquette};
}

template <std::size_t N>
char* copier(char* q, const char (&s)[N]) {
  std::memcpy(q, s, N - 1);
  return q + N - 1;
}

// The n bytes at p (n under 32) written at q in two moves that may
// overlap, neither reading nor writing past their end; answers q + n.
inline char* copierCourt(char* q, const void* source, std::size_t n) {
  const char* const p = static_cast<const char*>(source);
  if (n >= 16) {
    std::memcpy(q, p, 16);
    std::memcpy(q + n - 16, p + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(q, p, 8);
    std::memcpy(q + n - 8, p + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(q, p, 4);
    std::memcpy(q + n - 4, p + n - 4, 4);
  } else {
    for (std::size_t k = 0; k < n; ++k) q[k] = p[k];
  }
  return q + n;
}

// ---------------------------------------------------------------------------
// Escapes written at once into reserved room: the hot path of the xml and
// jsonl conversions.  The text is looked at eight bytes at a time, and a
// run of eight that needs nothing is copied as it stands.

// Room for the escaped form of n bytes: the longest replacement, "\u0000"
// of JSON, is six bytes for one.
inline constexpr std::size_t LG_ECHAPPEMENT_MAX = 6;

inline constexpr std::uint64_t UNS = 0x0101010101010101ULL;
inline constexpr std::uint64_t HAUTS = 0x8080808080808080ULL;

// 0x80 in the lowest byte of v that is c, and perhaps in bytes above it;
// 0 when none is.
constexpr std::uint64_t octetEgal(std::uint64_t v, unsigned char c) {
  const std::uint64_t t = v ^ (UNS * c);
  return (t - UNS) & ~t & HAUTS;
}

// 0x80 in the lowest byte of v below 0x20 (a control character), and
// perhaps in bytes above it.
constexpr std::uint64_t octetControle(std::uint64_t v) { return (v - UNS * 0x20) & ~v & HAUTS; }

// The bytes that need a look in a text, by format: the lowest marked byte
// of a word is always one of them.  Past ASCII, every byte needs one when
// the text's UTF-8 is to be checked; when it is known to be valid, only
// 0xEF in xml, which starts U+FFFE and U+FFFF.
// Where the processor has SSE2 (every x86-64), sixteen bytes are looked at
// at once, one bit a byte.
#if defined(__SSE2__)
#define VRK2TOV_SSE2 1
// The bytes of v that are c, those below 0x20 and those above 0x7F, as
// bytes of all ones: a test ORs them, and asks for its bits once.
inline __m128i egaux16(__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); }
inline __m128i controles16(__m128i v) {
  return _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1F)), v);
}
inline __m128i hauts16(__m128i v) { return _mm_cmplt_epi8(v, _mm_setzero_si128()); }
inline int bits16(__m128i v) { return _mm_movemask_epi8(v); }
#endif

// The same on thirty-two bytes, where the processor may have AVX2: the
// code is chosen when the program runs (avx2Disponible).
#if defined(__x86_64__) && defined(__GNUC__)
#define VRK2TOV_AVX2_ECHAPPEMENTS 1
__attribute__((target("avx2"))) inline __m256i egaux32(__m256i v, char c) {
  return _mm256_cmpeq_epi8(v, _mm256_set1_epi8(c));
}
__attribute__((target("avx2"))) inline __m256i controles32(__m256i v) {
  return _mm256_cmpeq_epi8(_mm256_min_epu8(v, _mm256_set1_epi8(0x1F)), v);
}
__attribute__((target("avx2"))) inline __m256i hauts32(__m256i v) {
  return _mm256_cmpgt_epi8(_mm256_setzero_si256(), v);
}
__attribute__((target("avx2"))) inline unsigned bits32(__m256i v) {
  return static_cast<unsigned>(_mm256_movemask_epi8(v));
}

inline bool avx2Disponible() {
  static const bool disponible = __builtin_cpu_supports("avx2");
  return disponible;
}
#endif

struct MarquesXml {
  static std::uint64_t marques(std::uint64_t v, bool utf8Valide) {
    const std::uint64_t audela = utf8Valide ? octetEgal(v, 0xEF) : v & HAUTS;
    return octetControle(v) | octetEgal(v, '&') | octetEgal(v, '<') | octetEgal(v, '>') | audela;
  }
#ifdef VRK2TOV_SSE2
  static int marques16(__m128i v, bool utf8Valide) {
    const __m128i audela = utf8Valide ? egaux16(v, static_cast<char>(0xEF)) : hauts16(v);
    return bits16(_mm_or_si128(
        _mm_or_si128(controles16(v), egaux16(v, '&')),
        _mm_or_si128(_mm_or_si128(egaux16(v, '<'), egaux16(v, '>')), audela)));
  }
#endif
#ifdef VRK2TOV_AVX2_ECHAPPEMENTS
  __attribute__((target("avx2"))) static unsigned marques32(__m256i v, bool utf8Valide) {
    const __m256i audela = utf8Valide ? egaux32(v, static_cast<char>(0xEF)) : hauts32(v);
    return bits32(_mm256_or_si256(
        _mm256_or_si256(controles32(v), egaux32(v, '&')),
        _mm256_or_si256(_mm256_or_si256(egaux32(v, '<'), egaux32(v, '>')), audela)));
  }
#endif
};

struct MarquesJson {
  static std::uint64_t marques(std::uint64_t v, bool utf8Valide) {
    return octetControle(v) | octetEgal(v, '"') | octetEgal(v, '\\') |
           (utf8Valide ? 0 : v & HAUTS);
  }
#ifdef VRK2TOV_SSE2
  static int marques16(__m128i v, bool utf8Valide) {
    const __m128i m = _mm_or_si128(controles16(v), _mm_or_si128(egaux16(v, '"'), egaux16(v, '\\')));
    return bits16(utf8Valide ? m : _mm_or_si128(m, hauts16(v)));
  }
#endif
#ifdef VRK2TOV_AVX2_ECHAPPEMENTS
  __attribute__((target("avx2"))) static unsigned marques32(__m256i v, bool utf8Valide) {
    const __m256i m =
        _mm256_or_si256(controles32(v), _mm256_or_si256(egaux32(v, '"'), egaux32(v, '\\')));
    return bits32(utf8Valide ? m : _mm256_or_si256(m, hauts32(v)));
  }
#endif
};

// One character of a text at p, the first of a run that needs a look,
// written at q; p and q move past it.  fin is the end of the text.
inline void echapperUn(char*& q, const unsigned char*& p, const unsigned char* fin,
                       const Echappements& e, bool utf8Valide) {
  const unsigned char c = *p;
  if (c < 0x80) {
    const std::size_t lg = e.longueurs[c];
    if (lg == 0) {
      *q++ = static_cast<char>(c);
    } else {
      std::memcpy(q, e.ascii[c], lg);
      q += lg;
    }
    ++p;
    return;
  }
  if (utf8Valide && !(c == 0xEF && e.nonCaracteres)) {
    // A run may have ended inside a character: its other bytes go as they
    // stand, one by one.
    *q++ = static_cast<char>(c);
    ++p;
    return;
  }
  const std::size_t lg = utf8::longueurMultioctet(p, fin);
  // EF BF BE and EF BF BF are U+FFFE and U+FFFF.
  const bool nonCaractere = lg == 3 && e.nonCaracteres && p[0] == 0xEF && p[1] == 0xBF &&
                            (p[2] == 0xBE || p[2] == 0xBF);
  if (lg != 0 && !nonCaractere) {
    std::memcpy(q, p, lg);
    q += lg;
    p += lg;
    return;
  }
  q = copier(q, remplacement);
  p += lg != 0 ? lg : 1;
}

// The escaped form of the n bytes of texte, written at q, which has room
// for LG_ECHAPPEMENT_MAX bytes a byte; answers the position after it.  The
// bytes are what echapper above writes of them.
template <class Marques>
char* echapperVers(char* q, const char* texte, std::size_t n, const Echappements& e,
                   bool utf8Valide) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(texte);
  const unsigned char* const fin = p + n;
  while (p < fin) {
#ifdef VRK2TOV_SSE2
    if (fin - p >= 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const int m = Marques::marques16(v, utf8Valide);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(q), v);
      if (m == 0) {
        p += 16;
        q += 16;
        continue;
      }
      const int tels = __builtin_ctz(static_cast<unsigned>(m));
      p += tels;
      q += tels;
    } else if (n >= 16) {
      // The last sixteen bytes of the text, of which those from p on are
      // still to be written: when they need nothing, they go in two moves.
      const unsigned char* const seize = fin - 16;
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(seize));
      const unsigned deja = static_cast<unsigned>(p - seize);
      const unsigned m = static_cast<unsigned>(Marques::marques16(v, utf8Valide)) >> deja;
      if (m == 0) {
        return copierCourt(q, p, static_cast<std::size_t>(fin - p));
      }
      const int tels = __builtin_ctz(m);
      for (int k = 0; k < tels; ++k) q[k] = static_cast<char>(p[k]);
      p += tels;
      q += tels;
    } else
#endif
    if (fin - p >= 8) {
      std::uint64_t v;
      std::memcpy(&v, p, 8);
      const std::uint64_t m = Marques::marques(v, utf8Valide);
      // The bytes before the first marked one are written as they stand.
      std::memcpy(q, &v, 8);
      if (m == 0) {
        p += 8;
        q += 8;
        continue;
      }
      const std::size_t tels = static_cast<std::size_t>(__builtin_ctzll(m)) / 8;
      p += tels;
      q += tels;
    }
    echapperUn(q, p, fin, e, utf8Valide);
  }
  return q;
}

#ifdef VRK2TOV_AVX2_ECHAPPEMENTS
// The same bytes as echapperVers, thirty-two bytes looked at at once, for
// processors that have AVX2 (avx2Disponible tells): the runs of a long
// text go through twice as fast.  The last bytes, fewer than thirty-two,
// go through echapperVers.
template <class Marques>
__attribute__((target("avx2"))) char* echapperVers32(char* q, const char* texte,
                                                     std::size_t n, const Echappements& e,
                                                     bool utf8Valide) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(texte);
  const unsigned char* const fin = p + n;
  while (fin - p >= 32) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const unsigned m = Marques::marques32(v, utf8Valide);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(q), v);
    if (m == 0) {
      p += 32;
      q += 32;
      continue;
    }
    const int tels = __builtin_ctz(m);
    p += tels;
    q += tels;
    echapperUn(q, p, fin, e, utf8Valide);
  }
  if (p == fin) return q;
  if (n >= 32) {
    // The last bytes within the last thirty-two of the text: when they need
    // nothing, they go in two moves.
    const unsigned char* const trenteDeux = fin - 32;
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(trenteDeux));
    const unsigned deja = static_cast<unsigned>(p - trenteDeux);
    if ((Marques::marques32(v, utf8Valide) >> deja) == 0) {
      return copierCourt(q, p, static_cast<std::size_t>(fin - p));
    }
  }
  return echapperVers<Marques>(q, reinterpret_cast<const char*>(p),
                               static_cast<std::size_t>(fin - p), e, utf8Valide);
}
#endif

}  // namespace echappements

#endif
