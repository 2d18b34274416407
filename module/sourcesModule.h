#ifndef VRK2TOV_SOURCESMODULE_H
#define VRK2TOV_SOURCESMODULE_H

// The source labels that the text library's assertion stops name ("file
// ../module/chcar"): part of the message users see, so fixed strings, kept
// beside the library's own code.  Not installed.

namespace sourcesArret {
inline constexpr char chcar[] = "../module/chcar";
inline constexpr char entsortF[] = "../module/entsortF";
}  // namespace sourcesArret

#endif
