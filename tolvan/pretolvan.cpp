#include "pretolvan.h"

#include <cstring>
#include <cwchar>
#include <memory>

#include "arret.h"
#include "chcar.h"
#include "ecriture.h"
#include "lecture.h"

#define VRK2TOV_SOURCE_PRETOLVAN "../tolvan/pretolvan"

namespace pretolvan {

namespace {

bool contient(const wchar_t* ligne, const wchar_t* balise) {
  return std::wcsstr(ligne, balise) != nullptr;
}

// Text on a tag line is never part of a clause: only whole text lines are.
bool estBalise(const wchar_t* ligne) { return ligne[0] == L'<'; }

// The tags that open a clause nested in another one, in the order in which
// they are tried on a tag line.  After a clause opened by the first four
// closes, the remaining tags are tried on its closing line; after the
// others, the scan goes on with the next line.  A tag opens nothing directly
// inside the clause type it coordinates (a "<subP>" in a SUBPCRD clause).
struct BaliseInterne {
  const wchar_t* ouvrante;
  TYPEPROP type;
  const wchar_t* marqueur;
  bool resteSurLaLigne;
  int typeExclu;
};

constexpr int aucunType = -1;

const BaliseInterne balisesInternes[] = {
    {L"<subinc>", INC, L"[@Inc] ", true, aucunType},
    {L"<subT>", ED, L"[@ED] ", true, aucunType},
    {L"<subQcrd>", SUBQCRD, L"[@subQcrd] ", true, aucunType},
    {L"<subRcrd>", SUBRCRD, L"[@subRcrd] ", true, aucunType},
    {L"<subPcrd>", SUBPCRD, L"[@subPcrd] ", false, aucunType},
    {L"<subP>", SUBP, L"[@subP] ", false, SUBPCRD},
    {L"<subQ>", SUBQ, L"[@subQ] ", false, SUBQCRD},
    {L"<subrel>", SUBR, L"[@subR] ", false, SUBRCRD},
};

// The tags that open a clause at sentence level, in the order tried, on
// every line (text lines included).  "<prop>" is handled apart: its type
// depends on whether the sentence already has a root.
const struct {
  const wchar_t* ouvrante;
  TYPEPROP type;
} balisesPhrase[] = {
    {L"<subinc>", INC}, {L"<subT>", ED},      {L"<subP>", SUBP},
    {L"<propcrd>", PROPCRD}, {L"<subrel>", SUBR},
};

// The tag that closes each type of clause the builder makes.
const wchar_t* baliseFermante(TYPEPROP type) {
  static const struct {
    TYPEPROP type;
    const wchar_t* fermante;
  } fermantes[] = {
      {RACINE, L"</prop>"},       {INC, L"</subinc>"},
      {ED, L"</subT>"},           {SUBQ, L"</subQ>"},
      {SUBP, L"</subP>"},         {SUBR, L"</subrel>"},
      {PROPCRD, L"</propcrd>"},   {SUBRCRD, L"</subRcrd>"},
      {SUBQCRD, L"</subQcrd>"},   {SUBPCRD, L"</subPcrd>"},
      {NON_PROPOSITION, L"</phrase>"},
  };
  for (const auto& f : fermantes) {
    if (f.type == type) return f.fermante;
  }
  return nullptr;
}

// The text of a clause being built: its text lines and the markers of its
// nested clauses.  It holds at most LGLIGNE - 1 characters; a longer text
// (nearly always a missing closing tag) stops the conversion with a message
// that names the clause, rather than being cut or overflowing.
class TexteProposition {
 public:
  TexteProposition(int numeroPhrase, int numero) : numeroPhrase_(numeroPhrase), numero_(numero) {
    texte_[0] = L'\0';
  }

  void ajouter(const wchar_t* morceau) {
    std::size_t n = std::wcslen(morceau);
    if (lg_ + n > static_cast<std::size_t>(LGLIGNE - 1)) {
      std::fprintf(stderr,
                   "Erreur --- m\x8Emoire insuffisante (stockageProp) : le texte de la "
                   "proposition %d de la phrase %d d\x8Epasse %d caract\x8Fres\n",
                   numero_, numeroPhrase_, LGLIGNE - 1);
      arreter(STATUT_MEMOIRE);
    }
    std::wmemcpy(texte_ + lg_, morceau, n + 1);
    lg_ += n;
  }

  const wchar_t* texte() const { return texte_; }

 private:
  int numeroPhrase_;
  int numero_;
  std::size_t lg_ = 0;
  wchar_t texte_[LGLIGNE];
};

// Reading ends at undecodable bytes or a read error as at the end of the
// file; a conversion must not go on as if the file were shorter.  The stop
// comes as soon as the line that holds them is read, before the limits on
// that line are checked, so that the message names the real fault.
[[noreturn]] void abandonnerLecture(const LecteurLarge& lecteur, const char* nomFichier) {
  std::fprintf(stderr, "Erreur --- %s, ligne %ld : %s, conversion abandonn\x8E" "e\n",
               nomFichier != nullptr ? nomFichier : "(flux)", lecteur.ligne(),
               lecteur.erreurDecodage() ? "suite d'octets non d\x8E" "codable" : "erreur de lecture");
  arreter(STATUT_ASSERTION);
}

// Appends a new default record to the list and answers its number.
int ouvrirProposition(ListePropositions& liste, int& compteur) {
  liste.ajout() = new PROPOSITION<wchar_t>();
  return ++compteur;
}

}  // namespace

int vrk2tov(const char* chemin, ListePhrases& phrases) {
  FILE* fin = std::fopen(chemin, "r");
  VERIFIER(fin != NULL, "vrk2tov", VRK2TOV_SOURCE_PRETOLVAN);
  int nbPhrases = vrk2tov(fin, chemin, phrases);
  std::fclose(fin);
  return nbPhrases;
}

int vrk2tov(FILE* fin, const char* nom, ListePhrases& phrases) {
  wchar_t*** table = nullptr;
  int nbPhrases = creeListePhrases(fin, table, nom);

  ListePropositions liste;
  for (int s = 0; s < nbPhrases; ++s) {
    creeListePropositions(table, s, s, liste);
    phrases.ajout(liste);
  }
  liste.vider();
  return nbPhrases;
}

int creeListePhrases(FILE* fin, wchar_t***& phrases) {
  return creeListePhrases(fin, phrases, nullptr);
}

int creeListePhrases(FILE* fin, wchar_t***& phrases, const char* nomFichier) {
  phrases = new (std::nothrow) wchar_t**[NOPH];
  VERIFIER(phrases != NULL, "creeListePhrases", VRK2TOV_SOURCE_PRETOLVAN);
  // The lines of the sentence being read.
  std::unique_ptr<wchar_t[][LGLIGNE]> tampon(new wchar_t[DMPH][LGLIGNE]);
  LecteurLarge lecteur(fin);

  enum { OUVERTE, PHRASE_FERMEE, S_FERMEE } etat = OUVERTE;
  int iph = 0;
  int i = 0;
  bool finLecture = false;
  while (!finLecture) {
    int lg = 0;
    int code = lireLigne(lecteur, tampon[i], LGLIGNE, lg);
    if (lecteur.erreurDecodage() || lecteur.erreurLecture()) abandonnerLecture(lecteur, nomFichier);
    bool stocker = false;
    if (code == 2) {
      stocker = finLecture = true;
    } else {
      if (contient(tampon[i], L"</phrase>")) {
        etat = PHRASE_FERMEE;
      } else if (etat == PHRASE_FERMEE && contient(tampon[i], L"</s>")) {
        etat = S_FERMEE;
      }
      ++i;
      VERIFIER(i < DMPH, "creeListePhrases", VRK2TOV_SOURCE_PRETOLVAN);
      if (code == 1) stocker = finLecture = true;
      if (etat == S_FERMEE) stocker = true;
    }
    if (stocker) {
      stockageLignes(phrases[iph], tampon.get(), i);
      ++iph;
      VERIFIER(iph < NOPH, "creeListePhrases", VRK2TOV_SOURCE_PRETOLVAN);
      i = 0;
      etat = OUVERTE;
    }
  }
  phrases[iph] = nullptr;

  return iph;
}

void stockageLignes(wchar_t**& liste, wchar_t (*tampon)[LGLIGNE], int nbLignes) {
  liste = new (std::nothrow) wchar_t*[nbLignes + 1];
  VERIFIER(liste != NULL, "stockageLignes", VRK2TOV_SOURCE_PRETOLVAN);
  int j = 0;
  bool garde = false;
  for (int k = 0; k < nbLignes; ++k) {
    if (!garde && !contient(tampon[k], L"<s>")) continue;
    garde = true;
    liste[j] = new (std::nothrow) wchar_t[longueur(tampon[k]) + 1];
    VERIFIER(liste[j] != NULL, "stockageLignes", VRK2TOV_SOURCE_PRETOLVAN);
    copiech(liste[j], tampon[k]);
    ++j;
  }
  liste[j] = nullptr;
}

void creeListePropositions(wchar_t***& phrases, int premiere, int derniere,
                           ListePropositions& liste) {
  liste.vider();
  PROPOSITION<wchar_t>* racine = nullptr;
  for (int s = premiere; s <= derniere; ++s) listeUnePhrase(phrases[s], liste, racine, s + 1);
}

void listeUnePhrase(wchar_t**& lignes, ListePropositions& liste, PROPOSITION<wchar_t>*& racine,
                    int numeroPhrase) {
  int i = 0;
  int compteur = liste.Longueur();
  while (lignes[i] != nullptr) {
    const wchar_t* ligne = lignes[i];
    if (contient(ligne, L"<prop>")) {
      int k = ouvrirProposition(liste, compteur);
      PROPOSITION<wchar_t>* pere = racine;
      if (racine == nullptr) racine = liste[k];
      stockageProp(lignes, RACINE, pere, liste, i, compteur, numeroPhrase);
    } else {
      bool ouverte = false;
      for (const auto& balise : balisesPhrase) {
        if (contient(ligne, balise.ouvrante)) {
          ouvrirProposition(liste, compteur);
          stockageProp(lignes, balise.type, nullptr, liste, i, compteur, numeroPhrase);
          ouverte = true;
          break;
        }
      }
      if (!ouverte && !estBalise(ligne)) {
        // The clause's own scan starts one line forward: on this text line.
        ouvrirProposition(liste, compteur);
        --i;
        stockageProp(lignes, NON_PROPOSITION, nullptr, liste, i, compteur, numeroPhrase);
      }
    }
    // Nothing beyond the null entry is read: a clause left open at the end
    // of the sentence leaves the index on it.
    if (lignes[i] == nullptr) break;
    ++i;
  }
}

void stockageProp(wchar_t**& lignes, TYPEPROP type, PROPOSITION<wchar_t>* pere,
                  ListePropositions& liste, int& iLigne, int& compteur, int numeroPhrase) {
  const int k = compteur;
  int local = compteur;
  TexteProposition texte(numeroPhrase, k);
  ListePropositions enfants;
  const wchar_t* fermante = baliseFermante(type);

  ++iLigne;
  while (lignes[iLigne] != nullptr) {
    if (!estBalise(lignes[iLigne])) {
      texte.ajouter(lignes[iLigne]);
      ++iLigne;
      continue;
    }
    bool ligneSuivante = false;
    for (const BaliseInterne& balise : balisesInternes) {
      if (lignes[iLigne] == nullptr) break;
      if (balise.typeExclu == static_cast<int>(type)) continue;
      if (!contient(lignes[iLigne], balise.ouvrante)) continue;
      int numero = ouvrirProposition(liste, local);
      stockageProp(lignes, balise.type, liste[k], liste, iLigne, local, numeroPhrase);
      texte.ajouter(balise.marqueur);
      enfants.ajout(liste[numero]);
      if (!balise.resteSurLaLigne) {
        ligneSuivante = true;
        break;
      }
    }
    // The end of the lines closes every clause still open.
    if (lignes[iLigne] == nullptr) break;
    if (!ligneSuivante && fermante != nullptr && contient(lignes[iLigne], fermante)) break;
    ++iLigne;
  }

  // A later "<prop>" of the sentence is finished as a SUBP child of the root.
  bool sousRacine = type == RACINE && pere != nullptr;
  PROPOSITION<wchar_t>* propre = liste[k];
  *propre = PROPOSITION<wchar_t>(k, texte.texte(), sousRacine ? SUBP : type, pere, enfants,
                                 numeroPhrase);
  if (sousRacine) pere->ajoutFils(propre);
  enfants.vider();
  compteur = local;
}

void ecrirePhrases(FILE* flux, const ListePhrases& phrases) {
  int i = 0;
  for (NoeudG<ListePropositions>* phrase = phrases.Premier(); phrase != nullptr;
       phrase = phrase->suivant) {
    const ListePropositions& propositions = phrase->valeur;
    std::fprintf(flux, "\n<s id='%d' nbprop='%d'>\n", ++i, propositions.Longueur());
    for (NoeudG<PROPOSITION<wchar_t>*>* p = propositions.Premier(); p != nullptr; p = p->suivant) {
      fprintTC(flux, p->valeur);
    }
    ecrireTexte(flux, "</s>\n");
  }
}

}  // namespace pretolvan
