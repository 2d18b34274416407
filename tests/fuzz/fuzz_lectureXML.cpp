// Fuzz target of the clause XML reader and the aligned-word locator: xml2tov
// on arbitrary bytes with random pairs and a random side, then
// creePhrasesIndex and localiseMotsAlignes with a few words.  A reading
// either stops or gives one clause list per pair whose fathers lie in the
// same list, without a cycle; then everything is released.
//
// The input is the clause XML file followed by the choices, read one byte
// at a time from its end: the side, the number of pairs, for each pair the
// number of rows of each side and the rows, the number of words, for each
// word its sentence, its length and its characters.

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "pretolvan.h"
#include "soutienFuzz.h"

namespace {

using pretolvan::ListePropositions;

constexpr int nbRangs = 12;

// Up to four pairs, each side up to three sentence rows in increasing order
// (from -1, and beyond the rows a small file has).
void tirerPaires(FuzzedDataProvider& donnees, pretolvan::Paires& paires) {
  int n = donnees.ConsumeIntegralInRange(0, 4);
  for (int k = 0; k < n; ++k) {
    ListeG<int> cotes[2];
    for (ListeG<int>& cote : cotes) {
      std::vector<int> rangs(donnees.ConsumeIntegralInRange(0, 3));
      for (int& r : rangs) r = donnees.ConsumeIntegralInRange(-1, nbRangs);
      std::sort(rangs.begin(), rangs.end());
      for (int r : rangs) cote.ajout(r);
    }
    PAIRE<ListeG<int> > paire(cotes[0], cotes[1]);
    paires.ajout(paire);
    for (ListeG<int>* l : {&cotes[0], &cotes[1], &paire.gauche, &paire.droite}) l->vider();
  }
}

void libererPaires(pretolvan::Paires& paires) {
  for (NoeudG<PAIRE<ListeG<int> > >* nd = paires.Premier(); nd != nullptr; nd = nd->suivant) {
    nd->valeur.gauche.vider();
    nd->valeur.droite.vider();
  }
  paires.vider();
}

// Words as a caller makes them: their text in a block of their own, one
// occurrence record each.  The texts are drawn before the call; the list is
// made and released within it, since the locator extends it.
struct Mots {
  std::vector<std::wstring> textes;
  std::vector<int> phrases;
  std::vector<CHAINE<wchar_t>::Bloc> blocs;

  void tirer(FuzzedDataProvider& donnees) {
    textes.resize(donnees.ConsumeIntegralInRange(0, 3));
    for (std::wstring& texte : textes) {
      phrases.push_back(donnees.ConsumeIntegralInRange(0, nbRangs + 1));
      int n = donnees.ConsumeIntegralInRange(0, 8);
      for (int k = 0; k < n; ++k) texte += static_cast<wchar_t>(donnees.ConsumeIntegral<std::uint8_t>());
    }
    blocs.resize(textes.size());
    for (std::size_t k = 0; k < textes.size(); ++k) blocs[k] = {&textes[k][0], 0, 1};
  }

  void faire(ListeG<CHAINEPH<wchar_t> >& liste) {
    for (std::size_t k = 0; k < textes.size(); ++k) {
      liste.ajout(CHAINEPH<wchar_t>(CHAINE<wchar_t>(&blocs[k]))).ajoutLocal(phrases[k], 0);
    }
  }

  static void liberer(ListeG<CHAINEPH<wchar_t> >& liste) {
    for (NoeudG<CHAINEPH<wchar_t> >* m = liste.Premier(); m != nullptr; m = m->suivant) {
      for (NoeudG<Locaux>* l = m->valeur.lieux.Premier(); l != nullptr; l = l->suivant) {
        l->valeur.positions.vider();
      }
      m->valeur.lieux.vider();
    }
    liste.vider();
  }
};

// Walking up the fathers of any clause stays within its pair's list and
// ends: no father outside the list, no cycle.
void verifierListe(const ListePropositions& liste, int paire) {
  int n = liste.Longueur();
  for (NoeudG<PROPOSITION<wchar_t>*>* nd = liste.Premier(); nd != nullptr; nd = nd->suivant) {
    int pas = 0;
    for (const PROPOSITION<wchar_t>* pere = nd->valeur->pere; pere != nullptr; pere = pere->pere, ++pas) {
      if (pas >= n) fuzz::signaler("pair %d: a cycle above clause %d", paire, nd->valeur->indice());
      bool trouve = false;
      for (NoeudG<PROPOSITION<wchar_t>*>* q = liste.Premier(); q != nullptr && !trouve; q = q->suivant) {
        trouve = q->valeur == pere;
      }
      if (!trouve) fuzz::signaler("pair %d: clause %d has a father outside its list", paire, nd->valeur->indice());
    }
  }
}

// The reader writes its output in the current directory: the call runs in
// the temporary one.
class DansLeRepertoire {
 public:
  DansLeRepertoire() {
    if (getcwd(avant_, sizeof avant_) == nullptr || chdir(fuzz::repertoire().c_str()) != 0) {
      fuzz::signaler("cannot enter %s", fuzz::repertoire().c_str());
    }
  }
  ~DansLeRepertoire() {
    if (chdir(avant_) != 0) fuzz::signaler("cannot go back to %s", avant_);
  }

 private:
  char avant_[4096];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t n) {
  FuzzedDataProvider donnees(octets, n);
  int cote = donnees.ConsumeBool() ? 1 : 2;
  pretolvan::Paires paires;
  tirerPaires(donnees, paires);
  Mots mots;
  mots.tirer(donnees);
  std::string xml = donnees.ConsumeRemainingBytesAsString();
  fuzz::ecrireFichier("lu.xml", reinterpret_cast<const std::uint8_t*>(xml.data()), xml.size());
  fuzz::ecrireFichier("lu.xm_tov.xml", nullptr, 0);

  fuzz::sansArret([&] {
    pretolvan::ListePhrases listes;
    {
      DansLeRepertoire ici;
      pretolvan::xml2tov("lu.xml", paires, listes, cote);
    }
    if (listes.Longueur() != paires.Longueur()) {
      fuzz::signaler("%d pairs, %d clause lists", paires.Longueur(), listes.Longueur());
    }
    int k = 1;
    for (NoeudG<ListePropositions>* l = listes.Premier(); l != nullptr; l = l->suivant, ++k) {
      verifierListe(l->valeur, k);
    }
    int table[nbRangs];
    pretolvan::creePhrasesIndex(paires, table, nbRangs, cote);
    for (int p : table) {
      if (p < 0 || p > paires.Longueur()) fuzz::signaler("sentence row in pair %d", p);
    }
    ListeG<CHAINEPH<wchar_t> > liste;
    mots.faire(liste);
    pretolvan::localiseMotsAlignes(listes, liste, table, nbRangs);
    Mots::liberer(liste);
    pretolvan::libererPhrases(listes);
  });
  libererPaires(paires);
  return 0;
}
