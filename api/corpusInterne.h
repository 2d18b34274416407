#ifndef VRK2TOV_API_CORPUSINTERNE_H
#define VRK2TOV_API_CORPUSINTERNE_H

// The compact form of a Corpus and how the API's readers fill it (not
// installed): every clause a fixed record, every text in one buffer, every
// child number in one array, so that a conversion allocates a few large
// blocks rather than a string and a vector per clause.

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "proposition.h"
#include "vrk2tov/vrk2tov.h"

namespace vrk2tov {

struct Corpus::Donnees {
  struct Clause {
    int id;
    int pere;
    TYPEPROP type;
    int lgTexte;
    std::size_t texte;  // in textes
    std::size_t fils;   // in fils
    std::size_t nbFils;
  };
  struct PhraseCompacte {
    int numero;
    std::size_t premiere;  // in clauses
    std::size_t nb;
  };

  // The name of the annotated file, the root's attribute in xml.
  std::string source;
  std::vector<PhraseCompacte> phrases;
  std::vector<Clause> clauses;
  std::vector<int> fils;
  std::string textes;

  // The values, made at the first walk.
  mutable std::once_flag faites;
  mutable std::vector<Phrase> valeurs;

  void debutPhrase(int numero) { phrases.push_back({numero, clauses.size(), 0}); }
  // A clause of the last sentence begun; its children follow with ajouterFils.
  void ajouterClause(int id, int pere, TYPEPROP type, const char* texte, std::size_t n) {
    clauses.push_back({id, pere, type, static_cast<int>(n), textes.size(), fils.size(), 0});
    // Each text ends with a NUL byte: the writers of xml and jsonl read it
    // as a C string.
    textes.append(texte, n);
    textes += '\0';
    ++phrases.back().nb;
  }
  void ajouterFils(int numero) {
    fils.push_back(numero);
    ++clauses.back().nbFils;
  }
  // A sentence given as a value (the clause XML reader's).
  void ajouterPhrase(const Phrase& phrase);
};

struct AccesCorpus {
  using Donnees = Corpus::Donnees;
  static Corpus faire(std::shared_ptr<const Corpus::Donnees> donnees) {
    Corpus c;
    c.donnees_ = std::move(donnees);
    return c;
  }
  static const Corpus::Donnees* donnees(const Corpus& c) { return c.donnees_.get(); }
};

// The clause type whose label is etq exactly; false for a label of no type.
bool typeDe(const std::string& etq, TYPEPROP& type);

}  // namespace vrk2tov

#endif
