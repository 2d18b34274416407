#ifndef VRK2TOV_ETAPES_H
#define VRK2TOV_ETAPES_H

// The converter's own step between the splitter and the tree builder (not
// installed): the lines of one sentence as the builder reads them, with
// their tags (balises.h).

#include <cstddef>
#include <cstdint>

#include <cstdio>
#include <vector>

#include "balises.h"
#include "ecriture.h"
#include "formats.h"
#include "conversion.h"
#include "listeG.h"
#include "proposition.h"

namespace pretolvan {

// A line of a sentence for the tree builder: its text (null for the entry
// after the last line), its length in code units and in characters, and
// the tags it contains.
template <class Car>
struct LignePhrase {
  const Car* texte;
  std::size_t unites;
  std::size_t caracteres;
  std::uint32_t balises;
};

// What the tree builder needs beside the lines: where its records and
// their texts come from, and what it does when a clause's text would pass
// LGLIGNE - 1 characters.
//
// By default each record is a new PROPOSITION that owns its text, and a
// text too long writes the message naming the clause and stops with status
// 100.  A caller that must first read the rest of the file (so that a fault
// found while reading is reported before this one, as when the whole file
// is read before any clause is built) sets differer: the builder then only
// remembers the first such clause; the sentence is incomplete and is not to
// be used, and the caller stops later with arreterTexteLong.
template <class Car>
class ContexteConstruction {
 public:
  struct Morceau {
    const Car* texte;
    std::size_t unites;
  };

  virtual PROPOSITION<Car>* nouvelle() { return new PROPOSITION<Car>(); }
  // Room for the text of p, of n code units, terminator in place.
  virtual Car* texte(PROPOSITION<Car>* p, std::size_t n) { return p->reserverTexte(n); }

  bool differer = false;
  bool texteLong = false;
  int proposition = 0;
  int phrase = 0;
  // The builder's working stack of text pieces, kept from one sentence to
  // the next.
  std::vector<Morceau> morceaux;

 protected:
  ~ContexteConstruction() = default;
};

// The default context.
template <class Car>
class ContexteOrdinaire final : public ContexteConstruction<Car> {};

[[noreturn]] void arreterTexteLong(int proposition, int phrase);

// Builds the clauses of one sentence into the list, as listeUnePhrase does,
// from its lines (ended by an entry whose text is null).
template <class Car>
void construirePhrase(const LignePhrase<Car>* lignes, ListeG<PROPOSITION<Car>*>& liste,
                      PROPOSITION<Car>*& racine, int numeroPhrase,
                      ContexteConstruction<Car>& contexte);

// Writes one sentence and its clauses in the format.
template <class Car>
void ecrirePhrase(TamponSortie& tampon, FormatSortie format, int numero,
                  const ListeG<PROPOSITION<Car>*>& propositions);

// What the sentence splitter hands on as it reads: every line read for a
// sentence (rang counts them from 0, the lines before its "<s>" line
// included), then the end of the sentence (indice counts the sentences from
// 0; nbLignes is the number of lines read for it, the first of them line
// premiereLigne of the file).  A line's bytes are UTF-8, followed by a NUL
// byte.  They stay in the reader's buffer until the end of their sentence,
// but move: decalage is their place from the sentence's first byte, and
// phrase tells where that byte is then.
class ReceveurPhrases {
 public:
  virtual void ligne(const char* octets, std::size_t nbOctets, std::size_t nbCaracteres,
                     std::uint32_t balises, int rang, std::size_t decalage) = 0;
  virtual void phrase(int indice, int nbLignes, const char* debut, long premiereLigne) = 0;
  // The lines of the sentence being read, widened, for an observer; null
  // when the receiver does not widen them (no observer may listen then).
  using Larges = wchar_t (*)[LGLIGNE];
  virtual Larges larges() { return nullptr; }

 protected:
  ~ReceveurPhrases() = default;
};

// Reads the stream to its end, cuts it into sentences as creeListePhrases
// does, with the same stops and the same findings for the observer (when
// not null), and answers the number of sentences.
int decouperPhrases(FILE* fin, const char* nomFichier, ReceveurPhrases& receveur,
                    Observateur* observateur = nullptr);

}  // namespace pretolvan

#endif
