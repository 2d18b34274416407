// The shipped transcription rules, data/reglesTrans.txt, through TransKata:
// the modified Hepburn spelling first, the spellings a French reader also
// recognises among the other candidates.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "soutien.h"
#include "transducteur.h"

namespace {

class ReglesLivrees : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    t_ = new Transducteur;
    choisirRegles(lireFichier(VRK2TOV_RACINE "/data/reglesTrans.txt"));
    t_->messages = capturerSortie([] { creerTabTransKata(t_->transition, t_->nb_etats, t_->sortie); });
  }
  static void TearDownTestSuite() {
    delete t_;
    t_ = nullptr;
  }

  // The candidates of a word, and what TransKata wrote on standard output.
  static Candidats transcrire(const std::wstring& mot, std::string* messages) {
    Candidats c;
    *messages = capturerSortie([&] { c = t_->transcrire(mot, 8192); });
    return c;
  }

  static Transducteur* t_;
};

Transducteur* ReglesLivrees::t_ = nullptr;

bool contient(const Candidats& c, const std::wstring& s) {
  return std::find(c.begin(), c.end(), s) != c.end();
}

std::string enLigne(const Candidats& c) {
  std::string r;
  for (const std::wstring& s : c) r += utf8(s) + " ";
  return r;
}

struct CasMot {
  const wchar_t* mot;
  const wchar_t* hepburn;            // the first candidate
  std::vector<const wchar_t*> aussi;  // among the others
};

TEST_F(ReglesLivrees, SeConstruisent) {
  EXPECT_EQ(t_->messages.rfind("Creation du transducteur de transcription\n", 0), 0u);
  EXPECT_GT(t_->nb_etats, 150);
}

TEST_F(ReglesLivrees, MotsCourants) {
  const CasMot cas[] = {
      // The long vowel mark doubles the vowel; left out, it gives the
      // former spelling.
      {L"コーヒー", L"koohii", {L"kohi", L"cohi"}},
      {L"コンピューター", L"konpyuutaa", {L"konpyuta", L"compyuutaa"}},
      {L"チョコレート", L"chokoreeto", {L"chocoleto"}},
      {L"ビール", L"biiru", {L"biru", L"vilu"}},
      {L"スーパー", L"suupaa", {L"supa"}},
      {L"ケーキ", L"keeki", {L"keki"}},
      {L"セーター", L"seetaa", {L"seta"}},
      {L"ラーメン", L"raamen", {L"lamen"}},
      {L"ニューヨーク", L"nyuuyooku", {L"nyuyoku", L"nyuyocu"}},
      {L"ボールペン", L"boorupen", {L"bolupen", L"vorupem"}},
      {L"ジュース", L"juusu", {L"jusu"}},
      {L"ニュース", L"nyuusu", {L"nyusu"}},
      {L"ミュージック", L"myuujikku", {L"myuzikku", L"myujiccu"}},

      // The small tsu doubles the consonant after it, tch before ch; the
      // former spellings stay (macchi, baji).
      {L"ベッド", L"beddo", {L"veddo"}},
      {L"バッジ", L"bajji", {L"baji", L"vazi"}},
      {L"マッチ", L"matchi", {L"macchi"}},
      {L"キッチン", L"kitchin", {L"kicchin"}},
      {L"スタッフ", L"sutaffu", {L"sutafu", L"sutahu"}},
      {L"ライトスタッフ", L"raitosutaffu", {L"laitosutafu"}},
      {L"グッズ", L"guzzu", {L"guzu"}},
      {L"バッハ", L"bahha", {L"baha", L"vahha"}},
      {L"ブッダ", L"budda", {L"buda", L"vudda"}},
      {L"ロケット", L"roketto", {L"loketto"}},
      {L"カップ", L"kappu", {L"cappu"}},
      {L"ラッキー", L"rakkii", {L"lakki"}},
      {L"スパゲッティ", L"supagetti", {}},
      {L"ティッシュ", L"tisshu", {}},
      {L"アタッチメント", L"atatchimento", {L"atacchimento"}},
      {L"ワッフル", L"waffuru", {L"wafulu"}},

      // Loanword digraphs; the syllables once spelt in two keep that spelling.
      {L"デュエット", L"dyuetto", {L"deyuetto"}},
      {L"フィレンツェ", L"firentse", {L"filentse", L"firentsue"}},
      {L"ヴァイオリン", L"vaiorin", {L"vaiolin"}},
      {L"ヴェネツィア", L"venetsia", {L"venetsuia"}},
      {L"ウィスキー", L"wisukii", {L"wisuki"}},
      {L"ファイル", L"fairu", {L"failu"}},
      {L"フォーク", L"fooku", {L"foku", L"focu"}},
      {L"ティー", L"tii", {L"ti"}},
      {L"ディスク", L"disuku", {L"disucu"}},
      {L"トゥナイト", L"tunaito", {L"tounaito"}},
      {L"ウィンドゥ", L"windu", {L"windou"}},
      {L"シェフ", L"shefu", {L"shehu"}},
      {L"ジェット", L"jetto", {}},
      {L"チェス", L"chesu", {}},
      {L"ツァー", L"tsaa", {L"tsa", L"tsua"}},
      {L"イェス", L"yesu", {L"iesu"}},
      {L"クォーター", L"kwootaa", {L"kuota", L"cuota"}},
      {L"クァルテット", L"kwarutetto", {L"kuarutetto", L"cualutetto"}},
      {L"グァム", L"gwamu", {L"guamu"}},
      {L"フュージョン", L"fyuujon", {L"fuyujon"}},
      {L"テューバ", L"tyuuba", {L"teyuba", L"tyuva"}},
      {L"キャベツ", L"kyabetsu", {L"kyavetsu"}},
      {L"シャツ", L"shatsu", {}},
      {L"リュック", L"ryukku", {L"lyukku"}},
      {L"ピョンヤン", L"pyonyan", {L"pyon'yan"}},

      // ヰ ヱ ヲ are i, e, o; ヂ ヅ are ji, zu; ン is n, with m beside it
      // before b, m and p, and n' before a vowel.
      {L"ヲタク", L"otaku", {L"wotaku"}},
      {L"ヱビス", L"ebisu", {L"webisu", L"evisu"}},
      {L"ヰスキー", L"isukii", {L"wisukii"}},
      {L"チヂミ", L"chijimi", {L"chizimi", L"tijimi"}},
      {L"ツヅキ", L"tsuzuki", {}},
      {L"テンプラ", L"tenpura", {L"tempura"}},
      {L"シンバル", L"shinbaru", {L"shimbalu", L"simbaru"}},
      {L"ハンマー", L"hanmaa", {L"hamma"}},
      {L"オンエア", L"onea", {L"on'ea"}},

      // The French reader's alternatives: ca, co, cu; the l of the r row;
      // the v of the b row; the Kunrei si, zi, ti, hu.
      {L"カメラ", L"kamera", {L"camera"}},
      {L"テレビ", L"terebi", {L"televi"}},
      {L"ラジオ", L"rajio", {L"lajio"}},
      {L"バス", L"basu", {L"vasu"}},
      {L"シネマ", L"shinema", {L"sinema"}},
      {L"コンサート", L"konsaato", {L"consato"}},
      {L"レストラン", L"resutoran", {L"lesutolan"}},
      {L"ホテル", L"hoteru", {L"hotelu"}},
      {L"ロンドン", L"rondon", {L"london"}},
      {L"フランス", L"furansu", {L"hulansu"}},
      {L"ワイン", L"wain", {}},
      {L"ピアノ", L"piano", {}},
  };
  for (const CasMot& c : cas) {
    SCOPED_TRACE(utf8(c.mot));
    std::string messages;
    Candidats obtenus = transcrire(c.mot, &messages);
    EXPECT_EQ(messages, "");
    ASSERT_FALSE(obtenus.empty());
    EXPECT_EQ(utf8(obtenus[0]), utf8(c.hepburn)) << enLigne(obtenus);
    for (const wchar_t* autre : c.aussi) {
      EXPECT_TRUE(contient(obtenus, autre)) << utf8(autre) << " not in " << enLigne(obtenus);
    }
  }
}

// Names whose Hepburn spelling needs 30 letters or more keep the shorter
// spellings that fit (long vowels once), as the former rules gave them,
// rather than stopping.
TEST_F(ReglesLivrees, NomsTropLongsPourHepburn) {
  const CasMot cas[] = {
      {L"ソニーブロードキャストプロダクツ", nullptr, {L"soniburodokyasutopurodakutsu"}},
  };
  for (const CasMot& c : cas) {
    SCOPED_TRACE(utf8(c.mot));
    std::string messages;
    Candidats obtenus = transcrire(c.mot, &messages);
    ASSERT_FALSE(obtenus.empty());
    for (const std::wstring& g : obtenus) EXPECT_LT(g.size(), 30u) << utf8(g);
    for (const wchar_t* autre : c.aussi) {
      EXPECT_TRUE(contient(obtenus, autre)) << utf8(autre) << " not in " << enLigne(obtenus);
    }
  }
}

// The alternatives of テレビ, the earliest choice varying fastest, as the
// former rules gave them.
TEST_F(ReglesLivrees, OrdreDesAlternatives) {
  std::string messages;
  EXPECT_EQ(transcrire(L"テレビ", &messages), (Candidats{L"terebi", L"telebi", L"terevi", L"televi"}));
  EXPECT_EQ(transcrire(L"コーヒー", &messages),
            (Candidats{L"koohii", L"coohii", L"kohii", L"cohii", L"koohi", L"coohi", L"kohi", L"cohi"}));
}

// Every word of one or two katakana from ァ to ヺ and ー has a path (no
// message), and its first candidate is made of small Latin letters only.
TEST_F(ReglesLivrees, ToutesLesPairesOntUnChemin) {
  std::vector<wchar_t> katakana;
  for (wchar_t c = 0x30A1; c <= 0x30FA; ++c) katakana.push_back(c);
  katakana.push_back(0x30FC);
  std::vector<std::wstring> mots;
  for (wchar_t a : katakana) {
    mots.push_back(std::wstring(1, a));
    for (wchar_t b : katakana) mots.push_back(std::wstring{a, b});
  }
  int fautes = 0;
  for (const std::wstring& mot : mots) {
    std::string messages;
    Candidats obtenus = transcrire(mot, &messages);
    bool lettres = !obtenus.empty() &&
                   std::all_of(obtenus[0].begin(), obtenus[0].end(), [](wchar_t l) { return l >= L'a' && l <= L'z'; });
    // ッ and ー spell nothing on their own.
    bool muet = mot.find_first_not_of(L"ッー") == std::wstring::npos;
    if (!messages.empty() || (!muet && !lettres)) {
      ADD_FAILURE() << utf8(mot) << ": " << messages << enLigne(obtenus);
      if (++fautes == 20) break;
    }
  }
}

// The syllables: every katakana from ァ to ヺ but ッ and ー, and every
// katakana followed by a small one (キャ, ティ, クァ...).
std::vector<std::wstring> syllabes() {
  const std::wstring petits = L"ァィゥェォャュョヮヵヶ";
  std::vector<std::wstring> s;
  for (wchar_t a = 0x30A1; a <= 0x30FA; ++a) {
    if (a == L'ッ') continue;
    s.push_back(std::wstring(1, a));
    if (petits.find(a) != std::wstring::npos) continue;
    for (wchar_t b : petits) s.push_back(std::wstring{a, b});
  }
  return s;
}

bool estVoyelle(wchar_t l) { return std::wstring(L"aeiou").find(l) != std::wstring::npos; }

// Two statements of modified Hepburn, checked on every syllable: the long
// vowel mark repeats the vowel that ends the syllable's spelling, and the
// small tsu before a syllable that starts with a consonant doubles it (t
// before ch), after which the long vowel mark is still read the same.
TEST_F(ReglesLivrees, VoyelleLongueEtConsonneDoublee) {
  // Vowels, and the syllabic n, have no consonant to double.
  const std::wstring sansConsonne = L"アイウエオン";
  int fautes = 0;
  auto premier = [](const std::wstring& mot) {
    std::string messages;
    Candidats c = transcrire(mot, &messages);
    EXPECT_EQ(messages, "") << utf8(mot);
    return c.empty() ? std::wstring() : c[0];
  };
  for (const std::wstring& s : syllabes()) {
    std::wstring h = premier(s);
    if (h.empty()) continue;
    std::vector<std::pair<std::wstring, std::wstring>> attendus;  // {word, first candidate}
    if (estVoyelle(h.back())) attendus.push_back({s + L"ー", h + h.back()});
    const std::wstring petits = L"ァィゥェォャュョヮヵヶ";
    if (sansConsonne.find(s[0]) == std::wstring::npos && petits.find(s[0]) == std::wstring::npos &&
        !estVoyelle(h[0])) {
      std::wstring double_ = (h.compare(0, 2, L"ch") == 0 ? L"t" : std::wstring(1, h[0])) + h;
      attendus.push_back({L"ッ" + s, double_});
      if (estVoyelle(h.back())) attendus.push_back({L"ッ" + s + L"ー", double_ + h.back()});
    }
    for (const auto& a : attendus) {
      std::wstring obtenu = premier(a.first);
      if (obtenu != a.second) {
        ADD_FAILURE() << utf8(a.first) << ": " << utf8(obtenu) << ", expected " << utf8(a.second);
        if (++fautes == 20) return;
      }
    }
  }
}

}  // namespace
