#include "ecriture.h"

#include <climits>
#include <cstring>
#include <cwchar>
#include <vector>

namespace {

// Encodes into a local buffer and hands it to the stream in large pieces.
class TamponOctets {
 public:
  explicit TamponOctets(FILE* flux) : flux_(flux) {}
  ~TamponOctets() { vider(); }

  void ajouter(wchar_t c) {
    if (plein_ + MB_LEN_MAX > sizeof octets_) vider();
    if (c >= 0 && c < 0x80) {
      // Every locale the programs use is ASCII-compatible.
      octets_[plein_++] = static_cast<char>(c);
      return;
    }
    std::mbstate_t etat{};
    std::size_t n = std::wcrtomb(octets_ + plein_, c, &etat);
    if (n == static_cast<std::size_t>(-1)) {
      octets_[plein_++] = '?';
    } else {
      plein_ += n;
    }
  }

 private:
  void vider() {
    if (plein_ > 0) fwrite_unlocked(octets_, 1, plein_, flux_);
    plein_ = 0;
  }

  FILE* flux_;
  char octets_[4096];
  std::size_t plein_ = 0;
};

}  // namespace

void ecrireOctets(FILE* flux, const char* octets, std::size_t n) {
  if (n > 0) fwrite_unlocked(octets, 1, n, flux);
}

void ecrireTexte(FILE* flux, const char* texte) {
  if (texte != nullptr) ecrireOctets(flux, texte, std::strlen(texte));
}

void ecrireLarge(FILE* flux, const wchar_t* texte, std::size_t n) {
  if (texte == nullptr) return;
  TamponOctets tampon(flux);
  for (std::size_t i = 0; i < n; ++i) tampon.ajouter(texte[i]);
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
  std::vfprintf(flux, format, arguments);
  va_end(arguments);
}
