// Test proposition.cpp: the clause record, its types, labels and printers.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "proposition.h"
#include "soutien.h"

// Each number is cast to the type, so values that the enumeration does not name (19, 1000, -1) go
// through the same checks. The narrow and the wide functions must give the same label.
TEST(TypeProp, LabelsOfEveryType) {
  const struct {
    int type;
    const char* etiquette;
  } cas[] = {
      {0, "racine"},   {1, "Inc"},      {2, "ED"},       {3, "subQ"},
      {4, "subP"},     {5, "subR"},     {6, "propcrd"},  {7, "subPerc"},
      {8, "subRcrd"},  {9, "subQcrd"},  {10, "subPcrd"}, {11, "non_proposition"},
      {12, "theme"},   {13, "subCit"},  {14, "non_proposition"},
      {15, "But/Cau"}, {16, "But/Man"}, {17, "Cond"},    {18, "Opp"},
      // Outside the enumeration.
      {19, "non_proposition"}, {1000, "non_proposition"}, {-1, "non_proposition"},
  };
  for (const auto& c : cas) {
    TYPEPROP t = static_cast<TYPEPROP>(c.type);
    EXPECT_STREQ(typePropToCh(t), c.etiquette) << c.type;
    std::wstring large(c.etiquette, c.etiquette + std::strlen(c.etiquette));
    EXPECT_EQ(std::wstring(typePropToChar(t)), large) << c.type;
  }
}

// Reading a label is not the reverse of writing it: type 17 is written Cond, yet the text Cond is
// reported as unknown, and subPcrd, the label of type 10, reads as PROPCRD.
TEST(TypeProp, LabelsReadBackByTheFirstTextTheyContain) {
  const struct {
    const wchar_t* etiquette;
    TYPEPROP type;
    bool message;
  } cas[] = {
      // Each type's own label.
      {L"racine", RACINE, false}, {L"Inc", INC, false}, {L"ED", ED, false},
      {L"subQ", SUBQ, false}, {L"subP", SUBP, false}, {L"subR", SUBR, false},
      {L"propcrd", PROPCRD, false}, {L"subPerc", SUBPERC, false},
      {L"theme", THEME, false}, {L"subCit", SUBCIT, false}, {L"But/Cau", BUT_CAU, false},
      {L"But/Man", BUT_MAN, false}, {L"Opp", OPP, false},
      // Other texts of the same types.
      {L"EX", ED, false}, {L"subComp", SUBQ, false}, {L"subAgg", SUBP, false},
      {L"determinante", SUBR, false}, {L"neutre", PROPCRD, false}, {L"crd", PROPCRD, false},
      {L"subP(si)", COND, false}, {L"subCond", COND, false}, {L"imperative", COND, false},
      {L"subConj", SUBCONJ, false},
      // Substrings in a fixed order: not the inverse of the labels.
      {L"subPcrd", PROPCRD, false}, {L"subRcrd", PROPCRD, false}, {L"subQcrd", SUBQ, false},
      {L"xxEDxx", ED, false}, {L"subPerc_subP", SUBPERC, false},
      // Read as non_proposition without a word.
      {L"non_proposition", NON_PROPOSITION, false}, {L"autonome", NON_PROPOSITION, false},
      {L"renyo", NON_PROPOSITION, false},
      // Not recognised: reported.
      {L"Cond", NON_PROPOSITION, true}, {L"", NON_PROPOSITION, true},
      {L"SUBP", NON_PROPOSITION, true}, {L"thème", NON_PROPOSITION, true},
  };
  for (const auto& c : cas) {
    // The starting value differs from what every row but subCit expects, so a call that left the
    // result unset would fail.
    TYPEPROP lu = SUBCIT;
    std::string erreur = capturerErreur([&] { lu = charToTypeProp(c.etiquette); });
    EXPECT_EQ(lu, c.type) << testing::PrintToString(std::wstring(c.etiquette));
    std::string attendu;
    if (c.message) {
      std::string utf8;
      // The message is compared as bytes. Only è, the one non-ASCII character in the reported
      // rows, needs more than a cast: thème has 5 characters and gives 6 bytes.
      for (const wchar_t* p = c.etiquette; *p; ++p) utf8 += *p == L'è' ? "è" : std::string(1, char(*p));
      attendu = "pas de définition du type " + utf8 + " (char2TypeProp - proposition)\n";
    }
    // For rows without a message the expected text is empty, so anything written to the error
    // stream fails them too.
    EXPECT_EQ(erreur, attendu);
  }
}

TEST(Proposition, DefaultRecordAndFather) {
  PROPOSITION<wchar_t> p;
  EXPECT_EQ(p.indice(), 0);
  // A default record has a null text, not an empty one; the next test checks that assigning it
  // gives the target an empty text.
  EXPECT_EQ(p.txtProp(), nullptr);
  EXPECT_EQ(p.printpere(), 0);
  EXPECT_EQ(p.indicephr(), 0);
  EXPECT_STREQ(p.printetq(), L"racine");
  PROPOSITION<wchar_t> pere(3, L"pere", SUBP, nullptr, ListeG<PROPOSITION<wchar_t>*>(), 1);
  p.affectePere(&pere);
  // The father is read back through its number: 3 once it is set, 0 while there is none.
  EXPECT_EQ(p.printpere(), 3);
}

TEST(Proposition, AssignmentCopiesTextAndChildrenCells) {
  PROPOSITION<wchar_t> enfant1(2, L"un", SUBP, nullptr, ListeG<PROPOSITION<wchar_t>*>(), 1);
  PROPOSITION<wchar_t> enfant2(3, L"deux", SUBQ, nullptr, ListeG<PROPOSITION<wchar_t>*>(), 1);
  ListeG<PROPOSITION<wchar_t>*> enfants;
  enfants.ajout(&enfant1);
  wchar_t texte[] = L"Le chat";
  PROPOSITION<wchar_t> source(1, texte, RACINE, nullptr, enfants, 4);
  texte[0] = L'X';  // the record keeps its own copy
  enfants.ajout(&enfant2);
  EXPECT_STREQ(source.txtProp(), L"Le chat");
  EXPECT_EQ(source.lgTxt, 7);
  // The second child joined the caller's list after the record was built; a count still at 1 shows
  // that the record has list cells of its own.
  EXPECT_EQ(source.fils.Longueur(), 1);

  PROPOSITION<wchar_t> cible;
  cible = source;
  EXPECT_EQ(cible.indice(), 1);
  EXPECT_EQ(cible.indicephr(), 4);
  EXPECT_STREQ(cible.txtProp(), L"Le chat");
  EXPECT_NE(cible.txtProp(), source.txtProp());
  cible.ajoutFils(&enfant2);
  EXPECT_EQ(source.fils.Longueur(), 1);
  // Only the cells are copied: the pointer inside is the same, so both records refer to the same
  // child object.
  EXPECT_EQ(cible.fils[1], &enfant1);

  // Self-assignment must keep the text and both children; releasing the old content before copying
  // it would lose them.
  cible = cible;
  EXPECT_STREQ(cible.txtProp(), L"Le chat");
  EXPECT_EQ(cible.fils.Longueur(), 2);

  // A record or a text that is null reads as the empty text.
  PROPOSITION<wchar_t> vide;
  cible = vide;
  EXPECT_STREQ(cible.txtProp(), L"");
  EXPECT_EQ(cible.lgTxt, 0);
  PROPOSITION<wchar_t> sansTexte(5, nullptr, ED, nullptr, enfants, 1);
  EXPECT_STREQ(sansTexte.txtProp(), L"");
  PROPOSITION<wchar_t> copie(source);
  EXPECT_STREQ(copie.txtProp(), L"Le chat");
  EXPECT_NE(copie.txtProp(), source.txtProp());
  enfants.vider();
}

TEST(Proposition, StreamOperatorWritesLabelAndText) {
  PROPOSITION<char> p(1, "qui dort", SUBR, nullptr, ListeG<PROPOSITION<char>*>(), 1);
  std::ostringstream o;
  o << p;
  o << &p;
  EXPECT_EQ(o.str(), "subR : qui dort\nsubR : qui dort\n");
}

TEST(Proposition, ClauseElementAndNumberPrinters) {
  PROPOSITION<wchar_t> racine;
  PROPOSITION<wchar_t> enfants[3];
  ListeG<PROPOSITION<wchar_t>*> fils;
  const int numeros[] = {2, 3, 5};
  for (int i = 0; i < 3; ++i) {
    // The father's address is taken while racine is still a default record, numbered 0. The
    // assignment after the loop fills the same object, so the children print pere='1'. Each
    // temporary dies at the end of its statement, so the child needs the copy of the text that
    // assignment makes.
    enfants[i] = PROPOSITION<wchar_t>(numeros[i], L"x", SUBP, &racine, ListeG<PROPOSITION<wchar_t>*>(), 7);
    fils.ajout(&enfants[i]);
  }
  racine = PROPOSITION<wchar_t>(1, L"Il rêve <à> & « dort »", RACINE, nullptr, fils, 7);
  std::string attendu =
      "<prop id='1' pere='0' fils='2;3;5;' etq='racine' phrid='7'>\n"
      "\t<txt1>Il rêve <à> & « dort »</txt1>\n</prop>\n";
  EXPECT_EQ(ecritDansFichier([&](FILE* f) { fprintTC(f, &racine); }), attendu);
  EXPECT_EQ(ecritDansFichier([&](FILE* f) { fprintTC(f, racine); }), attendu);
  EXPECT_EQ(ecritDansFichier([&](FILE* f) { fprintTC(f, enfants[2]); }),
            "<prop id='5' pere='1' fils='' etq='subP' phrid='7'>\n\t<txt1>x</txt1>\n</prop>\n");
  // The number is followed by a semicolon and no newline: child 3 then child 2 give 3;2; and the
  // same form fills the fils attribute.
  EXPECT_EQ(ecritDansFichier([&](FILE* f) { fprintT(f, &enfants[1]); fprintT(f, enfants[0]); }), "3;2;");
  EXPECT_EQ(ecritDansFichier([&](FILE* f) { racine.fils.fprintListe(f); }), "2;3;5;");
  EXPECT_EQ(ecritDansFichier([&](FILE* f) { enfants[0].fils.fprintListe(f); }), "");

  // The narrow printers: one line with the label as id, the text unchanged.
  PROPOSITION<char> etroite(4, "r\x8Ave", SUBQ, nullptr, ListeG<PROPOSITION<char>*>(), 1);
  // The byte 8A alone is not valid UTF-8, so finding it in the output shows that the narrow text
  // is not converted.
  std::string ligne = "<prop id='subQ'>r\x8Ave</prop>\n";
  EXPECT_EQ(ecritDansFichier([&](FILE* f) {
              fprintTC(f, etroite);
              fprintTC(f, &etroite);
              fprintT(f, etroite);
              fprintT(f, &etroite);
            }),
            ligne + ligne + ligne + ligne);
  // Releases the cells of the local list only; racine was built from it with cells of its own.
  fils.vider();
}
