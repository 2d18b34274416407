"""Tests verifier and Evenement against vrklint."""

import glob
import os
import pickle
import re

import pytest
import vrk2tov

from conftest import EXEMPLE, FICHIERS_VRK, RACINE, executer

CONSTATS = os.path.join(RACINE, "tests", "tolvan", "page", "constats.vrk")
A_VERIFIER = FICHIERS_VRK + [CONSTATS]
LIGNE = re.compile(r"^(.*):(\d+): (.*)$")


@pytest.mark.parametrize("fichier", A_VERIFIER, ids=os.path.basename)
def test_les_lignes_de_vrklint(fichier, vrklint_programme):
    r = executer([vrklint_programme, fichier])
    attendu = r.stdout.decode("utf-8").splitlines()
    evenements = vrk2tov.verifier(fichier)
    assert [str(e) for e in evenements] == attendu
    for e, ligne in zip(evenements, attendu):
        fichier_, numero, message = LIGNE.match(ligne).groups()
        assert (e.fichier, e.ligne) == (fichier_, int(numero))
        assert message.startswith(e.message)


def test_un_fichier_bien_forme_ne_donne_rien():
    assert vrk2tov.verifier(EXEMPLE) == []


def test_les_champs_d_un_evenement():
    evenements = vrk2tov.verifier(CONSTATS)
    assert all(isinstance(e, vrk2tov.Evenement) for e in evenements)
    # "la proposition <subrel> ouverte ici n'est jamais fermée" at line 37,
    # in sentence 3.
    (ouverte,) = [e for e in evenements if e.ligne == 37]
    assert ouverte.fichier == CONSTATS
    assert ouverte.phrase == 3
    assert "<subrel>" in ouverte.message and "jamais fermée" in ouverte.message
    assert ouverte.proposition > 0
    # A line outside any sentence stands in no clause.
    (hors,) = [e for e in evenements if e.ligne == 23]
    assert hors.proposition == 0
    assert repr(hors) == "<vrk2tov.Evenement %r>" % str(hors)


def test_evenements_comparables_et_transportables():
    a, b = vrk2tov.verifier(CONSTATS), vrk2tov.verifier(CONSTATS)
    assert a == b and a[0] != a[1]
    assert a[0] != str(a[0])
    with pytest.raises(TypeError):
        hash(a[0])
    copies = pickle.loads(pickle.dumps(a))
    assert copies == a
    assert [str(e) for e in copies] == [str(e) for e in a]
    assert type(copies[0]) is vrk2tov.Evenement


def test_les_fichiers_de_la_verification_mesuree():
    # The checker's benchmark prose is well formed.
    for fichier in glob.glob(os.path.join(RACINE, "tests", "tolvan", "verification", "*.vrk")):
        assert vrk2tov.verifier(fichier) == []
