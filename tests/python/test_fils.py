"""Tests the module from many threads at once: every call gives what it
gives one at a time (the GIL is released during the calls, so the threads
really run the library together)."""

import concurrent.futures
import os

import vrk2tov

from conftest import FICHIERS_VRK, FORMATS, RACINE, REGLES

PROSE = os.path.join(RACINE, "tests", "tolvan", "verification", "prose.vrk")
CONSTATS = os.path.join(RACINE, "tests", "tolvan", "page", "constats.vrk")
KATAKANA = ["コーヒー", "マッチ", "バッジ", "デュエット", "ヴァイオリン", "テンプラ", "テレビ", "ヲタク"]
FILS = 8
TOURS = 6


def en_parallele(travail, taches):
    """travail(tache) for every task, TOURS times over, on FILS threads."""
    with concurrent.futures.ThreadPoolExecutor(FILS) as executeur:
        return list(executeur.map(travail, taches * TOURS))


def conversion(fichier):
    corpus = vrk2tov.convertir(fichier)
    return fichier, [corpus.texte(f) for f in FORMATS], [p.texte for ph in corpus
                                                           for p in ph.propositions]


def test_conversions(tmp_path):
    fichiers = FICHIERS_VRK + [PROSE]
    seuls = {f: conversion(f) for f in fichiers}
    for fichier, textes, propositions in en_parallele(conversion, fichiers):
        assert (fichier, textes, propositions) == seuls[fichier]

    def ecriture(k):
        fichier = fichiers[k % len(fichiers)]
        sortie = tmp_path / ("%d.jsonl" % k)
        vrk2tov.convertir(fichier).ecrire(sortie, "jsonl")
        return fichier, sortie.read_text(encoding="utf-8")

    for fichier, texte in en_parallele(ecriture, list(range(2 * FILS))):
        assert texte == seuls[fichier][1][2]


def test_verifications_et_relectures(tmp_path):
    xml = tmp_path / "prose.xml"
    vrk2tov.convertir(PROSE).ecrire(xml)
    seuls = {"verifier": [str(e) for e in vrk2tov.verifier(CONSTATS)],
             "lire_xml": vrk2tov.lire_xml(xml).texte("jsonl")}

    def travail(nom):
        if nom == "verifier":
            return nom, [str(e) for e in vrk2tov.verifier(CONSTATS)]
        return nom, vrk2tov.lire_xml(xml).texte("jsonl")

    for nom, resultat in en_parallele(travail, ["verifier", "lire_xml"] * 4):
        assert resultat == seuls[nom]


def test_transcriptions_et_erreurs():
    regles = vrk2tov.Regles(REGLES)
    seuls = {m: (vrk2tov.transcrire(m), regles.transcrire(m), vrk2tov.romaji(m)) for m in KATAKANA}

    def travail(mot):
        # An error on one thread leaves the others' calls alone.
        try:
            vrk2tov.convertir_texte("<s>\n<phrase>\n\x00\n")
            raise AssertionError("a NUL character converted")
        except vrk2tov.Erreur as e:
            assert e.ligne == 3
        return mot, (vrk2tov.transcrire(mot), vrk2tov.transcrire(mot, regles), vrk2tov.romaji(mot))

    for mot, resultat in en_parallele(travail, KATAKANA):
        assert resultat == seuls[mot]
