#ifndef VRK2TOV_SORTIEHTML_H
#define VRK2TOV_SORTIEHTML_H

// The page's writer (not installed): the formats' byte writer (TamponSortie)
// with what markup needs beside it, a printf-like form and the escapes of
// HTML text.  The whole page goes out through one buffer, in large blocks,
// as the clause XML does.

#include <cstddef>

#include "ecriture.h"

namespace pretolvan {

class SortieHTML {
 public:
  explicit SortieHTML(TamponSortie& tampon) : tampon_(tampon) {}

  void texte(const char* s) { tampon_.texte(s); }
  void octets(const char* p, std::size_t n) { tampon_.octets(p, n); }
  // Wide text, encoded by the locale as ecrireLarge encodes it.
  void large(const wchar_t* s);
  void large(const wchar_t* s, std::size_t n);
  // With the formats of printf; the text is written as it stands.
  void format(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Text escaped for HTML text and attribute values (ecrireEchappeHTML,
  // pageHTML.h).
  void echappe(const wchar_t* s);
  void echappe(const wchar_t* s, std::size_t n);
  void echappe(const char* s);

 private:
  TamponSortie& tampon_;
};

}  // namespace pretolvan

#endif
