// The annotation checker: the converter's reading run with an observer that
// turns its findings into events.

#include "verification.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>

#include "arret.h"
#include "conversion.h"
#include "etapes.h"
#include "ecriture.h"
#include "fichier.h"
#include "genresConstat.h"
#include "lecturePhrases.h"
#include "texteLigne.h"

namespace pretolvan {

namespace {

// A stop of the converter while the checker runs.
struct ArretVerification {
  int statut;
};

[[noreturn]] void lancerArret(int statut) { throw ArretVerification{statut}; }

// Stops on this thread become exceptions for the life of the object; the
// process's handler and other threads are left alone.
class InterceptionArrets {
 public:
  InterceptionArrets() : detournement_(lancerArret) {}

 private:
  DetournementArret detournement_;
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

// Listens to the converter's reading of one file and keeps its findings as
// events.
class Collecteur : public Observateur {
 public:
  // garder keeps the first line of every sentence, for a caller that shows
  // the sentences afterwards; otherwise only the sentence's being read,
  // whose findings all come before the next one is stored.
  Collecteur(const char* nom, bool garder) : nom_(nom != nullptr ? nom : ""), garder_(garder) {}

  void phrase(int, long premiereLigne) override {
    ++nbPhrases_;
    dernierePremiereLigne_ = premiereLigne;
    if (garder_) premieresLignes_.push_back(premiereLigne);
  }

  void constat(const Constat& c) override {
    long ligne = c.indice >= 0 ? ligneDe(c.phrase, c.indice) : c.ligne;
    ajouter(ligne, c.phrase, c.type, message(c), c.proposition.numero);
  }

  int nbPhrases() const { return nbPhrases_; }
  // Whether an event names the sentence (from 1), so far.
  bool aDesEvenements(int phrase) const {
    return static_cast<std::size_t>(phrase) < parPhrase_.size() && parPhrase_[phrase] > 0;
  }
  const std::vector<long>& premieresLignes() const { return premieresLignes_; }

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
    if (!garder_) return dernierePremiereLigne_ + indice;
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
      case TypeConstat::TEXTE_MAL_RELU:
        return formater(forme(c, 0), designation(n, c.proposition).c_str(), balise, n);
    }
    return std::wstring();
  }

  std::string nom_;
  bool garder_;
  int nbPhrases_ = 0;
  long dernierePremiereLigne_ = 0;
  std::vector<long> premieresLignes_;
  std::vector<Evenement> evenements_;
  // The number of events of each sentence, by its number.
  std::vector<int> parPhrase_;
};

// Builds each sentence as the reading stores it, and keeps its clause list
// in the record when there is one.
class ConstructionVerifiee final : public SuiteTable {
 public:
  // table is the reading's own pointer to its table, which follows the
  // table as it grows.
  ConstructionVerifiee(Collecteur& collecteur, LectureVerifiee* lecture, wchar_t***& table)
      : collecteur_(collecteur), lecture_(lecture), table_(table) {}

  void phrase(int indice, wchar_t** lignes) override {
    ListePropositions liste;
    construirePropositions(lignes, indice + 1, liste, &collecteur_);
    if (lecture_ != nullptr) {
      lecture_->phrases.ajout(liste);
      liste.vider();
      int n = 0;
      for (wchar_t** l = lignes; l != nullptr && *l != nullptr; ++l) ++n;
      lecture_->nbLignes.push_back(n);
      // Every event of the sentence is told by now.
      if (lecture_->lignesDesEvenementsSeulement && !collecteur_.aDesEvenements(indice + 1)) {
        libererLignes(table_[indice]);
      }
    } else {
      libererPropositions(liste);
    }
  }

 private:
  Collecteur& collecteur_;
  LectureVerifiee* lecture_;
  wchar_t***& table_;
};

}  // namespace

LectureVerifiee::~LectureVerifiee() { libererLecture(*this); }

void libererLecture(LectureVerifiee& lecture) {
  for (NoeudG<ListePropositions>* s = lecture.phrases.Premier(); s != nullptr; s = s->suivant) {
    libererPropositions(s->valeur);
  }
  lecture.phrases.vider();
  libererPhrases(lecture.table, lecture.nbPhrases);
  lecture.nbPhrases = 0;
  lecture.premieresLignes.clear();
  lecture.nbLignes.clear();
}

Verification verifierFlux(FILE* flux, const char* nom) { return verifierFlux(flux, nom, nullptr); }

namespace {

// Runs the check f with what it writes on the standard error stream kept in
// the result (for the page), then writes that where it would have gone: on
// the stream, or into the capture of the caller's thread.  Captured, not
// copied as it comes, because the stream is the process's and the checker
// runs on many threads at once.
template <class F>
Verification avecMessages(F f) {
  Verification verification;
  std::string messages;
  {
    CaptureSorties capture;
    verification = f();
    messages = capture.erreur();
  }
  ecrireOctets(stderr, messages.data(), messages.size());
  verification.messages = std::move(messages);
  return verification;
}

Verification verifierFluxSansMessages(FILE* flux, const char* nom, LectureVerifiee* lecture) {
  Verification verification;
  Collecteur collecteur(nom, lecture != nullptr);
  InterceptionArrets interception;

  // The converter's reading without the library's ceilings: a line, a
  // sentence, a file or a clause text of any length is checked, each
  // sentence built as soon as it is read.
  if (lecture == nullptr) {
    // A sentence at a time from the UTF-8 lines, each widened only for a
    // finding that quotes it: what is held is bounded by the largest
    // sentence and the findings.
    LecturePhrases phrases(collecteur);
    try {
      phrases.lire(flux, nom);
    } catch (const ArretVerification&) {
      // The sentences read before the stop were checked.
      verification.lisible = false;
    }
    verification.evenements = collecteur.evenements();
    return verification;
  }

  // What the page shows is kept: the library's sentence table without its
  // ceilings, each sentence's clause list kept in the record.
  wchar_t*** table = nullptr;
  ConstructionVerifiee construction(collecteur, lecture, table);
  int nbPhrases = 0;
  try {
    nbPhrases = lireTablePhrases(flux, table, nom, &collecteur, construction, true);
  } catch (const ArretVerification&) {
    // The sentences stored before the stop were checked.
    nbPhrases = collecteur.nbPhrases();
    verification.lisible = false;
  }
  lecture->table = table;
  lecture->nbPhrases = nbPhrases;
  lecture->premieresLignes = collecteur.premieresLignes();

  verification.evenements = collecteur.evenements();
  return verification;
}

}  // namespace

Verification verifierFlux(FILE* flux, const char* nom, LectureVerifiee* lecture) {
  return avecMessages([&] { return verifierFluxSansMessages(flux, nom, lecture); });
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
  return avecMessages([&] {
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
    return verifierPuisFermer(flux, chemin, lecture);
  });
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
