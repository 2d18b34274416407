// The checker's findings and reading, as the page shows them.

#include "pageVerification.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>

#include "ecriture.h"
#include "genresConstat.h"
#include "utf8.h"

namespace pretolvan {

std::wstring texteDesMessages(const std::string& octets) {
  // Read as the programs write them (utf8DesMessages): valid UTF-8 as it
  // is, every other byte as Mac OS Roman, the library's narrow messages.
  const std::string utf8 = utf8DesMessages(octets.data(), octets.size());
  std::wstring texte(utf8.size(), L'\0');
  texte.resize(utf8::decoder(utf8.data(), utf8.data() + utf8.size(), &texte[0]));
  // The last line feed ends the message, it is no part of it.
  while (!texte.empty() && texte.back() == L'\n') texte.pop_back();
  return texte;
}

const wchar_t* genreConstat(TypeConstat type) { return genreDe(type).nom; }

FichierPage fichierPage(const char* nom, const LectureVerifiee& lecture,
                        const Verification& verification) {
  FichierPage f;
  f.nom = nom != nullptr ? nom : "";
  f.phrases = &lecture.phrases;
  // Only the lines of the sentences with events: the page shows no others.
  f.lignes.assign(static_cast<std::size_t>(lecture.nbPhrases), {});
  for (const Evenement& e : verification.evenements) {
    const std::size_t s = static_cast<std::size_t>(e.phrase) - 1;
    if (e.phrase < 1 || e.phrase > lecture.nbPhrases || !f.lignes[s].empty()) continue;
    for (wchar_t** l = lecture.table[s]; l != nullptr && *l != nullptr; ++l) {
      f.lignes[s].emplace_back(*l);
    }
  }
  f.nbLignes = lecture.nbLignes;
  f.premieresLignes = lecture.premieresLignes;
  f.lu = verification.lisible;
  if (!f.lu) f.echec = texteDesMessages(verification.messages);
  for (const Evenement& e : verification.evenements) {
    ConstatPage c;
    c.ligne = e.ligne;
    c.phrase = e.phrase;
    c.proposition = e.proposition;
    c.genre = genreConstat(e.type);
    c.message = e.message;
    f.constats.push_back(std::move(c));
  }
  return f;
}

namespace {

// The path's last component.
std::string dernierNom(const std::string& chemin) {
  std::size_t barre = chemin.find_last_of('/');
  return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

}  // namespace

std::string dossierDesPages(const char* page) {
  std::string chemin = page;
  std::size_t barre = chemin.find_last_of('/');
  std::size_t debutNom = barre == std::string::npos ? 0 : barre + 1;
  std::size_t point = chemin.find_last_of('.');
  // A name that is only an extension (".html") keeps it.
  if (point == std::string::npos || point <= debutNom) point = chemin.size();
  return chemin.substr(0, point) + ".d";
}

std::string nomPageFichier(std::size_t numero, std::size_t nbFichiers, const char* nom) {
  int chiffres = 3;
  for (std::size_t n = nbFichiers; n >= 1000; n /= 10) ++chiffres;
  char numeroEcrit[32];
  std::snprintf(numeroEcrit, sizeof numeroEcrit, "%0*zu-", chiffres, numero);
  std::string base = std::strcmp(nom, "-") == 0 ? "entree-standard" : dernierNom(nom);
  std::size_t point = base.find_last_of('.');
  if (point != std::string::npos && point > 0) base.erase(point);
  // The name is a link of the index: letters, digits, '-', '_' and '.' only.
  for (char& c : base) {
    const bool sur = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '_' || c == '.';
    if (!sur) c = '_';
  }
  if (base.empty()) base = "fichier";
  return numeroEcrit + base + ".html";
}

PageVerification::PageVerification(const char* page, bool index, std::size_t nbFichiers)
    : page_(page), index_(index), nbFichiers_(nbFichiers) {
  if (index_) dossier_ = dossierDesPages(page);
}

SortieDifferee::Resultat PageVerification::ajouter(const char* nom, const LectureVerifiee& lecture,
                                                   const Verification& verification) {
  const std::size_t numero = (index_ ? resumes_.size() : fichiers_.size()) + 1;
  FichierPage f = fichierPage(nom, lecture, verification);
  if (!index_) {
    fichiers_.push_back(std::move(f));
    return SortieDifferee::ECRITE;
  }
  const std::string nomPage = nomPageFichier(numero, nbFichiers_, nom);
  resumes_.push_back(resumer(f, numero, dernierNom(dossier_) + "/" + nomPage));
  chemin_ = dossier_;
  codeErreur_ = 0;
  if (mkdir(dossier_.c_str(), 0777) != 0 && errno != EEXIST) {
    codeErreur_ = errno;
    return SortieDifferee::OUVERTURE_IMPOSSIBLE;
  }
  chemin_ = dossier_ + "/" + nomPage;
  SortieDifferee sortie(chemin_.c_str());
  if (sortie.flux() != nullptr) ecrirePageFichierHTML(sortie.flux(), numero, f, "../" + dernierNom(page_));
  SortieDifferee::Resultat resultat = sortie.valider();
  codeErreur_ = sortie.codeErreur();
  return resultat;
}

SortieDifferee::Resultat PageVerification::terminer() {
  chemin_ = page_;
  SortieDifferee sortie(page_.c_str());
  if (sortie.flux() == nullptr) {
    // Nothing to write into: valider tells why.
  } else if (index_) {
    ecrireIndexHTML(sortie.flux(), resumes_);
  } else {
    ecrirePageHTML(sortie.flux(), fichiers_);
  }
  SortieDifferee::Resultat resultat = sortie.valider();
  codeErreur_ = sortie.codeErreur();
  return resultat;
}

}  // namespace pretolvan
