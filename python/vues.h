// The views of a corpus that Python walks: Phrase and Proposition.
//
// A view is a Python object holding a reference to the Python Corpus that
// owns the sentence or the clause, and a pointer into that Corpus's C++
// data; its attributes make their Python values (int, str, tuple) when they
// are read, never before.  The two types are plain CPython types rather than
// pybind11 classes: a pybind11 instance costs about a microsecond to make and
// to read, and walking every clause of a corpus would then cost several
// times its conversion; these cost a tenth of that.
//
// Call creerTypesVues once, while the module is being made, before any view;
// a Corpus is immutable from Python, so the pointers stay good as long as
// the reference does.
#pragma once

#include <Python.h>

#include "vrk2tov/vrk2tov.h"

namespace vrk2tovPython {

// Makes the two types and adds them to the module as Phrase and
// Proposition; false with a Python exception set when that fails.
bool creerTypesVues(PyObject* module);

// A new view of the sentence phrase of the Python Corpus proprietaire (a
// new reference; nullptr with a Python exception set when out of memory).
PyObject* vuePhrase(PyObject* proprietaire, const vrk2tov::Phrase& phrase);

}  // namespace vrk2tovPython
