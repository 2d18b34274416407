// Reading clause XML back into clause lists, one per alignment pair.

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>

#include "arret.h"
#include "chcar.h"
#include "ecriture.h"
#include "entsortF.h"
#include "fichier.h"
#include "messages.h"
#include "sources.h"
#include "lectureXML.h"


namespace pretolvan {

namespace {

// The characters after the first occurrence of attribut, or null.
const wchar_t* apres(const wchar_t* ligne, const wchar_t* attribut) {
  const wchar_t* p = std::wcsstr(ligne, attribut);
  return p == nullptr ? nullptr : p + std::wcslen(attribut);
}

// The father number of a header: the decimal digits after "pere='" (a minus
// sign or any other character ends them, so '-1' reads as 0).  A header
// without the attribute reads as 0 as well.
int numeroPere(const wchar_t* entete) {
  std::wstring chiffres;
  const wchar_t* p = apres(entete, L"pere='");
  for (; p != nullptr && *p >= L'0' && *p <= L'9'; ++p) chiffres += *p;
  return charToNombre(&chiffres[0]);
}

// The label of a header: the characters after "etq='" up to the next quote
// (or the end of the line), at most 49.  A header without the attribute has the empty
// label, which is reported as unknown.
TYPEPROP typeEntete(const wchar_t* entete) {
  wchar_t etq[50];
  int j = 0;
  const wchar_t* p = apres(entete, L"etq='");
  for (; p != nullptr && *p != L'\'' && *p != L'\0'; ++p) {
    etq[j++] = *p;
    VERIFIER(j<50, "stockePropositions", sourcesArret::pretolvan);
  }
  etq[j] = L'\0';
  return charToTypeProp(etq);
}

// Stores a copy of n characters of source at the current position of the
// row.
void stocker(wchar_t* ligne[][DMPH], int iph, int& i, const wchar_t* source, std::size_t n) {
  ligne[iph][i] = new (std::nothrow) wchar_t[n + 1];
  VERIFIER(ligne[iph][i] != NULL, "creeListePhrasesXML", sourcesArret::pretolvan);
  std::wmemcpy(ligne[iph][i], source, n);
  ligne[iph][i][n] = L'\0';
  ++i;
  VERIFIER(i < DMPH, "creeListePhrasesXML", sourcesArret::pretolvan);
}

void fermerPhrase(wchar_t* ligne[][DMPH], int& iph, int& i) {
  ligne[iph][i] = nullptr;
  ++iph;
  i = 0;
  VERIFIER(iph < NOPH, "creeListePhrasesXML", sourcesArret::pretolvan);
}

}  // namespace

int creeListePhrasesXML(FILE* fin, wchar_t* ligne[][DMPH]) {
  wchar_t tampon[LGLIGNE];
  int iph = 0;
  int i = 0;
  for (;;) {
    int lg = 0;
    int code = fLireLigne(fin, tampon, LGLIGNE, lg);
    if (code == LECTURE_VIDE) break;
    // A clause text containing "</s>" ends its sentence too.
    if (std::wcsstr(tampon, L"</s>") != nullptr) {
      fermerPhrase(ligne, iph, i);
    } else if (std::wcsstr(tampon, L"<prop id=") != nullptr) {
      stocker(ligne, iph, i, tampon, static_cast<std::size_t>(lg));
    } else if (std::wcsstr(tampon, L"<txt1>") != nullptr) {
      // The text follows the line's first '>' and loses the last seven
      // characters ("</txt1>"); a shorter text part reads as empty.
      const wchar_t* texte = std::wcschr(tampon, L'>') + 1;
      std::size_t n = std::wcslen(texte);
      stocker(ligne, iph, i, texte, n >= 7 ? n - 7 : 0);
    }
    if (code == LECTURE_DERNIERE) break;
  }
  if (i > 0) fermerPhrase(ligne, iph, i);
  ligne[iph][0] = nullptr;
  return iph;
}

int stockePropositions(wchar_t** ligne, ListePropositions& liste, int& compteur,
                       PROPOSITION<wchar_t>*& racine, int numeroPhrase) {
  // The number of clauses of the pair read before this sentence.
  static int id_precedent = 0;
  if (compteur <= 1) id_precedent = 0;

  ListeG<int> peres;
  TYPEPROP type = RACINE;
  for (wchar_t** l = ligne; *l != nullptr; ++l) {
    if (std::wcsstr(*l, L"<prop id=") != nullptr) {
      int pere = numeroPere(*l);
      if (pere > 0) pere += id_precedent;
      peres.ajout(pere);
      type = typeEntete(*l);
      // A root after the pair's first sentence is coordinated to it.
      if (type == RACINE && id_precedent > 0) type = PROPCRD;
    } else {
      liste.ajout() = new PROPOSITION<wchar_t>(compteur, *l, type, racine, ListePropositions(),
                                               numeroPhrase);
      ++compteur;
    }
  }

  int k = 1;
  for (NoeudG<int>* nd = peres.Premier(); nd != nullptr; nd = nd->suivant, ++k) {
    if (nd->valeur > 0) {
      liste[id_precedent + k]->affectePere(liste[nd->valeur]);
    } else if (id_precedent == 0) {
      racine = liste[k];
    }
  }
  peres.vider();
  id_precedent = compteur - 1;
  return 0;
}

int xml2tov(const char* chemin, const Paires& paires, ListePhrases& listes, int cote) {
  FILE* fin = ouvrirFichier(chemin, "r");
  VERIFIER(fin != NULL, "xml2tov", sourcesArret::pretolvan);
  std::string nomSortie = std::string(chemin, strnlen(chemin, 5)) + "_tov.xml";
  FILE* fout = ouvrirFichier(nomSortie.c_str(), "w");
  VERIFIER(fout != NULL, "xml2tov", sourcesArret::pretolvan);

  std::unique_ptr<wchar_t* [][DMPH]> ligne(new wchar_t* [NOPH][DMPH]);
  int nbPhrases = creeListePhrasesXML(fin, ligne.get());
  ecrireFormat(stdout, messages::nombrePhrases, nbPhrases);
  viderFlux(stdout);

  ListePropositions liste;
  for (NoeudG<PAIRE<ListeG<int> > >* paire = paires.Premier(); paire != nullptr;
       paire = paire->suivant) {
    liste.vider();
    const ListeG<int>& cote_ = cote == 1 ? paire->valeur.gauche : paire->valeur.droite;
    if (cote_.Longueur() > 0) {
      PROPOSITION<wchar_t>* racine = nullptr;
      int compteur = 1;
      // Only the rows that were read (the one after the last sentence reads
      // as an empty sentence); other numbers name nothing and are skipped.
      int premiere = cote_.Premier()->valeur, derniere = cote_.Dernier()->valeur;
      if (premiere < 0) premiere = 0;
      if (derniere > nbPhrases) derniere = nbPhrases;
      for (int s = premiere; s <= derniere; ++s) {
        stockePropositions(ligne[s], liste, compteur, racine, s + 1);
      }
    }
    listes.ajout(liste);
  }
  liste.vider();
  libererLignesXML(ligne.get(), nbPhrases);

  ecrirePhrases(fout, listes);
  fermerFichierEcrit(fout);
  fermerFichier(fin);
  return nbPhrases;
}

}  // namespace pretolvan
