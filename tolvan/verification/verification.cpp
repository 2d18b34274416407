// The annotation checker: the converter's reading run with an observer that
// turns its findings into events.

#include "verification.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>

#include "arret.h"
#include "conversion.h"
#include "copieErreur.h"
#include "ecriture.h"
#include "fichier.h"
#include "genresConstat.h"
#include "texteLigne.h"

namespace pretolvan {

namespace {

// A stop of the converter while the checker runs.
struct ArretVerification {
  int statut;
};

[[noreturn]] void lancerArret(int statut) { throw ArretVerification{statut}; }

// Stops become exceptions for the life of the object.
class InterceptionArrets {
 public:
  InterceptionArrets() : precedent_(definirGestionnaireArret(lancerArret)) {}
  ~InterceptionArrets() { definirGestionnaireArret(precedent_); }
  InterceptionArrets(const InterceptionArrets&) = delete;
  InterceptionArrets& operator=(const InterceptionArrets&) = delete;

 private:
  GestionnaireArret precedent_;
};

// The messages are short: what they quote of a line is cut to this length.
constexpr std::size_t LG_CITATION = 40;

std::wstring formater(const wchar_t* format, ...) {
  wchar_t tampon[1024];
  va_list arguments;
  va_start(arguments, format);
  int n = std::vswprintf(tampon, sizeof tampon / sizeof tampon[0], format, arguments);
  va_end(arguments);
  return n < 0 ? std::wstring() : std::wstring(tampon, static_cast<std::size_t>(n));
}

// Characters of a line, without the blanks around them, cut if long.
std::wstring citation(const wchar_t* debut, const wchar_t* fin) {
  while (debut < fin && estBlanc(*debut)) ++debut;
  while (fin > debut && estBlanc(fin[-1])) --fin;
  std::wstring texte(debut, fin);
  if (texte.size() > LG_CITATION) texte = texte.substr(0, LG_CITATION - 1) + L"…";
  return texte;
}

std::wstring citation(const wchar_t* ligne) { return citation(ligne, ligne + std::wcslen(ligne)); }

// What a tag line holds beside its tag.
std::wstring citationAutour(const wchar_t* ligne, const wchar_t* balise) {
  const wchar_t* p = std::wcsstr(ligne, balise);
  if (p == nullptr) return citation(ligne);
  std::wstring avant = citation(ligne, p);
  std::wstring apres = citation(p + std::wcslen(balise));
  if (avant.empty() || apres.empty()) return avant + apres;
  return avant + L" " + apres;
}

bool estLimite(TypeConstat type) {
  return type == TypeConstat::PHRASE_TROP_LONGUE || type == TypeConstat::PHRASES_EN_TROP ||
         type == TypeConstat::TEXTE_TROP_LONG;
}

// Listens to the converter's reading of one file and keeps its findings as
// events.
class Collecteur : public Observateur {
 public:
  explicit Collecteur(const char* nom) : nom_(nom != nullptr ? nom : "") {}

  void lectureLigne(long numero) override { ligneEnCours_ = numero; }

  void phrase(int, long premiereLigne) override { premieresLignes_.push_back(premiereLigne); }

  void constat(const Constat& c) override {
    if (estLimite(c.type)) limiteSignalee_ = true;
    long ligne = c.indice >= 0 ? ligneDe(c.phrase, c.indice) : c.ligne;
    ajouter(ligne, c.phrase, c.type, message(c), c.proposition.numero);
  }

  int nbPhrases() const { return static_cast<int>(premieresLignes_.size()); }
  // Whether an event names the sentence (from 1), so far.
  bool aDesEvenements(int phrase) const {
    return static_cast<std::size_t>(phrase) < parPhrase_.size() && parPhrase_[phrase] > 0;
  }
  const std::vector<long>& premieresLignes() const { return premieresLignes_; }
  bool limiteSignalee() const { return limiteSignalee_; }

  // The line reader stopped on the line being read.
  void ligneTropLongue() {
    int phrase = nbPhrases() + 1;
    ajouter(ligneEnCours_, phrase, TypeConstat::LIGNE_TROP_LONGUE,
            formater(genreDe(TypeConstat::LIGNE_TROP_LONGUE).formes[0], LGLIGNE - 1, phrase));
  }

  std::vector<Evenement> evenements() {
    std::stable_sort(evenements_.begin(), evenements_.end(),
                     [](const Evenement& a, const Evenement& b) { return a.ligne < b.ligne; });
    return std::move(evenements_);
  }

 private:
  void ajouter(long ligne, int phrase, TypeConstat type, std::wstring message,
               int proposition = 0) {
    Evenement e;
    e.fichier = nom_;
    e.ligne = ligne;
    e.phrase = phrase;
    e.type = type;
    e.message = std::move(message);
    e.proposition = proposition;
    evenements_.push_back(std::move(e));
    if (phrase >= 0) {
      if (static_cast<std::size_t>(phrase) >= parPhrase_.size()) parPhrase_.resize(phrase + 1, 0);
      ++parPhrase_[phrase];
    }
  }

  long ligneDe(int phrase, int indice) const {
    return premieresLignes_[static_cast<std::size_t>(phrase - 1)] + indice;
  }

  // "la proposition <subP> de la ligne 4", "le texte hors proposition de
  // la ligne 5".
  std::wstring designation(int phrase, const ClauseConstat& clause) const {
    long ligne = ligneDe(phrase, clause.indice);
    if (clause.ouvrante == nullptr) return formater(designationTexte, ligne);
    return formater(designationProposition, clause.ouvrante, ligne);
  }

  // Form k of the message of c's kind.
  static const wchar_t* forme(const Constat& c, int k) { return genreDe(c.type).formes[k]; }

  std::wstring message(const Constat& c) const {
    const int n = c.phrase;
    const wchar_t* balise = c.balise != nullptr ? c.balise : L"";
    switch (c.type) {
      case TypeConstat::LIGNE_HORS_PHRASE:
        return formater(forme(c, 0), n);
      case TypeConstat::LIGNE_APRES_PHRASES:
        return n > 0 ? formater(forme(c, 0), n) : formater(forme(c, 1));
      case TypeConstat::PHRASE_SANS_S:
        return formater(forme(c, 0), n);
      case TypeConstat::FIN_DE_PHRASE_MANQUANTE:
        return formater(forme(c, std::wcscmp(balise, L"</s>") == 0 ? 1 : 0), n);
      case TypeConstat::FIN_SANS_PHRASE:
        return formater(forme(c, std::wcsstr(c.texte, L"</phrase>") != nullptr ? 1 : 0), n);
      case TypeConstat::PHRASE_INACHEVEE:
        return formater(forme(c, std::wcscmp(balise, L"</s>") == 0 ? 1 : 0), n);
      case TypeConstat::PHRASE_TROP_LONGUE:
        return formater(forme(c, 0), n, DMPH);
      case TypeConstat::PHRASES_EN_TROP:
        return formater(forme(c, 0), n, NOPH - 1);
      case TypeConstat::LIGNE_TROP_LONGUE:
        return formater(forme(c, 0), LGLIGNE - 1, n);
      case TypeConstat::PROPOSITION_NON_FERMEE:
        if (c.proposition.ouvrante == nullptr) return formater(forme(c, 1), n);
        return formater(forme(c, 0), c.proposition.ouvrante, n);
      case TypeConstat::FERMANTE_SANS_EFFET:
        if (c.proposition.indice < 0) return formater(forme(c, 2), balise, n);
        if (c.autre.indice >= 0) {
          return formater(forme(c, 1), balise, designation(n, c.proposition).c_str(), n);
        }
        return formater(forme(c, 0), balise, designation(n, c.proposition).c_str(), n);
      case TypeConstat::BALISE_INCONNUE:
        if (c.balise == nullptr) {
          return formater(forme(c, 0), citation(c.texte).c_str(), n);
        }
        return formater(forme(c, 1), citation(c.texte).c_str(), balise, n);
      case TypeConstat::TEXTE_SUR_BALISE:
        return formater(forme(c, 0), balise, citationAutour(c.texte, balise).c_str(), n);
      case TypeConstat::BALISE_DANS_TEXTE: {
        std::wstring nom = c.balise != nullptr ? std::wstring(balise)
                                               : L"« " + citation(c.texte) + L" »";
        return formater(forme(c, 0), nom.c_str(), designation(n, c.proposition).c_str(), n);
      }
      case TypeConstat::BALISE_INDENTEE:
        return formater(forme(c, 0), balise, n);
      case TypeConstat::OUVRANTE_HORS_PROPOSITION:
        return formater(forme(c, 0), balise, n);
      case TypeConstat::PROP_DANS_PROPOSITION:
        if (std::wcscmp(balise, c.proposition.ouvrante) == 0) {
          return formater(forme(c, 1), balise, designation(n, c.proposition).c_str(),
                          c.proposition.fermante, n);
        }
        return formater(forme(c, 0), balise, designation(n, c.proposition).c_str(), n);
      case TypeConstat::OUVRANTE_EXCLUE:
        return formater(forme(c, 0), balise, designation(n, c.proposition).c_str(), n);
      case TypeConstat::TEXTE_HORS_PROPOSITION:
        return formater(forme(c, estBlanche(c.texte) ? 1 : 0), c.autre.ouvrante,
                        ligneDe(n, c.autre.indice), n);
      case TypeConstat::FERMETURE_DOUBLE:
        return formater(forme(c, 0), balise, designation(n, c.proposition).c_str(), n);
      case TypeConstat::TEXTE_TROP_LONG:
        return formater(forme(c, 0), designation(n, c.proposition).c_str(), LGLIGNE - 1, n);
      case TypeConstat::TEXTE_MAL_RELU:
        return formater(forme(c, 0), designation(n, c.proposition).c_str(), balise, n);
    }
    return std::wstring();
  }

  std::string nom_;
  long ligneEnCours_ = 0;
  std::vector<long> premieresLignes_;
  bool limiteSignalee_ = false;
  std::vector<Evenement> evenements_;
  // The number of events of each sentence, by its number.
  std::vector<int> parPhrase_;
};

}  // namespace

LectureVerifiee::~LectureVerifiee() {
  for (NoeudG<ListePropositions>* s = phrases.Premier(); s != nullptr; s = s->suivant) {
    libererPropositions(s->valeur);
  }
  phrases.vider();
  libererPhrases(table, nbPhrases);
}

Verification verifierFlux(FILE* flux, const char* nom) { return verifierFlux(flux, nom, nullptr); }

Verification verifierFlux(FILE* flux, const char* nom, LectureVerifiee* lecture) {
  Verification verification;
  CopieErreur messages;
  Collecteur collecteur(nom);
  InterceptionArrets interception;

  wchar_t*** table = nullptr;
  int nbPhrases = 0;
  try {
    nbPhrases = creeListePhrases(flux, table, nom, &collecteur);
  } catch (const ArretVerification& arret) {
    // The sentences stored before the stop are still checked.
    nbPhrases = collecteur.nbPhrases();
    if (collecteur.limiteSignalee()) {
      // The limit is already an event.
    } else if (arret.statut == STATUT_MEMOIRE) {
      collecteur.ligneTropLongue();
    } else {
      verification.lisible = false;
    }
  }

  for (int s = 0; s < nbPhrases; ++s) {
    ListePropositions liste;
    try {
      creeListePropositions(table, s, s, liste, &collecteur);
    } catch (const ArretVerification&) {
      // A clause text too long, told before the stop: on with the next
      // sentence.
    }
    if (lecture != nullptr) {
      lecture->phrases.ajout(liste);
      liste.vider();
      int n = 0;
      for (wchar_t** l = table[s]; l != nullptr && *l != nullptr; ++l) ++n;
      lecture->nbLignes.push_back(n);
      if (lecture->lignesDesEvenementsSeulement && !collecteur.aDesEvenements(s + 1)) {
        libererLignes(table[s]);
      }
    } else {
      libererPropositions(liste);
    }
  }
  if (lecture != nullptr) {
    lecture->table = table;
    lecture->nbPhrases = nbPhrases;
    lecture->premieresLignes = collecteur.premieresLignes();
  } else {
    libererPhrases(table, nbPhrases);
  }

  verification.evenements = collecteur.evenements();
  verification.messages = messages.texte();
  return verification;
}

namespace {

// Checks the stream, which may be null (a file that could not be opened),
// and closes it.
Verification verifierPuisFermer(FILE* flux, const char* nom, LectureVerifiee* lecture) {
  Verification verification;
  if (flux == nullptr) {
    verification.lisible = false;
    return verification;
  }
  verification = verifierFlux(flux, nom, lecture);
  fermerFichier(flux);
  return verification;
}

}  // namespace

Verification verifierFichier(const char* chemin) { return verifierFichier(chemin, nullptr); }

Verification verifierFichier(const char* chemin, LectureVerifiee* lecture) {
  CopieErreur messages;
  FILE* flux = nullptr;
  {
    // The converter's own opening, and its stop for a file that cannot be
    // opened.
    InterceptionArrets interception;
    try {
      flux = ouvrirEntree(chemin);
    } catch (const ArretVerification&) {
      flux = nullptr;
    }
  }
  Verification verification = verifierPuisFermer(flux, chemin, lecture);
  verification.messages = messages.texte();
  return verification;
}

Verification verifierOctets(const char* octets, std::size_t n, const char* nom) {
  return verifierPuisFermer(ouvrirOctets(octets, n), nom, nullptr);
}

void ecrireEvenement(FILE* flux, const Evenement& evenement) {
  ecrireTexte(flux, evenement.fichier.c_str());
  ecrireFormat(flux, ":%ld: ", evenement.ligne);
  ecrireLarge(flux, evenement.message.c_str(), evenement.message.size());
  ecrireTexte(flux, "\n");
}

}  // namespace pretolvan
