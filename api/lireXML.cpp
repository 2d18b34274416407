// lireXML: the clause XML reader's steps, a sentence at a time, with no
// table of fixed size and no state kept from one call to the next.

#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "appel.h"
#include "conversion.h"
#include "corpusInterne.h"
#include "etapesXML.h"
#include "fichier.h"

namespace vrk2tov {

namespace {

// The label of a header as it is written ("subQcrd"), where the reader's
// own reading takes the first known label it contains ("subQ").
std::string etiquetteEcrite(const std::wstring& entete) {
  static const wchar_t attribut[] = L"etq='";
  std::wstring::size_type p = entete.find(attribut);
  if (p == std::wstring::npos) return std::string();
  p += sizeof attribut / sizeof attribut[0] - 1;
  std::wstring::size_type q = entete.find(L'\'', p);
  return interne::utf8De(entete.substr(p, q == std::wstring::npos ? std::wstring::npos : q - p));
}

// A clause's header; a text line (one that starts with <txt1> after its
// blanks, as the reader tells them) is text whatever it holds.
bool estEntete(const std::wstring& ligne) {
  const std::wstring::size_type debut = ligne.find_first_not_of(L" \t");
  if (debut != std::wstring::npos && ligne.compare(debut, 6, L"<txt1>") == 0) return false;
  return ligne.find(L"<prop id=") != std::wstring::npos;
}

class LectureCorpus final : public pretolvan::ReceveurLignesXML {
 public:
  LectureCorpus(AccesCorpus::Donnees& d, const char* nom) : d_(d), nom_(nom) {}

  void ligne(const wchar_t* texte, std::size_t n) override { lignes_.emplace_back(texte, n); }

  void finPhrase() override {
    std::vector<wchar_t*> rangee;
    rangee.reserve(lignes_.size() + 1);
    for (std::wstring& l : lignes_) rangee.push_back(&l[0]);
    rangee.push_back(nullptr);

    // The records are released on every way out.
    struct Liste {
      pretolvan::ListePropositions l;
      ~Liste() { pretolvan::libererPropositions(l); }
    } liste;
    int compteur = 1, precedentes = 0;
    PROPOSITION<wchar_t>* racine = nullptr;
    const int numero = static_cast<int>(d_.phrases.size()) + 1;
    pretolvan::stockerPropositionsXML(rangee.data(), liste.l, compteur, racine, numero, nom_,
                                      precedentes);

    // Each clause takes the label of the last header before its text, as
    // the reader does.
    std::vector<std::string> etiquettes;
    std::string courante;
    for (const std::wstring& l : lignes_) {
      if (estEntete(l)) {
        courante = etiquetteEcrite(l);
      } else {
        etiquettes.push_back(courante);
      }
    }

    Phrase phrase;
    phrase.numero = numero;
    std::size_t k = 0;
    for (NoeudG<PROPOSITION<wchar_t>*>* n = liste.l.Premier(); n != nullptr; n = n->suivant, ++k) {
      const PROPOSITION<wchar_t>& r = *n->valeur;
      Proposition p;
      p.id = r.indice();
      p.pere = r.printpere();
      TYPEPROP type;
      p.etq = k < etiquettes.size() && typeDe(etiquettes[k], type) ? etiquettes[k] : typePropToCh(r.type);
      if (r.txt != nullptr) p.texte = interne::utf8De(r.txt, std::wcslen(r.txt));
      phrase.propositions.push_back(std::move(p));
    }
    // The children, which the reader does not restore, from the fathers.
    for (const Proposition& p : phrase.propositions) {
      if (p.pere >= 1 && static_cast<std::size_t>(p.pere) <= phrase.propositions.size()) {
        phrase.propositions[static_cast<std::size_t>(p.pere) - 1].fils.push_back(p.id);
      }
    }
    d_.ajouterPhrase(phrase);
    lignes_.clear();
  }

  // What is left after the last "</s>" makes a sentence if it holds a line.
  void terminer() {
    if (!lignes_.empty()) finPhrase();
  }

 private:
  AccesCorpus::Donnees& d_;
  const char* nom_;
  std::vector<std::wstring> lignes_;
};

}  // namespace

Corpus lireXML(const std::string& chemin) {
  return interne::executer(chemin, [&](interne::Contexte& contexte) {
    contexte.ouverture = true;
    std::unique_ptr<FILE, void (*)(FILE*)> flux(ouvrirFichier(chemin.c_str(), "r"), fermerFichier);
    if (flux == nullptr || interne::estDossier(flux.get())) {
      const int erreur = flux == nullptr ? errno : EISDIR;
      throw Erreur("Erreur --- impossible d'ouvrir le fichier " + chemin, chemin, 0, erreur);
    }
    contexte.ouverture = false;
    auto d = std::make_shared<AccesCorpus::Donnees>();
    d->source = chemin;
    LectureCorpus lecture(*d, chemin.c_str());
    pretolvan::lireLignesXML(flux.get(), chemin.c_str(), lecture);
    lecture.terminer();
    return AccesCorpus::faire(std::move(d));
  });
}

}  // namespace vrk2tov
