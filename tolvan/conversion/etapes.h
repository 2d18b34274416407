#ifndef VRK2TOV_ETAPES_H
#define VRK2TOV_ETAPES_H

// The converter's own step between the splitter and the tree builder (not
// installed): the lines of one sentence as the builder reads them, with
// their tags (balises.h).

#include <cstddef>
#include <cstdint>

#include <climits>
#include <cstdio>
#include <memory>
#include <vector>

#include "balises.h"
#include "ecriture.h"
#include "formats.h"
#include "conversion.h"
#include "listeG.h"
#include "proposition.h"

namespace pretolvan {

class LignesVues;
class Rapporteur;
class ReservePropositions;

// A line of a sentence for the tree builder: its text, followed by a
// terminator (null for the entry after the last line), its length in code
// units and in characters, and the tags it contains.
template <class Car>
struct LignePhrase {
  const Car* texte;
  std::size_t unites;
  std::size_t caracteres;
  std::uint32_t balises;
};

// What the tree builder needs beside the lines: where its records and
// their texts come from, the most characters a clause's text may hold, and
// what the builder does with a longer one.
//
// By default each record is a new PROPOSITION that owns its text, and a
// text over plafondTexte characters (LGLIGNE - 1, the library's clause
// texts) writes the message naming the clause and stops with status 100.
// The vrk2tov program and the checker lift the ceiling, so that a clause's
// text is as long as its lines make it.  A caller that keeps the ceiling
// but must first read the rest of the file (so that a fault found while
// reading is reported before this one) sets differer: the builder then only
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
  // For a text of one piece (a line, a marker), which a terminator follows
  // and which lasts as long as the records: whether p takes it where it
  // stands rather than a copy.  A record that owns its text copies it.
  virtual bool texteEnPlace(PROPOSITION<Car>*, const Car*, std::size_t) { return false; }

  std::size_t plafondTexte = LGLIGNE - 1;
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

// The stop of a clause text over LGLIGNE - 1 characters.
[[noreturn]] void arreterTexteLong(int proposition, int phrase);

// Builds the clauses of one sentence into the list, as listeUnePhrase does,
// from its lines (ended by an entry whose text is null).
template <class Car>
void construirePhrase(const LignePhrase<Car>* lignes, ListeG<PROPOSITION<Car>*>& liste,
                      PROPOSITION<Car>*& racine, int numeroPhrase,
                      ContexteConstruction<Car>& contexte);
// The same into records reused from one sentence to the next
// (reservePropositions.h), and telling the checker's listener what the
// builder passes over.
void construirePhrase(const LignePhrase<char>* lignes, ListeG<PROPOSITION<char>*>& liste,
                      PROPOSITION<char>*& racine, int numeroPhrase,
                      ReservePropositions& reserve);
void construirePhrase(const LignePhrase<char>* lignes, ListeG<PROPOSITION<char>*>& liste,
                      PROPOSITION<char>*& racine, int numeroPhrase,
                      ReservePropositions& reserve, Rapporteur& rapporteur);

// Writes one sentence and its clauses in the format.  textesUtf8 tells
// narrow records whose texts are known to be UTF-8 (ecrirePropositionUtf8).
template <class Car>
void ecrirePhrase(TamponSortie& tampon, FormatSortie format, int numero,
                  const ListeG<PROPOSITION<Car>*>& propositions, bool textesUtf8 = false);

// The ceilings of a reading: the library's table (creeListePhrases) has
// those of its fixed arrays, a line of fewer than LGLIGNE characters, a
// sentence of fewer than DMPH lines, fewer than NOPH sentences; the vrk2tov
// program's conversion and the checker have none, and their memory grows
// with the longest sentence only.
struct Plafonds {
  // A line holds fewer characters; sansPlafond's is LecteurLignes::SANS_LIMITE.
  std::size_t caracteresLigne;
  // A sentence holds fewer lines, a file fewer sentences.
  int lignesPhrase;
  int phrases;
};
inline constexpr Plafonds plafondsTables{LGLIGNE, DMPH, NOPH};
// Lines and sentences are counted, and sentences numbered, in an int: past
// INT_MAX - 1 of them the reading stops with the same checks rather than
// count wrong.
inline constexpr Plafonds sansPlafond{~std::size_t{0}, INT_MAX, INT_MAX};

// The lines of the sentence being read, widened, for the library's table
// and its observer.  Each keeps its place until the same line of the next
// sentence is widened, so that what points into a sentence's lines stays
// valid until that sentence is stored.
class LignesLarges {
 public:
  // Line rang of the sentence, from its UTF-8 bytes of nbCaracteres
  // characters.
  void poser(int rang, const char* octets, std::size_t nbOctets, std::size_t nbCaracteres);
  const wchar_t* operator[](int rang) const { return lignes_[static_cast<std::size_t>(rang)].get(); }
  // Its length in characters.
  std::size_t longueur(int rang) const { return longueurs_[static_cast<std::size_t>(rang)]; }

 private:
  std::vector<std::unique_ptr<wchar_t[]>> lignes_;
  std::vector<std::size_t> capacites_;
  std::vector<std::size_t> longueurs_;
};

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
  // Whether the receiver reads the lines' lengths in characters (nbCaracteres
  // of ligne); one that says it does not is given them only for the lines
  // its reader counts anyway, their lengths in bytes for the others.  Asked
  // of a final receiver, the answer is known where the splitter is compiled.
  virtual bool caracteresLus() const { return true; }

  virtual void ligne(const char* octets, std::size_t nbOctets, std::size_t nbCaracteres,
                     std::uint32_t balises, int rang, std::size_t decalage) = 0;
  virtual void phrase(int indice, int nbLignes, const char* debut, long premiereLigne) = 0;
  // The lines of the sentence being read, for an observer: the receiver's
  // own view of them (lignesVues.h), or else its lines widened; null for
  // both when the receiver keeps neither (no observer may listen then).
  virtual const LignesLarges* larges() { return nullptr; }
  virtual LignesVues* lignesVues() { return nullptr; }

 protected:
  ~ReceveurPhrases() = default;
};

// Reads the stream to its end, cuts it into sentences as creeListePhrases
// does, within the ceilings given (a line, a sentence or a sentence count
// that reaches one stops as creeListePhrases stops), with the same findings
// for the observer (when not null), and answers the number of sentences.
// Without ceilings, the receiver must take sentences of any length.
int decouperPhrases(FILE* fin, const char* nomFichier, ReceveurPhrases& receveur,
                    const Plafonds& plafonds, Observateur* observateur = nullptr);
// The same within the library's ceilings, for a receiver of fixed arrays.
inline int decouperPhrases(FILE* fin, const char* nomFichier, ReceveurPhrases& receveur) {
  return decouperPhrases(fin, nomFichier, receveur, plafondsTables);
}

// What the checker does with each sentence as lireTablePhrases stores it.
class SuiteTable {
 public:
  // Sentence indice (from 0) was stored, and told to the observer, with
  // these lines.
  virtual void phrase(int indice, wchar_t** lignes) = 0;

 protected:
  ~SuiteTable() = default;
};

// The sentence table of creeListePhrases without its ceilings, for the
// checker, which builds each sentence as soon as it is stored (suite).
// When garder, the table grows as sentences are stored (phrases always
// points to the table so far, whose entry after the last sentence stored
// is null, even after a stop); otherwise each sentence's lines are released
// once suite has seen them, and what the reading holds stays the size of
// its longest sentence.  The table is released with libererPhrases.
int lireTablePhrases(FILE* fin, wchar_t***& phrases, const char* nomFichier,
                     Observateur* observateur, SuiteTable& suite, bool garder);

// The clause list of a sentence (its lines as the table holds them,
// numbered numero), built as creeListePropositions builds it (into an
// emptied list, with the observer when not null), with no ceiling on a
// clause's text.
void construirePropositions(wchar_t** lignes, int numero, ListePropositions& liste,
                            Observateur* observateur);

}  // namespace pretolvan

#endif
