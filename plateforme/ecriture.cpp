/*
 * Sends narrow and wide text to a stream as bytes, so that both kinds keep their order. Wide text
 * is encoded in a TamponSortie, and message bytes may first be converted by parcourirMessage; the
 * results then reach ecrireBrut, which offers them to the thread's capture before the stream. Two
 * pieces of state steer this: a capture pointer held per thread, and a conversion flag shared by
 * the whole process. Conversion comes before capture, so a captured message is already converted
 * when the flag is on. ecrireFormat prints straight to the stream when neither applies.
 */
#include "ecriture.h"

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <vector>

#include "utf8.h"

namespace {

// Top of this thread's stack of captures, linked through precedente_; null when nothing is
// captured.
thread_local CaptureSorties* captureDuFil = nullptr;

// Every byte this module writes goes through here.
void ecrireBrut(FILE* flux, const char* octets, std::size_t n) {
  // capter refuses streams other than the two standard ones, so a file is still written during a
  // capture. fwrite_unlocked takes no lock: threads sharing a stream must order their own writes.
  if (captureDuFil != nullptr && CaptureSorties::capter(flux, octets, n)) return;
  fwrite_unlocked(octets, 1, n, flux);
}

std::atomic<bool> messagesEnClair{false};

// Mac OS Roman from 0x80 on.
constexpr std::uint16_t macRoman[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4,
    0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF,
    0x00F1, 0x00F3, 0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020,
    0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4,
    0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202,
    0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1,
    0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3,
    0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7, 0x201A,
    0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC,
    0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, 0x00AF,
    0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7};

// Walks a message: garder receives each run of bytes to keep as they are
// (ASCII and valid UTF-8 characters), lettre the code point of each other
// byte read as Mac OS Roman.
template <class Garder, class Lettre>
void parcourirMessage(const char* octets, std::size_t n, Garder garder, Lettre lettre) {
  // debut marks the start of the run not yet handed over, p the byte being examined. For the bytes
  // 'a' 0x8E 'b', garder gets "a", lettre gets U+00E9 (macRoman[0x0E]), then garder gets "b".
  const unsigned char* p = reinterpret_cast<const unsigned char*>(octets);
  const unsigned char* const fin = p + n;
  const unsigned char* debut = p;
  while (p < fin) {
    if (*p < 0x80) {
      ++p;
      continue;
    }
    const std::size_t lg = utf8::longueurMultioctet(p, fin);
    if (lg != 0) {
      p += lg;
      continue;
    }
    // The pending run goes out before the letter, or the text would change order.
    if (p > debut) garder(reinterpret_cast<const char*>(debut), static_cast<std::size_t>(p - debut));
    lettre(static_cast<wchar_t>(macRoman[*p - 0x80]));
    debut = ++p;
  }
  if (p > debut) garder(reinterpret_cast<const char*>(debut), static_cast<std::size_t>(p - debut));
}

// stderr is read at each call, so a stream that CopieErreur has put in its place counts as
// standard too.
bool estFluxStandard(FILE* flux) { return flux == stderr || flux == stdout; }

// Writes a narrow text, converted when it is a message to a standard stream.
void ecrireNarrow(FILE* flux, const char* octets, std::size_t n) {
  if (n == 0) return;
  if (!messagesEnClair.load(std::memory_order_relaxed) || !estFluxStandard(flux)) {
    ecrireBrut(flux, octets, n);
    return;
  }
  char stockage[4096];
  // The destructor hands over what is left when the function returns, so stockage must be declared
  // first and outlive it.
  TamponSortie tampon(flux, stockage, sizeof stockage);
  parcourirMessage(
      octets, n, [&](const char* p, std::size_t lg) { tampon.octets(p, lg); },
      [&](wchar_t c) { tampon.large(&c, 1); });
}

}  // namespace

void ecrireMessagesEnClair(bool actif) { messagesEnClair.store(actif, std::memory_order_relaxed); }

std::string utf8DesMessages(const char* octets, std::size_t n) {
  std::string s;
  // The extra eighth is only an estimate: a converted byte becomes two or three in UTF-8, and the
  // string grows if needed.
  s.reserve(n + n / 8);
  parcourirMessage(
      octets, n, [&](const char* p, std::size_t lg) { s.append(p, lg); },
      [&](wchar_t c) {
        char u[4];
        s.append(u, utf8::encoder(c, u));
      });
  return s;
}

CaptureSorties::CaptureSorties() : precedente_(captureDuFil) { captureDuFil = this; }

// Puts back the outer capture, which requires nested objects to be destroyed in reverse order, on
// the thread that made them.
CaptureSorties::~CaptureSorties() { captureDuFil = precedente_; }

CaptureSorties* CaptureSorties::courante() { return captureDuFil; }

bool CaptureSorties::capter(FILE* flux, const char* octets, std::size_t n) {
  if (captureDuFil == nullptr || (flux != stderr && flux != stdout)) return false;
  // Standard output is dropped here, yet the answer is still true so that ecrireBrut does not
  // write it.
  if (flux == stderr) captureDuFil->erreur_.append(octets, n);
  return true;
}

void TamponSortie::vider() {
  if (pos_ > debut_) ecrireBrut(flux_, debut_, static_cast<std::size_t>(pos_ - debut_));
  pos_ = debut_;
}

// Reached from octets when n exceeds the room left. Emptying first keeps the order; a piece as
// large as the whole buffer then skips the copy.
void TamponSortie::octetsLongs(const char* p, std::size_t n) {
  vider();
  if (n >= static_cast<std::size_t>(fin_ - debut_)) {
    ecrireBrut(flux_, p, n);
    return;
  }
  std::memcpy(pos_, p, n);
  pos_ += n;
}

char* TamponSortie::decimalLong(char* p, long n) {
  // Two digits at a time.
  static const char paires[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  if (n >= 0 && n < 10) {
    *p = static_cast<char>('0' + n);
    return p + 1;
  }
  if (n < 0) *p++ = '-';
  // The magnitude as unsigned, so that the most negative value has one.
  unsigned long m = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
  // Filled from the right, since the digits come out lowest first: -12345 gives "45", then "23",
  // then "1", after the sign already written at p.
  char chiffres[24];
  char* q = chiffres + sizeof chiffres;
  while (m >= 100) {
    q -= 2;
    std::memcpy(q, paires + 2 * (m % 100), 2);
    m /= 100;
  }
  // The leading group is below 100 and takes one digit or two, so that no leading zero appears.
  if (m >= 10) {
    q -= 2;
    std::memcpy(q, paires + 2 * m, 2);
  } else {
    *--q = static_cast<char>('0' + m);
  }
  const std::size_t lg = static_cast<std::size_t>(chiffres + sizeof chiffres - q);
  std::memcpy(p, q, lg);
  return p + lg;
}

void TamponSortie::entier(long n) {
  // decimal may touch a byte past a one-digit number, so the digits are made here and only their
  // true length is copied.
  char chiffres[24];
  char* fin = decimal(chiffres, n);
  octets(chiffres, static_cast<std::size_t>(fin - chiffres));
}

void TamponSortie::large(const wchar_t* texte, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const wchar_t c = texte[i];
    // Room for the longest character of any locale, since wcrtomb writes directly into the buffer.
    // The buffer must therefore hold at least MB_LEN_MAX bytes.
    if (fin_ - pos_ < static_cast<std::ptrdiff_t>(MB_LEN_MAX)) vider();
    if (c >= 0 && c < 0x80) {
      // Every locale the programs use is ASCII-compatible.
      *pos_++ = static_cast<char>(c);
      continue;
    }
    // A new state for each character, so that one that cannot be encoded does not affect the next.
    std::mbstate_t etat{};
    std::size_t lg = std::wcrtomb(pos_, c, &etat);
    if (lg == static_cast<std::size_t>(-1)) {
      *pos_++ = '?';
    } else {
      pos_ += lg;
    }
  }
}

void ecrireOctets(FILE* flux, const char* octets, std::size_t n) { ecrireNarrow(flux, octets, n); }

void ecrireTexte(FILE* flux, const char* texte) {
  if (texte != nullptr) ecrireOctets(flux, texte, std::strlen(texte));
}

void ecrireLarge(FILE* flux, const wchar_t* texte, std::size_t n) {
  if (texte == nullptr) return;
  char stockage[4096];
  TamponSortie tampon(flux, stockage, sizeof stockage);
  tampon.large(texte, n);
}

void ecrireLarge(FILE* flux, const wchar_t* texte) {
  if (texte != nullptr) ecrireLarge(flux, texte, std::wcslen(texte));
}

void ecrireCarLarge(FILE* flux, wchar_t c) { ecrireLarge(flux, &c, 1); }

void ecrireFormatLargeV(FILE* flux, const wchar_t* format, va_list arguments) {
  wchar_t local[1024];
  va_list copie;
  // Formatting uses up an argument list, so each attempt works on a copy and arguments stays fit
  // for the next.
  va_copy(copie, arguments);
  int n = std::vswprintf(local, sizeof local / sizeof local[0], format, copie);
  va_end(copie);
  if (n >= 0) {
    ecrireLarge(flux, local, static_cast<std::size_t>(n));
    return;
  }
  // vswprintf tells only that the text did not fit: grow until it does.
  for (std::size_t taille = 4096; taille <= (std::size_t{1} << 26); taille *= 2) {
    // Sizes double from 4096 to 2^26 wide characters, terminator included; if the last attempt
    // fails too, nothing is written.
    std::vector<wchar_t> grand(taille);
    va_copy(copie, arguments);
    n = std::vswprintf(grand.data(), taille, format, copie);
    va_end(copie);
    if (n >= 0) {
      ecrireLarge(flux, grand.data(), static_cast<std::size_t>(n));
      return;
    }
  }
}

void ecrireFormatLarge(FILE* flux, const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  ecrireFormatLargeV(flux, format, arguments);
  va_end(arguments);
}

void ecrireFormat(FILE* flux, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  // Other files always take this direct path, as do the standard streams when there is nothing to
  // capture or convert.
  if (!estFluxStandard(flux) ||
      (captureDuFil == nullptr && !messagesEnClair.load(std::memory_order_relaxed))) {
    std::vfprintf(flux, format, arguments);
    va_end(arguments);
    return;
  }
  // Formatted into memory first, so that the whole message is converted,
  // or captured like any other bytes.
  char local[1024];
  va_list copie;
  va_copy(copie, arguments);
  int n = std::vsnprintf(local, sizeof local, format, copie);
  va_end(copie);
  // vsnprintf answers the full length without the terminator: 1023 bytes fit in local, while 1024
  // need a vector of 1025. A negative answer writes nothing.
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof local) {
    ecrireNarrow(flux, local, static_cast<std::size_t>(n));
  } else if (n >= 0) {
    std::vector<char> grand(static_cast<std::size_t>(n) + 1);
    // The first pass used only the copy, so the original list can be consumed here.
    std::vsnprintf(grand.data(), grand.size(), format, arguments);
    ecrireNarrow(flux, grand.data(), static_cast<std::size_t>(n));
  }
  va_end(arguments);
}
