"""Tests transcrire, Regles, romaji, comparer, cle_tri and similarite."""

import functools
import random

import pytest
import vrk2tov

from conftest import MOTS, REGLES

# ---------------------------------------------------------------- transcription

# The shipped rules: the first candidate, and some of the others (README).
TRANSCRIPTIONS = [
    ("コーヒー", "koohii", {"kohii", "koohi", "kohi", "cohi"}),
    ("マッチ", "matchi", {"macchi"}),
    ("バッジ", "bajji", {"baji", "vazi"}),
    ("テンプラ", "tenpura", {"tempura"}),
    ("テレビ", "terebi", {"telebi", "terevi", "televi"}),
    ("ヲタク", "otaku", {"wotaku"}),
]


@pytest.mark.parametrize("mot,premier,autres", TRANSCRIPTIONS, ids=[t[0] for t in TRANSCRIPTIONS])
def test_transcrire_avec_les_regles_livrees(mot, premier, autres):
    candidats = vrk2tov.transcrire(mot)
    assert candidats[0] == premier
    assert autres <= set(candidats)
    assert vrk2tov.Regles(REGLES).transcrire(mot) == candidats
    assert vrk2tov.transcrire(mot, vrk2tov.Regles(REGLES)) == candidats
    assert vrk2tov.transcrire(mot, regles=None) == candidats


def test_un_mot_qui_n_est_pas_en_katakana():
    assert vrk2tov.transcrire("café") == []
    assert vrk2tov.transcrire("コーヒーcafé") == []


# A small grammar of one's own: ア spells x or y, イ p or q, and the earliest
# choice varies fastest.
REGLES_A_MOI = "s(a1 x y)\ns(b1 p q)\nt(X ア ; a1)\nt(X イ ; b1)\n"


def test_des_regles_a_soi(tmp_path):
    chemin = tmp_path / "regles.txt"
    chemin.write_text(REGLES_A_MOI, encoding="utf-8")
    regles = vrk2tov.Regles(chemin)
    assert regles.chemin == str(chemin)
    assert regles.transcrire("ア") == ["x", "y"]
    assert vrk2tov.transcrire("アイ", regles) == ["xp", "yp", "xq", "yq"]
    # The file is read once: the rules stay when it goes.
    chemin.unlink()
    assert regles.transcrire("イア") == ["px", "qx", "py", "qy"]


def test_les_regles_par_defaut():
    regles = vrk2tov.Regles()
    assert regles.chemin
    assert regles.transcrire("テレビ") == vrk2tov.transcrire("テレビ")


ROMAJI = [
    ("カ", "ka"),
    ("カリ", "kari"),
    ("テレビ", "terebi"),
    ("マッチ", "machi"),
    ("ッ", ""),
    ("カヲa", "ka"),
    ("", ""),
]


@pytest.mark.parametrize("mot,attendu", ROMAJI, ids=[m or "vide" for m, _ in ROMAJI])
def test_romaji(mot, attendu):
    assert vrk2tov.romaji(mot) == attendu


# ---------------------------------------------------------------- order

ORDRE = [
    # letters, then digits, then the rest
    ("abc", "123", -1),
    ("123", "#x", -1),
    ("", "abc", 1),
    # the neutral forms decide first
    ("Zoo", "abri", 1),
    ("élan", "emu", -1),
    ("cœur", "cobra", 1),
    ("cœur", "coeus", -1),
    # same neutral form: case, then accents
    ("Paris", "paris", -1),
    ("ete", "été", -1),
    ("été", "été", 0),
    ("côté", "coté", -1),
]


@pytest.mark.parametrize("a,b,signe", ORDRE, ids=["%s/%s" % (a, b) for a, b, _ in ORDRE])
def test_comparer(a, b, signe):
    assert vrk2tov.comparer(a, b) == signe
    assert vrk2tov.comparer(b, a) == -signe
    cle_a, cle_b = vrk2tov.cle_tri(a), vrk2tov.cle_tri(b)
    assert isinstance(cle_a, bytes)
    assert (cle_a > cle_b) - (cle_a < cle_b) == signe


def test_les_cles_trient_comme_comparer():
    with open(MOTS, encoding="utf-8") as f:
        mots = f.read().split()
    mots += [m.upper() for m in mots[::7]] + [m.capitalize() for m in mots[::11]]
    random.Random(20).shuffle(mots)
    par_comparer = sorted(mots, key=functools.cmp_to_key(vrk2tov.comparer))
    assert sorted(mots, key=vrk2tov.cle_tri) == par_comparer
    # Equal keys only for equal words.
    cles = {}
    for mot in mots:
        assert cles.setdefault(vrk2tov.cle_tri(mot), mot) == mot


# ---------------------------------------------------------------- similarity

SIMILARITE = [
    # the shorter found whole
    ("maison", "maison bleue", 1.0),
    ("maisons", "maison", 1.0),
    ("", "", 1.0),
    # a common beginning
    ("table", "tablier", 2 * 4 / 12),
    ("tablier", "table", 4 / 7),
    ("chien", "chat noir", 2 * 2 / 14),
    # through the neutral forms
    ("École", "ecole", 1.0),
    # nothing in common
    ("chat", "achat", -1.0),
    ("chat", "Zoo", -1.0),
]


@pytest.mark.parametrize("a,b,attendu", SIMILARITE, ids=["%s/%s" % (a, b) for a, b, _ in SIMILARITE])
def test_similarite(a, b, attendu):
    score = vrk2tov.similarite(a, b)
    assert isinstance(score, float)
    assert score == pytest.approx(attendu, rel=1e-6)
