// The lexicon of the cognate finder: reading the list, and the katakana
// words of a text (cognats.h); the index is indexCognats.h.

#include "cognats.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "caractere.h"
#include "cleCognat.h"
#include "fichier.h"
#include "indexCognats.h"
#include "lecture.h"
#include "raisonErreur.h"
#include "segmentsKatakana.h"
#include "utf8.h"

namespace {

// One wide character per byte is always room enough, since a UTF-8 character takes at least one
// byte; the string is then cut to the count the decoding returns.
std::wstring decoder(std::string_view octets) {
  std::wstring texte(octets.size(), L'\0');
  texte.resize(utf8::decoder(octets.data(), octets.data() + octets.size(), &texte[0]));
  return texte;
}

bool estUtf8(std::string_view octets) {
  const unsigned char* debut = reinterpret_cast<const unsigned char*>(octets.data());
  return utf8::premierInvalide(debut, debut + octets.size()) == debut + octets.size();
}

}  // namespace

// ---------------------------------------------------------------------------

namespace {

// The lines of a word list, blank ones dropped and a final carriage return
// taken off; the number of the first line that is not UTF-8, or 0.
long lignesMots(const std::string& texte, std::vector<std::string>& mots) {
  long numero = 0;
  std::size_t debut = 0;
  while (debut < texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    // Blank lines count too, so that the number returned is the line's place in the file: a bad
    // line after one word and one blank line is 3.
    ++numero;
    std::string_view ligne(texte.data() + debut, fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    // The words of the lines before stay in mots; the caller must drop them.
    if (!estUtf8(ligne)) return numero;
    if (!ligne.empty()) mots.emplace_back(ligne);
    debut = fin + 1;
  }
  return 0;
}

}  // namespace

Lexique::Lexique(const std::string& chemin) {
  FILE* flux = ouvrirFichier(chemin.c_str(), "r");
  if (flux == nullptr) {
    // Read at once, before building the message can change errno.
    numeroErreur_ = errno;
    erreur_ = "impossible d'ouvrir le lexique " + chemin + " : " + raisonErreur(numeroErreur_);
    // Even a failed load makes an index, an empty one, because taille and cognats use index_
    // without testing it.
    indexer({});
    return;
  }
  std::string texte;
  parcourirOctets(flux, [&](const char* octets, std::size_t n) { texte.append(octets, n); });
  const bool erreurLecture = ferror(flux) != 0;
  // Kept before the file is closed, which may overwrite errno.
  const int numero = errno;
  fermerFichier(flux);
  if (erreurLecture) {
    numeroErreur_ = numero;
    erreur_ = "erreur de lecture du lexique " + chemin + " : " + raisonErreur(numero);
    indexer({});
    return;
  }
  std::vector<std::string> mots;
  ligneErreur_ = lignesMots(texte, mots);
  if (ligneErreur_ != 0) {
    erreur_ = "le lexique " + chemin + " n'est pas en UTF-8 (ligne " +
              std::to_string(ligneErreur_) + ")";
    // A list with one bad line gives no words at all, rather than those that came before it.
    mots.clear();
  }
  indexer(mots);
}

Lexique::Lexique(const std::vector<std::string>& mots) {
  std::vector<std::string> gardes;
  for (std::size_t i = 0; i < mots.size(); ++i) {
    if (!estUtf8(mots[i])) {
      // Counted from 1, with the empty strings that the index leaves out.
      ligneErreur_ = static_cast<long>(i + 1);
      erreur_ = "le mot " + std::to_string(i + 1) + " du lexique n'est pas en UTF-8";
      gardes.clear();
      break;
    }
    if (!mots[i].empty()) gardes.push_back(mots[i]);
  }
  indexer(gardes);
}

// Defaulted here, where IndexCognats is a complete type, as deleting the index requires.
Lexique::~Lexique() = default;
Lexique::Lexique(Lexique&&) noexcept = default;
Lexique& Lexique::operator=(Lexique&&) noexcept = default;

void Lexique::indexer(const std::vector<std::string>& mots) {
  index_ = std::make_unique<IndexCognats>(mots);
}

std::size_t Lexique::taille() const { return index_->taille(); }

std::vector<Cognat> Lexique::cognats(const std::string& katakana, int k) const {
  // The UTF-8 test has to come before decoder, which does not check its input itself.
  if (k <= 0 || index_->taille() == 0 || !estUtf8(katakana)) return {};
  cognats::Treillis treillis;
  if (!cognats::treillisKatakana(decoder(katakana), treillis)) return {};
  std::vector<Cognat> sortie;
  for (const IndexCognats::Trouve& t : index_->chercher(treillis, k)) {
    sortie.push_back({std::string(index_->mot(t.mot)), t.score});
  }
  return sortie;
}

std::vector<std::string> motsKatakana(const std::string& texte) {
  std::vector<std::string> mots;
  std::unordered_set<std::string> vus;
  std::string courant;
  // Ends the current run. An empty run adds nothing, so separators may follow one another, and a
  // word already seen is skipped: A, B, A gives A, B, in order of first appearance.
  auto finir = [&] {
    if (!courant.empty() && vus.insert(courant).second) mots.push_back(courant);
    courant.clear();
  };
  const unsigned char* p = reinterpret_cast<const unsigned char*>(texte.data());
  const unsigned char* fin = p + texte.size();
  while (p < fin) {
    std::size_t n = *p < 0x80 ? 1 : utf8::longueurMultioctet(p, fin);
    if (n == 0) {
      finir();
      // An invalid sequence ends the word like any separator, and reading resumes one byte further
      // on.
      ++p;
      continue;
    }
    wchar_t c;
    utf8::decoder(reinterpret_cast<const char*>(p), reinterpret_cast<const char*>(p + n), &c);
    if (EstKatakana(c)) {
      // The bytes are copied as they stand, so the word needs no encoding back.
      courant.append(reinterpret_cast<const char*>(p), n);
    } else {
      finir();
    }
    p += n;
  }
  // A word that runs to the end of the text has no separator to end it.
  finir();
  return mots;
}
