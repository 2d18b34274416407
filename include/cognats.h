#ifndef VRK2TOV_COGNATS_H
#define VRK2TOV_COGNATS_H

// The French word behind a katakana loanword: a lexicon of French words
// (a word list, one word a line) answers, for a katakana word, the words
// whose spelling is nearest to one of the katakana's spellings, best
// first, each with a score from 0 to 1.
//
// The finder works from the words alone, without any list of known pairs:
// every spelling the transcription rules give the katakana (transcription.h)
// and the French word's neutral form (formes.h) are brought to spelling keys
// in which what a loanword's French spelling usually does (a final mute e,
// ph for f, qu and c for k, doubled consonants, accents, -tion for -shon)
// no longer counts, and compared by an edit distance in which the vowels
// Japanese adds after a consonant cost little (cleCognat.h).  An index of
// the French keys by their consonants picks the few hundred words worth
// comparing, so a query over a list of 346,205 words takes well under a
// millisecond once the list is indexed.
//
// Calling order: initialiserLocale() first (the neutral forms classify
// letters by the locale), and definirCheminRegles before the first lexicon
// when the rules are not at their default path: the first lexicon built in
// the process makes the spellings of every katakana segment from the rules,
// once, with the transducer's progress messages turned aside from the
// standard output.  A lexicon is read-only once built: one may serve many
// threads at once.
//
// Errors are a status: a lexicon whose file cannot be read or is not UTF-8
// is empty, ok() is false and erreur() says why, naming the file (and
// ligneErreur() the line of the first undecodable byte, numeroErreur() the
// errno of a failed opening).  Nothing here writes on the standard streams
// or stops the process, except a rules file that cannot be read, which
// stops as creerTabTransKata does.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One answer: a word of the lexicon (UTF-8, as the list spells it) and its
// score, 1 for the same spelling.
struct Cognat {
  std::string mot;
  float score;
};

class IndexCognats;

class Lexique {
 public:
  // Reads and indexes the word list at chemin: UTF-8, one word a line;
  // blank lines are skipped and a carriage return before the line feed is
  // dropped.
  explicit Lexique(const std::string& chemin);
  // A lexicon of the words given (UTF-8), such as the words of one
  // sentence; a word that is not UTF-8 makes the lexicon fail as a file
  // would, its number in the list standing for the line.
  explicit Lexique(const std::vector<std::string>& mots);
  ~Lexique();
  Lexique(Lexique&&) noexcept;
  Lexique& operator=(Lexique&&) noexcept;

  bool ok() const { return erreur_.empty(); }
  // Why the lexicon is empty ("" when it is not), in UTF-8.
  const std::string& erreur() const { return erreur_; }
  // The line of the first undecodable byte, 0 for another error.
  long ligneErreur() const { return ligneErreur_; }
  // errno of an opening or a reading that failed, 0 otherwise.
  int numeroErreur() const { return numeroErreur_; }
  // The words of the lexicon.
  std::size_t taille() const;

  // The k best words for the katakana word (UTF-8), best first; equal
  // scores put the longer word first (the one that spells more of it:
  // accent before axent), then the one earlier in the list.
  // Fewer when the lexicon holds fewer words near it; none when the word
  // is not all katakana (a run of katakana and long-vowel marks, as
  // motsKatakana cuts them) or k is not positive.
  std::vector<Cognat> cognats(const std::string& katakana, int k) const;

 private:
  void indexer(const std::vector<std::string>& mots);

  std::unique_ptr<IndexCognats> index_;
  std::string erreur_;
  long ligneErreur_ = 0;
  int numeroErreur_ = 0;
};

// The distinct katakana words of a UTF-8 text, in the order they first
// appear: each run of katakana with its long-vowel marks (the middle dot ・
// splits).  Undecodable bytes end nothing: they are passed over as any
// character that is not katakana.
std::vector<std::string> motsKatakana(const std::string& texte);

#endif
