// Reading clause XML back into clause lists, one per alignment pair.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "arretInterne.h"
#include "chcar.h"
#include "conversion.h"
#include "ecriture.h"
#include "fichier.h"
#include "lecture.h"
#include "messages.h"
#include "messagesTolvan.h"
#include "sourcesTolvan.h"
#include "lectureXML.h"
#include "etapesXML.h"


namespace pretolvan {

namespace {

// A label holds at most LGETIQUETTE - 1 characters.
constexpr int LGETIQUETTE = 50;
// The check on it is known to users by this text.
static_assert(LGETIQUETTE == 50, "the label check is reported as \"j<50\"");

// A text line ends with this tag, cut from the stored text.
constexpr wchar_t FIN_TEXTE[] = L"</txt1>";
constexpr std::size_t LGFINTEXTE = sizeof FIN_TEXTE / sizeof FIN_TEXTE[0] - 1;

// The output is named after this many first bytes of the input path, then
// the suffix.
constexpr std::size_t LGDEBUTSORTIE = 5;
constexpr char SUFFIXESORTIE[] = "_tov.xml";

constexpr wchar_t MARQUE_ORDRE_OCTETS = 0xFEFF;

// The father of a clause whose text came without a header of its own.
constexpr int SANS_ENTETE = -1;

// The characters after the first occurrence of attribut, or null.
const wchar_t* apres(const wchar_t* ligne, const wchar_t* attribut) {
  const wchar_t* p = std::wcsstr(ligne, attribut);
  return p == nullptr ? nullptr : p + std::wcslen(attribut);
}

// The lines the writer writes: the empty line before each sentence, the
// sentence line, a clause's header, text line and closing line, and the
// sentence's closing line.  The text line's leading tab may be any run of
// blanks.
bool formeEcrite(const wchar_t* ligne) {
  if (EstChaineVide(ligne)) return true;
  if (EstPrefixe(L"<s ", ligne) != 0 || EstPrefixe(L"<prop id=", ligne) != 0) {
    return EstSuffixe(L">", ligne) != 0;
  }
  const wchar_t* texte = ligne + std::wcsspn(ligne, L" \t");
  if (EstPrefixe(L"<txt1>", texte) != 0) return EstSuffixe(FIN_TEXTE, ligne) != 0;
  return SontSemblables(ligne, L"</prop>") || SontSemblables(ligne, L"</s>");
}

const char* nomOuFlux(const char* nomFichier) {
  return nomFichier != nullptr ? nomFichier : messages::fluxSansNom;
}

// The father number of a header: the decimal digits after "pere='" (a minus
// sign or any other character ends them, so '-1' reads as 0).  A header
// without the attribute reads as 0 as well; a run too long for an int reads
// as its largest value.
int numeroPere(const wchar_t* entete) {
  std::wstring chiffres;
  const wchar_t* p = apres(entete, L"pere='");
  for (; p != nullptr && *p >= L'0' && *p <= L'9'; ++p) chiffres += *p;
  return charToNombre(&chiffres[0]);
}

// The label of a header: the characters after "etq='" up to the next quote
// (or the end of the line), at most LGETIQUETTE - 1.  A header without the
// attribute has the empty label, which is reported as unknown.
TYPEPROP typeEntete(const wchar_t* entete) {
  wchar_t etq[LGETIQUETTE];
  int j = 0;
  const wchar_t* p = apres(entete, L"etq='");
  for (; p != nullptr && *p != L'\'' && *p != L'\0'; ++p) {
    etq[j++] = *p;
    if (!(j < LGETIQUETTE)) {
      echecAssertion("j<50", "stockePropositions", sourcesArret::pretolvan, __LINE__);
    }
  }
  etq[j] = L'\0';
  return charToTypeProp(etq);
}

// Stores a copy of n characters of source at the current position of the
// row.
void stocker(wchar_t* ligne[][DMPH], int iph, int& i, const wchar_t* source, std::size_t n) {
  ALLOUER(ligne[iph][i], wchar_t, n + 1, "creeListePhrasesXML", sourcesArret::pretolvan);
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

// A line the writer writes for a clause's text: blanks, then "<txt1>".
bool estLigneDeTexte(const wchar_t* ligne) {
  return EstPrefixe(L"<txt1>", ligne + std::wcsspn(ligne, L" \t")) != 0;
}

// A header as the reader stores it: the whole line, which starts with
// "<prop id=" after any blanks.  A stored text may hold "<prop id=" but
// never starts with it: the converter takes a line that starts with '<' for
// a tag line, never for text, and an indented tag inside a clause keeps its
// blanks.
bool estEnteteStocke(const wchar_t* ligne) {
  return EstPrefixe(L"<prop id=", ligne + std::wcsspn(ligne, L" \t")) != 0;
}

// True when making pere the father of p would put p among its own fathers.
// The fathers already set never loop, so the walk ends.
bool fermeCycle(const PROPOSITION<wchar_t>* p, const PROPOSITION<wchar_t>* pere) {
  for (const PROPOSITION<wchar_t>* q = pere; q != nullptr; q = q->pere) {
    if (q == p) return true;
  }
  return false;
}

// The sentence table of one reading, every entry null at the start; the
// lines stored in it go with it (the clause records keep copies).
class TableLignes {
 public:
  TableLignes() {
    ALLOUER(ligne, LignesPhrase, NOPH, "xml2tov", sourcesArret::pretolvan);
    std::fill(&ligne[0][0], &ligne[0][0] + NOPH * DMPH, nullptr);
  }
  ~TableLignes() {
    std::for_each(&ligne[0][0], &ligne[0][0] + NOPH * DMPH, [](wchar_t* l) { delete[] l; });
    delete[] ligne;
  }
  TableLignes(const TableLignes&) = delete;
  TableLignes& operator=(const TableLignes&) = delete;

  using LignesPhrase = wchar_t* [DMPH];
  LignesPhrase* ligne;
};

// Closes the input on every way out, a stop that a handler turns into an
// exception included.
struct EntreeOuverte {
  FILE*& flux;
  ~EntreeOuverte() {
    if (flux != nullptr) fermerFichier(flux);
  }
};

}  // namespace

int creeListePhrasesXML(FILE* fin, wchar_t* ligne[][DMPH]) {
  return creeListePhrasesXML(fin, ligne, nullptr);
}

// The longest line of clause XML the reader takes.  The converter writes
// clause texts of up to 999 characters between "\t<txt1>" and "</txt1>", and
// headers whose children list grows with the clauses, so its lines may be
// longer than the lines of an annotated file; a line that does not fit here
// stops the reading with the overflow message, as any line reader does.
constexpr int LGLIGNEXML = 4 * LGLIGNE;

void lireLignesXML(FILE* fin, const char* nomFichier, ReceveurLignesXML& receveur) {
  wchar_t tampon[LGLIGNEXML];
  LecteurLarge lecteur(fin);
  bool signale = false;
  // The line of the last header not yet followed by its text, 0 when none:
  // a header whose text never comes describes no clause, and says so.
  long enteteSeul = 0;
  auto signalerEnteteSeul = [&] {
    if (enteteSeul > 0) {
      ecrireFormat(stderr, messages::enteteSansTexte, nomOuFlux(nomFichier), enteteSeul);
    }
    enteteSeul = 0;
  };
  for (long numero = 1;; ++numero) {
    int lg = 0;
    int code = lireLigne(lecteur, tampon, LGLIGNEXML, lg);
    // A reading cut short by undecodable bytes or a read error must not pass
    // for a shorter file.
    if (lecteur.erreurDecodage() || lecteur.erreurLecture()) abandonnerLecture(lecteur, nomFichier);
    if (code == LECTURE_VIDE) break;
    // A NUL byte is valid UTF-8, but the line's text would end there and
    // lose the rest without a word: it stops the reading as the converter
    // stops on one.
    if (std::wmemchr(tampon, L'\0', static_cast<std::size_t>(lg)) != nullptr) {
      abandonnerLecture(messages::octetNul, numero, nomFichier);
    }
    if (numero == 1 && lg > 0 && tampon[0] == MARQUE_ORDRE_OCTETS) {
      std::wmemmove(tampon, tampon + 1, static_cast<std::size_t>(lg));
      --lg;
    }
    if (!signale && !formeEcrite(tampon)) {
      ecrireFormat(stderr, messages::ligneInattendue, nomOuFlux(nomFichier), numero);
      signale = true;
    }
    // A text line is text whatever it holds: the writer writes a clause's
    // text unescaped, and a text holding "</s>" or "<prop id=" must neither
    // end its sentence nor pass for a header.  Other lines are told apart
    // by what they contain.
    if (estLigneDeTexte(tampon) ||
        (std::wcsstr(tampon, L"</s>") == nullptr && std::wcsstr(tampon, L"<prop id=") == nullptr &&
         std::wcsstr(tampon, L"<txt1>") != nullptr)) {
      // The text follows the line's first '>' and loses its last characters,
      // those of the closing tag; a shorter text part reads as empty.
      const wchar_t* texte = std::wcschr(tampon, L'>') + 1;
      std::size_t n = std::wcslen(texte);
      receveur.ligne(texte, n >= LGFINTEXTE ? n - LGFINTEXTE : 0);
      enteteSeul = 0;
    } else if (std::wcsstr(tampon, L"</s>") != nullptr) {
      signalerEnteteSeul();
      receveur.finPhrase();
    } else if (std::wcsstr(tampon, L"<prop id=") != nullptr) {
      signalerEnteteSeul();
      receveur.ligne(tampon, static_cast<std::size_t>(lg));
      enteteSeul = numero;
    }
    if (code == LECTURE_DERNIERE) break;
  }
  signalerEnteteSeul();
}

namespace {

// The rows of the sentence table, with its limits.
class TableXML final : public ReceveurLignesXML {
 public:
  explicit TableXML(wchar_t* (*ligne)[DMPH]) : ligne_(ligne) {}
  void ligne(const wchar_t* texte, std::size_t n) override { stocker(ligne_, iph, i, texte, n); }
  void finPhrase() override { fermerPhrase(ligne_, iph, i); }

  int iph = 0;
  int i = 0;

 private:
  wchar_t* (*ligne_)[DMPH];
};

}  // namespace

int creeListePhrasesXML(FILE* fin, wchar_t* ligne[][DMPH], const char* nomFichier) {
  TableXML table(ligne);
  lireLignesXML(fin, nomFichier, table);
  if (table.i > 0) fermerPhrase(ligne, table.iph, table.i);
  ligne[table.iph][0] = nullptr;
  return table.iph;
}

int stockePropositions(wchar_t** ligne, ListePropositions& liste, int& compteur,
                       PROPOSITION<wchar_t>*& racine, int numeroPhrase) {
  return stockePropositions(ligne, liste, compteur, racine, numeroPhrase, nullptr);
}

int stockePropositions(wchar_t** ligne, ListePropositions& liste, int& compteur,
                       PROPOSITION<wchar_t>*& racine, int numeroPhrase, const char* nomFichier) {
  // The number of clauses of the pair read before this sentence.
  static int id_precedent = 0;
  return stockerPropositionsXML(ligne, liste, compteur, racine, numeroPhrase, nomFichier,
                                id_precedent);
}

int stockerPropositionsXML(wchar_t** ligne, ListePropositions& liste, int& compteur,
                           PROPOSITION<wchar_t>*& racine, int numeroPhrase,
                           const char* nomFichier, int& id_precedent) {
  if (compteur <= 1) id_precedent = 0;

  // The sentence's clauses, with the father number of their headers.  A
  // clause takes the father and the label of the last header before its
  // text (as the writer writes them, a header, then its text), so a header
  // left without a text describes no clause.  Fathers are numbers within the
  // sentence, so they are looked up here, never by walking the pair's list.
  struct Lue {
    PROPOSITION<wchar_t>* proposition;
    int pere;
  };
  std::vector<Lue> lues;
  TYPEPROP type = RACINE;
  int pere = SANS_ENTETE;
  for (wchar_t** l = ligne; *l != nullptr; ++l) {
    if (estEnteteStocke(*l)) {
      pere = numeroPere(*l);
      type = typeEntete(*l);
      // A root after the pair's first sentence is coordinated to it.
      if (type == RACINE && id_precedent > 0) type = PROPCRD;
    } else {
      PROPOSITION<wchar_t>* p = new PROPOSITION<wchar_t>(compteur, *l, type, racine,
                                                         ListePropositions(), numeroPhrase);
      liste.ajout() = p;
      lues.push_back({p, pere});
      pere = SANS_ENTETE;
      ++compteur;
    }
  }

  int nb = static_cast<int>(lues.size());
  for (int k = 1; k <= nb; ++k) {
    Lue& c = lues[k - 1];
    if (c.pere == SANS_ENTETE) continue;
    if (c.pere == 0) {
      if (id_precedent == 0) racine = c.proposition;
      continue;
    }
    const char* refus = nullptr;
    if (c.pere > nb) {
      refus = messages::pereInexistant;
    } else if (c.pere == k) {
      refus = messages::pereSoiMeme;
    } else if (fermeCycle(c.proposition, lues[c.pere - 1].proposition)) {
      refus = messages::pereCycle;
    }
    if (refus == nullptr) {
      c.proposition->affectePere(lues[c.pere - 1].proposition);
    } else {
      ecrireFormat(stderr, messages::pereRefuse, nomOuFlux(nomFichier), numeroPhrase, k, c.pere,
                   refus);
      c.proposition->affectePere(nullptr);
    }
  }
  id_precedent = compteur - 1;
  return 0;
}

int xml2tov(const char* chemin, const Paires& paires, ListePhrases& listes, int cote) {
  FILE* fin = ouvrirFichier(chemin, "r");
  VERIFIER(fin != NULL, "xml2tov", sourcesArret::pretolvan);
  EntreeOuverte entree{fin};
  std::string nomSortie = std::string(chemin, strnlen(chemin, LGDEBUTSORTIE)) + SUFFIXESORTIE;
  // An input named like its own output (abcde_tov.xml) would be emptied
  // before it is read back.
  if (estLeFichierOuvert(nomSortie.c_str(), fin)) {
    ecrireFormat(stderr, messages::sortieEstEntree, nomSortie.c_str(), chemin);
    arreter(STATUT_ASSERTION);
  }

  TableLignes table;
  int nbPhrases = creeListePhrasesXML(fin, table.ligne, chemin);
  fermerFichier(fin);
  fin = nullptr;
  ecrireFormat(stdout, messages::nombrePhrases, nbPhrases);
  viderFlux(stdout);

  ListePropositions liste;
  for (NoeudG<PAIRE<ListeG<int> > >* paire = paires.Premier(); paire != nullptr;
       paire = paire->suivant) {
    liste.vider();
    const ListeG<int>& cote_ = cote == 1 ? paire->valeur.gauche : paire->valeur.droite;
    if (cote_.Premier() != nullptr) {
      PROPOSITION<wchar_t>* racine = nullptr;
      int compteur = 1;
      // Only the rows that were read (the one after the last sentence reads
      // as an empty sentence); other numbers name nothing and are skipped.
      int premiere = cote_.Premier()->valeur, derniere = cote_.Dernier()->valeur;
      if (premiere < 0) premiere = 0;
      if (derniere > nbPhrases) derniere = nbPhrases;
      for (int s = premiere; s <= derniere; ++s) {
        stockePropositions(table.ligne[s], liste, compteur, racine, s + 1, chemin);
      }
    }
    listes.ajout(liste);
  }
  liste.vider();

  // The old output stays until the new one is whole (a full disk, a stop).
  SortieDifferee fout(nomSortie.c_str());
  ecrirePhrases(fout.flux(), listes);
  switch (fout.valider()) {
    case SortieDifferee::ECRITE:
      break;
    case SortieDifferee::OUVERTURE_IMPOSSIBLE:
      echecAssertion("fout != NULL", "xml2tov", sourcesArret::pretolvan, __LINE__);
    case SortieDifferee::ECRITURE_IMPOSSIBLE:
      ecrireFormat(stderr, messages::ecritureImpossible, nomSortie.c_str());
      arreter(STATUT_ASSERTION);
  }
  return nbPhrases;
}

}  // namespace pretolvan
