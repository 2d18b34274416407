// Uses every name of vrk2tov.h from the installed package, and prints what
// the checker in verifier.cmake compares.

#include <vrk2tov/vrk2tov.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

// Takes a .vrk path and an output path, calls the library from conversion to cognates and prints
// the results for comparison. The corpus written to the second path is read back, and the same
// path with a suffix gives a file meant to be absent and a small word list. The order and spacing
// of the prints are part of what is compared. Only the Erreur of the absent file is caught;
// another exception ends the program.
int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string vrk = argv[1], sortie = argv[2];
  vrk2tov::Corpus corpus = vrk2tov::convertir(vrk);
  std::size_t nb = 0;
  for (vrk2tov::Corpus::const_iterator i = corpus.begin(); i != corpus.end(); ++i) {
    // Adds a clause's children, plus one if its father is 0 or more, which counts the root too.
    for (const vrk2tov::Proposition& p : i->propositions) nb += p.fils.size() + (p.pere >= 0);
  }
  const vrk2tov::Phrase& premiere = corpus[0];
  std::cout << corpus.size() << ' ' << nb << ' ' << premiere.numero << ' '
            << premiere.propositions[0].etq << ' ' << premiere.propositions[0].id << '\n';
  corpus.ecrire(sortie, vrk2tov::Format::tov);
  const vrk2tov::Corpus relu = vrk2tov::lireXML(sortie);
  std::cout << (relu.texte(vrk2tov::Format::tov) == corpus.texte() ? "relu" : "different") << ' '
            << vrk2tov::convertirTexte(corpus.texte(vrk2tov::Format::xml).empty() ? "" : "", "vide").size()
            << ' ' << corpus.texte(vrk2tov::Format::jsonl).substr(0, 12) << '\n';
  const std::vector<vrk2tov::Evenement> evenements = vrk2tov::verifier(vrk);
  // The values go by position, so this line depends on the order of Evenement's members.
  vrk2tov::Evenement e{vrk, 3, 1, 0, "message"};
  std::cout << evenements.size() << ' ' << vrk2tov::to_string(e) << ' ' << e.phrase << e.proposition
            << '\n';
  const vrk2tov::Regles regles;
  // Loading the rules again from the path they report checks that chemin() can be reopened.
  const vrk2tov::Regles memes(regles.chemin());
  for (const std::string& s : memes.transcrire("テレビ")) std::cout << s << ' ';
  std::cout << vrk2tov::transcrire("マッチ").size() << ' ' << vrk2tov::romaji("チョ") << ' '
            << vrk2tov::comparer("abbé", "abbe") << ' ' << (vrk2tov::cleTri("a") < vrk2tov::cleTri("b"))
            << ' ' << vrk2tov::similarite("chat", "le chat") << '\n';
  try {
    // If this did not throw, nothing would be printed and the output would lack a line.
    vrk2tov::convertir(sortie + ".absent");
  } catch (const vrk2tov::Erreur& erreur) {
    std::cout << erreur.code() << ' ' << erreur.ligne() << ' ' << (erreur.fichier() == sortie + ".absent")
              << ' ' << std::string(erreur.what()).substr(0, 16) << '\n';
  }
  // The unnamed stream closes at the end of this statement, so the list is complete on disk before
  // Lexique reads it.
  std::ofstream(sortie + ".lexique") << "accent\naxe\npiano\n";
  const vrk2tov::Lexique lexique(sortie + ".lexique");
  const std::vector<vrk2tov::Cognat> cognats = lexique.cognats("アクセント", 2);
  std::cout << lexique.size() << ' ' << cognats.at(0).mot << ' ' << (cognats.at(0).score > 0.9) << ' '
            << vrk2tov::Cognat{}.score << '\n';
  return 0;
}
