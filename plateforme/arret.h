#ifndef VRK2TOV_ARRET_H
#define VRK2TOV_ARRET_H

// Every stop of the process goes through this module, so that a stop is
// always orderly (no abort, no signal, no core) and can be observed.
//
// Two kinds of stop exist:
//   - a status stop: the caller has already written its message (for
//     instance "Erreur --- mémoire insuffisante (...)") and the process ends
//     with the given status, 100 for a buffer too small or a usage error;
//   - an assertion stop: one line naming the expression, the function, the
//     source label and the line of the check, then the status
//     STATUT_ASSERTION.
//
// Tests and fuzz targets install a handler with definirGestionnaireArret; the
// handler receives the status and must not return (it may throw).  When no
// handler is installed, or when a handler returns, the process exits.

#include <cstddef>
#include <cstdio>
#include <new>

// A failure status that scripts can tell from success (0) and from the
// status-100 stops.
constexpr int STATUT_ASSERTION = 1;
// A buffer too small for its result, a line too long, a usage error.
constexpr int STATUT_MEMOIRE = 100;

using GestionnaireArret = void (*)(int statut);

// Installs a handler for every later stop and returns the previous one;
// nullptr restores the default, which exits.
GestionnaireArret definirGestionnaireArret(GestionnaireArret gestionnaire);

// For the life of one object, on the thread that makes it: every stop on
// this thread calls the given handler first, whatever the process's handler
// is, and the process's handler is left alone.  The handler must not return
// (it throws, and the call it interrupts unwinds); if it does, the stop
// goes on as it would without the object.  Objects nest: the last one made
// on a thread is the one called, and each puts back the one before it.  A
// library call that must never end the process (the API of vrk2tov.h)
// makes one around its work; other threads are not concerned.
class DetournementArret {
 public:
  explicit DetournementArret(GestionnaireArret gestionnaire);
  ~DetournementArret();
  DetournementArret(const DetournementArret&) = delete;
  DetournementArret& operator=(const DetournementArret&) = delete;

 private:
  GestionnaireArret precedent_;
};

// Ends the process (or hands over to the handler) with the given status.
[[noreturn]] void arreter(int statut);

// Writes the narrow message (Mac OS Roman bytes) on the standard error stream
// and stops with status 100.
[[noreturn]] void arretMemoire(const char* message);

// Writes the assertion line on the standard error stream and stops with
// STATUT_ASSERTION.  The source label is the one users see, such as
// "../module/chcar", not the compiler's file name.
[[noreturn]] void echecAssertion(const char* expression, const char* fonction,
                                 const char* source, int ligne);

// The checks of the library's templates (the lists, the clause record), which
// callers compile: prefixed, so that nothing of the library's own short
// names reaches a caller's code.  The library's sources write the short
// forms VERIFIER and ALLOUER (arretInterne.h).
//
// Checks a limit or a precondition.  The expression is reported exactly as
// it is written at the call.
#define VRK2TOV_VERIFIER(expression, fonction, source) \
  VRK2TOV_VERIFIER_TEXTE(expression, #expression, fonction, source, __LINE__)

// The one way memory is taken: an array of n elements, or an assertion stop
// that names the check as the call writes it ("liste != NULL").  Nothing
// here throws, so a lack of memory is an orderly stop like any other.
template <class T>
T* allouerOuArreter(std::size_t n, const char* expression, const char* fonction,
                    const char* source, int ligne) {
  T* p = new (std::nothrow) T[n];
  if (p == nullptr) echecAssertion(expression, fonction, source, ligne);
  return p;
}

// Sets pointeur to a new array of n elements of Type; a failure stops with
// the check "pointeur != NULL".
#define VRK2TOV_ALLOUER(pointeur, Type, n, fonction, source) \
  VRK2TOV_ALLOUER_TEXTE(pointeur, Type, n, #pointeur " != NULL", fonction, source, __LINE__)

// What both spellings of each check expand to.  The text of the check is
// made by the macro the call names, before the expression's own macros
// (NULL) are expanded, so that the message quotes the call as written.
#define VRK2TOV_VERIFIER_TEXTE(expression, texte, fonction, source, ligne) \
  ((expression) ? static_cast<void>(0) : echecAssertion(texte, fonction, source, ligne))
#define VRK2TOV_ALLOUER_TEXTE(pointeur, Type, n, texte, fonction, source, ligne) \
  ((pointeur) = allouerOuArreter<Type>((n), texte, fonction, source, ligne))

#endif
