#ifndef VRK2TOV_ECRITURE_H
#define VRK2TOV_ECRITURE_H

// The one output path for mixed narrow and wide text.
//
// The clause XML file receives narrow sentence lines and wide clause
// elements, and the standard error stream receives narrow and wide messages.
// A stream given to both byte and wide output functions would take one
// orientation and drop or reorder the other side, so no stream here is ever
// handed to a wide output function: wide text is encoded with the current
// locale (wcrtomb) and written as bytes.  Every piece therefore reaches the
// stream in program order, and the stream is one multibyte text (UTF-8 under
// the locale the programs set).
//
// Narrow text is written unchanged (its bytes are Mac OS Roman), except
// the messages that reach the standard streams once the program asks for
// them in the locale's encoding (ecrireMessagesEnClair).

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

// For the life of one object, on the thread that makes it: what this
// thread's writes through this module would put on the standard error
// stream is appended to the object's text instead, and what they would put
// on the standard output is dropped; neither stream is touched.  Other
// threads, and other streams, are not concerned.  Objects nest: the last
// one made on a thread captures.  The API of vrk2tov.h makes one around
// each call, so that the library's messages become the text of its
// exception and nothing reaches the caller's streams.
class CaptureSorties {
 public:
  CaptureSorties();
  ~CaptureSorties();
  CaptureSorties(const CaptureSorties&) = delete;
  CaptureSorties& operator=(const CaptureSorties&) = delete;

  // The bytes captured so far, as they would have reached the stream.
  const std::string& erreur() const { return erreur_; }
  void effacer() { erreur_.clear(); }

  // The capture of the calling thread, or null.
  static CaptureSorties* courante();
  // Whether a write to the stream is captured (or dropped) on this thread;
  // if so, keeps the bytes of a write to the standard error stream.
  static bool capter(FILE* flux, const char* octets, std::size_t n);

 private:
  std::string erreur_;
  CaptureSorties* precedente_;
};

// The messages of the library and of the programs in the locale's encoding.
//
// Their fixed texts are Mac OS Roman bytes (messages.h), and what they quote
// -- a file name, a line of a file, a user's argument -- is UTF-8 already.
// This is the one place where the two meet on their way to a reader: from
// the call on, every narrow text written through this module to the
// standard output or error stream keeps each valid UTF-8 character as it
// is and reads every other byte as Mac OS Roman, which it writes in the
// locale's encoding.  A French text in Mac OS Roman holds no valid UTF-8
// sequence (that would take a sign from 0xC2 to 0xF4 -- the opening
// guillemet 0xC7, the dash 0xD0 -- glued to letters from 0x80 to 0xBF), so
// no fixed letter is taken for UTF-8 and nothing quoted is converted twice.
//
// The programs call it first thing; the library alone leaves the streams
// its bytes as they stand, for the callers that read them (the library's
// own narrow data is Mac OS Roman and stays so).  Other files and the
// clause XML, written through TamponSortie, are never converted.  False
// turns it off again (for tests).
void ecrireMessagesEnClair(bool actif = true);

// The same conversion into UTF-8, whatever the locale, for a caller that
// keeps the messages rather than writing them (an exception's text).
std::string utf8DesMessages(const char* octets, std::size_t n);

// Writes n bytes unchanged.
void ecrireOctets(FILE* flux, const char* octets, std::size_t n);

// Writes a narrow string unchanged (without its terminator).
void ecrireTexte(FILE* flux, const char* texte);

// Writes a wide string, or its first n characters, encoded by the locale.
// A character that the locale cannot encode is written as '?'.
void ecrireLarge(FILE* flux, const wchar_t* texte);
void ecrireLarge(FILE* flux, const wchar_t* texte, std::size_t n);

// Writes one wide character encoded by the locale.
void ecrireCarLarge(FILE* flux, wchar_t c);

// Formatted narrow output, with the formats of fprintf; the text is written
// as it stands.
void ecrireFormat(FILE* flux, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Formatted wide output, with the formats of fwprintf (%d, %ls, %x ...),
// encoded by the locale.
void ecrireFormatLarge(FILE* flux, const wchar_t* format, ...);
void ecrireFormatLargeV(FILE* flux, const wchar_t* format, va_list arguments);

namespace detailEcriture {
// The numbers below 100 as their digits (the first two bytes, in the
// order written) and their count (the last byte); from 100 on, the same
// numbers with two digits each ("07").
struct Chiffres {
  std::uint32_t deux[200];
  constexpr Chiffres() : deux() {
    for (unsigned v = 0; v < 100; ++v) {
      const unsigned dizaine = '0' + v / 10, unite = '0' + v % 10;
      deux[v] = v < 10 ? unite | 1u << 24 : dizaine | unite << 8 | 2u << 24;
      deux[v + 100] = dizaine | unite << 8 | 2u << 24;
    }
  }
};
inline constexpr Chiffres chiffres{};
}  // namespace detailEcriture

// Output gathered in a buffer and handed to the stream in large blocks, for
// writers that put out many small pieces (the clause elements of a whole
// corpus).  Bytes and decimal numbers go in unchanged; wide text is encoded
// with the locale as ecrireLarge does.  What is left goes to the stream
// when the buffer is emptied (vider) or destroyed.  The buffer is the
// caller's: a small one on the stack for one message, a large one for a
// file.
class TamponSortie {
 public:
  TamponSortie(FILE* flux, char* stockage, std::size_t taille)
      : flux_(flux), debut_(stockage), pos_(stockage), fin_(stockage + taille) {}
  ~TamponSortie() { vider(); }
  TamponSortie(const TamponSortie&) = delete;
  TamponSortie& operator=(const TamponSortie&) = delete;

  void octets(const char* p, std::size_t n) {
    if (n <= static_cast<std::size_t>(fin_ - pos_)) {
      std::memcpy(pos_, p, n);
      pos_ += n;
    } else {
      octetsLongs(p, n);
    }
  }
  void car(char c) {
    if (pos_ == fin_) vider();
    *pos_++ = c;
  }
  // A narrow string, without its terminator.
  void texte(const char* s) { octets(s, std::strlen(s)); }
  template <std::size_t N>
  void litteral(const char (&s)[N]) { octets(s, N - 1); }
  void entier(long n);
  void large(const wchar_t* texte, std::size_t n);
  void large(const wchar_t* texte) { large(texte, std::wcslen(texte)); }

  // Room for n bytes at once, which the caller writes and then hands back
  // with avancer (the position after the last byte written); null when the
  // buffer is too small for n, for the caller to write piece by piece.
  char* reserver(std::size_t n) {
    if (n > static_cast<std::size_t>(fin_ - pos_)) {
      vider();
      if (n > static_cast<std::size_t>(fin_ - pos_)) return nullptr;
    }
    return pos_;
  }
  void avancer(char* apres) { pos_ = apres; }
  // Writes n in decimal at p and answers the position after it (at most 20
  // bytes; p must have room for 20, and the byte after a number of one
  // digit may be written too).  Numbers below 10,000 (clause and sentence
  // numbers) take no call and no division: their digits go in moves of two
  // bytes.
  static char* decimal(char* p, long n) {
    if (static_cast<unsigned long>(n) >= 10000) return decimalLong(p, n);
    const unsigned v = static_cast<unsigned>(n);
    if (v < 100) {
      const std::uint32_t d = detailEcriture::chiffres.deux[v];
      std::memcpy(p, &d, 2);
      return p + (d >> 24);
    }
    // v / 100 for every v below 43,699.
    const unsigned haut = (v * 5243) >> 19, bas = v - 100 * haut;
    const std::uint32_t d = detailEcriture::chiffres.deux[haut];
    std::memcpy(p, &d, 2);
    p += d >> 24;
    std::memcpy(p, &detailEcriture::chiffres.deux[bas + 100], 2);
    return p + 2;
  }

  // Writes out what the buffer holds.
  void vider();

 private:
  void octetsLongs(const char* p, std::size_t n);
  static char* decimalLong(char* p, long n);

  FILE* flux_;
  char* debut_;
  char* pos_;
  char* fin_;
};

// The narrow and wide forms under one name, for code written once for both
// character types.
inline void ecrireTexte(FILE* flux, const wchar_t* texte) { ecrireLarge(flux, texte); }

#endif
