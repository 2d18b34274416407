// The checker's findings and reading, as the page shows them.

#include "pageVerification.h"

namespace pretolvan {

const wchar_t* genreConstat(TypeConstat type) {
  // A switch rather than a table so that a kind added to the observer
  // without a name here is a compiler warning.
  switch (type) {
    case TypeConstat::LIGNE_HORS_PHRASE: return L"ligne hors phrase";
    case TypeConstat::LIGNE_APRES_PHRASES: return L"ligne après les phrases";
    case TypeConstat::PHRASE_SANS_S: return L"phrase sans <s>";
    case TypeConstat::FIN_SANS_PHRASE: return L"</s> avant </phrase>";
    case TypeConstat::FIN_DE_PHRASE_MANQUANTE: return L"fin de phrase manquante";
    case TypeConstat::PHRASE_INACHEVEE: return L"phrase inachevée";
    case TypeConstat::PHRASE_TROP_LONGUE: return L"phrase trop longue";
    case TypeConstat::PHRASES_EN_TROP: return L"phrases en trop";
    case TypeConstat::LIGNE_TROP_LONGUE: return L"ligne trop longue";
    case TypeConstat::PROPOSITION_NON_FERMEE: return L"proposition non fermée";
    case TypeConstat::FERMANTE_SANS_EFFET: return L"fermante sans effet";
    case TypeConstat::BALISE_INCONNUE: return L"balise inconnue";
    case TypeConstat::TEXTE_SUR_BALISE: return L"texte sur une balise";
    case TypeConstat::BALISE_DANS_TEXTE: return L"balise dans le texte";
    case TypeConstat::BALISE_INDENTEE: return L"balise indentée";
    case TypeConstat::OUVRANTE_HORS_PROPOSITION: return L"ouvrante hors proposition";
    case TypeConstat::PROP_DANS_PROPOSITION: return L"<prop> dans une proposition";
    case TypeConstat::OUVRANTE_EXCLUE: return L"ouvrante exclue";
    case TypeConstat::TEXTE_HORS_PROPOSITION: return L"texte hors proposition";
    case TypeConstat::FERMETURE_DOUBLE: return L"fermeture double";
    case TypeConstat::TEXTE_TROP_LONG: return L"texte trop long";
  }
  return L"constat";
}

FichierPage fichierPage(const char* nom, const LectureVerifiee& lecture,
                        const Verification& verification) {
  FichierPage f;
  f.nom = nom != nullptr ? nom : "";
  f.phrases = &lecture.phrases;
  copierLignes(f, lecture.table, lecture.nbPhrases);
  f.premieresLignes = lecture.premieresLignes;
  for (const Evenement& e : verification.evenements) {
    ConstatPage c;
    c.ligne = e.ligne;
    c.phrase = e.phrase;
    c.proposition = e.proposition;
    c.genre = genreConstat(e.type);
    c.message = e.message;
    f.constats.push_back(std::move(c));
  }
  return f;
}

}  // namespace pretolvan
