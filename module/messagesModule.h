#ifndef VRK2TOV_MESSAGESMODULE_H
#define VRK2TOV_MESSAGESMODULE_H

// The fixed texts of the text library's messages.  Both spellings of the
// insufficient-memory message are the system's own: the editing functions
// write "Erreur---mémoire", every other site "Erreur --- mémoire".  Narrow
// texts are Mac OS Roman bytes (\x8E is é, \x8F è, \x90 ê, \x94 î, \x88 à),
// which the programs' output path turns into UTF-8; texts with conversions
// are formats for ecrireFormat.  Not installed: callers see the messages,
// not names.

namespace messages {

// A buffer too small for its result: the message, then a status-100 stop.
inline constexpr char memoireToutEnMin[] = "Erreur --- m\x8Emoire insuffisante (ToutEnMin)\n";

inline constexpr char memoireFLireMot[] = "Erreur --- m\x8Emoire insuffisante (fLireMot)\n";

inline constexpr char memoireFLireMotLarge[] =
    "Erreur --- m\x8Emoire insuffisante (fLireMot-wchar)\n";

inline constexpr char memoireFLirePhrase[] = "Erreur --- m\x8Emoire insuffisante (fLirePhrase)\n";

inline constexpr char memoireSChaineSuffixale[] =
    "Erreur --- m\x8Emoire insuffisante (SChaineSuffixale)\n";

inline constexpr char memoireSChainePrefixale[] =
    "Erreur --- m\x8Emoire insuffisante (SChainePrefixale)\n";

inline constexpr char memoireInsere[] = "Erreur---m\x8Emoire insuffisante (Insere) \n";

// capacity, inserted string
inline constexpr char memoireInsereChaine[] = "Erreur---m\x8Emoire insuffisante %hu %s(Insere)\n";

// Requests that do not fit the string: reported, nothing changed.
inline constexpr char positionInexistante[] =
    "Valeur incorrecte : la position demand\x8E" "e n'existe pas\n";

inline constexpr char motSansCaractere[] = "\n\nLe mot initial ne contient pas %c\n";

inline constexpr char motSansChaine[] = "\n\nLe mot initial ne contient pas %s\n";

inline constexpr char motSansChaineAPosition[] =
    "\n\nLe mot initial ne contient pas %s \x88 la position %hu\n";

inline constexpr char pasSuffixe[] = "\n\n%s n'est pas une cha\x94ne suffixale du mot initial\n";

inline constexpr char chaineVide[] = "C'est une ch\x94ne vide\n";

inline constexpr char copienZero[] = "n == 0!!! (chcar::copien)\n";

inline constexpr char phraseNonBornee[] = "Derniere phrase non born\x8E" "e par un point\n";

// Character classes.
inline constexpr char sansRegleDebut[] = "Aucune regle de transformation pour ";

inline constexpr char sansRegleFin[] = " (DiacriteEnMin - caractere)\n";

inline constexpr char typeAutre[] = "TYPECAR = Autre !!! creer un nouveau type pour : %x - ";

inline constexpr char typeNonInitialise[] =
    "Attention ! TYPECAR non initialise (printType - caractere)\n";

// The katakana transcription.
inline constexpr char creationTransducteur[] = "Creation du transducteur de transcription\n";

inline constexpr char nombreEtats[] = "--- Nombre d'etats : %d\n";

inline constexpr char nombreFonctions[] = "--- Nombre de fonctions de transition : %ld\n";

inline constexpr char finTransducteur[] = "Fin de creation de transducteur\n";

inline constexpr char katakanaSansReference[] = "katakana non ref : %x\n";

// The transcription: path of the rules file.
inline constexpr char reglesImpossibles[] =
    "Erreur --- impossible d'ouvrir le fichier de r\x8Fgles de transcription %s\n";

}  // namespace messages

#endif
