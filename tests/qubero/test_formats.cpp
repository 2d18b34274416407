// Test formats.cpp: the clause elements, sentences and documents of the
// tov, xml and jsonl formats, for records of both widths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats.h"
#include "soutien.h"

namespace {

// The sentence of the Part's example: clause 2, a subP, lies in clause 1.
struct Phrase {
  template <class Car>
  struct Records {
    PROPOSITION<Car> un, deux;
  };

  template <class Car>
  static Records<Car>* faire(const std::basic_string<Car>& texte1,
                             const std::basic_string<Car>& texte2) {
    auto* r = new Records<Car>();
    ListeG<PROPOSITION<Car>*> aucun;
    r->un = PROPOSITION<Car>(1, texte1.c_str(), RACINE, nullptr, aucun, 1);
    r->deux = PROPOSITION<Car>(2, texte2.c_str(), SUBP, &r->un, aucun, 1);
    r->un.ajoutFils(&r->deux);
    return r;
  }
};

template <class Car>
std::string ecrireDocument(FormatSortie format, const std::basic_string<Car>& texte1,
                           const std::basic_string<Car>& texte2) {
  auto* r = Phrase::faire(texte1, texte2);
  std::string octets = ecritDansFichier([&](FILE* f) {
    char stockage[256];
    TamponSortie t(f, stockage, sizeof stockage);
    ecrireDebutDocument(t, format, "corpus & <autre>.vrk");
    ecrireDebutPhrase(t, format, 1, 2);
    ecrireProposition(t, format, r->un, true);
    ecrireProposition(t, format, r->deux, false);
    ecrireFinPhrase(t, format);
    ecrireDebutPhrase(t, format, 2, 0);
    ecrireFinPhrase(t, format);
    ecrireFinDocument(t, format);
  });
  r->un.fils.vider();
  delete r;
  return octets;
}

std::string tousLesFormats(const std::string& texte1, const std::string& texte2,
                           FormatSortie format) {
  const std::string etroit = ecrireDocument<char>(format, texte1, texte2);
  // The same texts widened: the same bytes in every format.
  std::wstring large1, large2;
  for (const std::string* t : {&texte1, &texte2}) {
    std::wstring& l = t == &texte1 ? large1 : large2;
    std::vector<wchar_t> w(t->size() + 1);
    l.assign(w.data(), std::mbstowcs(w.data(), t->c_str(), w.size()));
  }
  EXPECT_EQ(ecrireDocument<wchar_t>(format, large1, large2), etroit);
  return etroit;
}

}  // namespace

TEST(Formats, TheSameSentenceInEachFormat) {
  const std::string texte1 = "Le chat dort[@subP] .", texte2 = "quand il pleut";
  EXPECT_EQ(tousLesFormats(texte1, texte2, FORMAT_TOV),
            "\n<s id='1' nbprop='2'>\n"
            "<prop id='1' pere='0' fils='2;' etq='racine' phrid='1'>\n\t<txt1>Le chat dort[@subP] .</txt1>\n</prop>\n"
            "<prop id='2' pere='1' fils='' etq='subP' phrid='1'>\n\t<txt1>quand il pleut</txt1>\n</prop>\n"
            "</s>\n"
            "\n<s id='2' nbprop='0'>\n</s>\n");
  EXPECT_EQ(tousLesFormats(texte1, texte2, FORMAT_XML),
            "<?xml version='1.0' encoding='UTF-8'?>\n"
            "<corpus source='corpus &amp; &lt;autre&gt;.vrk'>\n"
            "\n<s id='1' nbprop='2'>\n"
            "<prop id='1' pere='0' fils='2;' etq='racine' phrid='1'>\n\t<txt1>Le chat dort[@subP] .</txt1>\n</prop>\n"
            "<prop id='2' pere='1' fils='' etq='subP' phrid='1'>\n\t<txt1>quand il pleut</txt1>\n</prop>\n"
            "</s>\n"
            "\n<s id='2' nbprop='0'>\n</s>\n"
            "</corpus>\n");
  EXPECT_EQ(tousLesFormats(texte1, texte2, FORMAT_JSONL),
            "{\"phrase\": 1, \"propositions\": [{\"id\": 1, \"pere\": 0, \"fils\": [2], \"etq\": "
            "\"racine\", \"texte\": \"Le chat dort[@subP] .\"}, {\"id\": 2, \"pere\": 1, \"fils\": "
            "[], \"etq\": \"subP\", \"texte\": \"quand il pleut\"}]}\n"
            "{\"phrase\": 2, \"propositions\": []}\n");
}

// What each character of a text becomes in each format; tov writes every
// text as it stands.
TEST(Formats, TextsAreEscapedForTheirFormat) {
  const struct {
    std::string texte;
    std::string xml;
    std::string json;
  } cas[] = {
      // Markup and quotes.
      {"a & b", "a &amp; b", "a & b"},
      {"x < y > z ]]>", "x &lt; y &gt; z ]]&gt;", "x < y > z ]]>"},
      {"\"cite\" 'l'", "\"cite\" 'l'", "\\\"cite\\\" 'l'"},
      {"c:\\dos", "c:\\dos", "c:\\\\dos"},
      // Controls: tab kept, those XML cannot hold become U+FFFD.
      {"a\tb", "a\tb", "a\\tb"},
      {"a\x01" "b\x1F" "c\x7F", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\x7F", "a\\u0001b\\u001fc\x7F"},
      {"l\nm\rn", "l\nm&#13;n", "l\\nm\\rn"},
      // Characters beyond ASCII as they stand, U+FFFE and U+FFFF aside in xml.
      {"été 字 😀", "été 字 😀", "été 字 😀"},
      {"\xEF\xBF\xBE\xEF\xBF\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD", "\xEF\xBF\xBE\xEF\xBF\xBF"},
      {"", "", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    const std::string xml = tousLesFormats(c.texte, "", FORMAT_XML);
    EXPECT_NE(xml.find("<txt1>" + c.xml + "</txt1>"), std::string::npos) << xml;
    const std::string json = tousLesFormats(c.texte, "", FORMAT_JSONL);
    EXPECT_NE(json.find("\"texte\": \"" + c.json + "\"}, "), std::string::npos) << json;
    const std::string tov = tousLesFormats(c.texte, "", FORMAT_TOV);
    EXPECT_NE(tov.find("<txt1>" + c.texte + "</txt1>"), std::string::npos);
  }
}

// One narrow clause written alone through a buffer of the given size: a
// large one takes the writers that reserve room for the whole element, one
// too small for it the writers that go piece by piece.  utf8 writes it as a
// record whose text is known to be UTF-8.
std::string ecrireElement(FormatSortie format, const std::string& texte, std::size_t taille,
                          bool utf8) {
  ListeG<PROPOSITION<char>*> aucun;
  PROPOSITION<char> p(3, texte.c_str(), SUBR, nullptr, aucun, 7);
  return ecritDansFichier([&](FILE* f) {
    std::vector<char> stockage(taille);
    TamponSortie t(f, stockage.data(), stockage.size());
    if (utf8) {
      ecrirePropositionUtf8(t, format, p, false);
    } else {
      ecrireProposition(t, format, p, false);
    }
  });
}

// The text of each escape case at every place in a run of eight, sixteen
// or thirty-two bytes and in the last bytes of a text, through both kinds
// of writer, with the escapes that look at sixteen bytes at once and, where
// the processor has AVX2, with those that look at thirty-two.
TEST(Formats, TheElementWrittenAtOnceIsTheOneWrittenPieceByPiece) {
  const struct {
    std::string texte;
    std::string xml;
    std::string json;
    bool utf8;
  } cas[] = {
      {"&", "&amp;", "&", true},
      {"<>", "&lt;&gt;", "<>", true},
      {"\"\\", "\"\\", "\\\"\\\\", true},
      {"\t\n\r\x01", "\t\n&#13;\xEF\xBF\xBD", "\\t\\n\\r\\u0001", true},
      {"é字😀", "é字😀", "é字😀", true},
      {"\xEF\xBC\x81\xEF\xBF\xBE", "\xEF\xBC\x81\xEF\xBF\xBD", "\xEF\xBC\x81\xEF\xBF\xBE", true},
      // Bytes that are not UTF-8, and a character cut short at the end.
      {"\xEA", "\xEF\xBF\xBD", "\xEF\xBF\xBD", false},
      {"\xE5\xAD", "\xEF\xBF\xBD\xEF\xBF\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD", false},
  };
  for (bool avx2 : {false, true}) {
    if (!ecrireAvecAvx2(avx2)) continue;
    SCOPED_TRACE(avx2 ? "32 bytes at once" : "16 bytes at once");
    for (const auto& c : cas) {
      // Short texts, and texts of more than thirty-two bytes whatever the
      // place.
      for (std::size_t avant = 0; avant <= 33; ++avant) {
        for (std::size_t apres : {avant % 9, avant % 17 + 16, std::size_t{40}}) {
          const std::string debut(avant, 'a'), fin(apres, 'b');
          const std::string texte = debut + c.texte + fin;
          SCOPED_TRACE(texte);
          for (bool utf8 : {false, true}) {
            if (utf8 && !c.utf8) continue;
            const std::string xml = ecrireElement(FORMAT_XML, texte, 1 << 16, utf8);
            EXPECT_EQ(xml, "<prop id='3' pere='0' fils='' etq='subR' phrid='7'>\n\t<txt1>" +
                               debut + c.xml + fin + "</txt1>\n</prop>\n");
            EXPECT_EQ(xml, ecrireElement(FORMAT_XML, texte, 64, utf8));
            const std::string json = ecrireElement(FORMAT_JSONL, texte, 1 << 16, utf8);
            EXPECT_EQ(json,
                      ", {\"id\": 3, \"pere\": 0, \"fils\": [], \"etq\": \"subR\", \"texte\": \"" +
                          debut + c.json + fin + "\"}");
            EXPECT_EQ(json, ecrireElement(FORMAT_JSONL, texte, 64, utf8));
            const std::string tov = ecrireElement(FORMAT_TOV, texte, 1 << 16, utf8);
            EXPECT_EQ(tov, ecrireElement(FORMAT_TOV, texte, 64, utf8));
          }
        }
      }
    }
  }
  ecrireAvecAvx2(true);
}

// A list of clauses written at once is each of its clauses written alone,
// in turn: every label, numbers of every length, sentence numbers that
// change within the list, texts of every length up to past a hundred and
// twenty-eight bytes.
TEST(Formats, AListWrittenAtOnceIsItsClausesWrittenOneByOne) {
  const long numeros[] = {0, 7, 10, 99, 100, 999, 1000, 9999, 10000, 123456789};
  std::vector<PROPOSITION<char>*> records;
  ListeG<PROPOSITION<char>*> liste, aucun;
  for (int t = 0; t <= nbNatures; ++t) {
    const long n = numeros[t % 10];
    const std::string texte(static_cast<std::size_t>(t * 11 % 150), static_cast<char>('a' + t % 26));
    // A value outside the enumeration reads as text outside clauses.
    const TYPEPROP type = static_cast<TYPEPROP>(t < nbNatures ? t : 99);
    records.push_back(new PROPOSITION<char>(static_cast<int>(n), texte.c_str(), type,
                                            records.empty() ? nullptr : records.back(), aucun,
                                            static_cast<int>(numeros[t / 3 % 10])));
    if (records.size() > 1) records[records.size() - 2]->ajoutFils(records.back());
    if (t % 4 == 0) records.front()->ajoutFils(records.back());
    liste.ajout(records.back());
  }
  for (FormatSortie format : {FORMAT_TOV, FORMAT_XML, FORMAT_JSONL}) {
    SCOPED_TRACE(format);
    const auto ecrire = [&](bool ensemble) {
      return ecritDansFichier([&](FILE* f) {
        char stockage[1 << 12];
        TamponSortie t(f, stockage, sizeof stockage);
        if (ensemble) {
          ecrirePropositionsUtf8(t, format, liste);
          return;
        }
        for (std::size_t i = 0; i < records.size(); ++i) {
          ecrireProposition(t, format, *records[i], i == 0);
        }
      });
    };
    const std::string ensemble = ecrire(true);
    EXPECT_EQ(ensemble, ecrire(false));
    if (format == FORMAT_TOV) {
      EXPECT_NE(ensemble.find("<prop id='123456789' pere='10000' fils='' etq='non_proposition' "
                              "phrid='1000'>"),
                std::string::npos)
          << ensemble;
    }
  }
  for (PROPOSITION<char>* p : records) {
    p->fils.vider();
    delete p;
  }
  liste.vider();
}

// What has no UTF-8 form: a narrow text's bytes that are not UTF-8, a lone
// surrogate in a wide one.  The xml and jsonl documents stay UTF-8.
TEST(Formats, WhatHasNoUtf8FormBecomesTheReplacementCharacter) {
  std::string xml = ecrireDocument<char>(FORMAT_XML, "r\xEAve", "x");
  EXPECT_NE(xml.find("<txt1>r\xEF\xBF\xBDve</txt1>"), std::string::npos) << xml;
  std::string json = ecrireDocument<wchar_t>(FORMAT_JSONL, L"a\xD800" L"b", L"x");
  EXPECT_NE(json.find("\"texte\": \"a\xEF\xBF\xBD" "b\""), std::string::npos) << json;
}

TEST(Formats, FormatNames) {
  const struct {
    const char* nom;
    bool connu;
    FormatSortie format;
  } cas[] = {
      {"tov", true, FORMAT_TOV}, {"xml", true, FORMAT_XML}, {"jsonl", true, FORMAT_JSONL},
      {"XML", false, FORMAT_TOV}, {"json", false, FORMAT_TOV}, {"", false, FORMAT_TOV},
  };
  for (const auto& c : cas) {
    FormatSortie f = FORMAT_TOV;
    EXPECT_EQ(lireFormatSortie(c.nom, f), c.connu) << c.nom;
    EXPECT_EQ(f, c.format) << c.nom;
  }
  FormatSortie f = FORMAT_JSONL;
  EXPECT_FALSE(lireFormatSortie(nullptr, f));
  EXPECT_EQ(f, FORMAT_JSONL);
}
