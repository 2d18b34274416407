// The Python module vrk2tov (built as vrk2tov._vrk2tov, which the package
// re-exports): one Python name for each name of the C++ API
// (vrk2tov/vrk2tov.h), with the conversion of types at the edge and nothing
// else.
//
// - Paths are str, bytes or any path-like object; text is str, given to the
//   library in UTF-8 and read back from it.
// - The GIL is released for the length of each conversion, check, reading,
//   writing and transcription; the comparisons and sort keys, short calls
//   made once per pair or word in a sort, keep it.
// - vrk2tov::Erreur becomes OSError (its subclass chosen by errno) when a
//   file could not be opened or written, vrk2tov.Erreur (a ValueError) for
//   everything else.
// - A Corpus keeps its C++ data; indexing it gives views (vues.h).
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vrk2tov/vrk2tov.h"
#include "vues.h"

namespace py = pybind11;

namespace vrk2tovPython {
namespace {

using Chemin = std::filesystem::path;
using SansGil = py::call_guard<py::gil_scoped_release>;

// Made once by creerErreur while the module loads, and read afterwards by leverErreur and
// formatNomme, which call it to build exceptions. It holds a reference of its own that nothing
// gives back, so the class stays valid even if Python code deletes the module's Erreur attribute.
PyObject* typeErreur = nullptr;

// ---------------------------------------------------------------- errors

// The library's texts are UTF-8 and its file names those the caller gave:
// a name goes back to Python as os.fsdecode would make it.
py::object texteOuAucun(const std::string& s) {
  // An empty string stands for "no text" and becomes None. The "replace" handler below turns a
  // badly formed byte into U+FFFD, so that an odd message does not replace the error being
  // reported with a UnicodeDecodeError.
  if (s.empty()) return py::none();
  return py::reinterpret_steal<py::object>(
      PyUnicode_DecodeUTF8(s.data(), static_cast<Py_ssize_t>(s.size()), "replace"));
}

// Goes from C++ bytes to a Python file name with the file system's encoding, so that a name that
// is not valid text still comes back as a str that os functions accept. Empty gives None, which is
// how an error without a file is shown.
py::object nomFichierOuAucun(const std::string& s) {
  if (s.empty()) return py::none();
  PyObject* nom = PyUnicode_DecodeFSDefaultAndSize(s.data(), static_cast<Py_ssize_t>(s.size()));
  // The failed call has already set a Python error; error_already_set takes it over and carries it
  // through the C++ frames back to Python.
  if (nom == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::object>(nom);
}

// Raises the Python form of e; called with the GIL held.
void leverErreur(const vrk2tov::Erreur& e) {
  py::object message = texteOuAucun(e.what());
  // An exception built from None would print as "None", so an empty message becomes an empty str
  // instead.
  if (message.is_none()) message = py::str("");
  py::object fichier = nomFichierOuAucun(e.fichier());
  // A code other than 0 is an errno and leads to OSError; 0 means the failure did not come from
  // the system and falls through to vrk2tov.Erreur. With code 2 on Linux, for instance, the call
  // below gives a FileNotFoundError.
  if (int code = e.code()) {
    // OSError(errno, strerror, filename) picks the subclass itself
    // (FileNotFoundError for ENOENT, PermissionError for EACCES, ...).
    py::object exception = py::handle(PyExc_OSError)(code, message, fichier);
    // The type is taken from the object just made and not from PyExc_OSError, because calling
    // OSError may have returned an instance of a subclass.
    PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(exception.ptr())), exception.ptr());
    return;
  }
  // The message is the only argument, so str(e) gives it alone; the file and the line are set as
  // attributes on the instance and hide the class defaults from creerErreur.
  py::object exception = py::handle(typeErreur)(message);
  exception.attr("fichier") = fichier;
  exception.attr("ligne") = e.ligne() != 0 ? py::object(py::int_(e.ligne())) : py::none();
  PyErr_SetObject(typeErreur, exception.ptr());
}

// Makes the exception class, publishes it in the module and teaches pybind11 to turn
// vrk2tov::Erreur into it. It has to run before anything that can raise through typeErreur.
void creerErreur(py::module_& m) {
  // These become class attributes, so that fichier and ligne can be read on an instance that never
  // had them set, such as one built by formatNomme or by Python code: the reader gets None and no
  // AttributeError.
  py::dict classe;
  classe["fichier"] = py::none();
  classe["ligne"] = py::none();
  typeErreur = PyErr_NewExceptionWithDoc(
      "vrk2tov.Erreur",
      "Erreur(message): every failure of the library but a file that cannot be\n"
      "opened or written (which raises OSError).\n\n"
      "A subclass of ValueError.  str(e) is the program's message; e.fichier is\n"
      "the file it concerns and e.ligne its line, each None when there is none.\n\n"
      "    >>> try:\n"
      "    ...     vrk2tov.convertir_texte('<s>\\n<phrase>\\n\\x00\\n')\n"
      "    ... except vrk2tov.Erreur as e:\n"
      "    ...     print(e.fichier, e.ligne)\n"
      "    <texte> 3",
      PyExc_ValueError, classe.ptr());
  if (typeErreur == nullptr) throw py::error_already_set();
  // add_object takes a further reference for the module, which leaves the one held by typeErreur
  // untouched.
  m.add_object("Erreur", py::handle(typeErreur));
  // pybind11 calls this for a C++ exception that leaves a bound function. Only vrk2tov::Erreur is
  // caught here; another type escapes from the rethrow, and pybind11 hands it to the next
  // translator. By then the guards that released the GIL are destroyed, so leverErreur runs with
  // it held.
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      if (p) std::rethrow_exception(p);
    } catch (const vrk2tov::Erreur& e) {
      leverErreur(e);
    }
  });
}

// ---------------------------------------------------------------- formats

// The names the program's --format takes, and its message for another.
vrk2tov::Format formatNomme(const std::string& nom) {
  // The match is exact and depends on case: "xml" is accepted, "XML" and the empty string are
  // refused.
  if (nom == "tov") return vrk2tov::Format::tov;
  if (nom == "xml") return vrk2tov::Format::xml;
  if (nom == "jsonl") return vrk2tov::Format::jsonl;
  // The exception is built and raised here through the Python API, so callers must hold the GIL;
  // texte and ecrire therefore call this before they release it.
  py::object exception = py::handle(typeErreur)(
      "Erreur --- format de sortie inconnu : " + nom + " (tov, xml ou jsonl)");
  PyErr_SetObject(typeErreur, exception.ptr());
  throw py::error_already_set();
}

// Gives the text without copying it: the bytes belong to a buffer that Python keeps inside the str
// object. The view is valid only while that str lives, so the caller must hold on to texte for as
// long as it uses the result.
std::string_view vueUtf8(const py::str& texte) {
  Py_ssize_t taille = 0;
  const char* octets = PyUnicode_AsUTF8AndSize(texte.ptr(), &taille);
  // Fails for a str that UTF-8 cannot encode, such as one with a lone surrogate; the
  // UnicodeEncodeError goes on to the caller.
  if (octets == nullptr) throw py::error_already_set();
  return {octets, static_cast<std::size_t>(taille)};
}

// ---------------------------------------------------------------- Corpus

// The Python Corpus: the library's, and whether its values are made.  The
// library makes a corpus's sentences and clauses into values at the first
// walk over them, which costs about half a conversion: that first index is
// made without the GIL.  The flag is read and set with the GIL held.
struct CorpusPython {
  // Views hold plain pointers to sentences and clauses in here, so a method added later must not
  // move, replace or remove them while a view can exist.
  vrk2tov::Corpus corpus;
  // False for each new corpus, whichever function made it; valeursDe is the one place that sets
  // it.
  bool valeursFaites = false;
};

// Every index goes through here before it touches a sentence. The first call pays for making the
// values, the later ones only test the flag.
const vrk2tov::Corpus& valeursDe(CorpusPython& c) {
  if (!c.valeursFaites) {
    {
      // The inner block ends the release before the flag is written, which keeps the flag under
      // the GIL.
      py::gil_scoped_release sansGil;
      // The iterator is thrown away; the call is made for its effect of building the values.
      c.corpus.begin();
    }
    // Reached only when begin() returned. If it threw, the flag is still false and the next index
    // tries again.
    c.valeursFaites = true;
  }
  return c.corpus;
}

// Takes the Python object and not a C++ reference, because the view must hold a reference to its
// owner to keep the data alive.
py::object phraseA(py::object corpus, Py_ssize_t i) {
  auto& c = corpus.cast<CorpusPython&>();
  const auto n = static_cast<Py_ssize_t>(c.corpus.size());
  // Counts a negative index from the end: with 3 sentences, -1 becomes 2, while -4 becomes -1 and
  // is refused by the test below. In an empty corpus every index is refused.
  if (i < 0) i += n;
  // Tested before valeursDe, so a bad index does not start the making of the values. The
  // IndexError is also what tells the iterator made by __iter__ that the corpus is finished.
  if (i < 0 || i >= n) throw py::index_error("Corpus index out of range");
  PyObject* vue = vuePhrase(corpus.ptr(), valeursDe(c)[static_cast<std::size_t>(i)]);
  if (vue == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::object>(vue);
}

// Turns a slice into a list with one view for each index, each made by phraseA and each holding
// its own reference to the corpus.
py::list phrasesDe(py::object corpus, const py::slice& tranche) {
  const auto& c = corpus.cast<const CorpusPython&>().corpus;
  Py_ssize_t debut = 0, fin = 0, pas = 0, longueur = 0;
  // Fits the bounds to the size as Python does for a list, so bounds beyond the end shorten the
  // result and raise nothing. It fails on a step of 0, with the ValueError already set.
  if (!tranche.compute(static_cast<Py_ssize_t>(c.size()), &debut, &fin, &pas, &longueur))
    throw py::error_already_set();
  py::list phrases(longueur);
  // For corpus[::-1] on 3 sentences, debut is 2, pas is -1 and longueur is 3, which gives the
  // indexes 2, 1 and 0. They are already within range, so phraseA does not shift them again.
  for (Py_ssize_t k = 0; k < longueur; ++k) phrases[k] = phraseA(corpus, debut + k * pas);
  return phrases;
}

// Releasing a large corpus once walked (its values made) takes about half as
// long as converting it: the GIL is released meanwhile too, so that threads letting go of their corpora
// do not wait for each other (but not while the interpreter ends, when no
// other thread may take it).
bool interpreteurFinissant() {
#if PY_VERSION_HEX >= 0x030D0000
  // The public name exists from Python 3.13 on; earlier versions have only the one with the
  // underscore.
  return Py_IsFinalizing();
#else
  return _Py_IsFinalizing();
#endif
}

// The deleter of the smart pointer in which pybind11 holds a Corpus. It runs when the last
// reference goes, whether that was the Python variable or a view that outlived it, and it is
// entered with the GIL held.
struct LibererSansGil {
  void operator()(CorpusPython* corpus) const {
    if (interpreteurFinissant()) {
      delete corpus;
      return;
    }
    // Destroyed after the delete below, so the GIL is taken back before control returns to the
    // interpreter. The destructor of CorpusPython must therefore touch no Python object.
    py::gil_scoped_release sansGil;
    delete corpus;
  }
};

void lierCorpus(py::module_& m) {
  // The holder named here brings in LibererSansGil; with the default one the corpus would be freed
  // with the GIL held. The two __getitem__ overloads are tried in order: a slice does not convert
  // to an integer, so it falls through to phrasesDe. The length and the repr ask the C++ corpus
  // directly and do not go through valeursDe.
  py::class_<CorpusPython, std::unique_ptr<CorpusPython, LibererSansGil>>(m, "Corpus",
      "A converted corpus: a sequence of Phrase (len, index, iteration).\n\n"
      "Made by convertir, convertir_texte and lire_xml.  It holds its sentences\n"
      "in C++; indexing gives a view, which makes Python values only when its\n"
      "attributes are read.\n\n"
      "    >>> corpus = vrk2tov.convertir('examples/chat.vrk')\n"
      "    >>> len(corpus), corpus[-1].numero\n"
      "    (3, 3)\n"
      "    >>> corpus.ecrire('chat.jsonl', format='jsonl')")
      .def(
          "__len__", [](const CorpusPython& c) { return c.corpus.size(); },
          "len(corpus): the number of sentences.")
      .def("__getitem__", &phraseA, py::arg("i"),
           "corpus[i] -> Phrase (i from 0; negative from the end); corpus[i:j] -> list of Phrase.")
      .def("__getitem__", &phrasesDe, py::arg("tranche"))
      // Python's own iterator over a sequence, named, so that the corpus is
      // also an Iterable to those who ask.
      .def(
          "__iter__",
          [](py::object self) {
            // The iterator calls __getitem__ with 0, 1, 2 and so on until IndexError: for 3
            // sentences it stops on index 3. It holds a reference to the corpus, so iterating over
            // a temporary works.
            PyObject* iterateur = PySeqIter_New(self.ptr());
            if (iterateur == nullptr) throw py::error_already_set();
            return py::reinterpret_steal<py::object>(iterateur);
          },
          "iter(corpus): its sentences in order.")
      .def(
          "texte",
          [](const CorpusPython& c, const std::string& format) {
            auto f = formatNomme(format);
            // Declared outside the block so that the bytes are made without the GIL but decoded
            // into a str once it is held again.
            std::string octets;
            {
              py::gil_scoped_release sansGil;
              octets = c.corpus.texte(f);
            }
            // A null error handler means strict decoding: bytes that are not UTF-8 raise an error
            // instead of being replaced.
            return py::reinterpret_steal<py::str>(PyUnicode_DecodeUTF8(
                octets.data(), static_cast<Py_ssize_t>(octets.size()), nullptr));
          },
          py::arg("format") = "tov",
          "texte(format='tov') -> str\n\n"
          "The corpus in a format: 'tov' (clause XML), 'xml' or 'jsonl', the text\n"
          "that `vrk2tov --format FORMAT` writes.")
      .def(
          "ecrire",
          [](const CorpusPython& c, const Chemin& chemin, const std::string& format) {
            auto f = formatNomme(format);
            // Released only after formatNomme, which may raise. If the writing throws, unwinding
            // destroys this object and takes the GIL back before the exception is translated.
            py::gil_scoped_release sansGil;
            c.corpus.ecrire(chemin.string(), f);
          },
          py::arg("chemin"), py::arg("format") = "tov",
          "ecrire(chemin, format='tov') -> None\n\n"
          "Writes the corpus into the file chemin, the bytes the program writes,\n"
          "whole or not at all (OSError when it cannot be written).")
      .def("__repr__", [](const CorpusPython& c) {
        return "<vrk2tov.Corpus: " + std::to_string(c.corpus.size()) + " sentences>";
      });
}

// ---------------------------------------------------------------- Evenement

void lierEvenement(py::module_& m) {
  using vrk2tov::Evenement;
  // A plain value type: Python gets copies of what the library returned, with no tie to a file or
  // a corpus. Its fields are read-only, and fichier goes through nomFichierOuAucun because a file
  // name need not be UTF-8.
  py::class_<Evenement>(m, "Evenement",
      "An event of the checker: what vrklint reports on one line.\n\n"
      "str(e) is the line vrklint prints (without its line feed).\n\n"
      "    >>> e = vrk2tov.verifier('corpus/a.vrk')[0]\n"
      "    >>> e.fichier, e.ligne, e.phrase, e.proposition\n"
      "    ('corpus/a.vrk', 5, 1, 2)")
      .def_property_readonly(
          "fichier", [](const Evenement& e) { return nomFichierOuAucun(e.fichier); },
          "The file checked (str).")
      .def_readonly("ligne", &Evenement::ligne, "The line where the converter decides (int).")
      .def_readonly("phrase", &Evenement::phrase, "The sentence, numbered as in the clause XML (int).")
      .def_readonly("proposition", &Evenement::proposition,
                    "The clause concerned, by its number in the sentence, 0 when none (int).")
      .def_readonly("message", &Evenement::message, "The message, in French (str).")
      .def("__str__", [](const Evenement& e) { return vrk2tov::to_string(e); })
      .def("__repr__",
           [](const Evenement& e) {
             // The !r quotes and escapes the line as Python would, so a quote or a control
             // character in the message stays readable.
             return py::str("<vrk2tov.Evenement {!r}>").format(vrk2tov::to_string(e));
           })
      .def(
          "__eq__",
          [](const Evenement& a, const Evenement& b) {
            // All five fields count, so the same message on another line is another event. With
            // is_operator below, comparing with an object of another type yields NotImplemented
            // and not a TypeError, and == then gives False.
            return a.fichier == b.fichier && a.ligne == b.ligne && a.phrase == b.phrase &&
                   a.proposition == b.proposition && a.message == b.message;
          },
          py::is_operator())
      // Events cross processes (a Dask worker returns them).
      .def(py::pickle(
          [](const Evenement& e) {
            // The file name travels as bytes, since one that is not UTF-8 could not be made into a
            // str by the default conversion.
            return py::make_tuple(py::bytes(e.fichier), e.ligne, e.phrase, e.proposition,
                                  e.message);
          },
          [](const py::tuple& t) {
            // Reads the fields back by position, so a change to the tuple above must be made here
            // too, in the same order and with the same types.
            return Evenement{t[0].cast<std::string>(), t[1].cast<long>(), t[2].cast<int>(),
                             t[3].cast<int>(), t[4].cast<std::string>()};
          }));
  // Equality is by value and no matching hash is defined, so events are unhashable: putting one in
  // a set or using it as a dict key raises TypeError.
  m.attr("Evenement").attr("__hash__") = py::none();
}

// ---------------------------------------------------------------- module

void lierFonctions(py::module_& m) {
  // pybind11 turns the argument into a path before the guard releases the GIL and wraps the result
  // after it is taken back, so the lambda must use C++ values only. The other functions given
  // SansGil rely on the same order.
  m.def(
      "convertir",
      [](const Chemin& chemin) { return CorpusPython{vrk2tov::convertir(chemin.string())}; },
      py::arg("chemin"), SansGil(),
      "convertir(chemin) -> Corpus\n\n"
      "Converts a VORKe file (UTF-8) as the program does.  Raises OSError when\n"
      "the file cannot be opened, Erreur for whatever the program refuses.\n\n"
      "    >>> vrk2tov.convertir('examples/chat.vrk')[0].propositions[0].etq\n"
      "    'racine'");
  // No SansGil here: the release is done by hand because the text must first be read from the str.
  m.def(
      "convertir_texte",
      [](const py::str& texte, const std::string& nom) {
        // Must come before the release, since it calls the Python API. The bytes stay valid during
        // the conversion because the caller's argument keeps the str alive.
        auto octets = vueUtf8(texte);
        py::gil_scoped_release sansGil;
        return CorpusPython{vrk2tov::convertirTexte(octets, nom)};
      },
      py::arg("texte"), py::arg("nom") = "<texte>",
      "convertir_texte(texte, nom='<texte>') -> Corpus\n\n"
      "Converts VORKe text; nom is the name that errors give for it.\n\n"
      "    >>> len(vrk2tov.convertir_texte('<s>\\n<phrase>\\n<prop>\\nIl pleut.\\n</prop>\\n</phrase>\\n</s>\\n'))\n"
      "    1");
  // The library's vector becomes a Python list after the guard has ended, so the events are
  // wrapped with the GIL held.
  m.def(
      "verifier", [](const Chemin& chemin) { return vrk2tov::verifier(chemin.string()); },
      py::arg("chemin"), SansGil(),
      "verifier(chemin) -> list[Evenement]\n\n"
      "Checks a VORKe file as vrklint does: an event for each line the\n"
      "converter drops, passes over or reads otherwise; none for a well-formed\n"
      "file.  OSError when it cannot be opened, Erreur when it is not UTF-8.\n\n"
      "    >>> for e in vrk2tov.verifier('corpus/a.vrk'): print(e)");
  m.def(
      "lire_xml",
      [](const Chemin& chemin) { return CorpusPython{vrk2tov::lireXML(chemin.string())}; },
      py::arg("chemin"), SansGil(),
      "lire_xml(chemin) -> Corpus\n\n"
      "Reads clause XML back (the program's tov output), one Phrase per\n"
      "sentence; writes no file.\n\n"
      "    >>> vrk2tov.lire_xml('examples/chat.xml')[1].propositions[1].etq\n"
      "    'subQ'");

  // The number of arguments picks the constructor: none loads the installed rules, one gives the
  // path of a rules file. Both read outside the GIL and hand over a unique_ptr, so the object is
  // built once and not copied.
  py::class_<vrk2tov::Regles>(m, "Regles",
      "Regles(chemin=None): katakana transcription rules, read once.\n\n"
      "Without chemin, the installed rules, found as the program finds them.\n"
      "Safe to share between threads.  OSError when the file cannot be opened,\n"
      "Erreur when it holds a bad rule.\n\n"
      "    >>> regles = vrk2tov.Regles('mes-regles.txt')\n"
      "    >>> vrk2tov.transcrire('コーヒー', regles)")
      .def(py::init([]() { return std::make_unique<vrk2tov::Regles>(); }), SansGil())
      .def(py::init([](const Chemin& chemin) {
             return std::make_unique<vrk2tov::Regles>(chemin.string());
           }),
           py::arg("chemin"), SansGil())
      .def(
          "transcrire",
          [](const vrk2tov::Regles& r, std::string_view mot) { return r.transcrire(mot); },
          py::arg("mot"), SansGil(),
          "transcrire(mot) -> list[str]\n\nThe candidates for a katakana word, as transcrire(mot, self).")
      .def_property_readonly(
          "chemin", [](const vrk2tov::Regles& r) { return nomFichierOuAucun(r.chemin()); },
          "The rules file the tables were built from (str).");

  // The same call as the method transcrire of Regles, but with the rules optional. The word
  // arrives as a view into the Python string, which the call's arguments keep alive while the GIL
  // is released.
  m.def(
      "transcrire",
      [](std::string_view mot, const vrk2tov::Regles* regles) {
        // None arrives as a null pointer and selects the library's own function, which uses the
        // installed rules.
        return regles ? regles->transcrire(mot) : vrk2tov::transcrire(mot);
      },
      py::arg("mot"), py::arg("regles") = py::none(), SansGil(),
      "transcrire(mot, regles=None) -> list[str]\n\n"
      "Every spelling of a katakana word that the rules allow, the most usual\n"
      "first, with the given Regles or the installed rules; none for a word\n"
      "with a character that is not katakana.\n\n"
      "    >>> vrk2tov.transcrire('パリ')\n"
      "    ['pari', 'pali']");
  m.def("romaji", &vrk2tov::romaji, py::arg("mot"), SansGil(),
        "romaji(mot) -> str\n\n"
        "The spelling of a katakana word by the built-in table, without rules\n"
        "(the first of its candidates); characters it cannot map are left out.\n\n"
        "    >>> vrk2tov.romaji('カタカナ')\n"
        "    'katakana'");
  m.def("comparer", &vrk2tov::comparer, py::arg("a"), py::arg("b"),
        "comparer(a, b) -> int\n\n"
        "Compares two words in the order of French dictionaries: negative, 0 or\n"
        "positive.\n\n"
        "    >>> vrk2tov.comparer('cote', 'côte') < 0\n"
        "    True");
  // Returns bytes because the key is for ordering and is not text; a C++ string would be decoded
  // as UTF-8. Python compares bytes by unsigned value, from the first on. The object is made
  // inside the lambda, so this function needs the GIL.
  m.def(
      "cle_tri",
      [](std::string_view mot) { return py::bytes(vrk2tov::cleTri(mot)); }, py::arg("mot"),
      "cle_tri(mot) -> bytes\n\n"
      "A key that sorts as comparer does:\n"
      "sorted(mots, key=vrk2tov.cle_tri) gives comparer's order.\n\n"
      "    >>> sorted(['côte', 'Cote', 'cote'], key=vrk2tov.cle_tri)\n"
      "    ['Cote', 'cote', 'côte']");
  m.def("similarite", &vrk2tov::similarite, py::arg("a"), py::arg("b"),
        "similarite(a, b) -> float\n\n"
        "How alike two strings are, from -1.0 (nothing in common) to 1.0 (the\n"
        "shorter found whole in the longer).\n\n"
        "    >>> vrk2tov.similarite('maison', 'maison bleue')\n"
        "    1.0");
}

// ---------------------------------------------------------------- Lexique

#ifdef VRK2TOV_LEXIQUE
void lierLexique(py::module_& m) {
  using vrk2tov::Cognat;
  // Compared and printed by value: equality needs the same word and exactly the same score, with
  // no tolerance for rounding.
  py::class_<Cognat>(m, "Cognat",
      "A French word of a Lexique and its score as the translation of a\n"
      "katakana loanword (1.0 for the same spelling): c.mot, c.score.")
      .def_readonly("mot", &Cognat::mot, "The word, as the list spells it (str).")
      .def_readonly("score", &Cognat::score, "Its score, up to 1.0 (float).")
      .def("__repr__",
           [](const Cognat& c) { return py::str("Cognat({!r}, {!r})").format(c.mot, c.score); })
      .def(
          "__eq__",
          [](const Cognat& a, const Cognat& b) { return a.mot == b.mot && a.score == b.score; },
          py::is_operator());
  // As for Evenement, equality without a hash makes these objects unhashable.
  m.attr("Cognat").attr("__hash__") = py::none();

  // Loading and searching both run without the GIL, so other Python threads go on during either.
  // The list is read in the constructor alone, and cognats works on what was built there.
  py::class_<vrk2tov::Lexique>(m, "Lexique",
      "Lexique(chemin): a list of French words (UTF-8, one a line), read and\n"
      "indexed once, that gives the French words behind a katakana loanword.\n\n"
      "OSError when the list cannot be opened, Erreur when it is not UTF-8.\n"
      "Safe to share between threads.\n\n"
      "    >>> lexique = vrk2tov.Lexique('/usr/share/dict/french')\n"
      "    >>> lexique.cognats('レストラン', k=2)\n"
      "    [Cognat('restaurant', 0.8866667151451111), Cognat('restaurants', 0.8866667151451111)]")
      .def(py::init([](const Chemin& chemin) {
             return std::make_unique<vrk2tov::Lexique>(chemin.string());
           }),
           py::arg("chemin"), SansGil())
      .def(
          "cognats",
          [](const vrk2tov::Lexique& l, std::string_view mot, int k) { return l.cognats(mot, k); },
          py::arg("mot"), py::arg("k") = 5, SansGil(),
          "cognats(mot, k=5) -> list[Cognat]\n\n"
          "The k words of the list nearest to the katakana word, best first;\n"
          "fewer when fewer are near, none for a word that is not all katakana.")
      .def("__len__", &vrk2tov::Lexique::size, "len(lexique): the words of the list.");
}
#endif

}  // namespace
}  // namespace vrk2tovPython

// Runs once, at import. The order matters: the exception class comes first, since the functions
// bound later raise through it, and the view types must exist before a corpus can be indexed. A
// failure at any step makes the import fail with the Python error that was set.
PYBIND11_MODULE(_vrk2tov, m) {
  // The docstrings give the signatures in Python's own terms ("chemin", a
  // str or a path), which pybind11's would spell in its types.
  py::options options;
  // Holds for the definitions made while options is alive, so it must stay ahead of the calls that
  // bind classes and functions.
  options.disable_function_signatures();
  m.doc() = "The C++ half of the vrk2tov package; import vrk2tov instead.";
  vrk2tovPython::creerErreur(m);
  // Written with the bare C API, creerTypesVues reports failure by returning false with a Python
  // error set, which is turned into a C++ exception here.
  if (!vrk2tovPython::creerTypesVues(m.ptr())) throw py::error_already_set();
  vrk2tovPython::lierCorpus(m);
  vrk2tovPython::lierEvenement(m);
  vrk2tovPython::lierFonctions(m);
#ifdef VRK2TOV_LEXIQUE
  vrk2tovPython::lierLexique(m);
#endif
}
