"""Tests examples/dask_corpus.py: a folder converted by a LocalCluster of two
worker processes, each writing its outputs through the module."""

import json
import re
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pytest

from conftest import FICHIERS_VRK, RACINE

pytest.importorskip("distributed")

EXEMPLE_DASK = os.path.join(RACINE, "examples", "dask_corpus.py")


def executerExemple(arguments, delai, **options):
    """Runs the example in a process group of its own: the cluster stops with
    the script, and a script that outlives the delay is killed with every
    process it started."""
    # The workers' scratch folders in a folder of the test's own: Dask says
    # on standard error when it purges ones that an earlier run left.
    dossier = options.get("cwd") or tempfile.gettempdir()
    env = dict(os.environ, DASK_TEMPORARY_DIRECTORY=str(dossier))
    proc = subprocess.Popen([sys.executable, EXEMPLE_DASK] + arguments, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, start_new_session=True, env=env,
                            **options)
    try:
        sortie, erreur = proc.communicate(timeout=delai)
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        proc.communicate()
        pytest.fail("examples/dask_corpus.py still runs after %d s" % delai)
    # Nothing it started outlives it (the workers stopped with their cluster).
    for _ in range(100):
        try:
            os.killpg(proc.pid, 0)
        except ProcessLookupError:
            break
        time.sleep(0.1)
    else:
        os.killpg(proc.pid, signal.SIGKILL)
        pytest.fail("processes of examples/dask_corpus.py outlive it")
    return subprocess.CompletedProcess(proc.args, proc.returncode, sortie, erreur)


def dossierDEssai(entree, sorties_programme):
    """The fixtures in a tree of folders, and one file the converter refuses:
    {output's relative path: the program's jsonl}, and that file."""
    attendus = {}
    for k, fichier in enumerate(FICHIERS_VRK):
        relatif = os.path.join("ab"[k % 2], "c" * (k % 3), os.path.basename(fichier))
        os.makedirs(entree / os.path.dirname(relatif), exist_ok=True)
        shutil.copy(fichier, entree / relatif)
        attendus[relatif[:-4] + ".jsonl"] = sorties_programme[fichier, "jsonl"]
    refuse = entree / "b" / "latin1.vrk"
    refuse.write_bytes(b"<s>\n<phrase>\n<prop>\nun \xe9t\xe9\n</prop>\n</phrase>\n</s>\n")
    return attendus, refuse


def messagesDuConvertisseur(erreur):
    """The example's standard error without the lines of Dask's own log
    ("2026-12-25 08:28:42,697 - distributed.diskutils - INFO - ...")."""
    return "".join(ligne for ligne in erreur.splitlines(keepends=True)
                   if not re.match(r"\d{4}-\d\d-\d\d [\d:,]+ - distributed\.", ligne))


def verifierConversion(r, sortie, attendus, refuse):
    assert r.returncode == 1, r.stderr
    assert messagesDuConvertisseur(r.stderr) == "%s: Erreur --- %s, ligne 4 : suite d'octets non décodable, " \
        "conversion abandonnée\n" % (refuse, refuse)
    ecrits = {os.path.relpath(os.path.join(d, n), sortie)
              for d, _, noms in os.walk(sortie) for n in noms}
    assert ecrits == set(attendus)
    for relatif, octets in attendus.items():
        assert (sortie / relatif).read_bytes() == octets, relatif
    phrases = sum(o.count(b"\n") for o in attendus.values())
    assert r.stdout.startswith("%d files converted, %d sentences" % (len(attendus), phrases))


def test_un_dossier_converti_par_deux_processus(tmp_path, sorties_programme):
    entree, sortie = tmp_path / "corpus", tmp_path / "jsonl"
    attendus, refuse = dossierDEssai(entree, sorties_programme)
    r = executerExemple(["--processus", "2", "--format", "jsonl", str(entree), str(sortie)], 240,
                        cwd=tmp_path)
    verifierConversion(r, sortie, attendus, refuse)


def lancer(commande):
    return subprocess.Popen(commande, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)


def arreter(proc):
    os.killpg(proc.pid, signal.SIGTERM)
    try:
        proc.wait(timeout=30)
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        proc.wait()


def test_sur_un_ordonnanceur_lance_a_la_main(tmp_path, sorties_programme):
    # The cluster of machines of the documentation, on this one: a scheduler,
    # workers that join it, and the example sent to its address.
    ordonnanceur, travailleur = shutil.which("dask-scheduler"), shutil.which("dask-worker")
    if not ordonnanceur or not travailleur:
        pytest.skip("dask-scheduler and dask-worker are not on PATH")
    entree, sortie = tmp_path / "corpus", tmp_path / "jsonl"
    attendus, refuse = dossierDEssai(entree, sorties_programme)
    fichier = tmp_path / "ordonnanceur.json"
    processus = []
    try:
        processus.append(lancer([ordonnanceur, "--port", "0", "--no-dashboard",
                                 "--scheduler-file", str(fichier)]))
        for _ in range(600):
            if fichier.exists() and fichier.stat().st_size > 0:
                break
            time.sleep(0.1)
        else:
            pytest.fail("dask-scheduler wrote no scheduler file in 60 s")
        processus.append(lancer([travailleur, "--scheduler-file", str(fichier), "--nworkers", "2",
                                 "--nthreads", "1", "--no-dashboard"]))
        adresse = json.loads(fichier.read_text())["address"]
        r = executerExemple(["--ordonnanceur", adresse, "--format", "jsonl", str(entree),
                             str(sortie)], 240)
    finally:
        for proc in reversed(processus):
            arreter(proc)
    verifierConversion(r, sortie, attendus, refuse)


def test_un_dossier_qui_n_existe_pas(tmp_path):
    r = executerExemple([str(tmp_path / "absent"), str(tmp_path)], 60)
    assert r.returncode == 2
    assert "absent is not a folder" in r.stderr
