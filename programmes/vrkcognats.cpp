// vrkcognats [-k N] [--lexique FILE] [FILE...]: the French words behind the
// katakana loanwords of a text.  Each distinct katakana word of the UTF-8
// input (the FILEs in turn, or the standard input; "-" is the standard
// input), in the order it first appears, gives one line: the word, then its
// N best words of the lexicon (5 by default), each followed by its score,
// tab-separated.
//
// vrkcognats [--seuil S] --aligne FR.vrk JA.vrk: two
// annotated files whose sentence k is one translation of the other, read
// by the converter; for each sentence pair, each katakana word of the
// Japanese sentence with the word of the French sentence that matches it
// best, when its score reaches the threshold S (0.70 by default), as
// "SENTENCE\tKATAKANA\tFRENCH\tSCORE".
//
// Status 0 when all went well, 1 when the two annotated files do not hold
// as many sentences (the first ones are paired all the same), 2 when a
// file or the lexicon cannot be read or is not UTF-8, the command line is
// wrong or the output is lost.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "caractere.h"
#include "cognats.h"
#include "ecriture.h"
#include "fichier.h"
#include "lecture.h"
#include "options.h"
#include "paramLocale.h"
#include "pretolvan.h"
#include "raisonErreur.h"
#include "utf8.h"

namespace {

constexpr int STATUT_BON = 0;
constexpr int STATUT_PHRASES_INEGALES = 1;
constexpr int STATUT_ERREUR = 2;

constexpr char LEXIQUE_DEFAUT[] = "/usr/share/dict/french";
constexpr int K_DEFAUT = 5;
// The score a French word of the sentence must reach to be given as the
// katakana's match: below it, most pairs of a sentence are words that
// merely share a few letters.
constexpr float SEUIL_DEFAUT = 0.70f;

constexpr wchar_t syntaxe[] =
    L"Syntaxe : vrkcognats [-k N] [--lexique FICHIER] [FICHIER]...\n"
    L"          vrkcognats [--seuil S] --aligne FR.vrk JA.vrk\n"
    L"          (vrkcognats --help pour l'aide)\n";

// What the command line asks for; the values are checked once it is read.
struct Commande {
  const char* k = nullptr;
  const char* seuil = nullptr;
  std::string lexique = LEXIQUE_DEFAUT;
  bool aligne = false;
  bool aide = false;
  bool version = false;
  std::vector<std::string> fichiers;
};

// The options, one row each (options.h), in the order of the help.
const options::Option<Commande> tableOptions[] = {
    {"-k", nullptr, "N", L"les N meilleurs mots de chaque mot (5 par défaut)",
     [](Commande& c, const char* v) { c.k = v; }},
    {"--lexique", nullptr, "FICHIER",
     L"la liste de mots, UTF-8, un mot par ligne\n"
     L"(/usr/share/dict/french par défaut, du paquet wfrench)",
     [](Commande& c, const char* v) { c.lexique = v; }},
    {"--seuil", nullptr, "S", L"le score minimal d'un mot apparié (0.70 par défaut)",
     [](Commande& c, const char* v) { c.seuil = v; }},
    {"--aligne", nullptr, nullptr, L"apparie les phrases de deux fichiers annotés FR.vrk JA.vrk",
     [](Commande& c, const char*) { c.aligne = true; }},
    {"--help", "-h", nullptr, L"affiche cette aide",
     [](Commande& c, const char*) { c.aide = true; }},
    {"--version", nullptr, nullptr, L"affiche le nom et la version du programme",
     [](Commande& c, const char*) { c.version = true; }},
};

// Every argument that is not an option is a file; an unknown option is
// always an error.
const options::Regles<Commande> regles = {
    [](Commande& c, const char* argument) { c.fichiers.push_back(argument); },
};

void ecrireAide() {
  ecrireLarge(stdout,
              L"Syntaxe : vrkcognats [-k N] [--lexique FICHIER] [FICHIER]...\n"
              L"          vrkcognats [--seuil S] --aligne FR.vrk JA.vrk\n"
              L"\n"
              L"Donne les mots français derrière les mots en katakana d'un texte UTF-8 (les\n"
              L"FICHIERs, ou l'entrée standard ; « - » est l'entrée standard) : une ligne par\n"
              L"mot, dans l'ordre de sa première apparition, avec ses N meilleurs mots du\n"
              L"lexique, chacun suivi de son score (de 0 à 1), séparés par des tabulations.\n"
              L"\n"
              L"Avec --aligne, lit deux fichiers VORKe annotés dont la phrase k de l'un\n"
              L"traduit la phrase k de l'autre, et donne pour chaque mot en katakana d'une\n"
              L"phrase japonaise le mot de la phrase française qui lui ressemble le plus,\n"
              L"quand son score atteint le seuil : PHRASE, KATAKANA, MOT, SCORE.\n"
              L"\n"
              L"Options :\n");
  options::ecrireListeOptions(stdout, tableOptions);
  ecrireLarge(stdout,
              L"\n"
              L"Statut : 0 si tout va bien, 1 si les deux fichiers annotés n'ont pas autant de\n"
              L"phrases, 2 si un fichier ou le lexique est illisible ou n'est pas en UTF-8, ou\n"
              L"si la commande est fausse.\n"
              L"\n"
              L"Voir vrkcognats(1).\n");
}

// Writes a UTF-8 message on the standard error stream, after the program's
// name.
void signaler(const std::string& message) {
  ecrireTexte(stderr, "vrkcognats : ");
  ecrireTexte(stderr, message.c_str());
  ecrireTexte(stderr, "\n");
}

int erreurCommande(const std::string& message) {
  signaler(message);
  ecrireLarge(stderr, syntaxe);
  return STATUT_ERREUR;
}

bool entierPositif(const char* texte, int& valeur) {
  char* fin = nullptr;
  errno = 0;
  const long v = std::strtol(texte, &fin, 10);
  if (fin == texte || *fin != '\0' || errno != 0 || v <= 0 || v > 100000) return false;
  valeur = static_cast<int>(v);
  return true;
}

bool reel(const char* texte, float& valeur) {
  char* fin = nullptr;
  const float v = std::strtof(texte, &fin);
  if (fin == texte || *fin != '\0' || !(v >= 0.0f && v <= 1.0f)) return false;
  valeur = v;
  return true;
}

// What the command asks for once checked.
struct Demande {
  int k = K_DEFAUT;
  float seuil = SEUIL_DEFAUT;
};

// Reads the command line (options.h: options anywhere, "--" ends them, "-"
// is the standard input); answers -1 when it is good, a status otherwise.
int lireCommande(int argc, char** argv, Commande& c, Demande& d) {
  const options::Issue issue = options::lireOptions(argc, argv, tableOptions, regles, c);
  switch (issue.genre) {
    case options::Issue::LUE:
      break;
    case options::Issue::OPTION_INCONNUE:
      return erreurCommande(std::string("option inconnue : ") + issue.argument);
    case options::Issue::VALEUR_MANQUANTE:
      return erreurCommande(std::string("l'option ") + issue.argument + " attend une valeur (" +
                            issue.valeur + ")");
  }
  if (c.k != nullptr && !entierPositif(c.k, d.k)) {
    return erreurCommande(std::string("-k attend un nombre entier positif : ") + c.k);
  }
  if (c.seuil != nullptr && !reel(c.seuil, d.seuil)) {
    return erreurCommande(std::string("--seuil attend un nombre de 0 à 1 : ") + c.seuil);
  }
  if (c.aligne && c.fichiers.size() != 2 && !c.aide && !c.version) {
    return erreurCommande("--aligne attend deux fichiers annotés, FR.vrk JA.vrk");
  }
  return -1;
}

// Writes what the standard output holds; a lost output is status 2.
int terminer(int statut) {
  if (viderFlux(stdout)) return statut;
  signaler("écriture impossible sur la sortie standard");
  return STATUT_ERREUR;
}

std::string utf8De(const wchar_t* texte) {
  std::string s;
  char octets[4];
  for (const wchar_t* p = texte; *p != L'\0'; ++p) s.append(octets, utf8::encoder(*p, octets));
  return s;
}

// The whole of one input, or false with a message naming it.
bool lireEntree(const std::string& nom, std::string& texte) {
  const bool entreeStandard = nom == "-";
  FILE* flux = entreeStandard ? stdin : ouvrirFichier(nom.c_str(), "r");
  const char* nomAffiche = entreeStandard ? "(entrée standard)" : nom.c_str();
  if (flux == nullptr) {
    signaler(std::string("impossible d'ouvrir ") + nomAffiche + " : " + raisonErreur(errno));
    return false;
  }
  texte.clear();
  parcourirOctets(flux, [&](const char* octets, std::size_t n) { texte.append(octets, n); });
  const bool erreur = ferror(flux) != 0;
  const int numero = errno;
  if (!entreeStandard) fermerFichier(flux);
  if (erreur) {
    signaler(std::string("erreur de lecture de ") + nomAffiche + " : " + raisonErreur(numero));
    return false;
  }
  const unsigned char* debut = reinterpret_cast<const unsigned char*>(texte.data());
  const unsigned char* invalide = utf8::premierInvalide(debut, debut + texte.size());
  if (invalide != debut + texte.size()) {
    long ligne = 1;
    for (const unsigned char* p = debut; p < invalide; ++p) ligne += *p == '\n';
    signaler(std::string(nomAffiche) + ", ligne " + std::to_string(ligne) +
             " : suite d'octets non décodable");
    return false;
  }
  return true;
}

void ecrireScore(float score) { ecrireFormat(stdout, "%.2f", static_cast<double>(score)); }

int cognatsDesTextes(const Commande& c, const Demande& d, const Lexique& lexique) {
  std::vector<std::string> fichiers = c.fichiers;
  if (fichiers.empty()) fichiers.push_back("-");
  std::vector<std::string> mots;
  std::unordered_set<std::string> vus;
  std::string texte;
  for (const std::string& f : fichiers) {
    if (!lireEntree(f, texte)) return STATUT_ERREUR;
    for (std::string& m : motsKatakana(texte)) {
      if (vus.insert(m).second) mots.push_back(std::move(m));
    }
  }
  for (const std::string& m : mots) {
    ecrireTexte(stdout, m.c_str());
    for (const Cognat& r : lexique.cognats(m, d.k)) {
      ecrireTexte(stdout, "\t");
      ecrireTexte(stdout, r.mot.c_str());
      ecrireTexte(stdout, "\t");
      ecrireScore(r.score);
    }
    ecrireTexte(stdout, "\n");
  }
  return STATUT_BON;
}

// The text of one sentence: its clauses' texts, a line apart so that no
// two words of two clauses run together.
std::string textePhrase(const pretolvan::ListePropositions& phrase) {
  std::string texte;
  for (auto* n = phrase.Premier(); n != nullptr; n = n->suivant) {
    const PROPOSITION<wchar_t>* p = n->valeur;
    if (p != nullptr && p->txtProp() != nullptr) {
      texte += utf8De(p->txtProp());
      texte += '\n';
    }
  }
  return texte;
}

// The distinct words of a French sentence: runs of letters, a hyphen
// between two letters kept ("porte-monnaie"), the apostrophe splitting
// ("l'école").
std::vector<std::string> motsFrancais(const std::string& texte) {
  std::vector<std::string> mots;
  std::unordered_set<std::string> vus;
  std::wstring large(texte.size(), L'\0');
  large.resize(utf8::decoder(texte.data(), texte.data() + texte.size(), &large[0]));
  std::wstring courant;
  auto finir = [&] {
    while (!courant.empty() && courant.back() == L'-') courant.pop_back();
    if (!courant.empty()) {
      std::string m = utf8De(courant.c_str());
      if (vus.insert(m).second) mots.push_back(m);
    }
    courant.clear();
  };
  for (wchar_t ch : large) {
    if (EstLettre(ch) && !EstKatakana(ch) && !EstHiragana(ch) && !EstKanji(ch)) {
      courant += ch;
    } else if (ch == L'-' && !courant.empty()) {
      courant += ch;
    } else {
      finir();
    }
  }
  finir();
  return mots;
}

// The sentences of an annotated file, read by the converter, as texts.  The
// file is read and checked here first, so that one that cannot be opened or
// is not UTF-8 is told as the texts are (status 2), rather than by the
// converter's stop.
bool phrasesDe(const std::string& chemin, std::vector<std::string>& phrases) {
  std::string octets;
  if (!lireEntree(chemin, octets)) return false;
  FILE* flux = ouvrirOctets(octets.data(), octets.size());
  if (flux == nullptr) {
    signaler("impossible de lire " + chemin + " : " + raisonErreur(errno));
    return false;
  }
  pretolvan::ListePhrases liste;
  pretolvan::vrk2tov(flux, chemin.c_str(), liste);
  fermerFichier(flux);
  for (auto* n = liste.Premier(); n != nullptr; n = n->suivant) phrases.push_back(textePhrase(n->valeur));
  pretolvan::libererPhrases(liste);
  return true;
}

int aligner(const Commande& c, const Demande& d) {
  std::vector<std::string> francaises, japonaises;
  if (!phrasesDe(c.fichiers[0], francaises) || !phrasesDe(c.fichiers[1], japonaises)) {
    return STATUT_ERREUR;
  }
  const std::size_t n = std::min(francaises.size(), japonaises.size());
  for (std::size_t s = 0; s < n; ++s) {
    const Lexique phrase(motsFrancais(francaises[s]));
    for (const std::string& m : motsKatakana(japonaises[s])) {
      const std::vector<Cognat> r = phrase.cognats(m, 1);
      if (r.empty() || r[0].score < d.seuil) continue;
      ecrireFormat(stdout, "%zu\t", s + 1);
      ecrireTexte(stdout, m.c_str());
      ecrireTexte(stdout, "\t");
      ecrireTexte(stdout, r[0].mot.c_str());
      ecrireTexte(stdout, "\t");
      ecrireScore(r[0].score);
      ecrireTexte(stdout, "\n");
    }
  }
  if (francaises.size() != japonaises.size()) {
    signaler(c.fichiers[0] + " a " + std::to_string(francaises.size()) + " phrases, " +
             c.fichiers[1] + " " + std::to_string(japonaises.size()) + " : les " +
             std::to_string(n) + " premières sont appariées");
    return STATUT_PHRASES_INEGALES;
  }
  return STATUT_BON;
}

}  // namespace

int main(int argc, char** argv) {
  initialiserLocale();
  Commande c;
  Demande d;
  const int statut = lireCommande(argc, argv, c, d);
  if (statut >= 0) return statut;
  if (c.aide) {
    ecrireAide();
    return terminer(STATUT_BON);
  }
  if (c.version) {
    ecrireFormat(stdout, "vrkcognats %s\n", VRK2TOV_VERSION);
    return terminer(STATUT_BON);
  }
  if (c.aligne) return terminer(aligner(c, d));
  const Lexique lexique(c.lexique);
  if (!lexique.ok()) {
    signaler(lexique.erreur() +
             (c.lexique == LEXIQUE_DEFAUT ? " (le paquet wfrench l'installe ; --lexique FICHIER en donne un autre)"
                                          : ""));
    return STATUT_ERREUR;
  }
  return terminer(cognatsDesTextes(c, d, lexique));
}
