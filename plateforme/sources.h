#ifndef VRK2TOV_SOURCES_H
#define VRK2TOV_SOURCES_H

// The source labels that assertion stops name ("file ../module/chcar").
// They are part of the message users see, so they are fixed strings, not the
// compiler's file names, and every file takes its label from this one list.

namespace sourcesArret {
inline constexpr char chcar[] = "../module/chcar";
inline constexpr char entsortF[] = "../module/entsortF";
inline constexpr char lecture[] = "../plateforme/lecture";
inline constexpr char fichier[] = "../plateforme/fichier";
inline constexpr char listeG[] = "../conteneurs/listeG";
inline constexpr char listeG2[] = "../conteneurs/listeG2";
inline constexpr char proposition[] = "../qubero/proposition";
inline constexpr char pretolvan[] = "../tolvan/pretolvan";
}  // namespace sourcesArret

#endif
