#include "entsortF.h"

#include <algorithm>
#include <type_traits>

#include "arretInterne.h"
#include "caractere.h"
#include "lecture.h"
#include "ecriture.h"
#include "messagesModule.h"
#include "sourcesModule.h"


namespace {

// ---------------------------------------------------------------------------
// Words and sentences.

// Separators and characters that do not print come between words and
// sentences.
template <class Car>
bool estDelimiteur(Car c) {
  return EstSeparateur(c) || !EstImprimable(c);
}

// Writes c at the current length; a text that already holds max characters
// does not fit.  The buffer holds max+2 elements, so the write stays inside.
template <class Car>
void stocker(Car* tampon, unsigned short max, unsigned short& lg, Car c, const char* debordement) {
  tampon[lg] = c;
  if (lg >= max) arretMemoire(debordement);
  ++lg;
}

// Skips the delimiters (and, where comments are read, the comments) before
// a word or a sentence and answers false at end of input, true with its
// first character in c.
template <class Car, class Source>
bool lireDebut(Source& source, bool commentaires, Car& c) {
  for (;;) {
    auto lu = source.lire();
    if (lu == Source::FIN) return false;
    c = static_cast<Car>(lu);
    if (commentaires && c == static_cast<Car>('%')) {
      // A comment runs up to and including the next line break.
      do {
        lu = source.lire();
      } while (lu != Source::FIN && lu != '\n' && lu != '\r');
      if (lu == Source::FIN) return false;
      continue;
    }
    if (!estDelimiteur(c)) return true;
  }
}

template <class Car, class Source>
int lireMot(Source& source, Car* mot, unsigned short max, unsigned short& lg, bool commentaires,
            const char* debordement) {
  lg = 0;
  Car c;
  if (!lireDebut(source, commentaires, c)) {
    mot[0] = Car();
    return LECTURE_VIDE;
  }
  // The first character is stored whatever it is, so an apostrophe may
  // start a word; only a later one closes it.
  stocker(mot, max, lg, c, debordement);
  for (;;) {
    auto lu = source.lire();
    if (lu == Source::FIN) {
      mot[lg] = Car();
      return LECTURE_DERNIERE;
    }
    c = static_cast<Car>(lu);
    if (estDelimiteur(c)) {
      mot[lg] = Car();
      return LECTURE_COMPLETE;
    }
    stocker(mot, max, lg, c, debordement);
    if (c == static_cast<Car>('\'')) {
      // The apostrophe stays with the word it closes: l' then homme.
      mot[lg] = Car();
      return LECTURE_COMPLETE;
    }
  }
}

// ---------------------------------------------------------------------------
// Whole texts.

// The combining sound marks and what they make of the character before
// them: most characters move up by the step, a few have their own composed
// form.
struct MarqueSonore {
  wchar_t marque;
  wchar_t pas;
};
constexpr MarqueSonore marquesSonores[] = {
    {0x3099, 1},  // voiced: か becomes が
    {0x309A, 2},  // semi-voiced: は becomes ぱ
};
struct CompositionParticuliere {
  wchar_t marque;
  wchar_t base;
  wchar_t compose;
};
constexpr CompositionParticuliere compositionsParticulieres[] = {
    {0x3099, 0x3046, 0x3094},  // う becomes ゔ
    {0x3099, 0x30A6, 0x30F4},  // ウ becomes ヴ
};

const MarqueSonore* marqueSonore(wchar_t c) {
  for (const MarqueSonore& m : marquesSonores) {
    if (m.marque == c) return &m;
  }
  return nullptr;
}

// The mark is applied to whatever character was stored last, without
// asking whether it can take it.
wchar_t composer(wchar_t base, const MarqueSonore& m) {
  for (const CompositionParticuliere& p : compositionsParticulieres) {
    if (p.marque == m.marque && p.base == base) return p.compose;
  }
  return base + m.pas;
}

template <class Car, class Source>
unsigned long lireTexte(Source& source, Car* texte, unsigned long dm) {
  unsigned long i = 0;
  // A buffer of no element cannot even hold the terminator.
  VERIFIER(i < dm, "fLireTexte", sourcesArret::entsortF);
  Car precedent = Car();
  for (auto lu = source.lire(); lu != Source::FIN; lu = source.lire()) {
    Car c = static_cast<Car>(lu);
    if constexpr (std::is_same_v<Car, wchar_t>) {
      const MarqueSonore* marque = marqueSonore(c);
      if (c == L'\r' || c == L'\n' || c == 0x2028) {
        // A run of line breaks of any kind is one line feed.
        c = L'\n';
        if (precedent != L'\n') texte[i++] = c;
      } else if (marque != nullptr && i > 0) {
        texte[i - 1] = composer(texte[i - 1], *marque);
      } else {
        // Every other character is stored as it stands, and so is a mark
        // with no character stored before it: it is part of the text, and
        // dropping it would lose data.
        texte[i++] = c;
      }
    } else {
      texte[i++] = c;
    }
    precedent = c;
    VERIFIER(i < dm, "fLireTexte", sourcesArret::entsortF);
  }
  texte[i] = Car();
  return i;
}

// ---------------------------------------------------------------------------
// Printers.

void ecrireEntier(FILE* flux, int n, char) { ecrireFormat(flux, "%d ", n); }
void ecrireEntier(FILE* flux, int n, wchar_t) { ecrireFormatLarge(flux, L"%d ", n); }

template <class Car>
void ecrireTableau(FILE* flux, int const* tableau, int n) {
  // A count below one writes no element: the array may be empty.
  for (int k = 0; k < n; ++k) ecrireEntier(flux, tableau[k], Car());
  static constexpr Car finDeLigne[] = {static_cast<Car>('\n'), Car()};
  ecrireTexte(flux, finDeLigne);
}

}  // namespace

int fLireLigne(FILE* flux, wchar_t* ligne, int capacite, int& lg) {
  VERIFIER(capacite > 0, "fLireLigne", sourcesArret::entsortF);
  SourceLarge source{flux};
  return lireLigne(source, ligne, capacite, lg);
}

int fLireLigne(FILE* flux, char* ligne, unsigned short capacite, unsigned short& lg) {
  VERIFIER(capacite > 0, "fLireLigne", sourcesArret::entsortF);
  SourceOctets source{flux};
  return lireLigne(source, ligne, capacite, lg);
}

int fLireMot(FILE* flux, char* mot, unsigned short max, unsigned short& lg) {
  SourceOctets source{flux};
  return lireMot(source, mot, max, lg, false, messages::memoireFLireMot);
}

int fLireMot(FILE* flux, wchar_t* mot, unsigned short max, unsigned short& lg) {
  SourceLarge source{flux};
  return lireMot(source, mot, max, lg, true, messages::memoireFLireMotLarge);
}

int fLirePhrase(FILE* flux, char* phrase, unsigned short max, unsigned short& lg) {
  const char* const debordement = messages::memoireFLirePhrase;
  SourceOctets source{flux};
  lg = 0;
  char c;
  // A full stop is a separator, so it never begins a sentence.
  if (!lireDebut(source, false, c)) {
    phrase[0] = '\0';
    return LECTURE_VIDE;
  }
  stocker(phrase, max, lg, c, debordement);
  for (;;) {
    int lu = source.lire();
    if (lu == SourceOctets::FIN) {
      phrase[lg] = '\0';
      ecrireTexte(stderr, messages::phraseNonBornee);
      return LECTURE_DERNIERE;
    }
    // Only the full stop ends a sentence; everything else is stored.
    c = static_cast<char>(lu);
    stocker(phrase, max, lg, c, debordement);
    if (c == '.') {
      phrase[lg] = '\0';
      return LECTURE_COMPLETE;
    }
  }
}

int fLireTexte(FILE* flux, wchar_t* texte, unsigned long dm) {
  SourceLarge source{flux};
  return static_cast<int>(lireTexte(source, texte, dm));
}

void fLireTexte(FILE* flux, char* texte, unsigned long dm) {
  SourceOctets source{flux};
  lireTexte(source, texte, dm);
}

long fCompteLignes(FILE* flux) {
  long lignes = 1;
  parcourirOctets(flux, [&](const char* octets, std::size_t n) { lignes += std::count(octets, octets + n, '\n'); });
  return lignes;
}

unsigned short fCompteCar(FILE* flux) {
  unsigned long octets = 0;
  parcourirOctets(flux, [&](const char*, std::size_t n) { octets += n; });
  return static_cast<unsigned short>(octets);
}

long fCompteWCar(FILE* flux) {
  constexpr long limite = 4000000000L;
  SourceLarge source{flux};
  long n = 0;
  while (source.lire() != SourceLarge::FIN) {
    if (++n >= limite) return 0;
  }
  return n;
}

void fImprimerTexte(FILE* flux, char* texte) { ecrireTexte(flux, texte); }
void fImprimerTexte(FILE* flux, wchar_t* texte) { ecrireTexte(flux, texte); }

void fImprimerListe(FILE* flux, char** liste) {
  for (char** p = liste; *p != nullptr; ++p) ecrireFormat(flux, "%s\n", *p);
}

void fprintTab(FILE* flux, int const* tableau, int n) { ecrireTableau<char>(flux, tableau, n); }
void fwprintTab(FILE* flux, int const* tableau, int n) { ecrireTableau<wchar_t>(flux, tableau, n); }
