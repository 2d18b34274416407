// Katakana transcription, the built-in table: kataEnRomaji spells a word
// character by character from tableRomaji, without a rules file.  Its
// stops name the source "../module/chcar", as the rest of the
// transcription's do.

#include <cstdio>

#include "ecriture.h"
#include "messagesModule.h"
#include "transcription.h"
#include "transcriptionInterne.h"

using namespace transcriptionKata;

namespace {

enum class Traitement : unsigned char {
  ordinaire,
  // ッ: no output and no message.
  muet,
  // フ: the second output only before ィ.
  secondeDevantI,
};

struct Romaji {
  const wchar_t* sorties[2];
  Traitement traitement;
};

constexpr Traitement ORD = Traitement::ordinaire;

// Indexed by code point - U+30A1, up to ー (U+30FC).  The first output is
// never shorter than the second; an entry without output is reported.
constexpr Romaji tableRomaji[] = {
    {{L"a", NULL}, ORD},     {{L"a", NULL}, ORD},     {{L"i", L"y"}, ORD},     // ァ ア ィ
    {{L"i", L"y"}, ORD},     {{L"u", NULL}, ORD},     {{L"u", L"w"}, ORD},     // イ ゥ ウ
    {{L"e", NULL}, ORD},     {{L"e", NULL}, ORD},     {{L"o", NULL}, ORD},     // ェ エ ォ
    {{L"o", NULL}, ORD},     {{L"ka", L"ca"}, ORD},   {{L"ga", NULL}, ORD},    // オ カ ガ
    {{L"ki", NULL}, ORD},    {{L"gi", NULL}, ORD},    {{L"ku", L"cu"}, ORD},   // キ ギ ク
    {{L"gu", NULL}, ORD},    {{L"ke", NULL}, ORD},    {{L"ge", NULL}, ORD},    // グ ケ ゲ
    {{L"ko", L"co"}, ORD},   {{L"go", NULL}, ORD},    {{L"sa", NULL}, ORD},    // コ ゴ サ
    {{L"za", NULL}, ORD},    {{L"si", NULL}, ORD},    {{L"zi", L"ji"}, ORD},   // ザ シ ジ
    {{L"su", L"ce"}, ORD},   {{L"zu", NULL}, ORD},    {{L"se", L"ce"}, ORD},   // ス ズ セ
    {{L"ze", NULL}, ORD},    {{L"so", NULL}, ORD},    {{L"zo", NULL}, ORD},    // ゼ ソ ゾ
    {{L"ta", NULL}, ORD},    {{L"da", NULL}, ORD},    {{L"chi", L"ti"}, ORD},  // タ ダ チ
    {{L"ji", NULL}, ORD},    {{NULL, NULL}, Traitement::muet},                 // ヂ ッ
    {{L"tsu", NULL}, ORD},   {{L"zu", NULL}, ORD},    {{L"te", NULL}, ORD},    // ツ ヅ テ
    {{L"de", NULL}, ORD},    {{L"to", NULL}, ORD},    {{L"do", NULL}, ORD},    // デ ト ド
    {{L"na", NULL}, ORD},    {{L"ni", NULL}, ORD},    {{L"nu", NULL}, ORD},    // ナ ニ ヌ
    {{L"ne", NULL}, ORD},    {{L"no", NULL}, ORD},    {{L"ha", NULL}, ORD},    // ネ ノ ハ
    {{L"ba", L"va"}, ORD},   {{L"pa", NULL}, ORD},    {{L"hi", NULL}, ORD},    // バ パ ヒ
    {{L"bi", L"vi"}, ORD},   {{L"pi", NULL}, ORD},                             // ビ ピ
    {{L"fu", L"ph"}, Traitement::secondeDevantI},                              // フ
    {{L"bu", L"vu"}, ORD},   {{L"pu", NULL}, ORD},    {{L"he", NULL}, ORD},    // ブ プ ヘ
    {{L"be", L"ve"}, ORD},   {{L"pe", NULL}, ORD},    {{L"ho", NULL}, ORD},    // ベ ペ ホ
    {{L"bo", L"vo"}, ORD},   {{L"po", NULL}, ORD},    {{L"ma", NULL}, ORD},    // ボ ポ マ
    {{L"mi", NULL}, ORD},    {{L"mu", NULL}, ORD},    {{L"me", NULL}, ORD},    // ミ ム メ
    {{L"mo", NULL}, ORD},    {{L"ya", NULL}, ORD},    {{L"ya", NULL}, ORD},    // モ ャ ヤ
    {{L"yu", NULL}, ORD},    {{L"yu", NULL}, ORD},    {{L"yo", NULL}, ORD},    // ュ ユ ョ
    {{L"yo", NULL}, ORD},    {{L"ra", L"la"}, ORD},   {{L"ri", L"li"}, ORD},   // ヨ ラ リ
    {{L"ru", L"lu"}, ORD},   {{L"re", L"le"}, ORD},   {{L"ro", L"lo"}, ORD},   // ル レ ロ
    {{L"wa", NULL}, ORD},    {{L"wa", NULL}, ORD},    {{NULL, NULL}, ORD},     // ヮ ワ ヰ
    {{NULL, NULL}, ORD},     {{NULL, NULL}, ORD},     {{L"n", L"m"}, ORD},     // ヱ ヲ ン
    {{L"v", NULL}, ORD},     {{NULL, NULL}, ORD},     {{NULL, NULL}, ORD},     // ヴ ヵ ヶ
    {{NULL, NULL}, ORD},     {{NULL, NULL}, ORD},     {{NULL, NULL}, ORD},     // ヷ ヸ ヹ
    {{NULL, NULL}, ORD},     {{NULL, NULL}, ORD},     {{L"r", L""}, ORD},      // ヺ ・ ー
};
static_assert(sizeof tableRomaji / sizeof tableRomaji[0] == 0x30FC - 0x30A1 + 1,
              "one entry per code point from U+30A1 to U+30FC");

constexpr wchar_t petitI = 0x30A3;  // ィ

// The entry of a character, or null outside the table.
const Romaji* romajiDe(wchar_t c) {
  if (c < premierKatakana || c > premierKatakana + static_cast<wchar_t>(sizeof tableRomaji / sizeof tableRomaji[0]) - 1) return NULL;
  return &tableRomaji[c - premierKatakana];
}

}  // namespace

void kataEnRomaji(wchar_t const* mot, wchar_t (*candidats)[maxlMot], int dm, int& nb) {
  Candidats resultat(candidats, dm, nb, "kataEnRomaji");
  for (int i = 0; mot[i] != L'\0'; ++i) {
    const Romaji* r = romajiDe(mot[i]);
    if (r == NULL || (r->sorties[0] == NULL && r->traitement != Traitement::muet)) {
      ecrireFormat(stderr, messages::katakanaSansReference, static_cast<unsigned>(mot[i]));
      continue;
    }
    int k = 0;
    while (k < 2 && r->sorties[k] != NULL) ++k;
    if (r->traitement == Traitement::secondeDevantI && mot[i + 1] != petitI) k = 1;
    resultat.etendre(r->sorties, k);
  }
}
