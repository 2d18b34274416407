#ifndef VRK2TOV_ECRITURE_H
#define VRK2TOV_ECRITURE_H

// The one output path for mixed narrow and wide text.
//
// The clause XML file receives narrow sentence lines and wide clause
// elements, and the standard error stream receives narrow and wide messages.
// A stream given to both byte and wide output functions would take one
// orientation and drop or reorder the other side, so no stream here is ever
// handed to a wide output function: wide text is encoded with the current
// locale (wcrtomb) and written as bytes.  Every piece therefore reaches the
// stream in program order, and the stream is one multibyte text (UTF-8 under
// the locale the programs set).
//
// Narrow text is written unchanged: its bytes are Mac OS Roman.

#include <cstdarg>
#include <cstddef>
#include <cstdio>

// Writes n bytes unchanged.
void ecrireOctets(FILE* flux, const char* octets, std::size_t n);

// Writes a narrow string unchanged (without its terminator).
void ecrireTexte(FILE* flux, const char* texte);

// Writes a wide string, or its first n characters, encoded by the locale.
// A character that the locale cannot encode is written as '?'.
void ecrireLarge(FILE* flux, const wchar_t* texte);
void ecrireLarge(FILE* flux, const wchar_t* texte, std::size_t n);

// Writes one wide character encoded by the locale.
void ecrireCarLarge(FILE* flux, wchar_t c);

// Formatted narrow output, with the formats of fprintf; the text is written
// as it stands.
void ecrireFormat(FILE* flux, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Formatted wide output, with the formats of fwprintf (%d, %ls, %x ...),
// encoded by the locale.
void ecrireFormatLarge(FILE* flux, const wchar_t* format, ...);
void ecrireFormatLargeV(FILE* flux, const wchar_t* format, va_list arguments);

// The narrow and wide forms under one name, for code written once for both
// character types.
inline void ecrireTexte(FILE* flux, const wchar_t* texte) { ecrireLarge(flux, texte); }

#endif
