#ifndef VRK2TOV_VRK2TOV_H
#define VRK2TOV_VRK2TOV_H

// The library for today's callers: the converter, the checker, the clause
// XML reader, the katakana transcriptions and the word order, with values in
// UTF-8 and failures as exceptions.
//
//   vrk2tov::Corpus c = vrk2tov::convertir("chat.vrk");   // as vrk2tov converts it
//   for (const vrk2tov::Phrase& p : c)
//     for (const vrk2tov::Proposition& q : p.propositions) use(q.etq, q.texte);
//   c.ecrire("chat.xml");                                  // what vrk2tov writes
//
// What every function here keeps to:
//   - text in and out is UTF-8; nothing of the library's Mac OS Roman or
//     wide text shows;
//   - a failure throws Erreur with the message the programs would write
//     (in UTF-8), the file and the line concerned, and errno where a file
//     could not be opened or written; no call ends the process, writes on
//     the standard streams, sets the process's locale or changes its stop
//     handler, and what a call allocated is released when it throws;
//   - calls keep no state from one to the next, and calls on different
//     threads at once are safe and give what they give one at a time.  A
//     Corpus or a Regles, once made, may be read from many threads.
//
// The library's original interface (pretolvan::vrk2tov, xml2tov,
// TransKata, DrComp...) stays beside this one, unchanged, for the callers
// that use it.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vrk2tov {

// The output formats of the vrk2tov program (--format): tov, the clause XML
// of the alignment tools; xml, the same as one well-formed document; jsonl,
// one JSON object a sentence.
enum class Format { tov, xml, jsonl };

// One clause: its number in its sentence (from 1), its father's (0 for
// none), its children's, its label ("racine", "subR", ...) and its text,
// with the markers of the clauses nested in it ("[@subR]").
struct Proposition {
  int id = 0;
  int pere = 0;
  std::vector<int> fils;
  std::string etq;
  std::string texte;
};

// One sentence: its number in the file (from 1) and its clauses, in number
// order.
struct Phrase {
  int numero = 0;
  std::vector<Proposition> propositions;
};

// A converted or read-back file: a sequence of sentences.  A Corpus holds
// its clauses compactly and makes them into the values below at the first
// walk over them (operator[], begin), once, even from many threads at once;
// texte and ecrire write from the compact form.  Copies share the data.
class Corpus {
 public:
  using const_iterator = std::vector<Phrase>::const_iterator;

  Corpus() = default;

  std::size_t size() const;
  bool empty() const { return size() == 0; }
  const Phrase& operator[](std::size_t i) const { return phrases()[i]; }
  const_iterator begin() const { return phrases().begin(); }
  const_iterator end() const { return phrases().end(); }

  // The bytes that vrk2tov --format f writes for the file.
  std::string texte(Format f = Format::tov) const;
  // Writes them into the file at chemin, which appears whole or not at all
  // (a failure leaves the path as it was) and may be the converted file
  // itself.
  void ecrire(const std::string& chemin, Format f = Format::tov) const;

 private:
  friend struct AccesCorpus;
  struct Donnees;
  const std::vector<Phrase>& phrases() const;
  std::shared_ptr<const Donnees> donnees_;
};

// Converts the VORKe annotated file at chemin as the vrk2tov program does.
// Whatever the program refuses (a file that cannot be opened, cannot be
// read or is not UTF-8) throws Erreur with its message; like the program,
// it has no limit on the number of sentences, lines or characters.
Corpus convertir(const std::string& chemin);
// The same from the text itself; nom names it in messages and in xml.
Corpus convertirTexte(std::string_view utf8, const std::string& nom = "<texte>");

// One finding of the annotation checker: the file and the line, the
// sentence (numbered as in the clause XML; 0 for none), the clause the line
// stands in (0 for none) and the message.
struct Evenement {
  std::string fichier;
  long ligne = 0;
  int phrase = 0;
  int proposition = 0;
  std::string message;
};

// "FILE:LINE: message", the line vrklint prints, without the line feed.
std::string to_string(const Evenement& e);

// The findings of vrklint on the annotated file, in the order of its lines.
// A file vrklint cannot read (it cannot be opened, it is not UTF-8) throws.
std::vector<Evenement> verifier(const std::string& chemin);

// Reads back the clause XML file at chemin (the tov format, as vrk2tov
// writes it), whatever its size: one Phrase per sentence, its children
// restored from the fathers.  Writes no file.
Corpus lireXML(const std::string& chemin);

// A katakana transducer, built once from a rules file and released with the
// object (its copies share the tables); it may be shared by many threads.  Regles() reads the rules the
// library finds by itself (the installed file, as the programs find it); a
// file that cannot be read or that breaks the grammar throws.
class Regles {
 public:
  Regles();
  explicit Regles(const std::string& chemin);

  // Every spelling of the word that the rules allow, the most usual first
  // (TransKata's candidates, in its order); none for a word with a
  // character that is not katakana.
  std::vector<std::string> transcrire(std::string_view katakana) const;
  // The rules file the tables were built from.
  const std::string& chemin() const;

 private:
  struct Tables;
  static std::shared_ptr<const Tables> construire(const std::string& chemin);
  std::shared_ptr<const Tables> tables_;
};

// The same with the default rules, built at the first call.
std::vector<std::string> transcrire(std::string_view katakana);
// The spelling of the built-in table (kataEnRomaji's first candidate),
// without rules file; characters it cannot map are left out.
std::string romaji(std::string_view katakana);

// The order of a French word list (DrComp): negative, 0 or positive, -1, 0
// or 1 exactly.
int comparer(std::string_view a, std::string_view b);
// A key for the word: keys compared as strings (memcmp, std::string's <)
// give the order of comparer, and equal keys only for equal words.
std::string cleTri(std::string_view mot);
// How alike two strings are, from -1 to 1 (similariteChaines).
double similarite(std::string_view a, std::string_view b);

// One French word of a lexicon (UTF-8, as the list spells it) and its score
// as the translation of a katakana loanword, 1 for the same spelling.
struct Cognat {
  std::string mot;
  double score = 0.0;
};

// A lexicon of French words, read and indexed once from a word list (UTF-8,
// one word a line; Debian's is /usr/share/dict/french), that gives the
// French words behind a katakana loanword (the finder of vrkcognats, which
// works from the spellings alone).  A list that cannot be opened or is not
// UTF-8 throws, with the line of its first undecodable byte.  Copies share
// the index; it may be asked from many threads.
class Lexique {
 public:
  explicit Lexique(const std::string& chemin);

  // The k best words, best first (equal scores: the shorter word first);
  // fewer when the lexicon holds fewer near it, none for a word that is not
  // all katakana or a k that is not positive.
  std::vector<Cognat> cognats(std::string_view katakana, int k = 5) const;
  // The words of the list.
  std::size_t size() const;

 private:
  struct Donnees;
  std::shared_ptr<const Donnees> donnees_;
};

// Every failure of the functions above.
class Erreur : public std::runtime_error {
 public:
  Erreur(const std::string& message, std::string fichier, long ligne, int code);

  // The file concerned, or empty.
  const std::string& fichier() const noexcept { return fichier_; }
  // Its line, from 1; 0 when no line is concerned.
  long ligne() const noexcept { return ligne_; }
  // errno when a file could not be opened or written, 0 otherwise.
  int code() const noexcept { return code_; }

 private:
  std::string fichier_;
  long ligne_;
  int code_;
};

}  // namespace vrk2tov

#endif
