"""Tests Lexique and Cognat, where the library has the cognate finder."""

import concurrent.futures
import errno

import pytest
import vrk2tov

if not hasattr(vrk2tov, "Lexique"):
    pytest.skip("this build's library has no cognate finder", allow_module_level=True)

# French words that Japanese borrowed, and others.
MOTS = ["croissant", "baguette", "restaurant", "chanson", "enquête", "maison", "arbre",
        "rouge", "café", "crème"]

# A loanword and the word it comes from.
EMPRUNTS = [
    ("クロワッサン", "croissant"),
    ("バゲット", "baguette"),
    ("レストラン", "restaurant"),
    ("シャンソン", "chanson"),
    ("アンケート", "enquête"),
]


@pytest.fixture
def lexique(tmp_path):
    chemin = tmp_path / "mots.txt"
    chemin.write_text("\n".join(MOTS) + "\n", encoding="utf-8")
    return vrk2tov.Lexique(chemin)


@pytest.mark.parametrize("katakana,francais", EMPRUNTS, ids=[f for _, f in EMPRUNTS])
def test_le_mot_francais_d_un_emprunt(lexique, katakana, francais):
    (premier,) = lexique.cognats(katakana, k=1)
    assert isinstance(premier, vrk2tov.Cognat)
    assert premier.mot == francais
    assert 0.0 < premier.score <= 1.0
    cognats = lexique.cognats(katakana)
    assert cognats[0] == premier
    assert 1 <= len(cognats) <= 5
    scores = [c.score for c in cognats]
    assert scores == sorted(scores, reverse=True)


def test_ce_que_le_lexique_ne_trouve_pas(lexique):
    assert len(lexique) == len(MOTS)
    assert lexique.cognats("croissant") == []
    assert lexique.cognats("クロワッサン", k=0) == []
    assert len(lexique.cognats("クロワッサン", k=100)) <= len(MOTS)


def test_les_erreurs_du_lexique(lexique, tmp_path):
    with pytest.raises(FileNotFoundError) as e:
        vrk2tov.Lexique(tmp_path / "absent.txt")
    assert e.value.errno == errno.ENOENT
    chemin = tmp_path / "latin1.txt"
    chemin.write_bytes(b"maison\narbre\ncaf\xe9\n")
    with pytest.raises(vrk2tov.Erreur) as f:
        vrk2tov.Lexique(chemin)
    assert (f.value.fichier, f.value.ligne) == (str(chemin), 3)
    with pytest.raises(TypeError):
        lexique.cognats("クロワッサン", k="un")


def test_un_lexique_pour_plusieurs_fils(lexique):
    seuls = {k: lexique.cognats(k) for k, _ in EMPRUNTS}
    with concurrent.futures.ThreadPoolExecutor(8) as executeur:
        for katakana, cognats in executeur.map(lambda k: (k, lexique.cognats(k)),
                                               [k for k, _ in EMPRUNTS] * 20):
            assert cognats == seuls[katakana]


def test_repr(lexique):
    (premier,) = lexique.cognats("クロワッサン", k=1)
    assert repr(premier) == "Cognat(%r, %r)" % (premier.mot, premier.score)
