#!/usr/bin/env python3
"""Reads a file that vrk2tov wrote in one of its formats and prints its
sentences and clauses, one JSON array a line, the same for every format:

    ["s", sentence, number of clauses]
    [sentence, clause, father, [children], label, text]

    propositions.py tov|xml|jsonl FILE

tov is read by its fixed line layout (its texts are not escaped, so no XML
parser reads it), xml by Python's XML parser, jsonl one JSON object a line.
Exits with status 1, saying why on the standard error stream, when the file
does not have the form of its format."""

import json
import re
import sys
import xml.etree.ElementTree as ET


class Malforme(Exception):
    pass


def fils(texte):
    if not re.fullmatch(r"([1-9][0-9]*;)*", texte):
        raise Malforme("fils='%s'" % texte)
    return [int(n) for n in texte.split(";")[:-1]]


def lire_tov(octets):
    lignes = octets.decode("utf-8").split("\n")
    if lignes[-1] != "":
        raise Malforme("no line feed at the end")
    lignes.pop()
    sortie, i = [], 0
    while i < len(lignes):
        if lignes[i] != "":
            raise Malforme("line %d: not the empty line before a sentence" % (i + 1))
        m = re.fullmatch(r"<s id='(\d+)' nbprop='(\d+)'>", lignes[i + 1])
        if not m:
            raise Malforme("line %d: %r" % (i + 2, lignes[i + 1]))
        phrase, nb = int(m.group(1)), int(m.group(2))
        sortie.append(["s", phrase, nb])
        i += 2
        for _ in range(nb):
            m = re.fullmatch(
                r"<prop id='(\d+)' pere='(\d+)' fils='([^']*)' etq='([^']*)' phrid='(\d+)'>",
                lignes[i])
            texte = lignes[i + 1]
            if not m or not texte.startswith("\t<txt1>") or not texte.endswith("</txt1>") \
                    or lignes[i + 2] != "</prop>" or int(m.group(5)) != phrase:
                raise Malforme("line %d: %r" % (i + 1, lignes[i]))
            sortie.append([phrase, int(m.group(1)), int(m.group(2)), fils(m.group(3)),
                           m.group(4), texte[len("\t<txt1>"):-len("</txt1>")]])
            i += 3
        if lignes[i] != "</s>":
            raise Malforme("line %d: %r instead of </s>" % (i + 1, lignes[i]))
        i += 1
    return sortie


def lire_xml(octets):
    racine = ET.fromstring(octets)
    if racine.tag != "corpus" or "source" not in racine.attrib:
        raise Malforme("root element <%s>" % racine.tag)
    sortie = []
    for s in racine:
        phrase, propositions = int(s.get("id")), list(s)
        if s.tag != "s" or int(s.get("nbprop")) != len(propositions):
            raise Malforme("sentence %d" % phrase)
        sortie.append(["s", phrase, len(propositions)])
        for p in propositions:
            (txt1,) = list(p)
            if p.tag != "prop" or txt1.tag != "txt1" or int(p.get("phrid")) != phrase:
                raise Malforme("sentence %d, clause %s" % (phrase, p.get("id")))
            sortie.append([phrase, int(p.get("id")), int(p.get("pere")), fils(p.get("fils")),
                           p.get("etq"), txt1.text or ""])
    return sortie


def lire_jsonl(octets):
    sortie = []
    for n, ligne in enumerate(octets.decode("utf-8").split("\n")[:-1], 1):
        objet = json.loads(ligne)
        if sorted(objet) != ["phrase", "propositions"]:
            raise Malforme("line %d: keys %s" % (n, sorted(objet)))
        phrase = objet["phrase"]
        sortie.append(["s", phrase, len(objet["propositions"])])
        for p in objet["propositions"]:
            if sorted(p) != ["etq", "fils", "id", "pere", "texte"]:
                raise Malforme("line %d: keys %s" % (n, sorted(p)))
            sortie.append([phrase, p["id"], p["pere"], p["fils"], p["etq"], p["texte"]])
    return sortie


def main():
    format_, chemin = sys.argv[1], sys.argv[2]
    with open(chemin, "rb") as f:
        octets = f.read()
    try:
        lignes = {"tov": lire_tov, "xml": lire_xml, "jsonl": lire_jsonl}[format_](octets)
    except (Malforme, ValueError, KeyError, ET.ParseError) as e:
        print("%s: not %s: %s" % (chemin, format_, e), file=sys.stderr)
        sys.exit(1)
    for l in lignes:
        print(json.dumps(l, ensure_ascii=False))


main()
