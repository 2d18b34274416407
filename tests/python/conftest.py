"""What the Python module's tests share: where the fixtures are, and the
programs the module is compared with.

The tests run against the package on PYTHONPATH (the build's python/ folder
under CTest, the installed package in tools/verifier-paquet).  The programs
are those named by VRK2TOV_PROGRAMME and VRKLINT_PROGRAMME, or found on
PATH; a test that needs one is skipped without it.
"""

import glob
import os
import shutil
import subprocess

import pytest

ICI = os.path.dirname(os.path.abspath(__file__))
RACINE = os.path.dirname(os.path.dirname(ICI))
EXEMPLE = os.path.join(RACINE, "examples", "chat.vrk")
EXEMPLE_XML = os.path.join(RACINE, "examples", "chat.xml")
REGLES = os.path.join(RACINE, "data", "reglesTrans.txt")
MOTS = os.path.join(RACINE, "tests", "data", "mots_francais.txt")

# Every annotated file of the converter's own fixtures, and the example.
FICHIERS_VRK = sorted(glob.glob(os.path.join(RACINE, "tests", "tolvan", "conversion", "*.vrk"))) \
    + [EXEMPLE]
FORMATS = ["tov", "xml", "jsonl"]


def programme(variable, nom):
    chemin = os.environ.get(variable) or shutil.which(nom)
    if not chemin:
        pytest.skip("%s is not found (%s or PATH)" % (nom, variable))
    return chemin


def executer(commande, **options):
    return subprocess.run(commande, capture_output=True, timeout=60, **options)


@pytest.fixture(scope="session")
def vrk2tov_programme():
    return programme("VRK2TOV_PROGRAMME", "vrk2tov")


@pytest.fixture(scope="session")
def vrklint_programme():
    return programme("VRKLINT_PROGRAMME", "vrklint")


@pytest.fixture(scope="session")
def sorties_programme(vrk2tov_programme):
    """What the program writes for each file and format: {(file, format): bytes}."""
    sorties = {}
    for fichier in FICHIERS_VRK:
        for format in FORMATS:
            r = executer([vrk2tov_programme, "--format", format, fichier, "-"])
            assert r.returncode == 0, r.stderr
            sorties[fichier, format] = r.stdout
    return sorties
