#ifndef VRK2TOV_MESSAGES_H
#define VRK2TOV_MESSAGES_H

// The fixed texts of the messages the library and the programs write, in one
// place.  Narrow texts are Mac OS Roman bytes (\x8E is é, \x8F è, \x90 ê,
// \x94 î, \x88 à); texts with conversions are formats for ecrireFormat.  Both
// spellings of the insufficient-memory message are the system's own: the
// editing functions write "Erreur---mémoire", every other site
// "Erreur --- mémoire".  Not installed: callers see the messages, not names.

namespace messages {

// A buffer too small for its result: the message, then a status-100 stop.
inline constexpr char memoireToutEnMin[] = "Erreur --- m\x8Emoire insuffisante (ToutEnMin)\n";
inline constexpr char memoireFLireLigne[] = "\nErreur --- m\x8Emoire insuffisante (fLireLigne)\n";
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
// clause, sentence, limit
inline constexpr char memoireStockageProp[] =
    "Erreur --- m\x8Emoire insuffisante (stockageProp) : le texte de la "
    "proposition %d de la phrase %d d\x8Epasse %d caract\x8Fres\n";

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

// The clause record: a label no clause type answers to.
inline constexpr wchar_t typeInconnu[] =
    L"pas de d\u00E9finition du type %ls (char2TypeProp - proposition)\n";

// The katakana transcription.
inline constexpr char creationTransducteur[] = "Creation du transducteur de transcription\n";
inline constexpr char nombreEtats[] = "--- Nombre d'etats : %d\n";
inline constexpr char nombreFonctions[] = "--- Nombre de fonctions de transition : %ld\n";
inline constexpr char finTransducteur[] = "Fin de creation de transducteur\n";
inline constexpr char katakanaSansReference[] = "katakana non ref : %x\n";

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
inline constexpr char sortieImpossible[] =
    "Erreur --- impossible d'ouvrir le fichier de sortie %s\n";
inline constexpr char ecritureImpossible[] =
    "Erreur --- \x8E" "criture impossible dans le fichier de sortie %s\n";
// file, line, cause
inline constexpr char lectureAbandonnee[] =
    "Erreur --- %s, ligne %ld : %s, conversion abandonn\x8E" "e\n";
inline constexpr char octetsNonDecodables[] = "suite d'octets non d\x8E" "codable";
inline constexpr char octetNul[] = "octet nul";
inline constexpr char erreurLecture[] = "erreur de lecture";
inline constexpr char fluxSansNom[] = "(flux)";
// The standard streams, where a file name stands in the messages.
inline constexpr char entreeStandard[] = "(entr\x8E" "e standard)";
inline constexpr char sortieStandard[] = "(sortie standard)";
// option
inline constexpr char optionInconnue[] = "Option inconnue : %s\n";
// option, name of its value
inline constexpr char optionSansValeur[] = "L'option %s attend une valeur (%s)\n";
// version
inline constexpr char version[] = "vrk2tov %s\n";

// file, line, sentence, clause, the sequence
inline constexpr char texteMalRelu[] =
    "Attention --- %s, ligne %ld : le texte de la proposition %d de la phrase %d contient "
    "\"%s\", \x8E" "crit tel quel dans le XML, o\x9D un lecteur le prendrait pour du balisage\n";

// The transcription: path of the rules file.
inline constexpr char reglesImpossibles[] =
    "Erreur --- impossible d'ouvrir le fichier de r\x8Fgles de transcription %s\n";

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

// The assertion stop: expression, function, source label, line.
inline constexpr char assertion[] = "Assertion failed: (%s), function %s, file %s, line %d.\n";

}  // namespace messages

#endif
