"""vrk2tov: clause-annotated text (the VORKe format) converted, checked and read.

The library of the vrk2tov program, from Python: the same conversions, the
same bytes, the same checks as the programs vrk2tov and vrklint, and the
text functions beside them (katakana transcription, French order and
similarity).

    >>> import collections, vrk2tov
    >>> corpus = vrk2tov.convertir("examples/chat.vrk")
    >>> collections.Counter(p.etq for phrase in corpus for p in phrase.propositions)
    Counter({'racine': 3, 'non_proposition': 3, 'subP': 2, 'subR': 1, ...})
    >>> corpus.ecrire("chat.jsonl", format="jsonl")

Conversions      convertir(chemin), convertir_texte(texte, nom="<texte>"),
                 lire_xml(chemin): a Corpus, a sequence of Phrase, each with
                 its numero and its propositions (Proposition: id, pere,
                 fils, etq, texte); Corpus.texte(format="tov") and
                 Corpus.ecrire(chemin, format="tov"), format "tov", "xml" or
                 "jsonl".
Checking         verifier(chemin): a list of Evenement (fichier, ligne,
                 phrase, proposition, message; str(e) is vrklint's line).
Words            transcrire(mot, regles=None), Regles(chemin), romaji(mot),
                 comparer(a, b), cle_tri(mot), similarite(a, b);
                 Lexique(chemin).cognats(mot, k=5), the French words behind
                 a katakana loanword (a list of Cognat: mot, score).
Errors           OSError (FileNotFoundError, PermissionError,
                 IsADirectoryError, ...) for a file that cannot be opened or
                 written; Erreur, a ValueError with .fichier and .ligne, for
                 anything else.

Every call is safe from many threads at once, and releases the GIL while it
converts, checks or transcribes.  Text is str; paths are str, bytes or any
path-like object.
"""

from ._vrk2tov import (
    Corpus,
    Erreur,
    Evenement,
    Phrase,
    Proposition,
    Regles,
    cle_tri,
    comparer,
    convertir,
    convertir_texte,
    lire_xml,
    romaji,
    similarite,
    transcrire,
    verifier,
)

__all__ = [
    "Corpus", "Phrase", "Proposition", "Evenement", "Regles", "Erreur",
    "convertir", "convertir_texte", "lire_xml", "verifier",
    "transcrire", "romaji", "comparer", "cle_tri", "similarite",
]

# The cognate finder, where the library has it.
try:
    from ._vrk2tov import Cognat, Lexique
except ImportError:
    pass
else:
    __all__ += ["Cognat", "Lexique"]

# The names belong to this package, not to the extension inside it: help()
# lists them here, and an Evenement pickled on one machine is found on
# another as vrk2tov.Evenement.
for _nom in __all__:
    if globals()[_nom].__module__ != __name__:
        globals()[_nom].__module__ = __name__
del _nom
