// The page's writer (sortieHTML.h).

#include "sortieHTML.h"

#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <vector>

namespace pretolvan {

namespace {

// Control characters would be invisible or break the line: each shows as its
// picture.  Tab and line feed stand for themselves.
bool estControle(wchar_t c) {
  return (c >= 0 && c < 0x20 && c != L'\t' && c != L'\n') || c == 0x7F;
}

const char* referenceHTML(wchar_t c) {
  switch (c) {
    case L'&':
      return "&amp;";
    case L'<':
      return "&lt;";
    case L'>':
      return "&gt;";
    case L'"':
      return "&quot;";
    case L'\'':
      return "&#39;";
    default:
      return nullptr;
  }
}

}  // namespace

void SortieHTML::large(const wchar_t* s) {
  if (s != nullptr) tampon_.large(s);
}

void SortieHTML::large(const wchar_t* s, std::size_t n) {
  if (s != nullptr) tampon_.large(s, n);
}

void SortieHTML::format(const char* format, ...) {
  char local[512];
  va_list arguments;
  va_start(arguments, format);
  va_list copie;
  va_copy(copie, arguments);
  const int n = std::vsnprintf(local, sizeof local, format, copie);
  va_end(copie);
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof local) {
    tampon_.octets(local, static_cast<std::size_t>(n));
  } else if (n >= 0) {
    std::vector<char> long_(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(long_.data(), long_.size(), format, arguments);
    tampon_.octets(long_.data(), static_cast<std::size_t>(n));
  }
  va_end(arguments);
}

void SortieHTML::echappe(const wchar_t* texte, std::size_t n) {
  if (texte == nullptr) return;
  std::size_t debut = 0;
  for (std::size_t i = 0; i < n; ++i) {
    wchar_t c = texte[i];
    const char* reference = referenceHTML(c);
    if (reference == nullptr && !estControle(c)) continue;
    large(texte + debut, i - debut);
    if (reference != nullptr) {
      tampon_.texte(reference);
    } else {
      const wchar_t image = c == 0x7F ? wchar_t{0x2421} : static_cast<wchar_t>(0x2400 + c);
      large(&image, 1);
    }
    debut = i + 1;
  }
  large(texte + debut, n - debut);
}

void SortieHTML::echappe(const wchar_t* texte) {
  if (texte != nullptr) echappe(texte, std::wcslen(texte));
}

void SortieHTML::echappe(const char* texte) {
  if (texte == nullptr) return;
  const char* debut = texte;
  for (const char* c = texte; *c != '\0'; ++c) {
    const char* reference = referenceHTML(static_cast<unsigned char>(*c));
    bool controle = estControle(static_cast<unsigned char>(*c));
    if (reference == nullptr && !controle) continue;
    octets(debut, static_cast<std::size_t>(c - debut));
    if (reference != nullptr) {
      tampon_.texte(reference);
    } else {
      const wchar_t image = *c == 0x7F ? wchar_t{0x2421} : static_cast<wchar_t>(0x2400 + *c);
      large(&image, 1);
    }
    debut = c + 1;
  }
  tampon_.texte(debut);
}

}  // namespace pretolvan
