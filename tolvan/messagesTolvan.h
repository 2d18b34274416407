#ifndef VRK2TOV_MESSAGESTOLVAN_H
#define VRK2TOV_MESSAGESTOLVAN_H

// The fixed texts of the converter's and the reader's messages, and of the
// output files they write.  Narrow texts are Mac OS Roman bytes (\x8E is é,
// \x8F è, \x90 ê, \x94 î, \x88 à), which the programs' output path turns
// into UTF-8; texts with conversions are formats for ecrireFormat.  Not
// installed: callers see the messages, not names.

namespace messages {

// clause, sentence, limit
inline constexpr char memoireStockageProp[] =
    "Erreur --- m\x8Emoire insuffisante (stockageProp) : le texte de la "
    "proposition %d de la phrase %d d\x8Epasse %d caract\x8Fres\n";

inline constexpr char sortieImpossible[] =
    "Erreur --- impossible d'ouvrir le fichier de sortie %s\n";

inline constexpr char ecritureImpossible[] =
    "Erreur --- \x8E" "criture impossible dans le fichier de sortie %s\n";

// file, line, sentence, clause, the sequence
inline constexpr char texteMalRelu[] =
    "Attention --- %s, ligne %ld : le texte de la proposition %d de la phrase %d contient "
    "\"%s\", \x8E" "crit tel quel dans le XML, o\x9D un lecteur le prendrait pour du balisage\n";

// The clause XML reader and the aligned-word locator.
inline constexpr char nombrePhrases[] = "nbph : %d\n";

// output, input
inline constexpr char sortieEstEntree[] =
    "Erreur --- le fichier de sortie %s est le fichier d'entr\x8E" "e %s, "
    "lecture abandonn\x8E" "e sans rien \x8E" "crire\n";

// file, line
inline constexpr char ligneInattendue[] =
    "Attention --- %s, ligne %ld : ligne hors du format XML des propositions, ignor\x8E" "e "
    "(les suivantes ne sont pas signal\x8E" "es)\n";

// file, line
inline constexpr char enteteSansTexte[] =
    "Attention --- %s, ligne %ld : en-t\x90te de proposition sans sa ligne <txt1>, ignor\x8E : "
    "aucune proposition n'en est lue\n";

// file, sentence, clause within the sentence, father, cause
inline constexpr char pereRefuse[] =
    "Attention --- %s, phrase %d, proposition %d : le p\x8Fre %d %s, "
    "la proposition reste sans p\x8Fre\n";

inline constexpr char pereInexistant[] = "ne d\x8Esigne aucune proposition de la phrase";

inline constexpr char pereSoiMeme[] = "est la proposition elle-m\x90me";

inline constexpr char pereCycle[] = "fermerait un cycle";

inline constexpr char phraseSansPaire[] = "noperle = 0 : %d\n";

}  // namespace messages

#endif
