// The page's writer (sortieHTML.h).

#include "sortieHTML.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <vector>

#include "utf8.h"

namespace pretolvan {

namespace {

// Control characters would be invisible or break the line: each shows as its
// picture.  Tab and line feed stand for themselves.
bool estControle(wchar_t c) {
  return (c >= 0 && c < 0x20 && c != L'\t' && c != L'\n') || c == 0x7F;
}

// What XML allows in text, beside the control characters that show as
// their pictures: no surrogate, neither U+FFFE nor U+FFFF, nothing past
// U+10FFFF.  Any other stands as U+FFFD, so that the page is always valid
// UTF-8 made of XML characters, whatever a list from elsewhere holds.
bool estCaractereXML(long c) {
  return c >= 0 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF) && c != 0xFFFE && c != 0xFFFF;
}

constexpr wchar_t REMPLACEMENT = 0xFFFD;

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
    const bool permis = estCaractereXML(static_cast<long>(c));
    if (reference == nullptr && !estControle(c) && permis) continue;
    large(texte + debut, i - debut);
    if (reference != nullptr) {
      tampon_.texte(reference);
    } else if (!permis) {
      large(&REMPLACEMENT, 1);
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
  const auto* fin = reinterpret_cast<const unsigned char*>(texte + std::strlen(texte));
  const auto* debut = reinterpret_cast<const unsigned char*>(texte);
  auto garder = [&](const unsigned char* jusqua) {
    octets(reinterpret_cast<const char*>(debut), static_cast<std::size_t>(jusqua - debut));
  };
  for (const unsigned char* c = debut; c < fin;) {
    if (*c >= 0x80) {
      // A file name is bytes: what is not UTF-8 in it, and the characters
      // that are not XML's, stand as U+FFFD.
      const std::size_t n = utf8::longueurMultioctet(c, fin);
      wchar_t point = 0;
      if (n > 0) {
        utf8::decoder(reinterpret_cast<const char*>(c), reinterpret_cast<const char*>(c + n), &point);
      }
      if (n > 0 && estCaractereXML(static_cast<long>(point))) {
        c += n;
        continue;
      }
      garder(c);
      large(&REMPLACEMENT, 1);
      c += n > 0 ? n : 1;
      debut = c;
      continue;
    }
    const char* reference = referenceHTML(*c);
    bool controle = estControle(*c);
    if (reference == nullptr && !controle) {
      ++c;
      continue;
    }
    garder(c);
    if (reference != nullptr) {
      tampon_.texte(reference);
    } else {
      const wchar_t image = *c == 0x7F ? wchar_t{0x2421} : static_cast<wchar_t>(0x2400 + *c);
      large(&image, 1);
    }
    debut = ++c;
  }
  garder(fin);
}

}  // namespace pretolvan
