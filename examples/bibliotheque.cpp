// The library's API in one program: convert an annotated file, walk its
// clauses, check it, transcribe a katakana word and sort words.
//   bibliotheque examples/chat.vrk
#include <vrk2tov/vrk2tov.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  try {
    // Convert: the sentences and their clauses, in UTF-8.
    const vrk2tov::Corpus corpus = vrk2tov::convertir(argv[1]);
    for (const vrk2tov::Phrase& phrase : corpus) {
      for (const vrk2tov::Proposition& p : phrase.propositions) {
        std::cout << phrase.numero << '.' << p.id << " (" << p.etq << ", pere " << p.pere
                  << ") " << p.texte << '\n';
      }
    }
    corpus.ecrire("chat.jsonl", vrk2tov::Format::jsonl);  // what vrk2tov --format jsonl writes

    // Check: vrklint's lines.
    for (const vrk2tov::Evenement& e : vrk2tov::verifier(argv[1])) {
      std::cout << vrk2tov::to_string(e) << '\n';
    }

    // Transcribe: every spelling the installed rules allow, the usual first.
    const vrk2tov::Regles regles;
    for (const std::string& s : regles.transcrire("テレビ")) std::cout << s << ' ';
    std::cout << "/ " << vrk2tov::romaji("テレビ") << '\n';

    // Sort: by keys made once, in the order of comparer.
    std::vector<std::string> mots = {"zèbre", "Été", "été", "ete", "abbé", "1er"};
    std::sort(mots.begin(), mots.end(), [](const std::string& a, const std::string& b) {
      return vrk2tov::cleTri(a) < vrk2tov::cleTri(b);
    });
    for (const std::string& m : mots) std::cout << m << ' ';
    std::cout << '\n';
  } catch (const vrk2tov::Erreur& e) {
    // The message the programs would write, its file and line.
    std::cerr << e.fichier() << ':' << e.ligne() << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
