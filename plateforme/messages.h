#ifndef VRK2TOV_MESSAGES_H
#define VRK2TOV_MESSAGES_H

// The fixed texts of the platform's own messages: the reading's stops and
// the assertion line.  Each floor keeps its own texts beside its code
// (module/messagesModule.h, qubero/messagesQubero.h,
// tolvan/messagesTolvan.h, programmes/messagesProgrammes.h), all in the
// namespace messages.  Narrow texts are Mac OS Roman bytes (\x8E is é, \x8F
// è, \x90 ê, \x94 î, \x88 à), which the programs' output path turns into
// UTF-8; texts with conversions are formats for ecrireFormat.  Not
// installed: callers see the messages, not names.

namespace messages {

inline constexpr char memoireFLireLigne[] = "\nErreur --- m\x8Emoire insuffisante (fLireLigne)\n";

// file, line, cause
inline constexpr char lectureAbandonnee[] =
    "Erreur --- %s, ligne %ld : %s, conversion abandonn\x8E" "e\n";

inline constexpr char octetsNonDecodables[] = "suite d'octets non d\x8E" "codable";

inline constexpr char octetNul[] = "octet nul";

inline constexpr char erreurLecture[] = "erreur de lecture";

inline constexpr char fluxSansNom[] = "(flux)";

// The assertion stop: expression, function, source label, line.
inline constexpr char assertion[] = "Assertion failed: (%s), function %s, file %s, line %d.\n";

}  // namespace messages

#endif
