// Katakana transcription: the transducer built from the rules file, the walk
// over it that yields every candidate spelling of a word, and the built-in
// table.  The transcription is part of the string utilities for their users,
// so its stops name the source "../module/chcar".

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <new>
#include <vector>

#include "arretInterne.h"
#include "caractere.h"
#include "ouvertureRegles.h"
#include "ecriture.h"
#include "entsortF.h"
#include "fichier.h"
#include "messages.h"
#include "sourcesModule.h"
#include "transcription.h"


namespace {

// The symbol of a katakana is its code point minus that of ァ.
constexpr wchar_t premierKatakana = 0x30A1;
// Every state has a slot for the symbols 0 to 96.
constexpr int nbSymboles = 97;
// ッ: the walk goes on from its target after a character without a path.
constexpr int symboleTsu = 34;
// The output table has at least this many rows, and exactly this many for
// every file of at most 149 state rules.
constexpr int lignesSortie = 150;
// The start state and at most 999 state rules.  The limit was 150: the
// shipped rules need more, since the doubling of a consonant after the small
// tsu takes a state of its own for each syllable (kka, tchi, bbu...), beside
// the plain syllables and the long vowels.
constexpr int maxEtats = 1000;
// Outputs of one state.
constexpr int maxSort = 3;
// Targets of one transition rule (the end marker makes 8 entries).
constexpr int maxCibles = 7;
// The source of a wildcard rule: every state.
constexpr int tousLesEtats = INT_MAX;

// A new array holding a copy of the string, or null when memory is short.
wchar_t* copieNouvelle(const wchar_t* texte) {
  std::size_t n = std::wcslen(texte);
  wchar_t* copie = new (std::nothrow) wchar_t[n + 1];
  if (copie != NULL) std::wmemcpy(copie, texte, n + 1);
  return copie;
}

// ---------------------------------------------------------------------------
// Construction.

struct Construction {
  const wchar_t* txt;
  int cmp;
  // The names of the states 1 to nb_etats - 1; a state rule without a name
  // leaves its slot null, and such a state is never found by name.  One slot
  // per row of the output table.
  std::vector<wchar_t*> index_etats;
};

// The first state of that name; a name that no state rule gives stops.
int chercherEtat(const Construction& c, int nb_etats, const wchar_t* nom) {
  int x = 1;
  while (x < nb_etats && (c.index_etats[x] == NULL || std::wcscmp(c.index_etats[x], nom) != 0)) ++x;
  VERIFIER(x < nb_etats, "creerTabTransKata", sourcesArret::chcar);
  return x;
}

// Reads the state rule whose text starts at i (after "s(") and answers the
// index just past its newline.  The last rule of a text that does not end
// with a newline ends with the text, as if the newline stood there.
int lireRegleEtat(Construction& c, int i, int& nb_etats, wchar_t*** sortie) {
  VERIFIER(nb_etats < maxEtats, "creerTabTransKata", sourcesArret::chcar);
  wchar_t nom[5];
  int ietat = 0;
  wchar_t tmp[5];
  int itmp = 0;
  int nbchs = 0;
  bool nomFini = false;
  // Named so that a failed allocation names it as the check is written.
  std::vector<wchar_t*>& index_etats = c.index_etats;
  index_etats[nb_etats] = NULL;
  for (; i < c.cmp && c.txt[i] != L'\n'; ++i) {
    wchar_t car = c.txt[i];
    if (EstSeparateur(car)) {
      if (!nomFini && ietat > 0) {
        nom[ietat] = L'\0';
        index_etats[nb_etats] = copieNouvelle(nom);
        VERIFIER(index_etats[nb_etats] != NULL, "creerTabTransKata", sourcesArret::chcar);
        nomFini = true;
        ietat = 0;
      } else if (nomFini && itmp > 0) {
        VERIFIER(nbchs < maxSort, "creerTabTransKata", sourcesArret::chcar);
        tmp[itmp] = L'\0';
        sortie[nb_etats][nbchs] = copieNouvelle(tmp);
        VERIFIER(sortie[nb_etats][nbchs] != NULL, "creerTabTransKata", sourcesArret::chcar);
        ++nbchs;
        itmp = 0;
      }
    } else if (nomFini) {
      // The digit 0 ends the output: 0 alone is the empty output.
      tmp[itmp++] = car == L'0' ? L'\0' : car;
      VERIFIER(itmp < 5, "creerTabTransKata", sourcesArret::chcar);
    } else {
      nom[ietat++] = car;
      VERIFIER(ietat < 5, "creerTabTransKata", sourcesArret::chcar);
    }
  }
  if (nbchs < maxSort) sortie[nb_etats][nbchs] = NULL;
  ++nb_etats;
  return i + 1;
}

// A new target array for an entry, in place of the one a former rule put
// there (which nobody else holds).
void remplacerCibles(int*& entree, const int* cibles, int nbCibles) {
  delete[] entree;
  entree = new (std::nothrow) int[nbCibles + 1];
  if (entree != NULL) std::copy(cibles, cibles + nbCibles + 1, entree);
}

// Reads the transition rule whose text starts at i (after "t(") and answers
// the index just past its newline; nbFonctions counts the entries written.
int lireRegleTransition(const Construction& c, int i, int nb_etats, int*** transition,
                        long& nbFonctions) {
  int ietat = -1;
  int symbole = -1;
  bool gaucheFini = false;
  int cibles[maxCibles + 1];
  int nbCibles = 0;
  wchar_t tmp[5];
  int itmp = 0;
  const int cmp = c.cmp;
  for (;; ++i) {
    VERIFIER(i<cmp, "creerTabTransKata", sourcesArret::chcar);
    wchar_t car = c.txt[i];
    if (car == L'\n') break;
    if (car == L';') {
      VERIFIER(ietat > -1, "creerTabTransKata", sourcesArret::chcar);
      VERIFIER(symbole > -1, "creerTabTransKata", sourcesArret::chcar);
    } else if (EstSeparateur(car)) {
      if (itmp > 0) {
        tmp[itmp] = L'\0';
        int x = chercherEtat(c, nb_etats, tmp);
        if (!gaucheFini) {
          ietat = x;
        } else {
          // The target buffer holds 7 targets and the end marker: an eighth
          // stops rather than write past it.
          VERIFIER(nbCibles < maxCibles, "creerTabTransKata", sourcesArret::chcar);
          cibles[nbCibles++] = x;
        }
        itmp = 0;
      }
    } else if (!gaucheFini && car == L'X') {
      ietat = tousLesEtats;
    } else if (!gaucheFini && EstKatakana(car)) {
      symbole = static_cast<int>(car - premierKatakana);
      // The half-width katakana pass the katakana test but have no slot.
      VERIFIER(symbole < nbSymboles, "creerTabTransKata", sourcesArret::chcar);
      gaucheFini = true;
    } else {
      tmp[itmp++] = car;
      VERIFIER(itmp < 5, "creerTabTransKata", sourcesArret::chcar);
    }
  }
  cibles[nbCibles] = -1;
  VERIFIER(gaucheFini, "creerTabTransKata", sourcesArret::chcar);
  // A rule without ";" may also name no source: it stops as a ";" before
  // the source does, instead of writing outside the table.
  VERIFIER(ietat > -1, "creerTabTransKata", sourcesArret::chcar);
  if (ietat == tousLesEtats) {
    for (int x = 0; x < nb_etats; ++x) {
      remplacerCibles(transition[x][symbole], cibles, nbCibles);
      VERIFIER(transition[x][symbole] != NULL, "creerTabTransKata", sourcesArret::chcar);
    }
    nbFonctions += static_cast<long>(nbCibles + 1) * nb_etats;
  } else {
    remplacerCibles(transition[ietat][symbole], cibles, nbCibles);
    VERIFIER(transition[ietat][symbole] != NULL, "creerTabTransKata", sourcesArret::chcar);
    nbFonctions += nbCibles + 1;
  }
  return i + 1;
}

// Calls regle at every "<lettre>(" of the text, from its start.  A letter
// that is not followed by "(" is passed over together with the character
// after it.
template <class Regle>
void parcourirRegles(const Construction& c, wchar_t lettre, Regle regle) {
  int i = 0;
  while (i < c.cmp) {
    if (c.txt[i] != lettre) {
      ++i;
    } else if (i + 1 < c.cmp && c.txt[i + 1] == L'(') {
      i = regle(i + 2);
    } else {
      i += 2;
    }
  }
}

// The index just past the end of the rule that starts at i, as the readers
// of the rules find it: past its newline, or the end of the text.
int finDeRegle(const Construction& c, int i) {
  while (i < c.cmp && c.txt[i] != L'\n') ++i;
  return i + 1;
}

// What a construction has made so far.  A stop ends the process, but one
// that a handler turns into an exception (the API's Regles) unwinds through
// here: the text, the names and the tables made so far are then released,
// and the caller's tables set to null, so that nothing is lost.
struct Chantier {
  Construction& c;
  int***& transition;
  wchar_t***& sortie;
  wchar_t* txt = nullptr;
  int lignesSortieFaites = 0;
  int lignesTransitionFaites = 0;
  bool sortieFaite = false;
  bool transitionFaite = false;
  bool fini = false;

  Chantier(Construction& construction, int***& t, wchar_t***& s)
      : c(construction), transition(t), sortie(s) {}
  Chantier(const Chantier&) = delete;
  Chantier& operator=(const Chantier&) = delete;
  ~Chantier() {
    // The names serve only the lookups of the construction.
    for (wchar_t* nom : c.index_etats) delete[] nom;
    delete[] txt;
    if (fini) return;
    if (transitionFaite) {
      for (int e = 0; e < lignesTransitionFaites; ++e) {
        for (int s = 0; s < nbSymboles; ++s) delete[] transition[e][s];
        delete[] transition[e];
      }
      delete[] transition;
      transition = NULL;
    }
    if (sortieFaite) {
      for (int e = 0; e < lignesSortieFaites; ++e) {
        for (int k = 0; k < maxSort; ++k) delete[] sortie[e][k];
        delete[] sortie[e];
      }
      delete[] sortie;
      sortie = NULL;
    }
  }
};

// ---------------------------------------------------------------------------
// Candidates.

// The candidates of one transcription.  Only the candidates it makes are
// written: the first one is blanked at the start, so that a word without
// output leaves it empty, and every other one when it is made.  Nothing is
// done to the rest of the caller's room, however large.
class Candidats {
 public:
  Candidats(wchar_t (*candidats)[maxlMot], int dm, int& nb, const char* fonction)
      : candidats_(candidats), dm_(dm), nb_(nb), fonction_(fonction) {
    if (dm > 0) candidats[0][0] = L'\0';
    nb = 0;
    longueurs().clear();
  }

  // Expands the candidates with the k outputs of one state or one character:
  // the block of the nb candidates so far is copied once for each output
  // beyond the first, and output m is appended to block m, so that the choice
  // made earliest varies fastest.
  void etendre(const wchar_t* const* sorties, int k) {
    if (k == 0) return;
    // The checks below are reported as written: they name nb, dm and j.
    int& nb = nb_;
    const int dm = dm_;
    const char* const fonction = fonction_;
    std::vector<unsigned char>& l = longueurs();
    int P = nb;
    if (P > 0) {
      for (int copie = 1; copie < k; ++copie) {
        for (int c = 0; c < P; ++c) {
          ++nb;
          VERIFIER(nb <= dm, fonction, sourcesArret::chcar);
          // The whole row: a copy of fixed size is cheaper than one that
          // stops at the terminator.
          std::memcpy(candidats_[nb - 1], candidats_[c], sizeof candidats_[c]);
          l.push_back(l[c]);
        }
      }
    } else {
      nb = k;
      VERIFIER(nb <= dm, fonction, sourcesArret::chcar);
      l.assign(static_cast<std::size_t>(k), 0);
    }
    // A state has at most maxSort outputs, a character of the table two;
    // an output has at most 4 characters.
    int longueursSorties[maxSort];
    int nl = 0;
    for (int m = 0; m < k; ++m) {
      int n = 0;
      while (sorties[m][n] != L'\0') ++n;
      longueursSorties[m] = n;
      nl = std::max(nl, n);
    }
    // The running length of the longest candidate.
    int& j = longueurMax_;
    if (maxlMot > j + nl) {
      j += nl;
      ajouter(sorties, longueursSorties, k, P);
      return;
    }
    // The longest spellings no longer fit a candidate.  Those that would
    // reach maxlMot characters are dropped and the shorter ones kept (a long
    // vowel written once, a consonant not doubled), so that a long word keeps
    // the spellings that fit rather than stopping the process; only a word
    // none of whose spellings fits stops.
    ajouter(sorties, longueursSorties, k, P);
    int gardes = 0;
    int plusLong = 0;
    for (int c = 0; c < nb; ++c) {
      if (l[c] >= maxlMot) continue;
      if (gardes != c) {
        std::memcpy(candidats_[gardes], candidats_[c], sizeof candidats_[c]);
        l[gardes] = l[c];
      }
      plusLong = std::max(plusLong, static_cast<int>(l[gardes]));
      ++gardes;
    }
    if (gardes == 0) {
      // The check as it has always been reported.
      echecAssertion("maxlMot > (j+=nl)", fonction, sourcesArret::chcar, __LINE__);
    }
    nb = gardes;
    l.resize(static_cast<std::size_t>(gardes));
    j = plusLong;
  }

 private:
  // The length of each candidate made, kept from call to call so that a
  // transcription allocates nothing once the longest list has been seen.
  static std::vector<unsigned char>& longueurs() {
    static thread_local std::vector<unsigned char> l;
    return l;
  }

  // Appends output m to block m of the P candidates there were (the new
  // candidates when there were none).  A candidate that would reach maxlMot
  // characters gets its length only, and no character, for etendre to drop.
  void ajouter(const wchar_t* const* sorties, const int* longueursSorties, int k, int P) {
    std::vector<unsigned char>& l = longueurs();
    int B = P > 0 ? P : 1;
    for (int m = 0; m < k; ++m) {
      const wchar_t* sortieM = sorties[m];
      const int n = longueursSorties[m];
      for (int c = m * B; c < m * B + B; ++c) {
        if (l[c] + n < maxlMot) {
          // The first candidates of a word start here, at length 0.
          wchar_t* fin = candidats_[c] + l[c];
          for (int x = 0; x <= n; ++x) fin[x] = sortieM[x];
        }
        l[c] = static_cast<unsigned char>(std::min(l[c] + n, static_cast<int>(maxlMot)));
      }
    }
  }

  wchar_t (*candidats_)[maxlMot];
  int dm_;
  int& nb_;
  const char* fonction_;
  int longueurMax_ = 0;
};

// ---------------------------------------------------------------------------
// The walk.

// An entry whose rule gave no target leads nowhere: it counts as no
// transition, so that the walk never finds itself without a state.
bool aTransition(int*** transition, int etat, int s) {
  if (s < 0 || s >= nbSymboles) return false;
  const int* cibles = transition[etat][s];
  return cibles != NULL && cibles[0] != -1;
}

// The outputs of a state: the entries before the first null one.
int nbSorties(wchar_t* const* ligne) {
  int k = 0;
  while (k < maxSort && ligne[k] != NULL) ++k;
  return k;
}

// Where the walk goes on after a character without a path: the first
// target of the start state on ッ, or the start state itself when it has
// none (the rest of the word is then read as a word of its own).
int etatDeReprise(int*** transition) {
  return aTransition(transition, 0, symboleTsu) ? transition[0][symboleTsu][0] : 0;
}

// ---------------------------------------------------------------------------
// The built-in table.

enum class Traitement : unsigned char {
  ordinaire,
  // ッ: no output and no message.
  muet,
  // フ: the second output only before ィ.
  secondeDevantI,
};

struct Romaji {
  const wchar_t* sorties[2];
  Traitement traitement;
};

constexpr Traitement ORD = Traitement::ordinaire;

// Indexed by code point - U+30A1, up to ー (U+30FC).  The first output is
// never shorter than the second; an entry without output is reported.
constexpr Romaji tableRomaji[] = {
    {{L"a", NULL}, ORD},     {{L"a", NULL}, ORD},     {{L"i", L"y"}, ORD},     // ァ ア ィ
    {{L"i", L"y"}, ORD},     {{L"u", NULL}, ORD},     {{L"u", L"w"}, ORD},     // イ ゥ ウ
    {{L"e", NULL}, ORD},     {{L"e", NULL}, ORD},     {{L"o", NULL}, ORD},     // ェ エ ォ
    {{L"o", NULL}, ORD},     {{L"ka", L"ca"}, ORD},   {{L"ga", NULL}, ORD},    // オ カ ガ
    {{L"ki", NULL}, ORD},    {{L"gi", NULL}, ORD},    {{L"ku", L"cu"}, ORD},   // キ ギ ク
    {{L"gu", NULL}, ORD},    {{L"ke", NULL}, ORD},    {{L"ge", NULL}, ORD},    // グ ケ ゲ
    {{L"ko", L"co"}, ORD},   {{L"go", NULL}, ORD},    {{L"sa", NULL}, ORD},    // コ ゴ サ
    {{L"za", NULL}, ORD},    {{L"si", NULL}, ORD},    {{L"zi", L"ji"}, ORD},   // ザ シ ジ
    {{L"su", L"ce"}, ORD},   {{L"zu", NULL}, ORD},    {{L"se", L"ce"}, ORD},   // ス ズ セ
    {{L"ze", NULL}, ORD},    {{L"so", NULL}, ORD},    {{L"zo", NULL}, ORD},    // ゼ ソ ゾ
    {{L"ta", NULL}, ORD},    {{L"da", NULL}, ORD},    {{L"chi", L"ti"}, ORD},  // タ ダ チ
    {{L"ji", NULL}, ORD},    {{NULL, NULL}, Traitement::muet},                 // ヂ ッ
    {{L"tsu", NULL}, ORD},   {{L"zu", NULL}, ORD},    {{L"te", NULL}, ORD},    // ツ ヅ テ
    {{L"de", NULL}, ORD},    {{L"to", NULL}, ORD},    {{L"do", NULL}, ORD},    // デ ト ド
    {{L"na", NULL}, ORD},    {{L"ni", NULL}, ORD},    {{L"nu", NULL}, ORD},    // ナ ニ ヌ
    {{L"ne", NULL}, ORD},    {{L"no", NULL}, ORD},    {{L"ha", NULL}, ORD},    // ネ ノ ハ
    {{L"ba", L"va"}, ORD},   {{L"pa", NULL}, ORD},    {{L"hi", NULL}, ORD},    // バ パ ヒ
    {{L"bi", L"vi"}, ORD},   {{L"pi", NULL}, ORD},                             // ビ ピ
    {{L"fu", L"ph"}, Traitement::secondeDevantI},                              // フ
    {{L"bu", L"vu"}, ORD},   {{L"pu", NULL}, ORD},    {{L"he", NULL}, ORD},    // ブ プ ヘ
    {{L"be", L"ve"}, ORD},   {{L"pe", NULL}, ORD},    {{L"ho", NULL}, ORD},    // ベ ペ ホ
    {{L"bo", L"vo"}, ORD},   {{L"po", NULL}, ORD},    {{L"ma", NULL}, ORD},    // ボ ポ マ
    {{L"mi", NULL}, ORD},    {{L"mu", NULL}, ORD},    {{L"me", NULL}, ORD},    // ミ ム メ
    {{L"mo", NULL}, ORD},    {{L"ya", NULL}, ORD},    {{L"ya", NULL}, ORD},    // モ ャ ヤ
    {{L"yu", NULL}, ORD},    {{L"yu", NULL}, ORD},    {{L"yo", NULL}, ORD},    // ュ ユ ョ
    {{L"yo", NULL}, ORD},    {{L"ra", L"la"}, ORD},   {{L"ri", L"li"}, ORD},   // ヨ ラ リ
    {{L"ru", L"lu"}, ORD},   {{L"re", L"le"}, ORD},   {{L"ro", L"lo"}, ORD},   // ル レ ロ
    {{L"wa", NULL}, ORD},    {{L"wa", NULL}, ORD},    {{NULL, NULL}, ORD},     // ヮ ワ ヰ
    {{NULL, NULL}, ORD},     {{NULL, NULL}, ORD},     {{L"n", L"m"}, ORD},     // ヱ ヲ ン
    {{L"v", NULL}, ORD},     {{NULL, NULL}, ORD},     {{NULL, NULL}, ORD},     // ヴ ヵ ヶ
    {{NULL, NULL}, ORD},     {{NULL, NULL}, ORD},     {{NULL, NULL}, ORD},     // ヷ ヸ ヹ
    {{NULL, NULL}, ORD},     {{NULL, NULL}, ORD},     {{L"r", L""}, ORD},      // ヺ ・ ー
};
static_assert(sizeof tableRomaji / sizeof tableRomaji[0] == 0x30FC - 0x30A1 + 1,
              "one entry per code point from U+30A1 to U+30FC");

constexpr wchar_t petitI = 0x30A3;  // ィ

// The entry of a character, or null outside the table.
const Romaji* romajiDe(wchar_t c) {
  if (c < premierKatakana || c > premierKatakana + static_cast<wchar_t>(sizeof tableRomaji / sizeof tableRomaji[0]) - 1) return NULL;
  return &tableRomaji[c - premierKatakana];
}

}  // namespace

// ---------------------------------------------------------------------------

void creerTabTransKata(int***& transition, int& nb_etats, wchar_t***& sortie) {
  ecrireTexte(stdout, messages::creationTransducteur);
  // The file is read twice: once to size the text buffer, once into it.
  FILE* fin = ouvrirRegles();
  VERIFIER(fin != NULL, "creerTabTransKata", sourcesArret::chcar);
  long nbCar = fCompteWCar(fin);
  fermerFichier(fin);
  fin = ouvrirRegles();
  VERIFIER(fin != NULL, "creerTabTransKata", sourcesArret::chcar);
  Construction c;
  Chantier chantier(c, transition, sortie);
  wchar_t*& txt = chantier.txt;
  ALLOUER(txt, wchar_t, nbCar + 1, "creerTabTransKata", sourcesArret::chcar);
  fLireTexte(fin, txt, static_cast<unsigned long>(nbCar + 1));
  fermerFichier(fin);

  c.txt = txt;
  // The rules end at the text's first null character.
  c.cmp = static_cast<int>(std::wcslen(txt));
  // One row for the start state and one for each state rule, 150 at least;
  // the rules beyond the limit stop when they are read.
  int nbRegles = 0;
  parcourirRegles(c, L's', [&](int i) {
    ++nbRegles;
    return finDeRegle(c, i);
  });
  const int nbLignes = std::max(lignesSortie, std::min(nbRegles + 1, maxEtats));
  c.index_etats.assign(static_cast<std::size_t>(nbLignes), NULL);

  ALLOUER(sortie, wchar_t**, nbLignes, "creerTabTransKata", sourcesArret::chcar);
  chantier.sortieFaite = true;
  for (int i = 0; i < nbLignes; ++i) {
    ALLOUER(sortie[i], wchar_t*, maxSort, "creerTabTransKata", sourcesArret::chcar);
    std::fill(sortie[i], sortie[i] + maxSort, static_cast<wchar_t*>(NULL));
    chantier.lignesSortieFaites = i + 1;
  }
  nb_etats = 1;

  parcourirRegles(c, L's', [&](int i) { return lireRegleEtat(c, i, nb_etats, sortie); });
  ecrireFormat(stdout, messages::nombreEtats, nb_etats);

  ALLOUER(transition, int**, nb_etats, "creerTabTransKata", sourcesArret::chcar);
  chantier.transitionFaite = true;
  for (int i = 0; i < nb_etats; ++i) {
    ALLOUER(transition[i], int*, nbSymboles, "creerTabTransKata", sourcesArret::chcar);
    std::fill(transition[i], transition[i] + nbSymboles, static_cast<int*>(NULL));
    chantier.lignesTransitionFaites = i + 1;
  }
  long nbFonctions = 0;
  parcourirRegles(c, L't', [&](int i) {
    return lireRegleTransition(c, i, nb_etats, transition, nbFonctions);
  });
  ecrireFormat(stdout, messages::nombreFonctions, nbFonctions);
  ecrireTexte(stdout, messages::finTransducteur);
  chantier.fini = true;
}

void libererTabTransKata(int***& transition, int nb_etats, wchar_t***& sortie) {
  if (transition != NULL) {
    for (int e = 0; e < nb_etats; ++e) {
      for (int s = 0; s < nbSymboles; ++s) delete[] transition[e][s];
      delete[] transition[e];
    }
    delete[] transition;
    transition = NULL;
  }
  if (sortie != NULL) {
    // 150 rows, or one per state beyond that; only the states' rows hold
    // outputs.
    for (int e = 0; e < std::max(lignesSortie, nb_etats); ++e) {
      for (int k = 0; k < maxSort && e < nb_etats; ++k) delete[] sortie[e][k];
      delete[] sortie[e];
    }
    delete[] sortie;
    sortie = NULL;
  }
}

void TransKata(wchar_t const* mot, wchar_t (*candidats)[maxlMot], int dm, int& nb,
               int***& transition, wchar_t***& sortie) {
  int n = static_cast<int>(std::wcslen(mot));
  for (int i = 0; i < n; ++i) {
    if (!EstKatakana(mot[i])) {
      if (dm > 0) candidats[0][0] = L'\0';
      return;
    }
  }
  Candidats resultat(candidats, dm, nb, "TransKata");
  // The candidate states: the targets of the last transition, in rule order
  // and ended by -1, or the one state the walk goes on from after a
  // character without a path.  Empty before the first character.
  const int* etats = NULL;
  int reprise[2] = {0, -1};
  int etat = 0;
  for (int i = 0; i < n; ++i) {
    // The half-width katakana have a symbol beyond the table: no path.
    int s = static_cast<int>(mot[i] - premierKatakana);
    if (etats != NULL) {
      // The first candidate state that can go on with this character, or
      // the first one when none can.
      etat = etats[0];
      for (const int* autre = etats + 1; *autre != -1 && !aTransition(transition, etat, s); ++autre) {
        if (aTransition(transition, *autre, s)) etat = *autre;
      }
    }
    if (!aTransition(transition, etat, s)) {
      // A state without output is shown with an empty name.
      const wchar_t* nom = sortie[etat][0] != NULL ? sortie[etat][0] : L"";
      ecrireFormatLarge(stdout, L"Il n'y a pas de chemin entre : %ls et %d de \"%ls\" (TransKata)\n",
                        nom, s, mot);
      reprise[0] = etatDeReprise(transition);
      etats = reprise;
    } else {
      etats = transition[etat][s];
    }
    if (etat == 0) continue;
    resultat.etendre(sortie[etat], nbSorties(sortie[etat]));
  }
  // The empty word leaves the list empty: no candidate.
  if (etats != NULL) {
    etat = etats[0];
    resultat.etendre(sortie[etat], nbSorties(sortie[etat]));
  }
}

void kataEnRomaji(wchar_t const* mot, wchar_t (*candidats)[maxlMot], int dm, int& nb) {
  Candidats resultat(candidats, dm, nb, "kataEnRomaji");
  for (int i = 0; mot[i] != L'\0'; ++i) {
    const Romaji* r = romajiDe(mot[i]);
    if (r == NULL || (r->sorties[0] == NULL && r->traitement != Traitement::muet)) {
      ecrireFormat(stderr, messages::katakanaSansReference, static_cast<unsigned>(mot[i]));
      continue;
    }
    int k = 0;
    while (k < 2 && r->sorties[k] != NULL) ++k;
    if (r->traitement == Traitement::secondeDevantI && mot[i + 1] != petitI) k = 1;
    resultat.etendre(r->sorties, k);
  }
}
