#ifndef VRK2TOV_TESTS_LIREPAGE_H
#define VRK2TOV_TESTS_LIREPAGE_H

// The page read back as a document, for the tests: lirePage.py parses it
// with Python's HTML parser and prints either its plan (one line per thing
// the page shows, indented as the boxes nest) or the clause XML its boxes
// hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soutien.h"

namespace lecturePage {

inline const std::string lecteur = VRK2TOV_DONNEES_TESTS "/tolvan/page/lirePage.py";
inline const std::string python = VRK2TOV_PYTHON;

// What lirePage.py reads in the page: "plan" or "xml".
inline std::string lire(const std::string& mode, const std::string& page,
                        const std::string& fichier = "1") {
  if (python.empty()) {
    ADD_FAILURE() << "python3 was not found when the build was configured (Debian package "
                     "python3): the page cannot be read back";
    return "";
  }
  Execution e = executer({python, lecteur, mode, page, fichier});
  EXPECT_EQ(e.statut, 0) << e.erreur;
  return e.sortie;
}

inline std::vector<std::string> lignes(const std::string& texte) {
  std::vector<std::string> v;
  std::size_t debut = 0;
  for (std::size_t fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1) {
    v.push_back(texte.substr(debut, fin - debut));
  }
  return v;
}

// Each expected line is in the plan, in this order (other lines may stand
// between them).
inline void verifierDansLOrdre(const std::string& plan, const std::vector<std::string>& attendues) {
  std::vector<std::string> vues = lignes(plan);
  std::size_t i = 0;
  for (const std::string& attendue : attendues) {
    std::size_t j = i;
    while (j < vues.size() && vues[j] != attendue) ++j;
    if (j == vues.size()) {
      ADD_FAILURE() << "absente (ou hors d'ordre) : [" << attendue << "]\nplan :\n" << plan;
      return;
    }
    i = j + 1;
  }
}

// Lines of the plan that say the document is broken: unbalanced tags, two
// elements with one id, links to nothing, anything fetched or run.
inline void verifierSain(const std::string& plan) {
  for (const std::string& l : lignes(plan)) {
    EXPECT_TRUE(l.rfind("erreur ", 0) != 0 && l.rfind("externe ", 0) != 0) << l;
  }
}

}  // namespace lecturePage

#endif
