#ifndef VRK2TOV_PARAMLOCALE_H
#define VRK2TOV_PARAMLOCALE_H

// The programs run under "ja_JP.UTF-8": files are decoded and encoded as
// UTF-8 and wide characters are classified by that locale.  Where it is not
// installed, "C.UTF-8" is set instead: glibc classifies and maps case the
// same way in both, so UTF-8 files are never misread under a byte locale.

// Sets every category to the preferred locale, falling back to "C.UTF-8",
// and returns the name of the locale actually set (never null).  Call it
// once, before any file is read.
const char* initialiserLocale(const char* prefere = "ja_JP.UTF-8");

#endif
