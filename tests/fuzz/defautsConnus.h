#ifndef VRK2TOV_FUZZ_DEFAUTSCONNUS_H
#define VRK2TOV_FUZZ_DEFAUTSCONNUS_H

// The known open faults that the fuzz targets step around, so that the
// bounded runs stay green until each is mended.  One entry per fault: what
// it is, and what the targets do instead of finding it again.  When a fault
// is mended, delete its entry; the compiler then points at every place that
// stepped around it, to be deleted too.
//
// Built with -DVRK2TOV_FUZZ_TOLERANCES=OFF, the targets step around nothing
// and find these faults as well.

namespace defautsConnus {

#ifdef VRK2TOV_FUZZ_SANS_TOLERANCE
constexpr bool tolerer = false;
#else
constexpr bool tolerer = true;
#endif

// No fault is open today: the last one (a NUL byte cut the converter's
// line) is mended, and the converter target requires its stop.

}  // namespace defautsConnus

#endif
