#ifndef VRK2TOV_LIGNESVUES_H
#define VRK2TOV_LIGNESVUES_H

// The lines of the sentence being read, as the checker's listeners look at
// them (not installed).  The splitter's listener (suiviDecoupage.h) and the
// builder's (rapporteur.h) look at every line, but only at what its tags
// and first bytes tell; they need its text, widened, only for a finding.
// The checker reads a sentence at a time from the UTF-8 bytes and widens a
// line only when asked (LignesPhrase, lignesPhrase.h); the library's wide
// tables are seen through LignesLarges below.
//
// A line is named by its place among the lines read for the sentence
// (rang, from 0, the lines before its "<s>" line included); the texts
// answered stay valid until the end of the sentence.

#include <cstddef>
#include <cstdint>
#include <cwchar>

#include "balises.h"
#include "texteLigne.h"

namespace pretolvan {

class LignesVues {
 public:
  // The tags that the line contains (balises.h), with LIGNE_DE_BALISE when
  // it starts with '<'.
  virtual std::uint32_t balises(int rang) = 0;
  // Whether it holds only blanks (texteLigne.h), or nothing.
  virtual bool blanche(int rang) = 0;
  // Whether it holds a '<' anywhere.
  virtual bool chevron(int rang) = 0;
  // Whether it is the tag alone (the ASCII wide text balise), without a
  // character around it.
  virtual bool seule(int rang, const wchar_t* balise) = 0;
  // Its text, widened.
  virtual const wchar_t* large(int rang) = 0;

 protected:
  ~LignesVues() = default;
};

// Lines that are wide already: the library's widened lines of the
// sentence being read (LignesLarges, etapes.h) and a sentence of its table
// (wchar_t**), whose line rang is lignes[rang].
template <class Lignes>
class VueLarges final : public LignesVues {
 public:
  explicit VueLarges(Lignes lignes) : lignes_(lignes) {}

  std::uint32_t balises(int rang) override {
    return masqueBalises(large(rang), std::wcslen(large(rang)));
  }
  bool blanche(int rang) override { return estBlanche(large(rang)); }
  bool chevron(int rang) override { return std::wcschr(large(rang), L'<') != nullptr; }
  bool seule(int rang, const wchar_t* balise) override {
    return std::wcscmp(large(rang), balise) == 0;
  }
  const wchar_t* large(int rang) override { return lignes_[rang]; }

 private:
  Lignes lignes_;
};

}  // namespace pretolvan

#endif
