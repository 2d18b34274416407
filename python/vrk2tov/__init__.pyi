"""vrk2tov: clause-annotated text (the VORKe format) converted, checked and read."""

import os
from typing import Iterator, Literal, Optional, Union, overload

_Chemin = Union[str, bytes, "os.PathLike[str]", "os.PathLike[bytes]"]
_Format = Literal["tov", "xml", "jsonl"]

__all__: list[str]

class Erreur(ValueError):
    """Every failure but a file that cannot be opened or written (OSError)."""

    fichier: Optional[str]
    """The file the failure concerns, None when there is none."""
    ligne: Optional[int]
    """Its line, None when there is none."""

class Proposition:
    """A clause of a sentence (a view into its Corpus)."""

    @property
    def id(self) -> int:
        """The clause's number in its sentence, from 1."""
    @property
    def pere(self) -> int:
        """The number of the clause it stands in, 0 for one at sentence level."""
    @property
    def fils(self) -> tuple[int, ...]:
        """The numbers of the clauses that stand in it, in their order."""
    @property
    def etq(self) -> str:
        """Its label, such as 'racine' or 'subR'."""
    @property
    def texte(self) -> str:
        """Its text, with a marker such as [@subR] where a clause stands in it."""
    def __eq__(self, other: object) -> bool: ...
    __hash__: None  # type: ignore[assignment]

class Phrase:
    """A sentence of a Corpus (a view into it)."""

    @property
    def numero(self) -> int:
        """The sentence's number in the corpus, from 1."""
    @property
    def propositions(self) -> tuple[Proposition, ...]:
        """Its clauses, in the order of their numbers."""
    def __eq__(self, other: object) -> bool: ...
    __hash__: None  # type: ignore[assignment]

class Corpus:
    """A converted corpus: a sequence of Phrase."""

    def __len__(self) -> int: ...
    @overload
    def __getitem__(self, i: int) -> Phrase: ...
    @overload
    def __getitem__(self, tranche: slice) -> list[Phrase]: ...
    def __iter__(self) -> Iterator[Phrase]: ...
    def texte(self, format: _Format = "tov") -> str:
        """The corpus in a format, the text that `vrk2tov --format FORMAT` writes."""
    def ecrire(self, chemin: _Chemin, format: _Format = "tov") -> None:
        """Writes the corpus into a file, whole or not at all."""

class Evenement:
    """An event of the checker; str(e) is the line vrklint prints."""

    @property
    def fichier(self) -> str: ...
    @property
    def ligne(self) -> int: ...
    @property
    def phrase(self) -> int: ...
    @property
    def proposition(self) -> int: ...
    @property
    def message(self) -> str: ...
    def __eq__(self, other: object) -> bool: ...
    __hash__: None  # type: ignore[assignment]

class Regles:
    """Katakana transcription rules, read once; the installed ones without chemin."""

    def __init__(self, chemin: Optional[_Chemin] = None) -> None: ...
    def transcrire(self, mot: str) -> list[str]:
        """The candidates for a katakana word, as transcrire(mot, self)."""
    @property
    def chemin(self) -> str:
        """The rules file the tables were built from."""

class Cognat:
    """A French word of a Lexique and its score (1.0 for the same spelling)."""

    @property
    def mot(self) -> str: ...
    @property
    def score(self) -> float: ...
    def __eq__(self, other: object) -> bool: ...
    __hash__: None  # type: ignore[assignment]

class Lexique:
    """A list of French words, read and indexed once."""

    def __init__(self, chemin: _Chemin) -> None: ...
    def cognats(self, mot: str, k: int = 5) -> list[Cognat]:
        """The k words nearest to the katakana word, best first."""
    def __len__(self) -> int: ...

def convertir(chemin: _Chemin) -> Corpus:
    """Converts a VORKe file as the program does."""

def convertir_texte(texte: str, nom: str = "<texte>") -> Corpus:
    """Converts VORKe text; nom is the name errors give for it."""

def verifier(chemin: _Chemin) -> list[Evenement]:
    """Checks a VORKe file as vrklint does."""

def lire_xml(chemin: _Chemin) -> Corpus:
    """Reads clause XML back, one Phrase per sentence."""

def transcrire(mot: str, regles: Optional[Regles] = None) -> list[str]:
    """The Latin candidates for a katakana word, most likely first."""

def romaji(mot: str) -> str:
    """The romanisation of a katakana word."""

def comparer(a: str, b: str) -> int:
    """Compares two words in French order: negative, 0 or positive."""

def cle_tri(mot: str) -> bytes:
    """A key that sorts as comparer does."""

def similarite(a: str, b: str) -> float:
    """How alike two words are, from 0.0 to 1.0."""
