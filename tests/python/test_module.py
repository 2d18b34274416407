"""Tests the package's face: its names, their docstrings and the type stubs."""

import ast
import os
import pydoc

import vrk2tov

NOMS = {"Corpus", "Phrase", "Proposition", "Evenement", "Regles", "Erreur", "convertir",
        "convertir_texte", "lire_xml", "verifier", "transcrire", "romaji", "comparer", "cle_tri",
        "similarite"}
# The cognate finder, where the library has it; the stubs declare it always.
FACULTATIFS = {"Cognat", "Lexique"}
PRESENTS = NOMS | {n for n in FACULTATIFS if hasattr(vrk2tov, n)}
STUBS = os.path.join(os.path.dirname(vrk2tov.__file__), "__init__.pyi")


def test_les_noms():
    assert set(vrk2tov.__all__) == PRESENTS
    for nom in PRESENTS:
        assert getattr(vrk2tov, nom).__module__ == "vrk2tov", nom


def test_chaque_nom_dit_comment_l_appeler():
    # The functions' docstrings open with their signature; the classes' and
    # the methods' say what they are.
    for nom in PRESENTS:
        doc = getattr(vrk2tov, nom).__doc__
        assert doc and len(doc) > 40, nom
        if callable(getattr(vrk2tov, nom)) and nom[0].islower():
            assert doc.startswith(nom + "("), nom
    for methode in ("texte", "ecrire"):
        assert getattr(vrk2tov.Corpus, methode).__doc__.startswith(methode + "(")
    assert vrk2tov.Regles.transcrire.__doc__.startswith("transcrire(")


def test_help_montre_les_signatures():
    texte = pydoc.render_doc(vrk2tov, renderer=pydoc.plaintext)
    for signature in ("convertir(chemin) -> Corpus", "convertir_texte(texte, nom='<texte>')",
                      "texte(format='tov') -> str", "ecrire(chemin, format='tov')",
                      "transcrire(mot, regles=None) -> list[str]", "cle_tri(mot) -> bytes",
                      "class Erreur(builtins.ValueError)"):
        assert signature in texte, signature


def test_les_stubs_couvrent_le_module():
    with open(STUBS, encoding="utf-8") as f:
        arbre = ast.parse(f.read())
    definis = {n.name: n for n in arbre.body if isinstance(n, (ast.FunctionDef, ast.ClassDef))}
    assert set(definis) == NOMS | FACULTATIFS
    # Each class's public attributes and methods, both ways.
    for nom, noeud in definis.items():
        if not isinstance(noeud, ast.ClassDef) or nom not in PRESENTS:
            continue
        dans_stub = {n.name for n in noeud.body if isinstance(n, ast.FunctionDef)} | \
            {n.target.id for n in noeud.body if isinstance(n, ast.AnnAssign)}
        dans_stub = {n for n in dans_stub if not n.startswith("_")}
        classe = getattr(vrk2tov, nom)
        dans_module = {n for n in dir(classe) if not n.startswith("_")} - set(dir(ValueError))
        if nom == "Erreur":
            dans_module |= {"fichier", "ligne"}
        assert dans_stub == dans_module, nom


def test_py_typed():
    assert os.path.exists(os.path.join(os.path.dirname(vrk2tov.__file__), "py.typed"))
