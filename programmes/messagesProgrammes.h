#ifndef VRK2TOV_MESSAGESPROGRAMMES_H
#define VRK2TOV_MESSAGESPROGRAMMES_H

// The fixed texts of the programs' own messages: usage, options, the run of
// many files, the page's refusals.  Narrow texts are Mac OS Roman bytes
// (\x8E is é, \x8F è, \x90 ê, \x94 î, \x88 à), which the programs' output
// path turns into UTF-8; texts with conversions are formats for
// ecrireFormat.  Not installed: callers see the messages, not names.

namespace messages {

// The converter and its program.
inline constexpr char localeEnVigueur[] = "local : %s\n\n";

inline constexpr char syntaxe[] = "Syntaxe de la commande : \n";

// program name
inline constexpr char syntaxeArguments[] = "[%s] [fichier VORKe FR] [fichier de sortie]\n";

// program name: the form for many files
inline constexpr char syntaxeLot[] =
    "[%s] -o [dossier de sortie] [fichier ou dossier VORKe]...\n";

inline constexpr char tropDeFichiers[] =
    "Erreur --- plus de deux fichiers : pour en convertir plusieurs, -o nomme le "
    "dossier de sortie\n";

inline constexpr char entreeStandardEnLot[] =
    "Erreur --- \xC7 - \xC8 (l'entr\x8E" "e standard) n'a pas de nom de sortie avec -o\n";

// value given
inline constexpr char nombreTachesInvalide[] =
    "Erreur --- -j attend un nombre de t\x89" "ches simultan\x8E" "es, au moins 1 : %s\n";

// program, file, the system's reason: before the message of what could not
// be done with the file
inline constexpr char fichierEnErreur[] = "%s: %s: %s\n";

// program, input, status
inline constexpr char fichierNonConverti[] = "%s: %s: non converti (statut %d)\n";

// program, input, signal
inline constexpr char fichierInterrompu[] = "%s: %s: non converti (signal %d)\n";

// program, input, earlier input, output
inline constexpr char sortiePartagee[] =
    "%s: %s: non converti : %s a d\x8Ej\x88 la sortie %s\n";

// program, input, output
inline constexpr char sortieEstUneEntree[] =
    "%s: %s: non converti : sa sortie %s est un des fichiers \x88 convertir\n";

// program, files converted, files not converted
inline constexpr char bilanLot[] = "%s: %zu converti(s), %zu en \x8E" "chec\n";

// format name
inline constexpr char formatInconnu[] =
    "Erreur --- format de sortie inconnu : %s (tov, xml ou jsonl)\n";

// The standard streams, where a file name stands in the messages.
inline constexpr char entreeStandard[] = "(entr\x8E" "e standard)";

inline constexpr char sortieStandard[] = "(sortie standard)";

// option
inline constexpr char optionInconnue[] = "Option inconnue : %s\n";

// option, name of its value
inline constexpr char optionSansValeur[] = "L'option %s attend une valeur (%s)\n";

// version
inline constexpr char version[] = "vrk2tov %s\n";

// The vrklint program.
// version
inline constexpr char versionVrklint[] = "vrklint %s\n";

inline constexpr wchar_t syntaxeVrklint[] =
    L"Syntaxe : vrklint [OPTION]... FICHIER...  (vrklint --help pour l'aide)\n";

// followed by the option as given and a line feed
inline constexpr wchar_t optionInconnueVrklint[] = L"vrklint : option inconnue : ";

inline constexpr wchar_t sortieImpossibleVrklint[] =
    L"vrklint : écriture impossible sur la sortie standard\n";

// page
inline constexpr char pageEstUneEntree[] =
    "vrklint : la page %s est un des fichiers \x88 v\x8Erifier, rien n'est \x8E" "crit\n";

inline constexpr char pageEnVrk[] =
    "vrklint : la page %s finit par .vrk, le nom d'un fichier annot\x8E, rien n'est \x8E" "crit\n";

}  // namespace messages

#endif
