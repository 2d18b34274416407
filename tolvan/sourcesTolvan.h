#ifndef VRK2TOV_SOURCESTOLVAN_H
#define VRK2TOV_SOURCESTOLVAN_H

// The converter's source label, which its assertion stops name ("file
// ../tolvan/pretolvan"): part of the message users see, so a fixed string.
// Not installed.

namespace sourcesArret {
inline constexpr char pretolvan[] = "../tolvan/pretolvan";
}  // namespace sourcesArret

#endif
