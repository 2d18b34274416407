// The spellings of katakana segments, made once from the transducer
// (segmentsKatakana.h).

#include "segmentsKatakana.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "caractere.h"
#include "ecriture.h"
#include "sortieDetournee.h"
#include "transcription.h"

namespace cognats {

namespace {

constexpr wchar_t premierKana = 0x30A1;  // ァ
constexpr wchar_t dernierKana = 0x30FA;  // ヺ
constexpr wchar_t petitTsu = 0x30C3;     // ッ
constexpr wchar_t marqueLongue = 0x30FC; // ー
constexpr int nbKanas = dernierKana - premierKana + 1;

// The small kana that join the kana before them, in their order in the
// table; index 0 is "none".
constexpr wchar_t petits[] = {0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9,
                              0x30E3, 0x30E5, 0x30E7, 0x30EE};
constexpr int nbPetits = sizeof petits / sizeof petits[0] + 1;

int indicePetit(wchar_t c) {
  for (int i = 0; i + 1 < nbPetits; ++i) {
    if (petits[i] == c) return i + 1;
  }
  return 0;
}

// Room for the spellings of one segment: at most four characters, each
// with at most three outputs.
constexpr int placeSegment = 256;

// Adds a spelling unless the segment has it already.
void ajouter(Segment& s, const std::string& cle, float cout, bool propres) {
  if (cle.empty()) return;
  for (Orthographe& o : s) {
    if (o.cle == cle) {
      o.cout = std::min(o.cout, cout);
      return;
    }
  }
  s.push_back({cle, cout, propres});
}

// A long a or o in a loanword most often stands for a vowel and an r that
// the source language did not sound (センター center, スポーツ sport,
// コンサート concert), which French writes: the long a is given the r
// spellings, ar, er and the r alone of centre and membre, and its own
// spelling costs a little; the long o, as often without an r (ボート,
// コート), gets an or that costs a little.
void ajouterR(Segment& s) {
  const std::size_t n = s.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::string cle = s[i].cle;
    const bool p = s[i].voyellesPropres;
    if (cle.empty()) continue;
    if (cle.back() == 'a') {
      s[i].cout += 0.2f;
      ajouter(s, cle + "r", 0.0f, p);
      ajouter(s, cle.substr(0, cle.size() - 1) + "er", 0.1f, p);
      if (cle.size() >= 2) ajouter(s, cle.substr(0, cle.size() - 1) + "r", 0.05f, p);
    } else if (cle.back() == 'o') {
      ajouter(s, cle + "r", 0.1f, p);
    }
  }
}

class TableSegments {
 public:
  TableSegments() : segments_(static_cast<std::size_t>(nbKanas) * nbPetits * 4) {
    // Under a capture of this thread's output (the API's calls), the
    // messages are dropped before they reach the stream, and the descriptor
    // is left alone; a segment without a path then keeps the spellings of
    // its walk.
    std::optional<SortieDetournee> detournee;
    if (CaptureSorties::courante() == nullptr) detournee.emplace();
    auto ecrits = [&] { return detournee ? detournee->octetsEcrits() : 0L; };
    int nbEtats = 0;
    creerTabTransKata(transition_, nbEtats, sortie_);
    int*** transition = transition_;
    wchar_t*** sortie = sortie_;
    std::unique_ptr<wchar_t[][maxlMot]> candidats(new wchar_t[placeSegment][maxlMot]);
    for (int kana = 0; kana < nbKanas; ++kana) {
      for (int petit = 0; petit < nbPetits; ++petit) {
        for (int tsu = 0; tsu < 2; ++tsu) {
          for (int longue = 0; longue < 2; ++longue) {
            std::wstring texte;
            if (tsu) texte += petitTsu;
            texte += static_cast<wchar_t>(premierKana + kana);
            if (petit) texte += petits[petit - 1];
            if (longue) texte += marqueLongue;
            const long avant = ecrits();
            int nb = 0;
            TransKata(texte.c_str(), candidats.get(), placeSegment, nb, transition, sortie);
            // A message tells a character without a path: the segment is
            // left without spellings, to be cut into smaller ones.
            if (ecrits() != avant) continue;
            Segment& s = segments_[indice(kana, petit, tsu, longue)];
            for (int c = 0; c < nb; ++c) {
              std::string romaji;
              for (const wchar_t* p = candidats[c]; *p != L'\0'; ++p) {
                if (*p < 0x80) romaji += static_cast<char>(*p);
              }
              ajouter(s, cleRomaji(romaji), 0.0f, petit != 0);
            }
            if (longue) ajouterR(s);
          }
        }
      }
    }
  }

  const Segment& segment(int kana, int petit, bool tsu, bool longue) const {
    return segments_[indice(kana, petit, tsu, longue)];
  }

 private:
  static std::size_t indice(int kana, int petit, int tsu, int longue) {
    return ((static_cast<std::size_t>(kana) * nbPetits + petit) * 2 + tsu) * 2 + longue;
  }

  std::vector<Segment> segments_;
  // The transducer's tables, kept for the length of the process (nothing
  // releases them).
  int*** transition_ = nullptr;
  wchar_t*** sortie_ = nullptr;
};

const TableSegments& table() {
  static const TableSegments t;
  return t;
}

// Appends the spellings of one segment, cut smaller where the transducer
// has no path for it whole: first without the tsu and the long mark, then
// the small kana as a segment of its own.
void ajouterSegment(const TableSegments& t, int kana, int petit, bool tsu, bool longue,
                    Treillis& treillis) {
  // Whether the tsu and the long mark are kept, in the order tried.
  const bool essais[][2] = {{true, true}, {false, true}, {true, false}, {false, false}};
  for (const auto& e : essais) {
    const Segment& s = t.segment(kana, petit, tsu && e[0], longue && e[1]);
    if (!s.empty()) {
      treillis.push_back(s);
      return;
    }
  }
  if (petit != 0) {
    ajouterSegment(t, kana, 0, tsu, false, treillis);
    ajouterSegment(t, petits[petit - 1] - premierKana, 0, false, longue, treillis);
  }
}

}  // namespace

bool treillisKatakana(const std::wstring& mot, Treillis& treillis) {
  treillis.clear();
  for (wchar_t c : mot) {
    if (!EstKatakana(c)) return false;
  }
  const TableSegments& t = table();
  const std::size_t n = mot.size();
  std::size_t i = 0;
  while (i < n) {
    bool tsu = false;
    while (i < n && mot[i] == petitTsu) {
      tsu = true;
      ++i;
    }
    if (i == n) break;
    const wchar_t kana = mot[i++];
    int petit = 0;
    if (indicePetit(kana) == 0 && i < n) {
      petit = indicePetit(mot[i]);
      if (petit != 0) ++i;
    }
    bool longue = false;
    while (i < n && mot[i] == marqueLongue) {
      longue = true;
      ++i;
    }
    if (kana < premierKana || kana > dernierKana) continue;
    ajouterSegment(t, kana - premierKana, petit, tsu, longue, treillis);
  }
  // A katakana writes ai where English says the i of bike, pilot, violin,
  // which French writes i: before a segment that is i alone, the a of the
  // segment before may go, for a little.
  for (std::size_t s = 0; s + 1 < treillis.size(); ++s) {
    const Segment& apres = treillis[s + 1];
    if (apres.size() != 1 || apres[0].cle != "i") continue;
    Segment& avant = treillis[s];
    const std::size_t nb = avant.size();
    for (std::size_t o = 0; o < nb; ++o) {
      const std::string cle = avant[o].cle;
      if (cle.size() >= 2 && cle.back() == 'a') {
        ajouter(avant, cle.substr(0, cle.size() - 1), avant[o].cout + 0.15f, avant[o].voyellesPropres);
      }
    }
  }
  // エイ and オウ write a long e and a long o (チェイン chain, ボウル
  // bowl): the i or the u after them may go, for a little.
  for (std::size_t s = 1; s < treillis.size(); ++s) {
    Segment& seul = treillis[s];
    if (seul.size() != 1 || (seul[0].cle != "i" && seul[0].cle != "u")) continue;
    const char voyelle = seul[0].cle == "i" ? 'e' : 'o';
    bool apresVoyelle = false;
    // A segment before may have a spelling without a letter (an i or a u
    // that went, just above).
    for (const Orthographe& o : treillis[s - 1]) {
      apresVoyelle = apresVoyelle || (!o.cle.empty() && o.cle.back() == voyelle);
    }
    if (apresVoyelle) seul.push_back({"", 0.1f, false});
  }
  return !treillis.empty();
}

}  // namespace cognats
