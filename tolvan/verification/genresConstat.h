#ifndef VRK2TOV_GENRESCONSTAT_H
#define VRK2TOV_GENRESCONSTAT_H

// The kinds of finding of the checker, one row each, in the order of
// TypeConstat: the short label the page shows, and the forms of the message
// vrklint writes (the checker picks the form and fills its arguments, in
// verification.cpp).  A new kind is a value of TypeConstat, a row here, and
// the code that tells it and fills its message.
//
// The texts are newer than the converter's and are wide, so that they reach
// the terminal or the editor as UTF-8, like the annotated text they quote.
// Each says where it stands in the sentence numbering of the clause XML and
// what the converter does with the line.  The arguments of each form are
// named in the comment beside it; "clause" is a clause's designation
// (designationProposition or designationTexte).

#include "observateur.h"

namespace pretolvan {

// tag, line
inline constexpr wchar_t designationProposition[] = L"la proposition %ls de la ligne %ld";
// line
inline constexpr wchar_t designationTexte[] = L"le texte hors proposition de la ligne %ld";

struct GenreConstat {
  TypeConstat type;
  const wchar_t* nom;
  // The forms of the message: the first is the usual one, the others stand
  // in the cases their comment names; null past the last.
  const wchar_t* formes[3];
};

inline constexpr GenreConstat genresConstat[] = {
    {TypeConstat::LIGNE_HORS_PHRASE,
     L"ligne hors phrase",
     {
         // sentence
         L"ligne hors phrase, avant la phrase %d : ignorée"}},
    {TypeConstat::LIGNE_APRES_PHRASES,
     L"ligne après les phrases",
     {
         // the last sentence
         L"ligne hors phrase, après la phrase %d : ignorée",
         // no sentence at all
         L"ligne hors phrase : ignorée, le fichier n'a aucune ligne <s>"}},
    {TypeConstat::PHRASE_SANS_S,
     L"phrase sans <s>",
     {
         // sentence
         L"la phrase %d n'a pas de ligne <s> : ses lignes sont ignorées et elle reste vide"}},
    {TypeConstat::FIN_SANS_PHRASE,
     L"</s> avant </phrase>",
     {
         // sentence
         L"</s> sans </phrase> avant : la phrase %d ne se termine pas ici",
         // sentence; "</phrase>" on the same line
         L"</s> sur la ligne de </phrase> : la phrase %d ne se termine pas ici"}},
    {TypeConstat::FIN_DE_PHRASE_MANQUANTE,
     L"fin de phrase manquante",
     {
         // sentence
         L"</phrase> et </s> manquent après cette ligne : la phrase %d continue avec la suivante, les "
         L"deux n'en font qu'une",
         // sentence; only "</s>" is missing
         L"</s> manque après cette ligne : la phrase %d continue avec la suivante, les deux n'en font "
         L"qu'une"}},
    {TypeConstat::PHRASE_INACHEVEE,
     L"phrase inachevée",
     {
         // sentence
         L"fin du fichier dans la phrase %d : </phrase> et </s> manquent après cette ligne",
         // sentence; only "</s>" is missing
         L"fin du fichier dans la phrase %d : </s> manque après cette ligne"}},
    {TypeConstat::PROPOSITION_NON_FERMEE,
     L"proposition non fermée",
     {
         // tag, sentence
         L"la proposition %ls ouverte ici n'est jamais fermée : elle prend le reste de la phrase "
         L"(phrase %d)",
         // sentence; text outside clauses
         L"le texte hors proposition commencé ici n'est pas fermé par </phrase> : il prend le reste "
         L"de la phrase (phrase %d)"}},
    {TypeConstat::FERMANTE_SANS_EFFET,
     L"fermante sans effet",
     {
         // tag, clause, sentence
         L"%ls ne ferme rien dans %ls : ligne ignorée (phrase %d)",
         // tag, clause not closed, sentence; an enclosing clause has the tag
         L"%ls ne ferme rien : %ls n'est pas fermée avant ; ligne ignorée (phrase %d)",
         // tag, sentence; at sentence level
         L"%ls ne ferme rien : aucune proposition n'est ouverte ici ; ligne ignorée (phrase %d)"}},
    {TypeConstat::BALISE_INCONNUE,
     L"balise inconnue",
     {
         // tag line, sentence
         L"balise inconnue « %ls » : ligne ignorée (phrase %d)",
         // tag line, the tag it resembles, sentence
         L"balise inconnue « %ls » (%ls ?) : ligne ignorée (phrase %d)"}},
    {TypeConstat::TEXTE_SUR_BALISE,
     L"texte sur une balise",
     {
         // tag, text, sentence
         L"texte sur la ligne de %ls : « %ls » est perdu (phrase %d)"}},
    {TypeConstat::BALISE_DANS_TEXTE,
     L"balise dans le texte",
     {
         // tag (or « text »), clause, sentence
         L"%ls n'est pas en début de ligne : la ligne reste du texte, balise comprise, dans %ls "
         L"(phrase %d)"}},
    {TypeConstat::BALISE_INDENTEE,
     L"balise indentée",
     {
         // tag, sentence
         L"%ls indentée : elle ouvre ici, hors proposition, mais dans une proposition la ligne serait "
         L"du texte (phrase %d)"}},
    {TypeConstat::OUVRANTE_HORS_PROPOSITION,
     L"ouvrante hors proposition",
     {
         // tag, sentence
         L"%ls ne s'ouvre que dans une proposition : elle n'ouvre rien ici, le texte qui suit est hors "
         L"proposition (phrase %d)"}},
    {TypeConstat::PROP_DANS_PROPOSITION,
     L"<prop> dans une proposition",
     {
         // tag, clause, sentence
         L"%ls n'ouvre rien dans %ls : son texte s'y ajoute (phrase %d)",
         // tag, clause, its closing tag, sentence; a clause of the same kind
         L"%ls n'ouvre rien dans %ls : son texte s'y ajoute et son %ls la ferme (phrase %d)"}},
    {TypeConstat::OUVRANTE_EXCLUE,
     L"ouvrante exclue",
     {
         // tag, clause, sentence
         L"%ls ne s'ouvre pas directement dans %ls : elle n'ouvre rien, son texte s'y ajoute "
         L"(phrase %d)"}},
    {TypeConstat::TEXTE_HORS_PROPOSITION,
     L"texte hors proposition",
     {
         // tag, its line, sentence
         L"le texte hors proposition commencé ici va jusqu'à </phrase> et prend la place de %ls "
         L"ligne %ld (phrase %d)",
         // tag, its line, sentence; opened by a blank line
         L"cette ligne vide ouvre un texte hors proposition qui va jusqu'à </phrase> et prend la "
         L"place de %ls ligne %ld (phrase %d)"}},
    {TypeConstat::FERMETURE_DOUBLE,
     L"fermeture double",
     {
         // tag, enclosing clause, sentence
         L"%ls ferme à la fois cette proposition et %ls, qui l'englobe (phrase %d)"}},
    {TypeConstat::TEXTE_MAL_RELU,
     L"balisage XML dans le texte",
     {
         // clause, the sequence, sentence
         L"%ls : son texte contient « %ls », écrit tel quel dans le XML des propositions, où un "
         L"lecteur le prendrait pour du balisage (phrase %d)"}},
};

constexpr int nbGenresConstat = sizeof genresConstat / sizeof genresConstat[0];

namespace detailGenres {
constexpr bool dansLOrdre() {
  for (int i = 0; i < nbGenresConstat; ++i) {
    if (static_cast<int>(genresConstat[i].type) != i) return false;
  }
  return true;
}
}  // namespace detailGenres
static_assert(detailGenres::dansLOrdre(), "one row a kind, in the order of TypeConstat");
// TEXTE_MAL_RELU is the last kind.
static_assert(nbGenresConstat == static_cast<int>(TypeConstat::TEXTE_MAL_RELU) + 1,
              "a row for each kind");

inline const GenreConstat& genreDe(TypeConstat type) {
  return genresConstat[static_cast<int>(type)];
}

}  // namespace pretolvan

#endif
