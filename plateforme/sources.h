#ifndef VRK2TOV_SOURCES_H
#define VRK2TOV_SOURCES_H

// The source labels that assertion stops name ("file ../module/chcar").
// They are part of the message users see, so they are fixed strings, not the
// compiler's file names.  Each floor keeps its own labels beside its own
// code (the lists' in listeGenerale.h, the clause record's in
// proposition.h, the text library's in module/sourcesModule.h, the
// converter's in tolvan/sourcesTolvan.h); this list holds the platform's.

namespace sourcesArret {
inline constexpr char lecture[] = "../plateforme/lecture";
inline constexpr char fichier[] = "../plateforme/fichier";
}  // namespace sourcesArret

#endif
