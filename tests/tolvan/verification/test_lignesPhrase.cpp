// Test lignesPhrase.cpp: the lines of one sentence as the checker keeps
// them, and what its listeners see of them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balises.h"
#include "lignesPhrase.h"

namespace {

using pretolvan::LignesPhrase;

void ajouter(LignesPhrase& l, const std::string& ligne, std::uint32_t balises = 0) {
  l.ajouter(ligne.data(), ligne.size(), ligne.size(), balises);
}

}  // namespace

// What each question answers on one line, against the wide line's own
// answer (the library's wide view, VueLarges).
TEST(LignesPhrase, EachQuestionOnOneLine) {
  const struct {
    std::string ligne;
    std::wstring large;
    bool blanche;
    bool chevron;
  } cas[] = {
      {"", L"", true, false},
      {" \t ", L" \t ", true, false},
      // Only the space and the tab are blanks.
      {"\xC2\xA0", L"\u00A0", false, false},
      {"\r", L"\r", false, false},
      {"Le chat dort .", L"Le chat dort .", false, false},
      {"<subP>", L"<subP>", false, true},
      {" <subP> ", L" <subP> ", false, true},
      {"a < b", L"a < b", false, true},
      {"été 字 😀", L"été 字 😀", false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.ligne);
    LignesPhrase l;
    ajouter(l, c.ligne);
    const wchar_t* lignesLarges[] = {c.large.c_str(), nullptr};
    pretolvan::VueLarges<const wchar_t* const*> larges(lignesLarges);
    EXPECT_EQ(l.blanche(0), c.blanche);
    EXPECT_EQ(larges.blanche(0), c.blanche);
    EXPECT_EQ(l.chevron(0), c.chevron);
    EXPECT_EQ(larges.chevron(0), c.chevron);
    EXPECT_EQ(std::wstring(l.large(0)), c.large);
  }
}

// A tag alone is the tag's bytes and nothing else.
TEST(LignesPhrase, ATagAlone) {
  const struct {
    std::string ligne;
    bool seule;
  } cas[] = {
      {"<subP>", true},     {"<subP> ", false}, {" <subP>", false}, {"<subP", false},
      {"<subPcrd>", false}, {"<subp>", false},  {"", false},
  };
  for (const auto& c : cas) {
    LignesPhrase l;
    ajouter(l, c.ligne);
    EXPECT_EQ(l.seule(0, L"<subP>"), c.seule) << c.ligne;
  }
}

// The lines as the builder reads them, from the "<s>" line on; the tags
// are those the splitter gave; past the last line there is nothing.
TEST(LignesPhrase, TheLinesForTheBuilderAndPastTheLast) {
  LignesPhrase l;
  ajouter(l, "égarée");
  ajouter(l, "<s>", pretolvan::OUVRE_S | pretolvan::LIGNE_DE_BALISE);
  ajouter(l, "texte");
  ASSERT_EQ(l.nombre(), 3);
  EXPECT_EQ(l.balises(1), pretolvan::OUVRE_S | pretolvan::LIGNE_DE_BALISE);
  EXPECT_EQ(l.octets(1), 8u);
  const pretolvan::LignePhrase<char>* v = l.pourConstruction(1);
  EXPECT_EQ(std::string(v[0].texte, v[0].unites), "<s>");
  EXPECT_EQ(std::string(v[1].texte, v[1].unites), "texte");
  EXPECT_EQ(v[1].texte[v[1].unites], '\0');
  EXPECT_EQ(v[2].texte, nullptr);
  EXPECT_EQ(l.large(3), nullptr);
  EXPECT_EQ(l.balises(3), 0u);
  EXPECT_TRUE(l.blanche(3));
  EXPECT_FALSE(l.chevron(3));
}

// A widened line stays where it is while the sentence grows; the next
// sentence reuses the storage and widens its own lines again.
TEST(LignesPhrase, WidenedLinesStayUntilTheSentenceEnds) {
  LignesPhrase l;
  ajouter(l, "première");
  const wchar_t* premiere = l.large(0);
  for (int i = 0; i < 2000; ++i) ajouter(l, std::string(100 + i % 7, 'x'));
  EXPECT_EQ(l.large(0), premiere);
  EXPECT_EQ(std::wstring(premiere), L"première");
  EXPECT_EQ(std::wstring(l.large(2000)), std::wstring(100 + 1999 % 7, L'x'));
  l.vider();
  EXPECT_EQ(l.nombre(), 0);
  ajouter(l, "autre, plus longue que la première");
  EXPECT_EQ(std::wstring(l.large(0)), L"autre, plus longue que la première");
}

// The builder's view: the lines from a rank on, then the entry that ends
// them; a sentence of no line (an empty file) has that entry alone, before
// any line was ever kept and after a sentence of many.
TEST(LignesPhrase, TheBuildersViewEndsWithANullEntry) {
  LignesPhrase l;
  const pretolvan::LignePhrase<char>* vue = l.pourConstruction(0);
  EXPECT_EQ(vue[0].texte, nullptr);
  for (int i = 0; i < 100; ++i) ajouter(l, i % 2 ? "<prop>" : "texte");
  vue = l.pourConstruction(98);
  EXPECT_STREQ(vue[0].texte, "texte");
  EXPECT_STREQ(vue[1].texte, "<prop>");
  EXPECT_EQ(vue[2].texte, nullptr);
  l.vider();
  vue = l.pourConstruction(0);
  EXPECT_EQ(vue[0].texte, nullptr);
  EXPECT_EQ(vue[0].unites, 0u);
}
