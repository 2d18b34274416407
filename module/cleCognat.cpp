// Spelling keys and the weighted edit distance of the cognate finder
// (cleCognat.h).

#include "cleCognat.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

namespace cognats {

namespace {

// Where a rewriting rule applies: to every spelling, or to French words
// only (a romaji spelling has no mute e and no ou for u).
enum class Portee : unsigned char { tous, francais };

// At a position where motif stands, followed by one of suivants (anything
// when it is empty, the end of the word for "$"), the rule writes
// remplacement and goes on after motif.  The first rule that applies wins,
// so the longer patterns come first.
struct Regle {
  const char* motif;
  const char* suivants;
  const char* remplacement;
  Portee portee;
};

constexpr Portee T = Portee::tous;
constexpr Portee F = Portee::francais;

constexpr Regle regles[] = {
    // Vowels that French writes with two letters.
    {"eaux", "$", "o", F},
    {"eau", "", "o", F},
    {"au", "", "o", F},
    {"ou", "", "u", F},
    {"oi", "", "wa", F},
    {"ai", "", "e", F},
    {"ei", "", "e", F},
    {"eu", "", "e", F},
    // -tion, -ssion, -sion: shon, jon in a katakana.
    {"ssion", "", "xon", T},
    {"tion", "", "xon", F},
    {"sion", "", "jon", F},
    // sh, ch and tch (the doubled chi of a small tsu) are one sound.
    {"sch", "", "x", T},
    {"tch", "", "x", T},
    {"cch", "", "x", T},
    {"ch", "", "x", T},
    {"sh", "", "x", T},
    {"ph", "", "f", T},
    {"th", "", "t", T},
    {"gh", "", "g", T},
    {"rh", "", "r", T},
    // c, k, q: hard c is k, soft c is s.
    {"qu", "", "k", T},
    {"q", "", "k", T},
    {"ck", "", "k", T},
    {"cc", "eiy#", "ks", F},
    {"sc", "eiy#", "s", F},
    {"c", "eiy#", "s", T},
    {"c", "", "k", T},
    {"x", "", "ks", F},
    // Hard and soft g.
    {"gu", "eiy#", "g", F},
    {"ge", "aou", "j", F},
    {"g", "eiy#", "j", F},
    {"gn", "", "ny", F},
    // The tsu of a katakana stands for a t.
    {"ts", "", "t", T},
    // Letters a katakana does not tell apart.
    {"y", "", "i", T},
    {"l", "", "r", T},
    {"v", "", "b", T},
};

// The final mute e of a French key.
constexpr char muet = '#';

bool estVoyelle(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// The rules by the letter their pattern begins with, in table order, with
// the pattern's length: a word's letters try only their own rules.
struct RegleIndexee {
  const Regle* regle;
  std::size_t longueur;
};
using ReglesParLettre = std::array<std::vector<RegleIndexee>, 26>;

ReglesParLettre indexerRegles() {
  ReglesParLettre t;
  for (const Regle& r : regles) t[r.motif[0] - 'a'].push_back({&r, std::strlen(r.motif)});
  return t;
}

bool sApplique(const RegleIndexee& ri, const std::string& mot, std::size_t i, bool francais) {
  const Regle& r = *ri.regle;
  if (r.portee == Portee::francais && !francais) return false;
  const std::size_t n = ri.longueur;
  if (i + n > mot.size() || std::memcmp(mot.data() + i, r.motif, n) != 0) return false;
  if (r.suivants[0] == '\0') return true;
  const std::size_t apres = i + n;
  if (r.suivants[0] == '$') return apres == mot.size();
  return apres < mot.size() && std::strchr(r.suivants, mot[apres]) != nullptr;
}

std::string reecrire(const std::string& mot, bool francais) {
  static const ReglesParLettre parLettre = indexerRegles();
  std::string sortie;
  sortie.reserve(mot.size() + 4);
  std::size_t i = 0;
  while (i < mot.size()) {
    const char c = mot[i];
    if (c == muet && i + 1 == mot.size()) {
      sortie += c;
      ++i;
      continue;
    }
    if (c < 'a' || c > 'z') {
      ++i;
      continue;
    }
    const RegleIndexee* trouvee = nullptr;
    for (const RegleIndexee& ri : parLettre[c - 'a']) {
      if (sApplique(ri, mot, i, francais)) {
        trouvee = &ri;
        break;
      }
    }
    if (trouvee == nullptr) {
      sortie += c;
      ++i;
    } else {
      sortie += trouvee->regle->remplacement;
      i += trouvee->longueur;
    }
  }
  // A letter written twice is one sound (a doubled consonant, a long
  // vowel), and m before b or p sounds n, as a katakana ン writes it.
  std::string cle;
  cle.reserve(sortie.size());
  for (std::size_t j = 0; j < sortie.size(); ++j) {
    char c = sortie[j];
    if (!cle.empty() && cle.back() == c) continue;
    if (c == 'm' && j + 1 < sortie.size() && (sortie[j + 1] == 'b' || sortie[j + 1] == 'p')) c = 'n';
    cle += c;
  }
  return cle;
}

// ---------------------------------------------------------------------------
// Costs.

// Swapping two letters: pairs a loanword trades, at their cost; other
// consonants 1, two vowels 0.5, a vowel for a consonant 1.2.
struct Echange {
  char a, b;
  float cout;
};
constexpr Echange echanges[] = {
    {'s', 'z', 0.3f}, {'s', 'x', 0.4f}, {'x', 'j', 0.4f}, {'z', 'j', 0.3f}, {'s', 'j', 0.5f},
    {'t', 'd', 0.4f}, {'k', 'g', 0.4f}, {'p', 'b', 0.4f}, {'f', 'h', 0.3f}, {'f', 'p', 0.6f},
    {'b', 'w', 0.4f}, {'n', 'm', 0.3f}, {'t', 'x', 0.3f}, {'d', 'j', 0.3f}, {'k', 's', 0.7f},
    {'t', 's', 0.7f}, {'e', 'i', 0.4f}, {'o', 'u', 0.4f}, {'u', 'w', 0.3f}, {'i', 'e', 0.4f},
};

using Table = std::array<std::array<float, 26>, 26>;

Table tableEchanges() {
  Table t{};
  for (int a = 0; a < 26; ++a) {
    for (int b = 0; b < 26; ++b) {
      const bool va = estVoyelle(static_cast<char>('a' + a));
      const bool vb = estVoyelle(static_cast<char>('a' + b));
      t[a][b] = a == b ? 0.0f : va && vb ? 0.5f : va != vb ? 1.2f : 1.0f;
    }
  }
  for (const Echange& e : echanges) {
    t[e.a - 'a'][e.b - 'a'] = e.cout;
    t[e.b - 'a'][e.a - 'a'] = e.cout;
  }
  return t;
}

const Table& echange() {
  static const Table t = tableEchanges();
  return t;
}

// Whether the letter is the vowel Japanese adds after a consonant: u after
// any, o after t and d, i after sh, ch and j.
bool estEpenthetique(const std::string& s, std::size_t i) {
  const char c = s[i];
  if (i == 0 || !estVoyelle(c) || estVoyelle(s[i - 1])) return false;
  const char avant = s[i - 1];
  return c == 'u' || (c == 'o' && (avant == 't' || avant == 'd')) ||
         (c == 'i' && (avant == 'x' || avant == 'j'));
}

// Leaving out a letter of the katakana's spelling: the added vowel costs
// little (less than matching a French vowel, so that a French word without
// it wins), another vowel more, a consonant 1.
float coutOubliKatakana(const std::string& s, std::size_t i) {
  const char c = s[i];
  if (!estVoyelle(c)) return c == 'n' ? 0.8f : 1.0f;
  if (estEpenthetique(s, i)) return c == 'i' ? 0.15f : 0.1f;
  if (i == 0 || estVoyelle(s[i - 1])) return 0.6f;
  return 0.5f;
}

// What matching an added vowel to a French vowel costs besides the swap:
// the u of ku is most often added, the i of shi or ji often the word's own.
float coutEpentheseLue(char c) { return c == 'u' ? 0.15f : c == 'o' ? 0.15f : 0.1f; }

// Leaving out a letter of the French word: what a katakana often does not
// show (a medial e, h, a silent final consonant, r before a consonant).
float coutOubliFrancais(const std::string& cle, std::size_t j) {
  const char c = cle[j];
  if (c == muet) return 0.05f;
  // A final consonant before the mute e is the word's last sound.
  const bool derniere = j + 1 == cle.size() || (j + 2 == cle.size() && cle[j + 1] == muet);
  if (c == 'h') return 0.3f;
  if (c == 'e') return 0.4f;
  if (estVoyelle(c)) return 0.6f;
  if (derniere && (c == 't' || c == 's' || c == 'd' || c == 'z')) return 0.5f;
  if (c == 'r' && (derniere || !estVoyelle(cle[j + 1]))) return 0.5f;
  return 1.0f;
}

}  // namespace

std::string cleRomaji(const std::string& romaji) {
  std::string s;
  for (std::size_t i = 0; i < romaji.size(); ++i) {
    if (romaji[i] == 'y' && i > 0 && !estVoyelle(romaji[i - 1])) continue;
    s += romaji[i];
  }
  return reecrire(s, false);
}

std::string cleFrancaise(const std::string& neutre) { return reecrire(neutre, true); }

TreillisPret::TreillisPret(const Treillis& treillis) {
  for (const Segment& segment : treillis) {
    if (segment.empty()) continue;
    segments_.emplace_back();
    for (const Orthographe& o : segment) {
      std::vector<Lettre> lettres;
      for (std::size_t i = 0; i < o.cle.size(); ++i) {
        const char c = o.cle[i];
        Lettre l;
        l.indice = c >= 'a' && c <= 'z' ? c - 'a' : 0;
        const bool ajoutee = !o.voyellesPropres && estEpenthetique(o.cle, i);
        l.oubli = ajoutee || !estVoyelle(c) || i == 0 || estVoyelle(o.cle[i - 1])
                      ? coutOubliKatakana(o.cle, i)
                      : 0.5f;
        l.lue = ajoutee ? coutEpentheseLue(c) : 0.0f;
        // The added vowel read as the mute e costs next to nothing: a
        // katakana word ends in a vowel where French ends in a mute e
        // (テント tente, グループ groupe).
        l.muet = (estVoyelle(c) ? 0.3f : 1.2f) + (l.lue > 0.0f ? -0.25f : 0.0f);
        lettres.push_back(l);
      }
      segments_.back().push_back({std::move(lettres), o.cout});
    }
  }
}

float distance(const TreillisPret& treillis, std::string_view cle) {
  // Rows of at most a few tens of cells: on the stack.
  constexpr std::size_t maxCle = 64;
  const std::size_t n = std::min(cle.size(), maxCle - 1);
  const std::string mot(cle.substr(0, n));
  float oubliF[maxCle];
  int indiceF[maxCle];
  // What reading an added vowel as this French letter adds: the vowel's
  // cost for a vowel, nothing for a consonant; the mute e has its own.
  float parLue[maxCle];
  bool muetF[maxCle];
  for (std::size_t j = 0; j < n; ++j) {
    oubliF[j] = coutOubliFrancais(mot, j);
    const char c = mot[j];
    muetF[j] = c == muet;
    indiceF[j] = c >= 'a' && c <= 'z' ? c - 'a' : 0;
    parLue[j] = estVoyelle(c) ? 1.0f : 0.0f;
  }
  const Table& t = echange();
  float ligne[maxCle], suivante[maxCle], courante[maxCle], meilleure[maxCle];
  ligne[0] = 0.0f;
  for (std::size_t j = 1; j <= n; ++j) ligne[j] = ligne[j - 1] + oubliF[j - 1];
  for (const auto& segment : treillis.segments_) {
    std::fill(meilleure, meilleure + n + 1, 1e9f);
    for (const TreillisPret::Chemin& chemin : segment) {
      for (std::size_t j = 0; j <= n; ++j) courante[j] = ligne[j] + chemin.cout;
      for (const TreillisPret::Lettre& l : chemin.lettres) {
        const auto& rangee = t[l.indice];
        suivante[0] = courante[0] + l.oubli;
        for (std::size_t j = 1; j <= n; ++j) {
          const float lecture = muetF[j - 1] ? l.muet : rangee[indiceF[j - 1]] + parLue[j - 1] * l.lue;
          float v = courante[j] + l.oubli;
          v = std::min(v, suivante[j - 1] + oubliF[j - 1]);
          v = std::min(v, courante[j - 1] + lecture);
          suivante[j] = v;
        }
        std::copy(suivante, suivante + n + 1, courante);
      }
      for (std::size_t j = 0; j <= n; ++j) meilleure[j] = std::min(meilleure[j], courante[j]);
    }
    std::copy(meilleure, meilleure + n + 1, ligne);
  }
  return ligne[n];
}

float distance(const Treillis& treillis, const std::string& cle) {
  return distance(TreillisPret(treillis), cle);
}

std::size_t longueurMinimale(const Treillis& treillis) {
  std::size_t court = 0;
  for (const Segment& segment : treillis) {
    std::size_t l = 0;
    bool premier = true;
    for (const Orthographe& o : segment) {
      if (premier || o.cle.size() < l) l = o.cle.size();
      premier = false;
    }
    court += l;
  }
  return court;
}

float score(float d, std::size_t longueurCle, std::size_t longueurKatakana) {
  // The distance weighed against the mean length of the two spellings.
  const float longueur = static_cast<float>(std::max<std::size_t>(longueurCle + longueurKatakana, 2));
  return std::max(0.0f, 1.0f - 2.0f * d / longueur);
}

}  // namespace cognats
