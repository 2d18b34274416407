// The Phrase and Proposition views (vues.h).
#include "vues.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vrk2tovPython {
namespace {

// Both type pointers are null until creerTypesVues fills them at import, and creerVue must not be
// given them earlier. Each keeps the reference made with its type, so the types last as long as
// the process.
PyTypeObject* typePhrase = nullptr;
PyTypeObject* typeProposition = nullptr;

// What a view holds: the Python Corpus, which keeps the data alive, and
// where in it the view looks.
template <class Donnee>
struct Vue {
  // Must stay first: the casts between PyObject* and Vue* rely on the Python header standing at
  // the start of the object.
  PyObject_HEAD
  PyObject* proprietaire;
  // Borrowed, not owned: it points into the C++ data of proprietaire and is valid only while that
  // reference is held and the data stays where it is.
  const Donnee* donnee;
};
using VuePhrase = Vue<vrk2tov::Phrase>;
using VueProposition = Vue<vrk2tov::Proposition>;

// The cast is not checked, so self must really be a view of Donnee. For the getters Python has
// tested the type beforehand; comparerVues tests it itself.
template <class Donnee>
const Donnee& donneeDe(PyObject* self) {
  return *reinterpret_cast<Vue<Donnee>*>(self)->donnee;
}

// Returns a new reference, or nullptr with a Python error set. donnee must belong to proprietaire,
// since only its address is kept.
template <class Donnee>
PyObject* creerVue(PyTypeObject* type, PyObject* proprietaire, const Donnee& donnee) {
  auto* vue = PyObject_New(Vue<Donnee>, type);
  if (vue == nullptr) return nullptr;
  // Counted only once the view exists, so a failed allocation leaves the owner's count as it was.
  // PyObject_New runs no constructor, so both fields have to be set here.
  Py_INCREF(proprietaire);
  vue->proprietaire = proprietaire;
  vue->donnee = &donnee;
  return reinterpret_cast<PyObject*>(vue);
}

template <class Donnee>
void libererVue(PyObject* self) {
  // Read now because self is gone by the time the type is released below.
  PyTypeObject* type = Py_TYPE(self);
  // May drop the last reference to the Corpus and so free all its data; donnee must not be used
  // after this.
  Py_XDECREF(reinterpret_cast<Vue<Donnee>*>(self)->proprietaire);
  PyObject_Free(self);
  // A type made from a spec is counted by each of its instances.
  Py_DECREF(type);
}

// Strict decoding: bytes that are not UTF-8 give nullptr with a UnicodeDecodeError set, which the
// getters pass straight on.
PyObject* texteUtf8(const std::string& s) {
  return PyUnicode_DecodeUTF8(s.data(), static_cast<Py_ssize_t>(s.size()), nullptr);
}

// Copies the numbers into a new tuple: {2, 3} gives (2, 3) and an empty vector gives (). Changing
// the corpus through it is impossible, as a tuple cannot be altered.
PyObject* tupleEntiers(const std::vector<int>& valeurs) {
  PyObject* tuple = PyTuple_New(static_cast<Py_ssize_t>(valeurs.size()));
  if (tuple == nullptr) return nullptr;
  for (std::size_t i = 0; i < valeurs.size(); ++i) {
    PyObject* n = PyLong_FromLong(valeurs[i]);
    if (n == nullptr) {
      // Slots not yet filled are null, which the tuple's release accepts; the numbers already
      // stored are released with it.
      Py_DECREF(tuple);
      return nullptr;
    }
    // Takes over the reference to n, so n must not be released here.
    PyTuple_SET_ITEM(tuple, static_cast<Py_ssize_t>(i), n);
  }
  return tuple;
}

// ---------------------------------------------------------------- Proposition

PyObject* propositionId(PyObject* self, void*) {
  return PyLong_FromLong(donneeDe<vrk2tov::Proposition>(self).id);
}
PyObject* propositionPere(PyObject* self, void*) {
  return PyLong_FromLong(donneeDe<vrk2tov::Proposition>(self).pere);
}
PyObject* propositionFils(PyObject* self, void*) {
  return tupleEntiers(donneeDe<vrk2tov::Proposition>(self).fils);
}
PyObject* propositionEtq(PyObject* self, void*) {
  return texteUtf8(donneeDe<vrk2tov::Proposition>(self).etq);
}
PyObject* propositionTexte(PyObject* self, void*) {
  return texteUtf8(donneeDe<vrk2tov::Proposition>(self).texte);
}

// The null after each getter stands for the missing setter, so assigning to an attribute raises
// AttributeError. The last entry, all null, ends the table.
PyGetSetDef attributsProposition[] = {
    {"id", propositionId, nullptr, "The clause's number in its sentence, from 1 (int).", nullptr},
    {"pere", propositionPere, nullptr,
     "The number of the clause it stands in, 0 for one at sentence level (int).", nullptr},
    {"fils", propositionFils, nullptr,
     "The numbers of the clauses that stand in it, in their order (tuple of int).", nullptr},
    {"etq", propositionEtq, nullptr, "Its label, such as 'racine' or 'subR' (str).", nullptr},
    {"texte", propositionTexte, nullptr,
     "Its text, with a marker such as [@subR] where a clause stands in it (str).", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr}};

// Compares from the cheapest fields to the longest: && stops at the first difference, so the text
// is read only when the rest agrees.
bool egales(const vrk2tov::Proposition& a, const vrk2tov::Proposition& b) {
  return a.id == b.id && a.pere == b.pere && a.fils == b.fils && a.etq == b.etq &&
         a.texte == b.texte;
}

// The sizes are compared first, which keeps the index into b within range in the loop. The number
// counts too: the same clauses at another place in a corpus make an unequal sentence.
bool egales(const vrk2tov::Phrase& a, const vrk2tov::Phrase& b) {
  if (a.numero != b.numero || a.propositions.size() != b.propositions.size()) return false;
  for (std::size_t i = 0; i < a.propositions.size(); ++i)
    if (!egales(a.propositions[i], b.propositions[i])) return false;
  return true;
}

// Views compare by what they show, so that two conversions of one text
// give equal sentences.
template <class Donnee>
PyObject* comparerVues(PyObject* a, PyObject* b, int operation) {
  // Only == and != between views of the same type are answered. For a Phrase against a
  // Proposition, Python falls back on identity and == gives False; with < it raises TypeError.
  if ((operation != Py_EQ && operation != Py_NE) || Py_TYPE(b) != Py_TYPE(a))
    Py_RETURN_NOTIMPLEMENTED;
  bool resultat = egales(donneeDe<Donnee>(a), donneeDe<Donnee>(b));
  return PyBool_FromLong(operation == Py_EQ ? resultat : !resultat);
}

// Each part is made only if the one before succeeded, so the first error remains the one reported.
// %R takes the repr of each object without taking its reference, hence the releases below, which
// accept null.
PyObject* reprProposition(PyObject* self) {
  const auto& p = donneeDe<vrk2tov::Proposition>(self);
  PyObject* fils = tupleEntiers(p.fils);
  PyObject* etq = fils ? texteUtf8(p.etq) : nullptr;
  PyObject* texte = etq ? texteUtf8(p.texte) : nullptr;
  PyObject* r = texte ? PyUnicode_FromFormat("Proposition(id=%d, pere=%d, fils=%R, etq=%R, texte=%R)",
                                              p.id, p.pere, fils, etq, texte)
                      : nullptr;
  Py_XDECREF(fils);
  Py_XDECREF(etq);
  Py_XDECREF(texte);
  return r;
}

// ---------------------------------------------------------------- Phrase

PyObject* phraseNumero(PyObject* self, void*) {
  return PyLong_FromLong(donneeDe<vrk2tov::Phrase>(self).numero);
}

// A tuple of views, made at once: one call for the whole sentence rather
// than one a clause.
PyObject* phrasePropositions(PyObject* self, void*) {
  // Each reading of the attribute makes a new tuple and new views, so a loop should keep the
  // result and not ask again for every clause.
  const auto& propositions = donneeDe<vrk2tov::Phrase>(self).propositions;
  // The clauses hold the Corpus itself and not this Phrase, so they remain usable after the Phrase
  // is gone.
  PyObject* proprietaire = reinterpret_cast<VuePhrase*>(self)->proprietaire;
  PyObject* tuple = PyTuple_New(static_cast<Py_ssize_t>(propositions.size()));
  if (tuple == nullptr) return nullptr;
  for (std::size_t i = 0; i < propositions.size(); ++i) {
    PyObject* vue = creerVue(typeProposition, proprietaire, propositions[i]);
    if (vue == nullptr) {
      Py_DECREF(tuple);
      return nullptr;
    }
    PyTuple_SET_ITEM(tuple, static_cast<Py_ssize_t>(i), vue);
  }
  return tuple;
}

PyGetSetDef attributsPhrase[] = {
    {"numero", phraseNumero, nullptr, "The sentence's number in the corpus, from 1 (int).", nullptr},
    {"propositions", phrasePropositions, nullptr,
     "Its clauses, in the order of their numbers (tuple of Proposition).", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr}};

// Shows the number of clauses and not their content, so that printing a list of sentences stays
// short. %zd expects a Py_ssize_t, hence the cast.
PyObject* reprPhrase(PyObject* self) {
  const auto& p = donneeDe<vrk2tov::Phrase>(self);
  return PyUnicode_FromFormat("<vrk2tov.Phrase %d: %zd clauses>", p.numero,
                              static_cast<Py_ssize_t>(p.propositions.size()));
}

// ---------------------------------------------------------------- the types

const char docPhrase[] =
    "A sentence of a Corpus: its number and its clauses.\n\n"
    "Made by indexing or walking a Corpus, never directly; it keeps the\n"
    "Corpus alive.  Two sentences are equal when their numbers and\n"
    "clauses are.\n\n"
    "    >>> phrase = vrk2tov.convertir('examples/chat.vrk')[0]\n"
    "    >>> phrase.numero, [p.etq for p in phrase.propositions]\n"
    "    (1, ['racine', 'subR', 'subP', 'non_proposition'])";

const char docProposition[] =
    "A clause of a sentence: id, pere, fils, etq and texte, as the jsonl\n"
    "output names them.\n\n"
    "Made by Phrase.propositions, never directly; it keeps the Corpus\n"
    "alive.  Two clauses are equal when all five are.\n\n"
    "    >>> p = vrk2tov.convertir('examples/chat.vrk')[0].propositions[1]\n"
    "    >>> p.id, p.pere, p.fils, p.etq, p.texte\n"
    "    (2, 1, (), 'subR', 'qui dort près du feu ')";

// Makes the view type of Donnee, adds it to the module as nom and keeps it
// in type.  Called once for each type (its spec lives in statics).
template <class Donnee>
bool ajouterType(PyObject* module, const char* nom, const char* nomComplet, const char* doc,
                 PyGetSetDef* attributs, reprfunc repr, PyTypeObject*& type) {
  // One set of statics exists for each Donnee, filled from the arguments of its first call; a
  // second call with the same Donnee would get the first one's values. The getset table and the
  // names must outlive the type, which goes on pointing to them.
  static PyType_Slot emplacements[] = {
      {Py_tp_doc, const_cast<char*>(doc)},
      {Py_tp_dealloc, reinterpret_cast<void*>(libererVue<Donnee>)},
      {Py_tp_getset, attributs},
      {Py_tp_repr, reinterpret_cast<void*>(repr)},
      {Py_tp_richcompare, reinterpret_cast<void*>(comparerVues<Donnee>)},
      {Py_tp_hash, reinterpret_cast<void*>(PyObject_HashNotImplemented)},
      {0, nullptr}};
  // Py_TPFLAGS_DISALLOW_INSTANTIATION: a view made from Python would point
  // nowhere.
  static PyType_Spec spec = {nomComplet, sizeof(Vue<Donnee>), 0,
                             Py_TPFLAGS_DEFAULT | Py_TPFLAGS_DISALLOW_INSTANTIATION, emplacements};
  // Python takes the part of nomComplet before the last dot as the type's __module__, so the types
  // appear under vrk2tov although the extension is named _vrk2tov.
  type = reinterpret_cast<PyTypeObject*>(PyType_FromSpec(&spec));
  if (type == nullptr) return false;
  // The module keeps its own reference; this file keeps the one made here.
  Py_INCREF(type);
  // This call takes over a reference only when it succeeds; on failure the extra one must be given
  // back by hand.
  if (PyModule_AddObject(module, nom, reinterpret_cast<PyObject*>(type)) < 0) {
    Py_DECREF(type);
    return false;
  }
  return true;
}

}  // namespace

// Stops at the first failure, leaving its Python error set for the caller to raise.
bool creerTypesVues(PyObject* module) {
  return ajouterType<vrk2tov::Phrase>(module, "Phrase", "vrk2tov.Phrase", docPhrase,
                                      attributsPhrase, reprPhrase, typePhrase) &&
         ajouterType<vrk2tov::Proposition>(module, "Proposition", "vrk2tov.Proposition",
                                           docProposition, attributsProposition, reprProposition,
                                           typeProposition);
}

// Needs the types from creerTypesVues and the GIL. phrase must live inside the corpus held by
// proprietaire: a temporary would leave the view with a dangling pointer.
PyObject* vuePhrase(PyObject* proprietaire, const vrk2tov::Phrase& phrase) {
  return creerVue(typePhrase, proprietaire, phrase);
}

}  // namespace vrk2tovPython
