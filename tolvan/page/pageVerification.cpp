// The checker's findings and reading, as the page shows them.

#include "pageVerification.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>

#include "genresConstat.h"
#include "utf8.h"

namespace pretolvan {

namespace {

// The characters of the bytes 0x80 to 0xFF in Mac OS Roman, the encoding of
// the library's narrow messages.
constexpr wchar_t macOSRoman[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1,
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF,
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211,
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

}  // namespace

std::wstring texteDesMessages(const std::string& octets) {
  const auto* debut = reinterpret_cast<const unsigned char*>(octets.data());
  const auto* fin = debut + octets.size();
  // Messages in UTF-8 are taken as they are; the narrow messages of the
  // library are Mac OS Roman, which is never mistaken for UTF-8 in French
  // text (an accented letter is a lone byte of 0x80 or above).
  const bool enUTF8 = utf8::premierInvalide(debut, fin) == fin;
  std::wstring texte;
  for (const unsigned char* p = debut; p < fin;) {
    if (*p < 0x80) {
      texte += static_cast<wchar_t>(*p++);
    } else if (!enUTF8) {
      texte += macOSRoman[*p++ - 0x80];
    } else {
      const std::size_t n = utf8::longueurMultioctet(p, fin);
      wchar_t c;
      utf8::decoder(reinterpret_cast<const char*>(p), reinterpret_cast<const char*>(p + n), &c);
      texte += c;
      p += n;
    }
  }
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
