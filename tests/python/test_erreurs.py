"""Tests the errors of every call: OSError by errno for the files that cannot
be opened or written, vrk2tov.Erreur for the rest, and the module working on
after each."""

import errno
import os
import pickle
import subprocess
import sys
import tempfile

import pytest
import vrk2tov

from conftest import EXEMPLE, EXEMPLE_XML, REGLES, executer

UNE_PHRASE = "<s>\n<phrase>\n<prop>\nIl pleut \n</prop>\n.\n</phrase>\n</s>\n"
OUVERTURE = "<s>\n<phrase>\n<prop>\n"
FERMETURE = "</prop>\n</phrase>\n</s>\n"

# The calls that open a file the caller names.
LECTEURS = [
    ("convertir", vrk2tov.convertir),
    ("verifier", vrk2tov.verifier),
    ("lire_xml", vrk2tov.lire_xml),
    ("Regles", vrk2tov.Regles),
]


def toujours_en_etat():
    """The module still converts as before."""
    assert vrk2tov.convertir(EXEMPLE).texte() == open(EXEMPLE_XML, encoding="utf-8").read()


# ---------------------------------------------------------------- Erreur itself

def test_erreur_est_une_valueerror():
    assert issubclass(vrk2tov.Erreur, ValueError)
    assert vrk2tov.Erreur.__module__ == "vrk2tov"
    e = vrk2tov.Erreur("message")
    assert (str(e), e.fichier, e.ligne) == ("message", None, None)


def test_une_erreur_passe_d_un_processus_a_l_autre():
    # As a Dask worker sends it back.
    with pytest.raises(vrk2tov.Erreur) as e:
        vrk2tov.convertir_texte(OUVERTURE + "\x00\n", nom="essai")
    copie = pickle.loads(pickle.dumps(e.value))
    assert type(copie) is vrk2tov.Erreur
    assert (str(copie), copie.fichier, copie.ligne) == (str(e.value), "essai", 4)


# ---------------------------------------------------------------- files not opened

@pytest.mark.parametrize("nom,appel", LECTEURS, ids=[n for n, _ in LECTEURS])
def test_fichier_absent(nom, appel, tmp_path):
    chemin = tmp_path / "absent.vrk"
    with pytest.raises(FileNotFoundError) as e:
        appel(chemin)
    assert e.value.errno == errno.ENOENT
    assert e.value.filename == str(chemin)
    assert e.value.strerror
    toujours_en_etat()


LECTEURS_DE_DOSSIER = LECTEURS


@pytest.mark.parametrize("nom,appel", LECTEURS_DE_DOSSIER, ids=[n for n, _ in LECTEURS])
def test_un_dossier(nom, appel, tmp_path):
    with pytest.raises(IsADirectoryError) as e:
        appel(tmp_path)
    assert e.value.errno == errno.EISDIR
    assert e.value.filename == str(tmp_path)
    toujours_en_etat()


# Root reads any file: the unreadable one is then opened by a child running
# as nobody.
ILLISIBLE = r"""
import sys, vrk2tov
for appel in (vrk2tov.convertir, vrk2tov.verifier, vrk2tov.lire_xml, vrk2tov.Regles):
    try:
        appel(sys.argv[1])
    except PermissionError as e:
        assert e.filename == sys.argv[1], e.filename
        print(appel.__name__, "PermissionError")
    vrk2tov.convertir_texte("")
"""


def test_fichier_illisible():
    with tempfile.TemporaryDirectory() as dossier:
        os.chmod(dossier, 0o755)
        chemin = os.path.join(dossier, "illisible.vrk")
        with open(chemin, "w") as f:
            f.write(UNE_PHRASE)
        os.chmod(chemin, 0)
        options = {}
        if os.geteuid() == 0:
            options = dict(user=65534, group=65534, extra_groups=[])
        r = subprocess.run([sys.executable, "-c", ILLISIBLE, chemin], capture_output=True,
                           text=True, timeout=60, env=os.environ, **options)
    assert r.returncode == 0, r.stderr
    assert r.stdout.split("\n") == ["%s PermissionError" % n for n, _ in LECTEURS] + [""]


# ---------------------------------------------------------------- files not written

def test_ecrire_dans_un_dossier_absent(tmp_path):
    corpus = vrk2tov.convertir(EXEMPLE)
    chemin = tmp_path / "absent" / "chat.xml"
    with pytest.raises(FileNotFoundError) as e:
        corpus.ecrire(chemin)
    assert e.value.errno == errno.ENOENT
    assert os.listdir(tmp_path) == []


def test_ecrire_sur_un_dossier(tmp_path):
    with pytest.raises(IsADirectoryError):
        vrk2tov.convertir(EXEMPLE).ecrire(tmp_path)


@pytest.mark.skipif(not os.path.exists("/dev/full"), reason="no /dev/full")
def test_ecrire_sur_un_disque_plein():
    with pytest.raises(OSError) as e:
        vrk2tov.convertir(EXEMPLE).ecrire("/dev/full", format="jsonl")
    assert e.value.errno == errno.ENOSPC
    assert e.value.filename == "/dev/full"
    toujours_en_etat()


# ---------------------------------------------------------------- what the converter refuses

# A NUL character, which the converter refuses as bytes it cannot decode, at
# its line.
REFUS = [
    ("dans un texte", OUVERTURE + "Il \x00pleut\n" + FERMETURE, 4),
    ("sur une ligne de balise", "<s>\n<phr\x00ase>\n", 2),
    ("seul", "\x00", 1),
]


@pytest.mark.parametrize("texte,ligne", [c[1:] for c in REFUS], ids=[c[0] for c in REFUS])
def test_ce_que_le_convertisseur_refuse(texte, ligne, tmp_path, vrk2tov_programme):
    with pytest.raises(vrk2tov.Erreur) as e:
        vrk2tov.convertir_texte(texte, nom="essai")
    assert (e.value.fichier, e.value.ligne) == ("essai", ligne)
    # The same from a file, which the error names, with the program's own
    # message.
    chemin = tmp_path / "essai.vrk"
    chemin.write_text(texte, encoding="utf-8")
    with pytest.raises(vrk2tov.Erreur) as f:
        vrk2tov.convertir(chemin)
    assert (f.value.fichier, f.value.ligne) == (str(chemin), ligne)
    r = executer([vrk2tov_programme, str(chemin), "-"])
    assert r.returncode != 0
    assert str(f.value) == r.stderr.decode("utf-8").rstrip("\n").split("\n")[-1]
    toujours_en_etat()


# The converter's former limits: converted now, as the program converts them.
ANCIENNES_LIMITES = [
    ("une ligne de 1000 caractères", OUVERTURE + "a" * 1000 + "\n" + FERMETURE),
    ("une proposition de 1200 caractères", OUVERTURE + ("a" * 600 + "\n") * 2 + FERMETURE),
    ("une phrase de 100 lignes", OUVERTURE + "a\n" * 100 + FERMETURE),
    ("2000 phrases", UNE_PHRASE * 2000),
]


@pytest.mark.parametrize("texte", [c[1] for c in ANCIENNES_LIMITES],
                         ids=[c[0] for c in ANCIENNES_LIMITES])
def test_les_anciennes_limites(texte, vrk2tov_programme):
    r = executer([vrk2tov_programme, "-", "-"], input=texte.encode())
    assert r.returncode == 0, r.stderr
    assert vrk2tov.convertir_texte(texte).texte().encode() == r.stdout


@pytest.mark.parametrize("appel", [
    vrk2tov.convertir, vrk2tov.verifier, vrk2tov.lire_xml],
    ids=["convertir", "verifier", "lire_xml"])
def test_octets_qui_ne_sont_pas_utf8(appel, tmp_path):
    chemin = tmp_path / "latin1.vrk"
    chemin.write_bytes(b"<s>\n<phrase>\n<prop>\nun \xe9t\xe9\n</prop>\n</phrase>\n</s>\n")
    with pytest.raises(vrk2tov.Erreur) as e:
        appel(chemin)
    assert not isinstance(e.value, OSError)
    assert "non décodable" in str(e.value)
    assert (e.value.fichier, e.value.ligne) == (str(chemin), 4)
    toujours_en_etat()


def test_format_inconnu(tmp_path):
    corpus = vrk2tov.convertir(EXEMPLE)
    for appel in (lambda: corpus.texte("html"), lambda: corpus.ecrire(tmp_path / "x", "TOV")):
        with pytest.raises(vrk2tov.Erreur) as e:
            appel()
        assert "format de sortie inconnu" in str(e.value)
        assert (e.value.fichier, e.value.ligne) == (None, None)
    assert os.listdir(tmp_path) == []


def test_regles_mal_formees(tmp_path):
    chemin = tmp_path / "regles.txt"
    # A transition from a state that no rule declares.
    chemin.write_text("s(a1 x)\nt(zz ア ; a1)\n", encoding="utf-8")
    with pytest.raises(vrk2tov.Erreur) as e:
        vrk2tov.Regles(chemin)
    assert e.value.fichier == str(chemin)
    assert str(e.value)
    # Good rules still build afterwards.
    assert vrk2tov.Regles(REGLES).transcrire("パリ")


def test_types_des_arguments():
    for appel in (lambda: vrk2tov.convertir(3), lambda: vrk2tov.convertir_texte(None),
                  lambda: vrk2tov.transcrire(3), lambda: vrk2tov.comparer("a", 1),
                  lambda: vrk2tov.transcrire("パリ", regles="regles.txt")):
        with pytest.raises(TypeError):
            appel()


def test_une_erreur_apres_l_autre(tmp_path):
    # Errors of every kind, in turn, many times: nothing is left behind that
    # would change what comes next.
    for _ in range(50):
        with pytest.raises(FileNotFoundError):
            vrk2tov.convertir(tmp_path / "absent.vrk")
        with pytest.raises(vrk2tov.Erreur):
            vrk2tov.convertir_texte(OUVERTURE + "\x00\n")
        with pytest.raises(IsADirectoryError):
            vrk2tov.verifier(tmp_path)
        with pytest.raises(vrk2tov.Erreur):
            vrk2tov.convertir(EXEMPLE).texte("html")
        assert len(vrk2tov.convertir_texte(UNE_PHRASE)) == 1
    toujours_en_etat()
