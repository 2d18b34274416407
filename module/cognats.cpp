// The lexicon of the cognate finder: reading, the index of the keys by
// their consonants, and the queries (cognats.h).

#include "cognats.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "cleCognat.h"
#include "caractere.h"
#include "fichier.h"
#include "formes.h"
#include "lecture.h"
#include "segmentsKatakana.h"
#include "utf8.h"

namespace {

// A consonant class (cleCognat.h) as a number from 1 to 6; 0 stands for
// the start and the end of a word.
int numeroClasse(char classe) {
  switch (classe) {
    case 'K': return 1;
    case 'S': return 2;
    case 'T': return 3;
    case 'N': return 4;
    case 'R': return 5;
    case 'P': return 6;
    default: return 0;
  }
}
constexpr int nbClasses = 7;
constexpr int nbPaires = nbClasses * nbClasses;

// The consonant classes of a key, in order.
std::string squelette(const std::string& cle) {
  std::string s;
  for (char c : cle) {
    const char classe = cognats::classeConsonne(c);
    if (classe != 0) s += static_cast<char>(numeroClasse(classe));
  }
  return s;
}

// The pairs of a skeleton, the start and the end included ("^K", "KS",
// "T$", or "^$" for a word without consonants), each once.
void paires(const std::string& s, std::vector<int>& sortie) {
  sortie.clear();
  int avant = 0;
  for (char c : s) {
    sortie.push_back(avant * nbClasses + c);
    avant = c;
  }
  sortie.push_back(avant * nbClasses);
  std::sort(sortie.begin(), sortie.end());
  sortie.erase(std::unique(sortie.begin(), sortie.end()), sortie.end());
}

std::wstring decoder(std::string_view octets) {
  std::wstring texte(octets.size(), L'\0');
  texte.resize(utf8::decoder(octets.data(), octets.data() + octets.size(), &texte[0]));
  return texte;
}

bool estUtf8(std::string_view octets) {
  const unsigned char* debut = reinterpret_cast<const unsigned char*>(octets.data());
  return utf8::premierInvalide(debut, debut + octets.size()) == debut + octets.size();
}

// The neutral form of a French word in ASCII letters, with its final mute e
// taken off: a plain e after a consonant, in a word of three letters or more
// (an é is an e in the neutral form, and is kept).
std::string neutreAscii(const std::wstring& mot) {
  std::wstring source;
  for (wchar_t c : mot) {
    // The cedilla softens the c; letters beyond the Latin ones have no base
    // letter in ASCII, and would only be warned of.
    if (c == L'\u00E7' || c == L'\u00C7') c = L's';
    if (c < 0x250) source += c;
  }
  if (source.size() >= 3 && source.back() == L'e') {
    const wchar_t avant = source[source.size() - 2];
    if (std::wcschr(L"aeiouy\u00E9\u00E8\u00EA", avant) == nullptr) source.pop_back();
  }
  std::wstring neutre(source.size() * 2 + 2, L'\0');
  bool diacrite = false;
  FormeNeutre(source.c_str(), &neutre[0], static_cast<unsigned short>(neutre.size()), diacrite);
  std::string ascii;
  for (wchar_t c : neutre) {
    if (c == L'\0') break;
    if (c >= L'a' && c <= L'z') ascii += static_cast<char>(c);
  }
  return ascii;
}

}  // namespace

// The words, their keys and the index of the keys by pairs of consonant
// classes, all in flat arrays.
class IndexCognats {
 public:
  explicit IndexCognats(const std::vector<std::string>& mots) {
    const std::size_t n = mots.size();
    debutsMots_.reserve(n + 1);
    debutsCles_.reserve(n + 1);
    longueursSquelettes_.reserve(n);
    pluriels_.assign(n, false);
    std::vector<std::uint32_t> comptes(nbPaires + 1, 0);
    std::vector<std::vector<int>> pairesMots(0);
    std::vector<int> p;
    std::vector<std::uint8_t> pairesPlates;
    std::vector<std::uint32_t> debutsPaires{0};
    for (const std::string& mot : mots) {
      debutsMots_.push_back(static_cast<std::uint32_t>(texteMots_.size()));
      texteMots_ += mot;
      const std::string cle = cognats::cleFrancaise(neutreAscii(decoder(mot)));
      debutsCles_.push_back(static_cast<std::uint32_t>(texteCles_.size()));
      texteCles_ += cle;
      const std::string s = squelette(cle);
      longueursSquelettes_.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(s.size(), 255)));
      paires(s, p);
      for (int x : p) {
        ++comptes[x + 1];
        pairesPlates.push_back(static_cast<std::uint8_t>(x));
      }
      debutsPaires.push_back(static_cast<std::uint32_t>(pairesPlates.size()));
    }
    debutsMots_.push_back(static_cast<std::uint32_t>(texteMots_.size()));
    debutsCles_.push_back(static_cast<std::uint32_t>(texteCles_.size()));
    for (int x = 0; x < nbPaires; ++x) comptes[x + 1] += comptes[x];
    debutsListes_ = comptes;
    listes_.resize(pairesPlates.size());
    for (std::size_t m = 0; m < n; ++m) {
      for (std::uint32_t i = debutsPaires[m]; i < debutsPaires[m + 1]; ++i) {
        listes_[comptes[pairesPlates[i]]++] = static_cast<std::uint32_t>(m);
      }
    }
    // A plural or another form made by a final s or x of a word the list
    // also holds ranks just after it.
    std::unordered_set<std::string_view> ensemble;
    ensemble.reserve(n);
    for (std::size_t m = 0; m < n; ++m) ensemble.insert(mot(m));
    for (std::size_t m = 0; m < n; ++m) {
      std::string_view v = mot(m);
      if (v.size() > 2 && (v.back() == 's' || v.back() == 'x') &&
          ensemble.count(v.substr(0, v.size() - 1)) != 0) {
        pluriels_[m] = true;
      }
    }
  }

  std::size_t taille() const { return debutsMots_.size() - 1; }
  std::string_view mot(std::size_t m) const {
    return std::string_view(texteMots_).substr(debutsMots_[m], debutsMots_[m + 1] - debutsMots_[m]);
  }
  std::string cle(std::size_t m) const {
    return texteCles_.substr(debutsCles_[m], debutsCles_[m + 1] - debutsCles_[m]);
  }

  std::vector<Cognat> chercher(const cognats::Treillis& treillis, int k) const;

 private:
  std::string texteMots_;
  std::vector<std::uint32_t> debutsMots_;
  std::string texteCles_;
  std::vector<std::uint32_t> debutsCles_;
  std::vector<std::uint8_t> longueursSquelettes_;
  std::vector<bool> pluriels_;
  // For each pair of classes, the words whose key holds it.
  std::vector<std::uint32_t> debutsListes_;
  std::vector<std::uint32_t> listes_;
};

namespace {

// How many words are compared closely, at most.
constexpr std::size_t nbCandidats = 400;
// What a form made by a final s or x of another word of the list loses.
constexpr float malusPluriel = 0.03f;

// The pairs of consonant classes any path through the segments may hold,
// and the length of its shortest skeleton.
void pairesTreillis(const cognats::Treillis& treillis, std::vector<int>& sortie,
                    std::size_t& longueur) {
  sortie.clear();
  longueur = 0;
  // The classes a path may end with so far (0 for the start).
  std::vector<int> fins{0};
  for (const cognats::Segment& segment : treillis) {
    std::vector<int> nouvelles;
    bool sansConsonne = false;
    std::size_t plusCourt = 99;
    for (const std::string& s : segment) {
      const std::string sq = squelette(s);
      plusCourt = std::min(plusCourt, sq.size());
      if (sq.empty()) {
        sansConsonne = true;
        continue;
      }
      for (int f : fins) sortie.push_back(f * nbClasses + sq[0]);
      for (std::size_t i = 1; i < sq.size(); ++i) sortie.push_back(sq[i - 1] * nbClasses + sq[i]);
      nouvelles.push_back(sq.back());
    }
    longueur += plusCourt == 99 ? 0 : plusCourt;
    if (sansConsonne) nouvelles.insert(nouvelles.end(), fins.begin(), fins.end());
    if (!nouvelles.empty()) {
      std::sort(nouvelles.begin(), nouvelles.end());
      nouvelles.erase(std::unique(nouvelles.begin(), nouvelles.end()), nouvelles.end());
      fins = nouvelles;
    }
  }
  for (int f : fins) sortie.push_back(f * nbClasses);
  std::sort(sortie.begin(), sortie.end());
  sortie.erase(std::unique(sortie.begin(), sortie.end()), sortie.end());
}

struct Resultat {
  std::uint32_t mot;
  float score;
  std::size_t longueur;
};

}  // namespace

std::vector<Cognat> IndexCognats::chercher(const cognats::Treillis& treillis, int k) const {
  std::vector<int> requete;
  std::size_t longueurRequete = 0;
  pairesTreillis(treillis, requete, longueurRequete);
  // The count of pairs each word shares with the query, in a table kept
  // from call to call on each thread; only the entries touched are reset.
  thread_local std::vector<std::uint8_t> comptes;
  thread_local std::vector<std::uint32_t> touches;
  if (comptes.size() < taille()) comptes.assign(taille(), 0);
  touches.clear();
  for (int x : requete) {
    for (std::uint32_t i = debutsListes_[x]; i < debutsListes_[x + 1]; ++i) {
      const std::uint32_t m = listes_[i];
      if (comptes[m]++ == 0) touches.push_back(m);
    }
  }
  // The words sharing the most pairs, those of a skeleton as long as the
  // query's first, up to nbCandidats.
  auto ecart = [&](std::uint32_t m) {
    const int d = static_cast<int>(longueursSquelettes_[m]) - static_cast<int>(longueurRequete);
    return d < 0 ? -d : d;
  };
  std::vector<std::uint32_t> candidats(touches.begin(), touches.end());
  auto meilleur = [&](std::uint32_t a, std::uint32_t b) {
    if (comptes[a] != comptes[b]) return comptes[a] > comptes[b];
    const int ea = ecart(a), eb = ecart(b);
    if (ea != eb) return ea < eb;
    return a < b;
  };
  if (candidats.size() > nbCandidats) {
    std::nth_element(candidats.begin(), candidats.begin() + nbCandidats, candidats.end(), meilleur);
    candidats.resize(nbCandidats);
  }
  for (std::uint32_t m : touches) comptes[m] = 0;

  std::vector<Resultat> resultats;
  resultats.reserve(candidats.size());
  for (std::uint32_t m : candidats) {
    const std::string c = cle(m);
    float s = cognats::score(cognats::distance(treillis, c), c.size(), treillis);
    if (pluriels_[m]) s = std::max(0.0f, s - malusPluriel);
    resultats.push_back({m, s, mot(m).size()});
  }
  std::sort(resultats.begin(), resultats.end(), [](const Resultat& a, const Resultat& b) {
    if (a.score != b.score) return a.score > b.score;
    if (a.longueur != b.longueur) return a.longueur < b.longueur;
    return a.mot < b.mot;
  });
  std::vector<Cognat> sortie;
  for (const Resultat& r : resultats) {
    if (static_cast<int>(sortie.size()) == k) break;
    std::string_view v = mot(r.mot);
    // A word the list holds twice is given once.
    bool deja = false;
    for (const Cognat& c : sortie) deja = deja || c.mot == v;
    if (!deja) sortie.push_back({std::string(v), r.score});
  }
  return sortie;
}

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
    ++numero;
    std::string_view ligne(texte.data() + debut, fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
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
    numeroErreur_ = errno;
    erreur_ = "impossible d'ouvrir le lexique " + chemin + " : " + std::strerror(numeroErreur_);
    indexer({});
    return;
  }
  std::string texte;
  parcourirOctets(flux, [&](const char* octets, std::size_t n) { texte.append(octets, n); });
  const bool erreurLecture = ferror(flux) != 0;
  const int numero = errno;
  fermerFichier(flux);
  if (erreurLecture) {
    numeroErreur_ = numero;
    erreur_ = "erreur de lecture du lexique " + chemin + " : " + std::strerror(numero);
    indexer({});
    return;
  }
  std::vector<std::string> mots;
  ligneErreur_ = lignesMots(texte, mots);
  if (ligneErreur_ != 0) {
    erreur_ = "le lexique " + chemin + " n'est pas en UTF-8 (ligne " +
              std::to_string(ligneErreur_) + ")";
    mots.clear();
  }
  indexer(mots);
}

Lexique::Lexique(const std::vector<std::string>& mots) {
  std::vector<std::string> gardes;
  for (std::size_t i = 0; i < mots.size(); ++i) {
    if (!estUtf8(mots[i])) {
      ligneErreur_ = static_cast<long>(i + 1);
      erreur_ = "le mot " + std::to_string(i + 1) + " du lexique n'est pas en UTF-8";
      gardes.clear();
      break;
    }
    if (!mots[i].empty()) gardes.push_back(mots[i]);
  }
  indexer(gardes);
}

Lexique::~Lexique() = default;
Lexique::Lexique(Lexique&&) noexcept = default;
Lexique& Lexique::operator=(Lexique&&) noexcept = default;

void Lexique::indexer(const std::vector<std::string>& mots) {
  index_ = std::make_unique<IndexCognats>(mots);
}

std::size_t Lexique::taille() const { return index_->taille(); }

std::vector<Cognat> Lexique::cognats(const std::string& katakana, int k) const {
  if (k <= 0 || index_->taille() == 0 || !estUtf8(katakana)) return {};
  cognats::Treillis treillis;
  if (!cognats::treillisKatakana(decoder(katakana), treillis)) return {};
  return index_->chercher(treillis, k);
}

std::vector<std::string> motsKatakana(const std::string& texte) {
  std::vector<std::string> mots;
  std::unordered_set<std::string> vus;
  std::string courant;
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
      ++p;
      continue;
    }
    wchar_t c;
    utf8::decoder(reinterpret_cast<const char*>(p), reinterpret_cast<const char*>(p + n), &c);
    if (EstKatakana(c)) {
      courant.append(reinterpret_cast<const char*>(p), n);
    } else {
      finir();
    }
    p += n;
  }
  finir();
  return mots;
}
