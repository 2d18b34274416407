#include "ecriture.h"

#include <climits>
#include <cstring>
#include <cwchar>
#include <vector>

namespace {

thread_local CaptureSorties* captureDuFil = nullptr;

// Every byte this module writes goes through here.
void ecrireBrut(FILE* flux, const char* octets, std::size_t n) {
  if (captureDuFil != nullptr && CaptureSorties::capter(flux, octets, n)) return;
  fwrite_unlocked(octets, 1, n, flux);
}

}  // namespace

CaptureSorties::CaptureSorties() : precedente_(captureDuFil) { captureDuFil = this; }

CaptureSorties::~CaptureSorties() { captureDuFil = precedente_; }

CaptureSorties* CaptureSorties::courante() { return captureDuFil; }

bool CaptureSorties::capter(FILE* flux, const char* octets, std::size_t n) {
  if (captureDuFil == nullptr || (flux != stderr && flux != stdout)) return false;
  if (flux == stderr) captureDuFil->erreur_.append(octets, n);
  return true;
}

void TamponSortie::vider() {
  if (pos_ > debut_) ecrireBrut(flux_, debut_, static_cast<std::size_t>(pos_ - debut_));
  pos_ = debut_;
}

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
  char chiffres[24];
  char* q = chiffres + sizeof chiffres;
  while (m >= 100) {
    q -= 2;
    std::memcpy(q, paires + 2 * (m % 100), 2);
    m /= 100;
  }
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
  char chiffres[24];
  char* fin = decimal(chiffres, n);
  octets(chiffres, static_cast<std::size_t>(fin - chiffres));
}

void TamponSortie::large(const wchar_t* texte, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const wchar_t c = texte[i];
    if (fin_ - pos_ < static_cast<std::ptrdiff_t>(MB_LEN_MAX)) vider();
    if (c >= 0 && c < 0x80) {
      // Every locale the programs use is ASCII-compatible.
      *pos_++ = static_cast<char>(c);
      continue;
    }
    std::mbstate_t etat{};
    std::size_t lg = std::wcrtomb(pos_, c, &etat);
    if (lg == static_cast<std::size_t>(-1)) {
      *pos_++ = '?';
    } else {
      pos_ += lg;
    }
  }
}

void ecrireOctets(FILE* flux, const char* octets, std::size_t n) {
  if (n > 0) ecrireBrut(flux, octets, n);
}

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
  va_copy(copie, arguments);
  int n = std::vswprintf(local, sizeof local / sizeof local[0], format, copie);
  va_end(copie);
  if (n >= 0) {
    ecrireLarge(flux, local, static_cast<std::size_t>(n));
    return;
  }
  // vswprintf tells only that the text did not fit: grow until it does.
  for (std::size_t taille = 4096; taille <= (std::size_t{1} << 26); taille *= 2) {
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
  if (captureDuFil != nullptr && (flux == stderr || flux == stdout)) {
    // Formatted into memory, then captured like any other bytes.
    va_list copie;
    va_copy(copie, arguments);
    char local[1024];
    int n = std::vsnprintf(local, sizeof local, format, copie);
    va_end(copie);
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof local) {
      CaptureSorties::capter(flux, local, static_cast<std::size_t>(n));
    } else if (n >= 0) {
      std::vector<char> grand(static_cast<std::size_t>(n) + 1);
      std::vsnprintf(grand.data(), grand.size(), format, arguments);
      CaptureSorties::capter(flux, grand.data(), static_cast<std::size_t>(n));
    }
  } else {
    std::vfprintf(flux, format, arguments);
  }
  va_end(arguments);
}
