#ifndef VRK2TOV_OPTIONS_H
#define VRK2TOV_OPTIONS_H

// The command line of the programs: one table of options per program, walked
// by one loop.
//
// Every program reads its arguments the same way: options may stand before,
// between or after the other arguments; "--" ends them; "-" alone is an
// argument (the standard input or output), not an option.  An option is
// named by its long name ("--format") or its short name ("-h"); an option
// that takes a value receives the next argument, whatever it looks like, or
// what follows "=" after its long name ("--format=xml").  A flag written
// with "=" is unknown, and so is a value glued to a short name ("-j4"):
// short names are not bundled either ("-hv"), so that every option reads
// one way.
//
// The walk calls, in the order of the command line, appliquer for each
// option and argument for each other argument, so an option whose value is
// wrong may stop the program at the point where it stands.  It ends at the
// first error and says which (Issue): the program writes its own message,
// since every program has its own words and status for a usage error.
//
// Adding an option is one row of the program's table: its names, the name
// of its value (or null), its line of help, and what it sets in the
// program's Commande.

#include <cstddef>
#include <cstdio>
#include <cstring>

namespace options {

// One option of a program.  Commande is the program's record of what its
// command line asks for.
template <class Commande>
struct Option {
  const char* nom;       // "--format"
  const char* nomCourt;  // "-h", or null
  const char* valeur;    // the value's name in the help ("FORMAT"), null for a flag
  const wchar_t* aide;   // its text in the option list (ecrireListeOptions); a
                         // line feed goes on under the first line
  // Sets what the option asks for; valeur is null for a flag.
  void (*appliquer)(Commande& commande, const char* valeur);
};

// How the walk ended.
struct Issue {
  enum Genre {
    LUE,               // every argument was read
    OPTION_INCONNUE,   // argument: the option no row names
    VALEUR_MANQUANTE,  // argument: the option's name; valeur: its value's name
  };
  Genre genre = LUE;
  const char* argument = nullptr;
  const char* valeur = nullptr;
};

// What a program does with what is not an option.
template <class Commande>
struct Regles {
  // An argument that is not an option.
  void (*argument)(Commande& commande, const char* argument);
  // Whether an unknown option is passed over rather than an error (for
  // vrk2tov, once both files are named); null: an unknown option is always
  // an error.
  bool (*ignorerInconnue)(const Commande& commande, const char* option) = nullptr;
};

// Whether argument names the option (nom, nomCourt), or gives its value
// after "=" (valeur then points after it; otherwise null).
bool designe(const char* argument, const char* nom, const char* nomCourt,
             const char* nomValeur, const char*& valeur);

// Reads argv[1] to argv[argc - 1] into commande.
template <class Commande, std::size_t N>
Issue lireOptions(int argc, char** argv, const Option<Commande> (&table)[N],
                  const Regles<Commande>& regles, Commande& commande) {
  bool finOptions = false;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (finOptions || argument[0] != '-' || argument[1] == '\0') {
      regles.argument(commande, argument);
      continue;
    }
    if (std::strcmp(argument, "--") == 0) {
      finOptions = true;
      continue;
    }
    const char* valeur = nullptr;
    const Option<Commande>* option = nullptr;
    for (const Option<Commande>& o : table) {
      if (designe(argument, o.nom, o.nomCourt, o.valeur, valeur)) {
        option = &o;
        break;
      }
    }
    if (option == nullptr) {
      if (regles.ignorerInconnue != nullptr && regles.ignorerInconnue(commande, argument)) {
        continue;
      }
      return {Issue::OPTION_INCONNUE, argument, nullptr};
    }
    if (option->valeur != nullptr && valeur == nullptr) {
      if (i + 1 == argc) return {Issue::VALEUR_MANQUANTE, option->nom, option->valeur};
      valeur = argv[++i];
    }
    option->appliquer(commande, valeur);
  }
  return {};
}

// One line of an option list: "  -h, --help  text", the names padded to
// largeur characters (the widest long name and its value); each further line
// of the text starts in the column of the first.
void ecrireLigneOption(FILE* flux, const char* nom, const char* nomCourt, const char* valeur,
                       const wchar_t* aide, std::size_t largeur);
// The width of a long name and its value ("--format FORMAT").
std::size_t largeurNom(const char* nom, const char* valeur);

// The option list of a help text: one line per row of the table, then the
// line of "--".
template <class Commande, std::size_t N>
void ecrireListeOptions(FILE* flux, const Option<Commande> (&table)[N]) {
  std::size_t largeur = largeurNom("--", nullptr);
  for (const Option<Commande>& o : table) {
    std::size_t n = largeurNom(o.nom, o.valeur);
    if (n > largeur) largeur = n;
  }
  for (const Option<Commande>& o : table) {
    ecrireLigneOption(flux, o.nom, o.nomCourt, o.valeur, o.aide, largeur);
  }
  ecrireLigneOption(flux, "--", nullptr, nullptr, L"termine les options", largeur);
}

}  // namespace options

#endif
