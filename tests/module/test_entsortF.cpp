// Test entsortF.cpp: the line, word, sentence and text readers, narrow and
// wide, the counters and the printers, over small files written by the
// tests.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "chcar.h"
#include "entsortF.h"
#include "soutien.h"

namespace {

// The result of one fLireLigne call in a form both readers share, so a single table of expected
// lines can serve the wide and the narrow reader.
struct Ligne {
  int code;
  std::string texte;  // UTF-8 for the wide reader, bytes for the narrow one
  bool operator==(const Ligne& o) const { return code == o.code && texte == o.texte; }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Ligne;
// otherwise failures would show raw bytes.
void PrintTo(const Ligne& l, std::ostream* o) { *o << "{" << l.code << ", \"" << l.texte << "\"}"; }

// Encodes through wcrtomb, so the result is UTF-8 only while the current locale is a UTF-8 one,
// and the characters must be encodable in it. The conversion state carries over from one character
// to the next.
std::string utf8(const wchar_t* s) {
  std::string r;
  char tampon[8];
  std::mbstate_t etat{};
  for (; *s; ++s) r.append(tampon, std::wcrtomb(tampon, *s, &etat));
  return r;
}

// Every call's code and line until code 2 (included), and the lengths.
template <class Car, class Taille>
std::vector<Ligne> lireTout(const std::string& octets, Taille capacite) {
  std::string chemin = ecrireFichier("lignes", octets);
  FILE* f = std::fopen(chemin.c_str(), "r");
  std::vector<Ligne> lignes;
  std::vector<Car> tampon(capacite);
  // The bound of 20 calls keeps a reader that never answers 2 from looping for ever. The list then
  // lacks its closing {2, ""} and the comparison fails.
  for (int n = 0; n < 20; ++n) {
    // 99 is a value no call should leave behind: a reader that forgets to set the length fails the
    // check below, even on an empty line.
    Taille lg = 99;
    int code = fLireLigne(f, tampon.data(), capacite, lg);
    std::string texte;
    // This has to be if constexpr: utf8 takes wide characters and would not compile for char.
    if constexpr (sizeof(Car) == 1) {
      texte.assign(tampon.data());
    } else {
      texte = utf8(tampon.data());
    }
    // The length counts elements of the buffer, not UTF-8 bytes: "été" must give 3 from the wide
    // reader although texte holds 5 bytes. Both arms are compiled for both character types, hence
    // the cast, but the wide arm is evaluated only for wide characters.
    EXPECT_EQ(static_cast<std::size_t>(lg), sizeof(Car) == 1 ? texte.size() : std::wcslen(reinterpret_cast<const wchar_t*>(tampon.data())));
    lignes.push_back({code, texte});
    if (code == 2) break;
  }
  std::fclose(f);
  return lignes;
}

// The length is passed by reference, so Taille must be exactly the type the reader declares: int
// here, unsigned short for the narrow one.
std::vector<Ligne> large(const std::string& octets, int capacite = 1000) {
  return lireTout<wchar_t, int>(octets, capacite);
}
std::vector<Ligne> etroit(const std::string& octets, unsigned short capacite = 1000) {
  return lireTout<char, unsigned short>(octets, capacite);
}

}  // namespace

// Code 0 is a line closed by a line feed, 1 a last line closed by the end of the file, 2 nothing
// left. Carriage returns are dropped wherever they stand: "x\ry" reads as "xy", and in "a\n\r" the
// lone one after the line feed leaves nothing, so the second call answers 2 and not 1.
TEST(FLireLigne, CodesOfBothReaders) {
  const struct {
    const char* nom;
    std::string octets;
    std::vector<Ligne> lignes;
  } cas[] = {
      {"vide", "", {{2, ""}}},
      {"sans saut final", "abc\ndef", {{0, "abc"}, {1, "def"}, {2, ""}}},
      {"saut final", "abc\n", {{0, "abc"}, {2, ""}}},
      {"ligne vide", "\n\nx", {{0, ""}, {0, ""}, {1, "x"}, {2, ""}}},
      {"CR LF", "ab\r\ncd\r\n", {{0, "ab"}, {0, "cd"}, {2, ""}}},
      {"CR au milieu", "x\ry", {{1, "xy"}, {2, ""}}},
      {"CR seul en fin", "a\n\r", {{0, "a"}, {2, ""}}},
  };
  // These inputs are plain ASCII, so bytes and characters coincide and both readers must give the
  // same list.
  for (const auto& c : cas) {
    EXPECT_EQ(large(c.octets), c.lignes) << c.nom;
    EXPECT_EQ(etroit(c.octets), c.lignes) << c.nom;
  }
}

// The wide reader answers 1 with "ab" when it meets the undecodable byte, then 2; "cd" and "ef"
// are never delivered. The literals are split after \xFF because a hexadecimal escape would take
// the following b or c as another digit.
TEST(FLireLigne, WideReaderDecodesNarrowReaderKeepsBytes) {
  EXPECT_EQ(large("été\n字"), (std::vector<Ligne>{{0, "été"}, {1, "字"}, {2, ""}}));
  // 0xFF is an ordinary byte for the narrow reader...
  EXPECT_EQ(etroit("a\xFF" "b\n\xFF"), (std::vector<Ligne>{{0, "a\xFF" "b"}, {1, "\xFF"}, {2, ""}}));
  // ...and ends the input of the wide one, as a read error would.
  EXPECT_EQ(large("ab\xFF" "cd\nef"), (std::vector<Ligne>{{1, "ab"}, {2, ""}}));
}

// The capacity includes the terminator: 999 characters fill 1000 elements. With a capacity of 1
// there is room for the terminator alone, so an empty file and an empty line still pass.
TEST(FLireLigne, LongestLineFitsTheCapacity) {
  std::string l999(999, 'x');
  EXPECT_EQ(large(l999 + "\n"), (std::vector<Ligne>{{0, l999}, {2, ""}}));
  EXPECT_EQ(etroit(l999), (std::vector<Ligne>{{1, l999}, {2, ""}}));
  EXPECT_EQ(large("", 1), (std::vector<Ligne>{{2, ""}}));
  EXPECT_EQ(etroit("\n", 1), (std::vector<Ligne>{{0, ""}, {2, ""}}));
}

TEST(FLireLigne, LineThatDoesNotFitStopsWithStatus100) {
  // The check comes before each read: capacity characters overflow even
  // when a line feed follows.
  const std::string message = "\nErreur --- m\x8Emoire insuffisante (fLireLigne)\n";
  // The reader stores 999 characters, finds no room left and stops before it can see the line
  // feed. It prints the partial line ahead of the message. The pattern ends at "m" to leave out
  // the byte \x8E that follows.
  EXPECT_EXIT(large(std::string(1000, 'a') + "\n"), testing::ExitedWithCode(100),
              std::string(999, 'a') + "\nErreur --- m");
  int statut = 0;
  // Capacity 2 holds one character and the terminator. The first é is stored, whatever its two
  // bytes, and comes back in front of the message.
  std::string erreur = capturerErreur([] { large("éé\n", 2); }, &statut);
  EXPECT_EQ(statut, 100);
  EXPECT_EQ(erreur, "é" + message);
  erreur = capturerErreur([] { etroit("ab\xFF", 3); }, &statut);
  EXPECT_EQ(statut, 100);
  EXPECT_EQ(erreur, "ab" + message);
  // With a capacity of 1 nothing can be stored, so the message comes without any partial line.
  erreur = capturerErreur([] { etroit("a", 1); }, &statut);
  EXPECT_EQ(statut, 100);
  EXPECT_EQ(erreur, message);
}

TEST(FLireLigne, CapacityBelowOneStopsBeforeWriting) {
  wchar_t garde[2] = {L'g', L'g'};
  int lg;
  // Status 1 is the failed assertion, as opposed to the 100 of a line that does not fit. The last
  // argument is a regular expression, so the parentheses of the asserted condition are escaped.
  EXPECT_EXIT(fLireLigne(stdin, garde + 1, 0, lg), testing::ExitedWithCode(1),
              "\\(capacite > 0\\), function fLireLigne, file ../module/entsortF");
  char etroite[2];
  unsigned short lgc;
  EXPECT_EXIT(fLireLigne(stdin, etroite + 1, 0, lgc), testing::ExitedWithCode(1), "capacite > 0");
  // A negative capacity can be tried only on the wide reader, whose parameter is signed; for the
  // narrow one, 0 is the only value below one.
  EXPECT_EXIT(fLireLigne(stdin, garde, -5, lg), testing::ExitedWithCode(1), "capacite > 0");
}

namespace {

// A file opened for the length of a test.
class Fichier {
 public:
  // A failed fopen is not reported here: flux() then answers null, which FluxPlein uses to detect
  // a missing device.
  Fichier(const std::string& chemin, const char* mode) : flux_(std::fopen(chemin.c_str(), mode)) {}
  // The test is needed because the pointer is null after fermer or a failed opening, and fclose
  // must not be given a null stream.
  ~Fichier() {
    if (flux_ != nullptr) std::fclose(flux_);
  }
  // The object owns its stream; a copy would close it a second time.
  Fichier(const Fichier&) = delete;
  Fichier& operator=(const Fichier&) = delete;
  FILE* flux() const { return flux_; }
  // Closes the file and answers what fclose answered.
  int fermer() {
    int r = std::fclose(flux_);
    // Forgetting the stream keeps the destructor from closing it again. fermer therefore needs an
    // open file and can be called once.
    flux_ = nullptr;
    return r;
  }

 private:
  FILE* flux_;
};

// Gives each file of fichierDe its own name, so a test can hold several of them at once without
// one overwriting another.
int numeroFichier = 0;

// A new file holding the bytes, opened for reading.
std::string fichierDe(const std::string& octets) {
  return ecrireFichier("lecteur-" + std::to_string(++numeroFichier) + ".txt", octets);
}

// What the function wrote on a stream of its own.
std::string ecritPar(void (*ecrire)(FILE*)) {
  std::string chemin = fichierDe("");
  {
    // The inner block closes the stream before the file is read back; otherwise bytes still in its
    // buffer would be missing from the answer.
    Fichier f(chemin, "w");
    ecrire(f.flux());
  }
  return lireFichier(chemin);
}

// One pair per call, code then text. Pairs and vectors compare by value, so a whole run can be
// checked in one EXPECT_EQ.
template <class Car>
using Lu = std::vector<std::pair<int, std::basic_string<Car>>>;

// Calls a word or sentence reader until it answers 2 (at most 20 times) and
// answers the codes and texts it gave.
template <class Car>
Lu<Car> lireTout(int (*lire)(FILE*, Car*, unsigned short, unsigned short&), const std::string& octets,
                 unsigned short max = 100) {
  Fichier f(fichierDe(octets), "r");
  Lu<Car> lu;
  // A word of max characters needs max + 1 elements with its terminator; one more is left over.
  // The '#' filling shows up in the text if the first call forgets the terminator.
  std::vector<Car> tampon(max + 2u, static_cast<Car>('#'));
  for (int appel = 0; appel < 20; ++appel) {
    // As with the line reader, an impossible starting value catches a call that leaves the length
    // unset, the final one with code 2 included.
    unsigned short lg = 999;
    int code = lire(f.flux(), tampon.data(), max, lg);
    std::basic_string<Car> texte(tampon.data());
    EXPECT_EQ(lg, texte.size()) << "call " << appel;
    lu.emplace_back(code, texte);
    if (code == 2) break;
  }
  return lu;
}

// Accepts whatever line number the assertion reports, so edits to the source do not break the
// tests. It is applied with regex_match, which also demands that nothing else was written.
const std::regex assertionTexte(
    "Assertion failed: \\(i < dm\\), function fLireTexte, file \\.\\./module/entsortF, line [0-9]+\\.\n");

// fLireMot is overloaded, and the template lireTout cannot deduce its character type from the bare
// name. These typed pointers pick the overload.
int (*const lireMotEtroit)(FILE*, char*, unsigned short, unsigned short&) = fLireMot;
int (*const lireMotLarge)(FILE*, wchar_t*, unsigned short, unsigned short&) = fLireMot;

}  // namespace

// ---------------------------------------------------------------------------
// Words.

TEST(FLireMot, Etroit) {
  // Code 0 means a delimiter closed the word, 1 that the end of the file did, 2 that no word was
  // left.
  struct Cas {
    const char* nom;
    std::string octets;
    Lu<char> attendu;
  };
  // Tracing "l''a": the first apostrophe follows a letter, so it is kept and closes "l'". The
  // second is then the first character of a new word, where it closes nothing; "a" follows and the
  // file ends, giving {1, "'a"}.
  const Cas cas[] = {
      // Separators are skipped and never part of a word; the apostrophe
      // closes the word it ends.
      {"exemple", "  l'homme, le chat.", {{0, "l'"}, {0, "homme"}, {0, "le"}, {0, "chat"}, {2, ""}}},
      {"fin sans delimiteur", "mot", {{1, "mot"}, {2, ""}}},
      {"vide", "", {{2, ""}}},
      {"seulement des separateurs", " ,.:;\"?!()[]{}\n\xCA\xAB\xBB\xA6\xB6", {{2, ""}}},
      {"fin par un separateur", "mot\n", {{0, "mot"}, {2, ""}}},
      // Every other punctuation belongs to the word.
      {"ponctuation du mot", "a-b#c\xCA" "d", {{0, "a-b#c"}, {1, "d"}, {2, ""}}},
      // Bytes that do not print end words too.
      {"tabulation", "a\tb\x01" "c", {{0, "a"}, {0, "b"}, {1, "c"}, {2, ""}}},
      {"CR et LF", "un\r\ndeux\r", {{0, "un"}, {0, "deux"}, {2, ""}}},
      {"DEL", "a\x7F" "b", {{0, "a"}, {1, "b"}, {2, ""}}},
      // 0xFF is a character like another.
      {"octets 0xFF", "\xFF\xFFx y\xFF", {{0, "\xFF\xFFx"}, {1, "y\xFF"}, {2, ""}}},
      {"lettres Mac OS Roman", "\x8E" "t\x8E \x8D" "a", {{0, "\x8Et\x8E"}, {1, "\x8D" "a"}, {2, ""}}},
      // An apostrophe may start a word; only a later one closes it.
      {"apostrophe initiale", "'homme", {{1, "'homme"}, {2, ""}}},
      {"deux apostrophes", "l''a", {{0, "l'"}, {1, "'a"}, {2, ""}}},
      {"apostrophe seule", "' ", {{0, "'"}, {2, ""}}},
      {"aujourd'hui", "aujourd'hui", {{0, "aujourd'"}, {1, "hui"}, {2, ""}}},
      // No comments in the narrow reader.
      {"pourcent", "%a b", {{0, "%a"}, {1, "b"}, {2, ""}}},
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(lireTout(lireMotEtroit, k.octets), k.attendu) << k.nom;
  }
}

// Unlike the narrow reader, this one knows comments, and treats the typographic apostrophe as a
// plain separator that is dropped, while the straight one is kept and closes the word.
TEST(FLireMot, Large) {
  struct Cas {
    const char* nom;
    std::string octets;
    Lu<wchar_t> attendu;
  };
  // A '%' counts as a comment only where a word could begin. In "a %b c" it swallows everything to
  // the end of the file, "c" included, so the second call answers 2; in "taux%x" it is an ordinary
  // letter of the word.
  const Cas cas[] = {
      // A '%' before a word starts a comment up to the line break.
      {"ligne de commentaire", "% des mots ici\nmot", {{1, L"mot"}, {2, L""}}},
      {"commentaire fini par CR", "%abc\rmot ", {{0, L"mot"}, {2, L""}}},
      {"commentaires de suite", "%un\n%deux\r\n  %trois\nfin", {{1, L"fin"}, {2, L""}}},
      {"commentaire jusqu'a la fin", "a %b c", {{0, L"a"}, {2, L""}}},
      {"commentaire apres un mot", "a %b\nc", {{0, L"a"}, {1, L"c"}, {2, L""}}},
      {"pourcent dans un mot", "taux%x y", {{0, L"taux%x"}, {1, L"y"}, {2, L""}}},
      // Separators of every kind.
      {"japonais", "日本語、です。", {{0, L"日本語"}, {0, L"です"}, {2, L""}}},
      {"separateur de ligne", "a\u2028b", {{0, L"a"}, {1, L"b"}, {2, L""}}},
      {"espace ideographique", "a\u3000b", {{0, L"a"}, {1, L"b"}, {2, L""}}},
      {"guillemets", "«oui»", {{0, L"oui"}, {2, L""}}},
      {"apostrophe typographique", "l’homme", {{0, L"l"}, {1, L"homme"}, {2, L""}}},
      {"apostrophe", "l'homme", {{0, L"l'"}, {1, L"homme"}, {2, L""}}},
      {"apostrophe initiale", "'a", {{1, L"'a"}, {2, L""}}},
      // Combining marks print, and stay in the word.
      {"marques combinantes", "e\u0301te\u0301 x", {{0, L"e\u0301te\u0301"}, {1, L"x"}, {2, L""}}},
      {"CR", "un\r\rdeux", {{0, L"un"}, {1, L"deux"}, {2, L""}}},
      {"vide", "", {{2, L""}}},
      // Bytes that do not decode end the input.
      {"octets indecodables", "ab\xFF" "cd", {{1, L"ab"}, {2, L""}}},
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(lireTout(lireMotLarge, k.octets), k.attendu) << k.nom;
  }
}

TEST(FLireMot, LongueurMaximale) {
  // max characters fit; the apostrophe that closes a word counts as one.
  struct Cas {
    const char* nom;
    std::string octets;
    unsigned short max;
    Lu<char> attendu;
  };
  // Here max leaves out the terminator, unlike the capacity of fLireLigne: "les" passes with max
  // 3.
  const Cas cas[] = {
      {"trois lettres", "les ", 3, {{0, "les"}, {2, ""}}},
      {"l' en deux", "l' ", 3, {{0, "l'"}, {2, ""}}},
      {"fin de fichier", "les", 3, {{1, "les"}, {2, ""}}},
      {"un caractere", "a b", 1, {{0, "a"}, {1, "b"}, {2, ""}}},
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(lireTout(lireMotEtroit, k.octets, k.max), k.attendu) << k.nom;
  }
  // The limit counts characters for the wide reader: "été" is 5 bytes and still fits in 3.
  EXPECT_EQ(lireTout(lireMotLarge, "été ", 3), (Lu<wchar_t>{{0, L"été"}, {2, L""}}));
}

// A word that is too long stops the program with status 100. The message comes alone, without the
// part already read, unlike that of fLireLigne.
TEST(FLireMot, MotTropLongArrete) {
  struct Cas {
    const char* nom;
    std::string octets;
    unsigned short max;
    bool large;
    std::string message;
  };
  const std::string etroit = "Erreur --- m\x8Emoire insuffisante (fLireMot)\n";
  const std::string large = "Erreur --- m\x8Emoire insuffisante (fLireMot-wchar)\n";
  // In "les'" the three letters fit, but the closing apostrophe would be a fourth character. In
  // "le chat" the first word is read normally and the stop comes on the second.
  const Cas cas[] = {
      {"chat", "chat", 3, false, etroit},
      {"apres un mot court", "le chat", 3, false, etroit},
      {"apostrophe en trop", "les'", 3, false, etroit},
      {"max nul", "a", 0, false, etroit},
      {"large", "chat", 3, true, large},
      {"large, caracteres multioctets", "日本語です", 3, true, large},
  };
  for (const Cas& k : cas) {
    int statut = 0;
    std::string erreur = capturerErreur(
        [&] {
          if (k.large) {
            lireTout(lireMotLarge, k.octets, k.max);
          } else {
            lireTout(lireMotEtroit, k.octets, k.max);
          }
        },
        &statut);
    EXPECT_EQ(statut, 100) << k.nom;
    EXPECT_EQ(erreur, k.message) << k.nom;
  }
}

TEST(FLireMot, ArretDuProcessus) {
  EXPECT_EXIT(lireTout(lireMotEtroit, "chat", 3), testing::ExitedWithCode(100),
              "insuffisante \\(fLireMot\\)");
  EXPECT_EXIT(lireTout(lireMotLarge, "chat", 3), testing::ExitedWithCode(100),
              "insuffisante \\(fLireMot-wchar\\)");
}

// ---------------------------------------------------------------------------
// Sentences.

TEST(FLirePhrase, Lecture) {
  // Written on the error stream when the end of the file closes a sentence, that is, along with
  // code 1. It is a warning only: the sentence is still delivered.
  const std::string avertissement = "Derniere phrase non born\x8E" "e par un point\n";
  struct Cas {
    const char* nom;
    std::string octets;
    unsigned short max;
    Lu<char> attendu;
    std::string erreur;
  };
  // In ". . a.b" the leading stops and spaces are skipped, "a." is closed by its stop with code 0,
  // and "b" runs to the end of the file with code 1 and the warning. Input made of separators
  // alone begins no sentence, so it gives neither a text nor a warning.
  const Cas cas[] = {
      {"exemple", "Il pleut. Il vente", 100, {{0, "Il pleut."}, {1, "Il vente"}, {2, ""}}, avertissement},
      // Only the full stop ends a sentence.
      {"questions", "Quoi ? Oui ! Non.\nFin.", 100, {{0, "Quoi ? Oui ! Non."}, {0, "Fin."}, {2, ""}}, ""},
      // Delimiters before a sentence are skipped, full stops included.
      {"points en tete", ". . a.b", 100, {{0, "a."}, {1, "b"}, {2, ""}}, avertissement},
      {"espaces et CR en tete", " \r\n\x01" "a.", 100, {{0, "a."}, {2, ""}}, ""},
      // Inside a sentence everything is stored.
      {"lignes", "un\r\ndeux\t\x01\xFF.", 100, {{0, "un\r\ndeux\t\x01\xFF."}, {2, ""}}, ""},
      {"vide", "", 100, {{2, ""}}, ""},
      {"seulement des separateurs", " \n.,", 100, {{2, ""}}, ""},
      // max characters fit, the full stop among them.
      {"juste", "ab.", 3, {{0, "ab."}, {2, ""}}, ""},
      {"juste sans point", "abc", 3, {{1, "abc"}, {2, ""}}, avertissement},
  };
  for (const Cas& k : cas) {
    Lu<char> lu;
    // The lambda fills lu by reference, so this works only if capturerErreur runs it in the
    // present process.
    std::string erreur = capturerErreur([&] { lu = lireTout(fLirePhrase, k.octets, k.max); });
    EXPECT_EQ(lu, k.attendu) << k.nom;
    EXPECT_EQ(erreur, k.erreur) << k.nom;
  }
}

TEST(FLirePhrase, PhraseTropLongueArretee) {
  const std::string message = "Erreur --- m\x8Emoire insuffisante (fLirePhrase)\n";
  // In "abc." the full stop is the fourth character. "ab." fits exactly, so the last input fails
  // only on its second sentence.
  for (const char* octets : {"abc.", "abcd", "ab. abcdef."}) {
    int statut = 0;
    std::string erreur = capturerErreur([&] { lireTout(fLirePhrase, octets, 3); }, &statut);
    EXPECT_EQ(statut, 100) << octets;
    EXPECT_EQ(erreur, message) << octets;
  }
  EXPECT_EXIT(lireTout(fLirePhrase, "abcd.", 3), testing::ExitedWithCode(100),
              "insuffisante \\(fLirePhrase\\)");
}

// ---------------------------------------------------------------------------
// Whole texts.

namespace {

// n is what the wide fLireTexte returned: the number of characters stored, without the terminator.
struct TexteLu {
  int n;
  std::wstring texte;
  bool operator==(const TexteLu& autre) const { return n == autre.n && texte == autre.texte; }
};

// A failure shows only the counts, so two texts of equal length that differ print alike.
void PrintTo(const TexteLu& t, std::ostream* os) { *os << t.n << " characters"; }

TexteLu lireTexteLarge(const std::string& octets, unsigned long dm) {
  Fichier f(fichierDe(octets), "r");
  // dm elements are offered to the reader and one more is kept as a guard: a '#' changed at index
  // dm betrays a write past the end.
  std::vector<wchar_t> tampon(dm + 1, L'#');
  TexteLu lu;
  lu.n = fLireTexte(f.flux(), tampon.data(), dm);
  lu.texte = tampon.data();
  // Nothing is written past the dm elements of the buffer.
  EXPECT_EQ(tampon[dm], L'#');
  return lu;
}

// Checks the guard in the same way, but does not look at what the narrow overload returns.
std::string lireTexteEtroit(const std::string& octets, unsigned long dm) {
  Fichier f(fichierDe(octets), "r");
  std::vector<char> tampon(dm + 1, '#');
  fLireTexte(f.flux(), tampon.data(), dm);
  EXPECT_EQ(tampon[dm], '#');
  return std::string(tampon.data(), std::char_traits<char>::length(tampon.data()));
}

}  // namespace

TEST(FLireTexte, Large) {
  struct Cas {
    const char* nom;
    std::string octets;
    std::wstring attendu;
  };
  // A voicing mark changes the code of the character already stored: U+3099 adds 1 (か U+304B
  // becomes が U+304C) and U+309A adds 2 (は U+306F becomes ぱ U+3071). う and ウ are exceptions, their
  // voiced forms lying further on. Hence the odd results: a line feed, 0x0A, turns into 0x0B, and
  // two marks on か give U+304D, き.
  const Cas cas[] = {
      // Every run of line breaks is one line feed.
      {"CR LF LF", "a\r\n\nb", L"a\nb"},
      {"CR seuls", "a\rb\r", L"a\nb\n"},
      {"lignes vides", "a\r\n\r\n\r\n\n\rb\n", L"a\nb\n"},
      {"separateur de ligne", "a\u2028\u2028b\u2028", L"a\nb\n"},
      {"melange", "a\u2028\r\nb", L"a\nb"},
      {"en tete", "\n\na", L"\na"},
      {"vide", "", L""},
      // Marks are composed with the character before them.
      {"ka", "か\u3099", L"が"},
      {"u", "う\u3099", L"ゔ"},
      {"ha", "は\u309A", L"ぱ"},
      {"katakana", "ウ\u3099カ\u3099ハ\u309A", L"ヴガパ"},
      {"dans un mot", "はなか\u3099さ\u3099く", L"はながざく"},
      {"deja compose", "がぱ", L"がぱ"},
      {"marques espacees", "か\u309B", L"か\u309B"},
      // A mark applies to whatever came before it.
      {"sur un saut de ligne", "a\n\u3099b", L"a\x0B" L"b"},
      {"deux marques", "か\u3099\u3099", L"き"},
      // Nothing to compose with: the mark is kept.
      {"marque en tete", "\u3099か", L"\u3099か"},
      {"marque semi-voisee en tete", "\u309A", L"\u309A"},
      // Everything else as it stands.
      {"tabulations et latin", "é\tè ç", L"é\tè ç"},
      {"combinant latin", "e\u0301", L"e\u0301"},
      // Bytes that do not decode end the input.
      {"indecodable", "ab\xFF" "cd", L"ab"},
  };
  for (const Cas& k : cas) {
    TexteLu lu = lireTexteLarge(k.octets, 100);
    EXPECT_EQ(lu, (TexteLu{static_cast<int>(k.attendu.size()), k.attendu})) << k.nom;
  }
}

TEST(FLireTexte, CaractereAChevalSurLeTamponDuFlux) {
  // A two-byte and a three-byte character across the stream's buffer edges.
  for (std::size_t avant : {4095u, 4094u, 8191u}) {
    // With 4095 letters the two bytes of é lie at offsets 4095 and 4096, on either side of a
    // 4096-byte edge, and 8191 does the same at the next one. With 4094, é ends exactly on the
    // edge.
    std::string octets(avant, 'a');
    octets += "é字\r\nz";
    TexteLu lu = lireTexteLarge(octets, avant + 10);
    std::wstring attendu(avant, L'a');
    attendu += L"é字\nz";
    EXPECT_EQ(lu, (TexteLu{static_cast<int>(attendu.size()), attendu})) << avant;
  }
}

// The narrow overload neither folds line breaks nor composes marks: the bytes must come back
// unchanged, in a buffer with just one element to spare for the terminator.
TEST(FLireTexte, Etroit) {
  struct Cas {
    const char* nom;
    std::string octets;
  };
  const Cas cas[] = {
      {"sauts de ligne gardes", "a\r\n\n\rb"},
      {"octets hauts", "\xFF\x8E\xCA\xFF"},
      {"marques en UTF-8", "\xE3\x81\x8B\xE3\x82\x99"},
      {"vide", ""},
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(lireTexteEtroit(k.octets, k.octets.size() + 1), k.octets) << k.nom;
  }
}

TEST(FLireTexte, TexteTropLongArrete) {
  struct Cas {
    const char* nom;
    std::string octets;
    unsigned long dm;
    bool large;
    bool arret;
  };
  // The limit applies to the text after folding and composition, not to the bytes read:
  // "a\r\n\r\nb" is 6 bytes but becomes "a\nb", 3 characters and a terminator, so 4 is enough and
  // 3 is not. With dm 0 even an empty text fails, as its terminator has no place.
  const Cas cas[] = {
      // dm counts the terminator: the text holds at most dm-1 characters.
      {"juste", "abc", 4, true, false},
      {"un de trop", "abc", 3, true, true},
      {"juste apres pliage", "a\r\n\r\nb", 4, true, false},
      {"pliage compte", "a\r\n\r\nb", 3, true, true},
      {"juste apres composition", "か\u3099き", 3, true, false},
      {"vide, un element", "", 1, true, false},
      {"vide, aucun element", "", 0, true, true},
      {"etroit juste", "a\r\nb", 5, false, false},
      {"etroit un de trop", "a\r\nb", 4, false, true},
      {"etroit vide, aucun element", "", 0, false, true},
  };
  for (const Cas& k : cas) {
    int statut = 0;
    std::string erreur = capturerErreur(
        [&] {
          if (k.large) {
            lireTexteLarge(k.octets, k.dm);
          } else {
            lireTexteEtroit(k.octets, k.dm);
          }
        },
        &statut);
    if (k.arret) {
      EXPECT_EQ(statut, 1) << k.nom;
      EXPECT_TRUE(std::regex_match(erreur, assertionTexte)) << k.nom << ": " << erreur;
    } else {
      // statut starts at 0 and must come back as -1, the value capturerErreur gives when the
      // action returns without stopping the program.
      EXPECT_EQ(statut, -1) << k.nom;
      EXPECT_EQ(erreur, "") << k.nom;
    }
  }
}

TEST(FLireTexte, ArretDuProcessus) {
  EXPECT_EXIT(lireTexteLarge("abc", 3), testing::ExitedWithCode(1), "i < dm");
  EXPECT_EXIT(lireTexteEtroit("abc", 3), testing::ExitedWithCode(1), "i < dm");
}

// ---------------------------------------------------------------------------
// Counters.

TEST(Compteurs, DuDebut) {
  struct Cas {
    const char* nom;
    std::string octets;
    long lignes;
    unsigned short octetsLus;
    long caracteres;
  };
  // The line count is the number of line feeds plus one, so an empty file has 1 line and "a\nb\n"
  // has 3; carriage returns do not count as breaks.
  const Cas cas[] = {
      {"vide", "", 1, 0, 0},
      {"deux lignes", "a\nb", 2, 3, 3},
      {"fin par LF", "a\nb\n", 3, 4, 4},
      {"CR seuls", "a\r\rb", 1, 4, 4},
      {"lignes vides", "\n\n\n", 4, 3, 3},
      // Wide characters are counted once each, whatever their bytes.
      {"multioctets", "é字", 1, 5, 2},
      {"combinant", "e\u0301\n", 2, 4, 3},
      // 0xFF is a byte like another; the wide count stops where decoding does.
      {"octets 0xFF", "ab\xFF\ncd", 2, 6, 2},
  };
  for (const Cas& k : cas) {
    std::string chemin = fichierDe(k.octets);
    {
      // Each counter reads to the end of its stream, so each gets a fresh opening of the file.
      Fichier f(chemin, "r");
      EXPECT_EQ(fCompteLignes(f.flux()), k.lignes) << k.nom;
    }
    {
      Fichier f(chemin, "r");
      EXPECT_EQ(fCompteCar(f.flux()), k.octetsLus) << k.nom;
    }
    {
      Fichier f(chemin, "r");
      EXPECT_EQ(fCompteWCar(f.flux()), k.caracteres) << k.nom;
    }
  }
}

TEST(Compteurs, GrandsFichiers) {
  struct Cas {
    std::size_t taille;
    unsigned short octets;
  };
  // The byte count is taken modulo 65536.
  const Cas cas[] = {{70000, 4464}, {65536, 0}, {65535, 65535}, {65537, 1}};
  for (const Cas& k : cas) {
    // Bytes of 0xFF would pass for EOF if the result of fgetc were narrowed to a signed char. The
    // single line feed in the middle makes the line count 2 at these sizes.
    std::string contenu(k.taille, '\xFF');
    contenu[k.taille / 2] = '\n';
    std::string chemin = fichierDe(contenu);
    Fichier f(chemin, "r");
    EXPECT_EQ(fCompteCar(f.flux()), k.octets) << k.taille;
    Fichier g(chemin, "r");
    EXPECT_EQ(fCompteLignes(g.flux()), 2) << k.taille;
  }
  // Wide characters across the stream's buffer edges.
  std::string texte;
  // Each round adds 3 characters in 6 bytes. As 8192 leaves 2 when divided by 6, that offset falls
  // inside a 字.
  for (int k = 0; k < 5000; ++k) texte += "a字é";
  Fichier f(fichierDe(texte), "r");
  EXPECT_EQ(fCompteWCar(f.flux()), 15000);
}

TEST(Compteurs, DepuisLaPositionCouranteJusquALaFin) {
  std::string chemin = fichierDe("ab\ncd\nef");
  Fichier f(chemin, "r");
  std::fgetc(f.flux());
  std::fgetc(f.flux());
  std::fgetc(f.flux());
  // The three reads took "ab\n"; "cd\nef" remains, with one line feed, hence 2. At the end of the
  // file the byte count is 0 but the line count is still 1.
  EXPECT_EQ(fCompteLignes(f.flux()), 2);
  EXPECT_EQ(std::fgetc(f.flux()), EOF);
  EXPECT_EQ(fCompteCar(f.flux()), 0);
  EXPECT_EQ(fCompteLignes(f.flux()), 1);

  Fichier g(chemin, "r");
  std::fgetc(g.flux());
  EXPECT_EQ(fCompteCar(g.flux()), 7);
  // rewind also clears the end-of-file indicator, so the second count starts over and sees all 8
  // bytes.
  std::rewind(g.flux());
  EXPECT_EQ(fCompteCar(g.flux()), 8);

  Fichier h(fichierDe("é字ab"), "r");
  // Takes the whole é, two bytes, and leaves three characters. A separate stream is used because
  // the first read fixes a stream as narrow or wide.
  std::fgetwc(h.flux());
  EXPECT_EQ(fCompteWCar(h.flux()), 3);
  EXPECT_EQ(std::fgetwc(h.flux()), WEOF);
}

// ---------------------------------------------------------------------------
// Printers.

TEST(Imprimeurs, EcriventCeQuIlsDisent) {
  struct Cas {
    const char* nom;
    void (*ecrire)(FILE*);
    std::string attendu;
  };
  // The lambdas capture nothing, which lets them convert to the plain function pointers that
  // ecritPar takes. Strings are copied into local arrays where a modifiable one is wanted.
  const Cas cas[] = {
      // Strings, as they stand, without a line feed.
      {"texte etroit", [](FILE* f) { char t[] = "a\x8E\xFF b"; fImprimerTexte(f, t); }, "a\x8E\xFF b"},
      {"texte etroit vide", [](FILE* f) { char t[] = ""; fImprimerTexte(f, t); }, ""},
      {"texte large", [](FILE* f) { wchar_t t[] = L"été 字"; fImprimerTexte(f, t); }, "été 字"},
      {"texte large vide", [](FILE* f) { wchar_t t[] = L""; fImprimerTexte(f, t); }, ""},
      // Lists end at the null pointer.
      {"liste",
       [](FILE* f) {
         char un[] = "un", deux[] = "d\x8E" "ux", vide[] = "";
         // The empty string is an element like the others and gives an empty line; only the null
         // pointer ends the list, so it must be present.
         char* liste[] = {un, deux, vide, nullptr};
         fImprimerListe(f, liste);
       },
       "un\nd\x8E" "ux\n\n"},
      {"liste vide", [](FILE* f) { char* liste[] = {nullptr}; fImprimerListe(f, liste); }, ""},
      // Arrays: each number and a space, then a line feed.
      {"tableau", [](FILE* f) { int t[] = {1, 2, 3}; fprintTab(f, t, 3); }, "1 2 3 \n"},
      {"tableau, n = 1", [](FILE* f) { int t[] = {1, 2, 3}; fprintTab(f, t, 1); }, "1 \n"},
      {"tableau, negatifs", [](FILE* f) { int t[] = {-5, 0, 2147483647}; fprintTab(f, t, 3); },
       "-5 0 2147483647 \n"},
      {"tableau large", [](FILE* f) { int t[] = {1, 2, 3}; fwprintTab(f, t, 3); }, "1 2 3 \n"},
      {"tableau large, n = 1", [](FILE* f) { int t[] = {-12}; fwprintTab(f, t, 1); }, "-12 \n"},
      // An empty array writes the line feed alone (nothing is read from it).
      {"tableau vide", [](FILE* f) { fprintTab(f, nullptr, 0); }, "\n"},
      {"tableau large vide", [](FILE* f) { fwprintTab(f, nullptr, 0); }, "\n"},
      {"tableau, n negatif", [](FILE* f) { fprintTab(f, nullptr, -3); }, "\n"},
      // One value.
      {"entier", [](FILE* f) { fprintT(f, -5); }, "-5 "},
      {"entier nul", [](FILE* f) { fprintT(f, 0); }, "0 "},
      {"chaine large", [](FILE* f) { fprintT(f, static_cast<const wchar_t*>(L"ça 字")); }, "ça 字"},
      {"chaine large modifiable", [](FILE* f) { wchar_t t[] = L"é"; fprintT(f, t); }, "é"},
      {"chaine large, TC", [](FILE* f) { fprintTC(f, static_cast<const wchar_t*>(L"<p>")); }, "<p>"},
      {"chaine large modifiable, TC", [](FILE* f) { wchar_t t[] = L"œ"; fprintTC(f, t); }, "œ"},
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(ecritPar(k.ecrire), k.attendu) << k.nom;
  }
}

// A standard C stream takes its orientation from the first write, and wide writes after narrow
// ones would normally fail. The printers must get round this: everything has to arrive, in call
// order, with \x8E as a raw byte next to é in UTF-8.
TEST(Imprimeurs, EtroitEtLargeDansLOrdre) {
  std::string ecrit = ecritPar([](FILE* f) {
    int t[] = {7, 8};
    fprintTab(f, t, 2);
    wchar_t large[] = L"été";
    fImprimerTexte(f, large);
    char etroit[] = " \x8E ";
    fImprimerTexte(f, etroit);
    fwprintTab(f, t, 1);
    fprintT(f, 3);
    fprintT(f, static_cast<const wchar_t*>(L"字"));
  });
  EXPECT_EQ(ecrit, "7 8 \nété \x8E 7 \n3 字");
}

// The same narrow and wide mix, on a stream the printers did not open and that stays open after
// them.
TEST(Imprimeurs, SurLaSortieDErreur) {
  std::string erreur = capturerErreur([] {
    int t[] = {4};
    fwprintTab(stderr, t, 1);
    wchar_t texte[] = L"ù";
    fImprimerTexte(stderr, texte);
  });
  EXPECT_EQ(erreur, "4 \nù");
}

TEST(Imprimeurs, FluxPlein) {
  // Writes to a full device are lost, and said so at the close, without a
  // stop.
  Fichier f("/dev/full", "w");
  // A null stream means the device does not exist on this system; the skip leaves the test before
  // anything is written.
  if (f.flux() == nullptr) GTEST_SKIP() << "no /dev/full";
  int t[] = {1, 2};
  fprintTab(f.flux(), t, 2);
  fwprintTab(f.flux(), t, 2);
  wchar_t large[] = L"été";
  fImprimerTexte(f.flux(), large);
  // Long enough to overflow an ordinary stream buffer, so the failure can appear during the write
  // as well as at the close.
  std::string long_(100000, 'x');
  fImprimerTexte(f.flux(), &long_[0]);
  // Has to be read before fermer, after which there is no stream left to ask.
  bool erreur = std::ferror(f.flux()) != 0;
  // Either sign is enough: an error met in an earlier flush may be recorded in the flag alone,
  // while bytes still buffered fail only in fclose.
  EXPECT_TRUE(f.fermer() == EOF || erreur);
}
