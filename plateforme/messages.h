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
inline constexpr char sortieImpossible[] =
    "Erreur --- impossible d'ouvrir le fichier de sortie %s\n";
inline constexpr char ecritureImpossible[] =
    "Erreur --- \x8E" "criture impossible dans le fichier de sortie %s\n";
// file, line, cause
inline constexpr char lectureAbandonnee[] =
    "Erreur --- %s, ligne %ld : %s, conversion abandonn\x8E" "e\n";
inline constexpr char octetsNonDecodables[] = "suite d'octets non d\x8E" "codable";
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
// file, sentence, clause within the sentence, father, cause
inline constexpr char pereRefuse[] =
    "Attention --- %s, phrase %d, proposition %d : le p\x8Fre %d %s, "
    "la proposition reste sans p\x8Fre\n";
inline constexpr char pereInexistant[] = "ne d\x8Esigne aucune proposition de la phrase";
inline constexpr char pereSoiMeme[] = "est la proposition elle-m\x90me";
inline constexpr char pereCycle[] = "fermerait un cycle";
inline constexpr char phraseSansPaire[] = "noperle = 0 : %d\n";

// The annotation checker (vrklint).  These texts are newer than the
// converter's and are wide, so that they reach the terminal or the editor
// as UTF-8, like the annotated text they quote; they are written here as
// they read.  Each says where it stands in the sentence numbering of the
// clause XML and what the converter does with the line.  Arguments are
// named in the comment before each; "clause" is a clause's designation
// (designationProposition or designationTexte).
// tag, line
inline constexpr wchar_t designationProposition[] = L"la proposition %ls de la ligne %ld";
// line
inline constexpr wchar_t designationTexte[] = L"le texte hors proposition de la ligne %ld";
// tag, sentence
inline constexpr wchar_t constatNonFermee[] =
    L"la proposition %ls ouverte ici n'est jamais fermée : elle prend le reste de la phrase "
    L"(phrase %d)";
// sentence
inline constexpr wchar_t constatTexteNonFerme[] =
    L"le texte hors proposition commencé ici n'est pas fermé par </phrase> : il prend le reste "
    L"de la phrase (phrase %d)";
// tag, sentence
inline constexpr wchar_t constatFermanteHorsProposition[] =
    L"%ls ne ferme rien : aucune proposition n'est ouverte ici ; ligne ignorée (phrase %d)";
// tag, clause, sentence
inline constexpr wchar_t constatFermanteDans[] =
    L"%ls ne ferme rien dans %ls : ligne ignorée (phrase %d)";
// tag, clause not closed, sentence
inline constexpr wchar_t constatFermanteAvant[] =
    L"%ls ne ferme rien : %ls n'est pas fermée avant ; ligne ignorée (phrase %d)";
// tag line, sentence
inline constexpr wchar_t constatBaliseInconnue[] =
    L"balise inconnue « %ls » : ligne ignorée (phrase %d)";
// tag line, the tag it resembles, sentence
inline constexpr wchar_t constatBaliseRessemblante[] =
    L"balise inconnue « %ls » (%ls ?) : ligne ignorée (phrase %d)";
// tag, text, sentence
inline constexpr wchar_t constatTexteSurBalise[] =
    L"texte sur la ligne de %ls : « %ls » est perdu (phrase %d)";
// tag (or « text »), clause, sentence
inline constexpr wchar_t constatBaliseDansTexte[] =
    L"%ls n'est pas en début de ligne : la ligne reste du texte, balise comprise, dans %ls "
    L"(phrase %d)";
// tag, sentence
inline constexpr wchar_t constatBaliseIndentee[] =
    L"%ls indentée : elle ouvre ici, hors proposition, mais dans une proposition la ligne serait "
    L"du texte (phrase %d)";
// tag, sentence
inline constexpr wchar_t constatOuvranteHorsProposition[] =
    L"%ls ne s'ouvre que dans une proposition : elle n'ouvre rien ici, le texte qui suit est hors "
    L"proposition (phrase %d)";
// tag, clause, sentence
inline constexpr wchar_t constatPropDans[] =
    L"%ls n'ouvre rien dans %ls : son texte s'y ajoute (phrase %d)";
// tag, clause, its closing tag, sentence
inline constexpr wchar_t constatPropDansMeme[] =
    L"%ls n'ouvre rien dans %ls : son texte s'y ajoute et son %ls la ferme (phrase %d)";
// tag, clause, sentence
inline constexpr wchar_t constatOuvranteExclue[] =
    L"%ls ne s'ouvre pas directement dans %ls : elle n'ouvre rien, son texte s'y ajoute "
    L"(phrase %d)";
// tag, its line, sentence
inline constexpr wchar_t constatTexteHorsProposition[] =
    L"le texte hors proposition commencé ici va jusqu'à </phrase> et prend la place de %ls "
    L"ligne %ld (phrase %d)";
inline constexpr wchar_t constatLigneVideHorsProposition[] =
    L"cette ligne vide ouvre un texte hors proposition qui va jusqu'à </phrase> et prend la "
    L"place de %ls ligne %ld (phrase %d)";
// tag, enclosing clause, sentence
inline constexpr wchar_t constatFermetureDouble[] =
    L"%ls ferme à la fois cette proposition et %ls, qui l'englobe (phrase %d)";
// clause, limit, sentence
inline constexpr wchar_t constatTexteTropLong[] =
    L"%ls : son texte dépasse %d caractères ici, le convertisseur s'arrête (phrase %d)";
// sentence
inline constexpr wchar_t constatLigneHorsPhrase[] =
    L"ligne hors phrase, avant la phrase %d : ignorée";
inline constexpr wchar_t constatLigneApresPhrases[] =
    L"ligne hors phrase, après la phrase %d : ignorée";
inline constexpr wchar_t constatLigneSansPhrase[] =
    L"ligne hors phrase : ignorée, le fichier n'a aucune ligne <s>";
inline constexpr wchar_t constatPhraseSansS[] =
    L"la phrase %d n'a pas de ligne <s> : ses lignes sont ignorées et elle reste vide";
inline constexpr wchar_t constatFinSansPhrase[] =
    L"</s> sans </phrase> avant : la phrase %d ne se termine pas ici";
inline constexpr wchar_t constatFinSurLaLigne[] =
    L"</s> sur la ligne de </phrase> : la phrase %d ne se termine pas ici";
inline constexpr wchar_t constatSManquant[] =
    L"</s> manque après cette ligne : la phrase %d continue avec la suivante, les deux n'en font "
    L"qu'une";
inline constexpr wchar_t constatPhraseEtSManquants[] =
    L"</phrase> et </s> manquent après cette ligne : la phrase %d continue avec la suivante, les "
    L"deux n'en font qu'une";
inline constexpr wchar_t constatFinDuFichierSansS[] =
    L"fin du fichier dans la phrase %d : </s> manque après cette ligne";
inline constexpr wchar_t constatFinDuFichierSansPhrase[] =
    L"fin du fichier dans la phrase %d : </phrase> et </s> manquent après cette ligne";
// sentence, limit
inline constexpr wchar_t constatPhraseTropLongue[] =
    L"la phrase %d atteint %d lignes : le convertisseur s'arrête ici, la suite n'est pas vérifiée";
inline constexpr wchar_t constatPhrasesEnTrop[] =
    L"phrase %d : le convertisseur s'arrête ici (%d phrases au plus), la suite n'est pas vérifiée";
// limit, sentence
inline constexpr wchar_t constatLigneTropLongue[] =
    L"ligne de plus de %d caractères : le convertisseur s'arrête ici, la suite n'est pas vérifiée "
    L"(phrase %d)";
// The vrklint program.
inline constexpr wchar_t aideVrklint[] =
    L"Syntaxe : vrklint [OPTION]... FICHIER...\n"
    L"\n"
    L"Vérifie des fichiers VORKe annotés sans rien convertir : pour chaque ligne que\n"
    L"le convertisseur vrk2tov laisse de côté ou lit autrement qu'annoncé, écrit une\n"
    L"ligne « FICHIER:LIGNE: message » sur la sortie standard. « - » désigne l'entrée\n"
    L"standard.\n"
    L"\n"
    L"Options :\n"
    L"      --html PAGE  écrit aussi la page HTML des fichiers : chaque phrase en\n"
    L"                   propositions imbriquées, les constats marqués à leur place\n"
    L"  -h, --help       affiche cette aide\n"
    L"      --version    affiche le nom et la version du programme\n"
    L"      --           termine les options\n"
    L"\n"
    L"Statut : 0 sans constat, 1 si un fichier a un constat, 2 si un fichier ne peut\n"
    L"pas être lu ou n'est pas en UTF-8.\n"
    L"\n"
    L"Voir vrklint(1).\n";
// version
inline constexpr char versionVrklint[] = "vrklint %s\n";
inline constexpr wchar_t syntaxeVrklint[] =
    L"Syntaxe : vrklint [OPTION]... FICHIER...  (vrklint --help pour l'aide)\n";
// followed by the option as given and a line feed
inline constexpr wchar_t optionInconnueVrklint[] = L"vrklint : option inconnue : ";
inline constexpr wchar_t sortieImpossibleVrklint[] =
    L"vrklint : écriture impossible sur la sortie standard\n";

// The assertion stop: expression, function, source label, line.
inline constexpr char assertion[] = "Assertion failed: (%s), function %s, file %s, line %d.\n";

}  // namespace messages

#endif
