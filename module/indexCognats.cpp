// The words of a lexicon, their keys and their skeletons (indexCognats.h).

#include "indexCognats.h"

#include <algorithm>
#include <cstring>

#include "formes.h"
#include "utf8.h"

namespace {

// The consonant a skeleton writes for a key's letter, 0 for a vowel and
// for the letters left out.
char consonneSquelette(char c) {
  switch (c) {
    case 'z': return 's';
    case 'd': return 't';
    case 'g': return 'k';
    case 'b': return 'p';
    case 'h': return 0;
    case 'w': return 0;
    case 'm': return 'n';
    default: return std::strchr("fjknprstx", c) != nullptr && c != '\0' ? c : 0;
  }
}

std::string squelette(std::string_view cle) {
  std::string s;
  for (char c : cle) {
    const char q = consonneSquelette(c);
    // A consonant written twice is one (after the swaps are taken as one).
    if (q != 0 && (s.empty() || s.back() != q)) s += q;
  }
  return s;
}

// FNV-1a, in 32 bits for the skeletons and 64 for the words: its two
// constants for each width.
template <class Entier>
struct Fnv;
template <>
struct Fnv<std::uint32_t> {
  static constexpr std::uint32_t base = 2166136261u, premier = 16777619u;
};
template <>
struct Fnv<std::uint64_t> {
  static constexpr std::uint64_t base = 14695981039346656037ull, premier = 1099511628211ull;
};

template <class Entier>
Entier fnv(std::string_view s) {
  Entier h = Fnv<Entier>::base;
  for (char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= Fnv<Entier>::premier;
  }
  return h;
}

// The hash of a skeleton: two skeletons that share one only bring more
// words to compare.  The empty skeleton of a word without consonants has
// one of its own.
std::uint32_t empreinte(std::string_view s) { return fnv<std::uint32_t>(s); }

// The hashes of the skeletons with one consonant less, each once (a
// consonant taken out may bring two alike together: they are one), made
// without making the skeletons (the indexing makes two million).
void empreintesAmputees(const std::string& s, std::vector<std::uint32_t>& sortie) {
  sortie.clear();
  for (std::size_t i = 0; i < s.size(); ++i) {
    std::uint32_t h = Fnv<std::uint32_t>::base;
    char avant = 0;
    for (std::size_t j = 0; j < s.size(); ++j) {
      if (j == i || s[j] == avant) continue;
      avant = s[j];
      h ^= static_cast<unsigned char>(s[j]);
      h *= Fnv<std::uint32_t>::premier;
    }
    if (std::find(sortie.begin(), sortie.end(), h) == sortie.end()) sortie.push_back(h);
  }
}

// The hash of a word.
std::uint64_t empreinte64(std::string_view s) { return fnv<std::uint64_t>(s); }

std::wstring decoder(std::string_view octets) {
  std::wstring texte(octets.size(), L'\0');
  texte.resize(utf8::decoder(octets.data(), octets.data() + octets.size(), &texte[0]));
  return texte;
}

// Endings that only the forms of a verb in -er take, UTF-8; and -e and -es,
// which nouns share, but which, after the stem of an infinitive the list
// holds, are more often the verb's (concerte, filme).
constexpr std::string_view terminaisonsVerbales[] = {
    "eraient", "assions", "assiez", "assent", "erions", "eriez", "erais", "erait", "erons",
    "erez", "eront", "aient", "èrent", "asses", "âmes", "âtes", "ions", "iez", "ons", "ent",
    "ait", "ais", "ant", "asse", "erai", "eras", "era", "ez", "ai", "as", "ât", "ée", "ées",
    "és", "é", "a", "es", "e"};

// The neutral form of a French word in ASCII letters, its final mute e
// written '#' (cleCognat.h): the plain e that ends a word of three letters
// or more, after a consonant (tente) or a vowel (partie, idée, marque); an é
// is an e in the neutral form, and is kept (café).
std::string neutreAscii(const std::wstring& mot) {
  std::wstring source;
  for (wchar_t c : mot) {
    // The cedilla softens the c; letters beyond the Latin ones have no base
    // letter in ASCII, and would only be warned of.
    if (c == L'\u00E7' || c == L'\u00C7') c = L's';
    if (c < 0x250) source += c;
  }
  bool muet = false;
  const std::size_t n = source.size();
  if (n >= 3 && source[n - 1] == L'e') {
    muet = true;
    source.pop_back();
  }
  std::string ascii;
  // A word of lower-case ASCII letters is its own neutral form.
  const bool simple = std::all_of(source.begin(), source.end(), [](wchar_t c) {
    return (c >= L'a' && c <= L'z') || c == L'-' || c == L'\'';
  });
  if (simple) {
    for (wchar_t c : source) {
      if (c >= L'a' && c <= L'z') ascii += static_cast<char>(c);
    }
  } else {
    std::wstring neutre(source.size() * 2 + 2, L'\0');
    bool diacrite = false;
    FormeNeutre(source.c_str(), &neutre[0], static_cast<unsigned short>(neutre.size()), diacrite);
    for (wchar_t c : neutre) {
      if (c == L'\0') break;
      if (c >= L'a' && c <= L'z') ascii += static_cast<char>(c);
    }
  }
  if (muet) ascii += '#';
  return ascii;
}

// How many words are compared closely, at most.
constexpr std::size_t nbCandidats = 600;
// How many skeletons of a katakana word are looked up, at most (a long
// word with many spellings has thousands; the first ones come from the
// first spellings).
constexpr std::size_t nbSquelettes = 96;
// What a plural or a verb form loses beside the words of the same score.
constexpr float malusFlexion = 0.03f;

// The consonants a katakana consonant may stand for in a French word,
// besides its own: ジ and チ were once di and ti (ラジオ radio, チケット
// ticket), チ and シ also write a French s (シリーズ série).
std::string_view substituts(char c) {
  if (c == 'j') return "jt";
  if (c == 'x') return "xts";
  return {};
}

// The skeletons of the paths through the segments, those of the first
// spellings first.
std::vector<std::string> squelettesTreillis(const cognats::Treillis& treillis) {
  std::vector<std::string> courants{""};
  for (const cognats::Segment& segment : treillis) {
    std::vector<std::string> suites;
    for (const cognats::Orthographe& o : segment) {
      const std::string s = squelette(o.cle);
      if (s.empty()) {
        if (std::find(suites.begin(), suites.end(), s) == suites.end()) suites.push_back(s);
        continue;
      }
      // Each consonant alone, then with its substitutes.
      std::vector<std::string> variantes{""};
      for (char c : s) {
        std::string_view choix = substituts(c);
        std::vector<std::string> v2;
        for (const std::string& v : variantes) {
          v2.push_back(v + c);
          for (char d : choix) {
            if (d != c) v2.push_back(v + d);
          }
        }
        variantes = v2;
      }
      for (const std::string& v : variantes) {
        if (std::find(suites.begin(), suites.end(), v) == suites.end()) suites.push_back(v);
      }
    }
    std::vector<std::string> nouveaux;
    for (const std::string& c : courants) {
      for (const std::string& s : suites) {
        std::string t = c;
        for (char x : s) {
          if (t.empty() || t.back() != x) t += x;
        }
        if (std::find(nouveaux.begin(), nouveaux.end(), t) == nouveaux.end()) nouveaux.push_back(t);
        if (nouveaux.size() == nbSquelettes) break;
      }
      if (nouveaux.size() == nbSquelettes) break;
    }
    if (!nouveaux.empty()) courants = nouveaux;
  }
  return courants;
}

// The words filed under the skeleton of that hash, appended with their
// distance to the query (its rank) when they are not there already.
void trouver(const std::vector<std::uint64_t>& table, std::uint32_t empreinteSquelette,
             std::uint8_t rang, std::vector<std::uint8_t>& rangs,
             std::vector<std::uint32_t>& trouves) {
  const std::uint64_t h = static_cast<std::uint64_t>(empreinteSquelette) << 32;
  auto debut = std::lower_bound(table.begin(), table.end(), h);
  for (auto i = debut; i != table.end() && (*i & 0xFFFFFFFF00000000ull) == h; ++i) {
    const std::uint32_t m = static_cast<std::uint32_t>(*i);
    if (rangs[m] == 0) trouves.push_back(m);
    if (rangs[m] == 0 || rangs[m] > rang) rangs[m] = rang;
  }
}

struct Resultat {
  std::uint32_t mot;
  float score;
  std::size_t longueur;
};

}  // namespace

IndexCognats::IndexCognats(const std::vector<std::string>& mots) {
  const std::size_t n = mots.size();
  debutsMots_.reserve(n + 1);
  debutsCles_.reserve(n + 1);
  entiers_.reserve(n);
  std::vector<std::uint32_t> h;
  for (std::size_t m = 0; m < n; ++m) {
    debutsMots_.push_back(static_cast<std::uint32_t>(texteMots_.size()));
    texteMots_ += mots[m];
    const std::string c = cognats::cleFrancaise(neutreAscii(decoder(mots[m])));
    debutsCles_.push_back(static_cast<std::uint32_t>(texteCles_.size()));
    texteCles_ += c;
    const std::string s = squelette(c);
    entiers_.push_back(static_cast<std::uint64_t>(empreinte(s)) << 32 | m);
    empreintesAmputees(s, h);
    for (std::uint32_t x : h) amputes_.push_back(static_cast<std::uint64_t>(x) << 32 | m);
  }
  debutsMots_.push_back(static_cast<std::uint32_t>(texteMots_.size()));
  debutsCles_.push_back(static_cast<std::uint32_t>(texteCles_.size()));
  std::sort(entiers_.begin(), entiers_.end());
  std::sort(amputes_.begin(), amputes_.end());

  // A loanword is most often a noun: a plural (a final s or x after a word
  // the list holds) or a form of a verb in -er (one of the endings above
  // after the stem of an infinitive the list holds) ranks just after the
  // words of the same score.
  formesFlechies_.assign(n, false);
  // The words of the list by a 64-bit hash of theirs, sorted: two words
  // that share one would only lose a little rank.
  std::vector<std::uint64_t> ensemble(n);
  for (std::size_t m = 0; m < n; ++m) ensemble[m] = empreinte64(mot(m));
  std::sort(ensemble.begin(), ensemble.end());
  auto tient = [&](std::string_view v) {
    return std::binary_search(ensemble.begin(), ensemble.end(), empreinte64(v));
  };
  std::string infinitif;
  for (std::size_t m = 0; m < n; ++m) {
    std::string_view v = mot(m);
    if (v.size() > 2 && (v.back() == 's' || v.back() == 'x') &&
        tient(v.substr(0, v.size() - 1))) {
      formesFlechies_[m] = true;
      continue;
    }
    for (std::string_view fin : terminaisonsVerbales) {
      const std::size_t l = fin.size();
      if (v.size() < l + 2 || v.substr(v.size() - l) != fin) continue;
      infinitif.assign(v.substr(0, v.size() - l));
      infinitif += "er";
      if (tient(infinitif)) {
        formesFlechies_[m] = true;
        break;
      }
    }
  }
}

std::string_view IndexCognats::mot(std::size_t m) const {
  return std::string_view(texteMots_).substr(debutsMots_[m], debutsMots_[m + 1] - debutsMots_[m]);
}

std::string_view IndexCognats::cle(std::size_t m) const {
  return std::string_view(texteCles_).substr(debutsCles_[m], debutsCles_[m + 1] - debutsCles_[m]);
}

std::vector<IndexCognats::Trouve> IndexCognats::chercher(const cognats::Treillis& treillis, int k) const {
  // The rank of each word found (1 for its own skeleton, 2 and 3 for one
  // consonant more or less, 4 for one swapped), in a table kept from call
  // to call on each thread; only the entries set are reset.
  thread_local std::vector<std::uint8_t> rangs;
  thread_local std::vector<std::uint32_t> trouves;
  if (rangs.size() < taille()) rangs.assign(taille(), 0);
  trouves.clear();
  std::vector<std::uint32_t> a;
  const std::vector<std::string> squelettes = squelettesTreillis(treillis);
  for (const std::string& s : squelettes) trouver(entiers_, empreinte(s), 1, rangs, trouves);
  for (const std::string& s : squelettes) trouver(amputes_, empreinte(s), 2, rangs, trouves);
  for (const std::string& s : squelettes) {
    empreintesAmputees(s, a);
    for (std::uint32_t x : a) trouver(entiers_, x, 3, rangs, trouves);
  }
  if (trouves.size() < nbCandidats) {
    for (const std::string& s : squelettes) {
      empreintesAmputees(s, a);
      for (std::uint32_t x : a) trouver(amputes_, x, 4, rangs, trouves);
      if (trouves.size() > 4 * nbCandidats) break;
    }
  }
  // The nearest skeletons first, and of one rank the keys of the length
  // nearest to the katakana's.
  const std::size_t longueur = cognats::longueurMinimale(treillis);
  auto ecart = [&](std::uint32_t m) {
    const std::size_t l = debutsCles_[m + 1] - debutsCles_[m];
    return l > longueur ? l - longueur : longueur - l;
  };
  std::vector<std::uint32_t> candidats(trouves.begin(), trouves.end());
  if (candidats.size() > nbCandidats) {
    std::nth_element(candidats.begin(), candidats.begin() + nbCandidats, candidats.end(),
                     [&](std::uint32_t x, std::uint32_t y) {
                       if (rangs[x] != rangs[y]) return rangs[x] < rangs[y];
                       const std::size_t ex = ecart(x), ey = ecart(y);
                       return ex != ey ? ex < ey : x < y;
                     });
    candidats.resize(nbCandidats);
  }
  for (std::uint32_t m : trouves) rangs[m] = 0;

  const cognats::TreillisPret pret(treillis);
  std::vector<Resultat> resultats;
  resultats.reserve(candidats.size());
  for (std::uint32_t m : candidats) {
    const std::string_view c = cle(m);
    float s = cognats::score(cognats::distance(pret, c), c.size(), longueur);
    if (formesFlechies_[m]) s = std::max(0.0f, s - malusFlexion);
    resultats.push_back({m, s, mot(m).size()});
  }
  std::sort(resultats.begin(), resultats.end(), [](const Resultat& x, const Resultat& y) {
    if (x.score != y.score) return x.score > y.score;
    if (x.longueur != y.longueur) return x.longueur < y.longueur;
    return x.mot < y.mot;
  });
  std::vector<Trouve> sortie;
  for (const Resultat& r : resultats) {
    if (static_cast<int>(sortie.size()) == k) break;
    std::string_view v = mot(r.mot);
    // A word the list holds twice is given once.
    bool deja = false;
    for (const Trouve& t : sortie) deja = deja || mot(t.mot) == v;
    if (!deja) sortie.push_back({r.mot, r.score});
  }
  return sortie;
}
