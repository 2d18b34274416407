#ifndef VRK2TOV_UTF8_H
#define VRK2TOV_UTF8_H

// The converter's own UTF-8 decoder.
//
// The converter's files are UTF-8 whatever the locale, so it checks and
// decodes their bytes itself, a block at a time, rather than through the C
// library's character-at-a-time calls.  A valid character is what RFC 3629
// allows: the shortest form of a code point up to U+10FFFF that is not a
// surrogate.  Overlong forms, surrogates, the old five- and six-byte forms,
// code points beyond U+10FFFF, stray continuation bytes and a character cut
// short are undecodable, as glibc's UTF-8 locales hold them too.

#include <cstddef>
#include <cstdint>
#include <cwchar>

namespace utf8 {

// The number of bytes of the valid multibyte character that starts at
// debut (whose first byte is 0x80 or above), or 0 when none starts there.
// A character that fin cuts short is not valid: a caller that may have more
// bytes to come makes sure that four bytes, or all that remain, are there.
inline std::size_t longueurMultioctet(const unsigned char* debut, const unsigned char* fin) {
  const unsigned char c = debut[0];
  const std::size_t reste = static_cast<std::size_t>(fin - debut);
  auto suite = [](unsigned char o) { return (o & 0xC0) == 0x80; };
  if (c < 0xC2) return 0;  // a continuation byte, or an overlong two-byte lead
  if (c < 0xE0) return reste >= 2 && suite(debut[1]) ? 2 : 0;
  if (c < 0xF0) {
    if (reste < 3) return 0;
    const unsigned char d = debut[1];
    // E0 needs A0..BF (no overlong form), ED 80..9F (no surrogate).
    const unsigned char bas = c == 0xE0 ? 0xA0 : 0x80;
    const unsigned char haut = c == 0xED ? 0x9F : 0xBF;
    return d >= bas && d <= haut && suite(debut[2]) ? 3 : 0;
  }
  if (c < 0xF5) {
    if (reste < 4) return 0;
    const unsigned char d = debut[1];
    // F0 needs 90..BF (no overlong form), F4 80..8F (nothing past U+10FFFF).
    const unsigned char bas = c == 0xF0 ? 0x90 : 0x80;
    const unsigned char haut = c == 0xF4 ? 0x8F : 0xBF;
    return d >= bas && d <= haut && suite(debut[2]) && suite(debut[3]) ? 4 : 0;
  }
  return 0;
}

// The first byte of [debut, fin) where no valid character starts, or fin.
const unsigned char* premierInvalide(const unsigned char* debut, const unsigned char* fin);

// Where the last character of [debut, fin) starts if fin cuts it short (so
// that more bytes may complete it), or fin.
const unsigned char* finDesComplets(const unsigned char* debut, const unsigned char* fin);

// Marks of a run of bytes, one bit a byte: the byte at offset i is bit
// i % 64 of word i / 64 of each array, which has room for one word per 64
// bytes begun.
struct Reperes {
  std::uint64_t* finsDeLigne;   // '\n'
  std::uint64_t* repere;        // the byte the caller looks for
  std::uint64_t* suites;        // continuation bytes, 0x80..0xBF
  std::uint64_t* particuliers;  // '\r' and NUL
};

// Marks the n bytes at debut and answers whether they are valid UTF-8, a
// character cut by the end included (call it on finDesComplets when more
// bytes are to come).  Every form gives the same answers and marks: the
// first works 64 or 32 bytes at a time where the processor allows it and
// falls back to the second elsewhere.
bool analyser(const unsigned char* debut, std::size_t n, unsigned char repere, Reperes& r);
bool analyserPortable(const unsigned char* debut, std::size_t n, unsigned char repere,
                      Reperes& r);

// The forms of the analysis that this processor runs, the portable one
// first, the one analyser picks last; a null name ends the list.
struct FormeAnalyse {
  const char* nom;
  bool (*analyser)(const unsigned char* debut, std::size_t n, unsigned char repere, Reperes& r);
};
const FormeAnalyse* formesAnalyse();

// Decodes the valid UTF-8 bytes [debut, fin) into sortie, which has room for
// one wide character per byte, and answers the number of characters written.
std::size_t decoder(const char* debut, const char* fin, wchar_t* sortie);

// Writes the UTF-8 form of the code point c at sortie (room for four bytes)
// and answers its length, or 0 for a surrogate, a negative value or one
// beyond U+10FFFF, which have none.
std::size_t encoder(wchar_t c, char* sortie);

}  // namespace utf8

#endif
