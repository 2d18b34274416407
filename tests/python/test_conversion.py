"""Tests convertir, convertir_texte, lire_xml, Corpus, Phrase and Proposition."""

import collections.abc
import json
import os
import pathlib

import pytest
import vrk2tov

from conftest import EXEMPLE, EXEMPLE_XML, FICHIERS_VRK, FORMATS, executer

# The first sentence of examples/chat.vrk, as the README shows it in jsonl.
PREMIERE_PHRASE = [
    (1, 0, (2, 3), "racine", "Le vieux chat [@subR] ne se réveille pas [@subP] "),
    (2, 1, (), "subR", "qui dort près du feu "),
    (3, 1, (), "subP", "quand les enfants rentrent de l’école "),
    (4, 0, (), "non_proposition", "."),
]

UNE_PHRASE = "<s>\n<phrase>\n<prop>\nIl pleut \n</prop>\n.\n</phrase>\n</s>\n"


def valeurs(proposition):
    return (proposition.id, proposition.pere, proposition.fils, proposition.etq,
            proposition.texte)


# ---------------------------------------------------------------- the same bytes

@pytest.mark.parametrize("format", FORMATS)
@pytest.mark.parametrize("fichier", FICHIERS_VRK, ids=os.path.basename)
def test_texte_et_ecrire_donnent_les_octets_du_programme(fichier, format, sorties_programme,
                                                         tmp_path):
    attendu = sorties_programme[fichier, format]
    corpus = vrk2tov.convertir(fichier)
    assert corpus.texte(format).encode("utf-8") == attendu
    sortie = tmp_path / ("sortie." + format)
    corpus.ecrire(sortie, format)
    assert sortie.read_bytes() == attendu
    with open(fichier, encoding="utf-8") as f:
        texte = f.read()
    # From text, under the file's own name, the same again (the xml root
    # names the source).
    assert vrk2tov.convertir_texte(texte, nom=fichier).texte(format).encode("utf-8") == attendu


def test_le_format_par_defaut_est_tov():
    corpus = vrk2tov.convertir(EXEMPLE)
    assert corpus.texte() == corpus.texte("tov")
    with open(EXEMPLE_XML, encoding="utf-8") as f:
        assert corpus.texte() == f.read()


@pytest.mark.parametrize("chemin", [EXEMPLE, pathlib.Path(EXEMPLE), os.fsencode(EXEMPLE)],
                         ids=["str", "Path", "bytes"])
def test_chemins(chemin, tmp_path):
    corpus = vrk2tov.convertir(chemin)
    assert len(corpus) == 3
    corpus.ecrire(os.fsencode(tmp_path / "a.xml"))
    corpus.ecrire(tmp_path / "b.xml")
    assert (tmp_path / "a.xml").read_bytes() == (tmp_path / "b.xml").read_bytes()


def test_ecrire_remplace_un_fichier(tmp_path):
    sortie = tmp_path / "sortie.jsonl"
    sortie.write_text("un long texte d'avant\n" * 100)
    vrk2tov.convertir_texte(UNE_PHRASE).ecrire(sortie, format="jsonl")
    assert [json.loads(l)["phrase"] for l in sortie.read_text().splitlines()] == [1]


# ---------------------------------------------------------------- the views

def test_les_propositions_d_une_phrase():
    phrase = vrk2tov.convertir(EXEMPLE)[0]
    assert phrase.numero == 1
    assert isinstance(phrase.propositions, tuple)
    assert [valeurs(p) for p in phrase.propositions] == PREMIERE_PHRASE
    assert all(isinstance(p, vrk2tov.Proposition) for p in phrase.propositions)


@pytest.mark.parametrize("fichier", FICHIERS_VRK, ids=os.path.basename)
def test_les_vues_disent_ce_que_dit_jsonl(fichier, sorties_programme):
    attendu = [json.loads(ligne) for ligne in
               sorties_programme[fichier, "jsonl"].decode("utf-8").splitlines()]
    corpus = vrk2tov.convertir(fichier)
    obtenu = [{"phrase": ph.numero,
               "propositions": [{"id": p.id, "pere": p.pere, "fils": list(p.fils), "etq": p.etq,
                                 "texte": p.texte} for p in ph.propositions]}
              for ph in corpus]
    assert obtenu == attendu


def test_corpus_est_une_sequence():
    corpus = vrk2tov.convertir(EXEMPLE)
    assert len(corpus) == 3
    assert isinstance(corpus, collections.abc.Iterable)
    assert [ph.numero for ph in corpus] == [1, 2, 3]
    assert corpus[-1] == corpus[2]
    assert corpus[-3] == corpus[0]
    assert [ph.numero for ph in corpus[1:]] == [2, 3]
    assert [ph.numero for ph in corpus[::-2]] == [3, 1]
    assert corpus[5:] == []
    assert [ph.numero for ph in reversed(corpus)] == [3, 2, 1]
    assert corpus[1] in corpus and vrk2tov.convertir_texte(UNE_PHRASE)[0] not in corpus
    for i in (3, -4, 10**9):
        with pytest.raises(IndexError):
            corpus[i]
    with pytest.raises(TypeError):
        corpus["1"]


def test_un_texte_vide(vrk2tov_programme):
    # The program writes one empty sentence for an empty file.
    corpus = vrk2tov.convertir_texte("")
    assert [(ph.numero, ph.propositions) for ph in corpus] == [(1, ())]
    r = executer([vrk2tov_programme, "-", "-"], input=b"")
    assert corpus.texte().encode() == r.stdout


def test_les_vues_gardent_le_corpus():
    # Views outlive every name of their corpus.
    phrase = vrk2tov.convertir(EXEMPLE)[0]
    propositions = vrk2tov.convertir(EXEMPLE)[1].propositions
    import gc
    gc.collect()
    assert [valeurs(p) for p in phrase.propositions] == PREMIERE_PHRASE
    assert [p.etq for p in propositions] == ["racine", "subQ", "propcrd", "non_proposition"]


def test_egalite_des_vues():
    a, b = vrk2tov.convertir(EXEMPLE), vrk2tov.convertir(EXEMPLE)
    assert a[0] == b[0] and not a[0] != b[0]
    assert a[0] != a[1]
    assert a[0].propositions == b[0].propositions
    assert a[0].propositions[0] != a[0].propositions[1]
    assert a[0] != "phrase" and a[0].propositions[0] != 1
    with pytest.raises(TypeError):
        hash(a[0])
    with pytest.raises(TypeError):
        {a[0].propositions[0]}


def test_les_vues_ne_se_font_pas_a_la_main():
    for type_ in (vrk2tov.Phrase, vrk2tov.Proposition):
        with pytest.raises(TypeError):
            type_()
    with pytest.raises(TypeError):
        vrk2tov.Corpus()
    proposition = vrk2tov.convertir(EXEMPLE)[0].propositions[0]
    with pytest.raises(AttributeError):
        proposition.texte = "autre"


def test_repr():
    corpus = vrk2tov.convertir(EXEMPLE)
    assert repr(corpus) == "<vrk2tov.Corpus: 3 sentences>"
    assert repr(corpus[0]) == "<vrk2tov.Phrase 1: 4 clauses>"
    assert repr(corpus[0].propositions[1]) == \
        "Proposition(id=2, pere=1, fils=(), etq='subR', texte='qui dort près du feu ')"


# ---------------------------------------------------------------- convertir_texte

def test_convertir_texte_nomme_sa_source():
    assert "<corpus source='&lt;texte&gt;'>" in vrk2tov.convertir_texte(UNE_PHRASE).texte("xml")
    assert "<corpus source='a &amp; b'>" in \
        vrk2tov.convertir_texte(UNE_PHRASE, "a & b").texte("xml")


def test_convertir_texte_veut_du_texte():
    with pytest.raises(TypeError):
        vrk2tov.convertir_texte(UNE_PHRASE.encode())
    # A lone surrogate has no UTF-8.
    with pytest.raises(UnicodeEncodeError):
        vrk2tov.convertir_texte("<s>\n\udcff\n")


# ---------------------------------------------------------------- lire_xml

def test_lire_xml_relit_la_sortie(tmp_path):
    for fichier in FICHIERS_VRK:
        corpus = vrk2tov.convertir(fichier)
        sortie = tmp_path / "relu.xml"
        corpus.ecrire(sortie)
        relu = vrk2tov.lire_xml(sortie)
        assert list(relu) == list(corpus), fichier
        assert relu.texte("jsonl") == corpus.texte("jsonl")


def test_lire_xml_n_ecrit_rien(tmp_path):
    import shutil
    shutil.copy(EXEMPLE_XML, tmp_path / "chat.xml")
    vrk2tov.lire_xml(tmp_path / "chat.xml")
    assert os.listdir(tmp_path) == ["chat.xml"]
