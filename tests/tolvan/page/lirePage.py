#!/usr/bin/env python3
"""Reads a page of vrklint --html as a document and prints what it shows.

The page is parsed by Python's own HTML parser (or given as the DOM that a
browser dumped), so what is printed is the document a browser builds, not
the text the writer meant to write.

  lirePage.py plan PAGE        one line per thing the page shows, indented
                               as the clause boxes nest
  lirePage.py xml PAGE [N]     the clause XML of file N (default 1) rebuilt
                               from the boxes alone: number, father, nested
                               boxes, label, sentence and text of each
"""
import os
import re
import sys
from html.parser import HTMLParser

VIDES = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",
         "source", "track", "wbr"}


class Noeud:
    def __init__(self, balise, attributs, parent):
        self.balise = balise
        self.attributs = dict(attributs)
        self.parent = parent
        self.enfants = []

    def classes(self):
        return set((self.attributs.get("class") or "").split())

    def a(self, classe):
        return classe in self.classes()

    def elements(self):
        return [e for e in self.enfants if isinstance(e, Noeud)]

    def texte(self):
        return "".join(e if isinstance(e, str) else e.texte() for e in self.enfants)

    def parcours(self):
        yield self
        for e in self.elements():
            yield from e.parcours()

    def chercher(self, balise=None, classe=None):
        return [n for n in self.parcours()
                if (balise is None or n.balise == balise) and (classe is None or n.a(classe))]


class Lecteur(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.racine = Noeud("#document", [], None)
        self.courant = self.racine
        self.balises = set()
        self.externes = []
        self.pages = []
        self.erreurs = []

    def handle_starttag(self, balise, attributs):
        self.balises.add(balise)
        for nom, valeur in attributs:
            if nom == "href" and valeur is not None and re.fullmatch(r"[^:/#][^:#]*\.html(#.*)?", valeur):
                # A page beside this one (an index and its files' pages).
                self.pages.append(valeur)
            elif nom in ("href", "src", "xlink:href", "action", "data") and valeur is not None \
                    and not valeur.startswith("#"):
                self.externes.append(f"{balise} {nom}={valeur}")
            if nom.startswith("on"):
                self.externes.append(f"{balise} {nom}")
        n = Noeud(balise, attributs, self.courant)
        self.courant.enfants.append(n)
        if balise not in VIDES:
            self.courant = n

    def handle_startendtag(self, balise, attributs):
        self.handle_starttag(balise, attributs)
        if balise not in VIDES:
            self.courant = self.courant.parent

    def handle_endtag(self, balise):
        n = self.courant
        while n is not None and n.balise != balise:
            n = n.parent
        if n is None or n.parent is None:
            self.erreurs.append(f"fermante sans ouvrante: </{balise}>")
            return
        if n is not self.courant:
            self.erreurs.append(f"</{balise}> ferme aussi <{self.courant.balise}>")
        self.courant = n.parent

    def handle_data(self, donnees):
        self.courant.enfants.append(donnees)


def lire(chemin):
    with open(chemin, encoding="utf-8") as f:
        lecteur = Lecteur()
        lecteur.feed(f.read())
        lecteur.close()
    lecteur.chemin = chemin
    return lecteur


def idsDeLaPage(chemin):
    """The ids of the page at chemin, or None when there is none."""
    if not os.path.isfile(chemin):
        return None
    return {n.attributs["id"] for n in lire(chemin).racine.parcours() if "id" in n.attributs}


def chiffres(texte):
    m = re.search(r"\d+", texte)
    return int(m.group()) if m else 0


def boites(noeud):
    """The clause boxes directly inside noeud (through any wrapper)."""
    for e in noeud.elements():
        if e.balise == "div" and e.a("p"):
            yield e
        else:
            yield from boites(e)


def entete(boite):
    """What a box shows before its text: label, number, father, finding."""
    return [e for e in boite.elements() if e.balise not in ("p", "div")]


def premier(elements, balise):
    return next((e for e in elements if e.balise == balise), None)


def description(boite):
    return " ".join(e.texte() for e in entete(boite))


def plan(lecteur):
    lignes = []
    doc = lecteur.racine
    parId = {n.attributs["id"]: n for n in doc.parcours() if "id" in n.attributs}
    for t in doc.chercher("title"):
        if t.parent.balise == "head":
            lignes.append("titre " + t.texte())
    for table in doc.chercher("table", "fichiers"):
        for tr in table.chercher("tr"):
            cellules = [c for c in tr.elements() if c.balise in ("td", "th")]
            liens = tr.chercher("a")
            lignes.append("resume " + " | ".join(c.texte() for c in cellules) +
                          ("" if not liens else " -> " + liens[0].attributs.get("href", "")))
    for svg in doc.chercher("svg", "g"):
        barres = [" ".join(t.texte() for t in g.chercher("text")) for g in svg.chercher("g", "b")]
        titre = "".join(t.texte() for t in svg.elements() if t.balise == "title")
        lignes.append("graphique " + svg.attributs.get("id", "") + " | " + " | ".join([titre] + barres))
    for ul in doc.chercher("ul", "leg"):
        lignes.append("legende " + " ".join(li.texte() for li in ul.elements()))
    for nav in doc.chercher("nav", "echecs"):
        for li in nav.chercher("li"):
            a = li.chercher("a")[0]
            lignes.append("echec " + a.attributs.get("href", "") + " | " + a.texte() + " | " +
                          "".join(m.texte() for m in li.chercher("span", "msg")))
    for nav in doc.chercher("nav", "aller"):
        for a in nav.chercher("a"):
            lignes.append("aller " + a.attributs.get("href", "") + " | " + a.parent.texte())
        for p in nav.chercher("p", "vide"):
            lignes.append("aller-vide " + p.texte())

    def cible(href):
        n = parId.get(href[1:]) if href.startswith("#") else None
        if n is None:
            return "(cible absente)"
        if n.a("p"):
            return description(n)
        return n.balise + "#" + href[1:]

    def boite(b, profondeur):
        pre = "  " * profondeur
        x = premier(b.elements(), "p")
        k = " k" if b.a("k") else ""
        lignes.append(f"{pre}prop #{b.attributs.get('id')}{k} {description(b)} | {x.texte() if x else '(pas de texte)'}")
        for a in (e for e in entete(b) if e.balise == "a"):
            lignes.append(f"{pre}  lien {a.texte()} -> {a.attributs.get('href')} = {cible(a.attributs.get('href', ''))}")
        if x is not None:
            for a in x.chercher("a"):
                lignes.append(f"{pre}  marque {a.texte()} -> {a.attributs.get('href')} = {cible(a.attributs.get('href', ''))}")
        for e in boites(b):
            boite(e, profondeur + 1)

    for fichier in doc.chercher("section", "fichier"):
        h2 = next(iter(fichier.chercher("h2")), None)
        lignes.append(f"fichier #{fichier.attributs.get('id')} | {h2.texte() if h2 else ''}")
        for s in fichier.elements():
            if s.balise != "section":
                continue
            k = " k" if s.a("k") else ""
            h3 = next(iter(s.chercher("h3")), None)
            titre = " · ".join(e.texte() for e in h3.elements()) if h3 and h3.elements() \
                else (h3.texte() if h3 else "")
            lignes.append(f"phrase #{s.attributs.get('id')}{k} | {titre}")
            if s.a("echec"):
                lignes.append("  echec | " + "".join(m.texte() for m in s.chercher("p", "msg")))
            for li in s.chercher("li", "c"):
                lien = li.chercher("a", "l")
                ligne = li.chercher(None, "l")
                lignes.append(f"  constat #{li.attributs.get('id')} | "
                              f"{ligne[0].texte() if ligne else '-'}"
                              f"{' -> ' + lien[0].attributs.get('href') if lien else ''} | "
                              f"{''.join(g.texte() for g in li.chercher('span', 'g'))} | "
                              f"{''.join(m.texte() for m in li.chercher('span', 'msg'))}")
            for v in s.chercher("p", "vide"):
                lignes.append("  vide " + v.texte())
            for b in boites(s):
                if b.parent is s:
                    boite(b, 1)
            for ol in s.chercher("ol"):
                numero = int(ol.attributs.get("start", "1"))
                for li in ol.elements():
                    texte = "".join(e if isinstance(e, str) else "" for e in li.enfants)
                    marques = " ".join("! " + a.texte() + " -> " + a.attributs.get("href", "")
                                       for a in li.chercher("a", "msg"))
                    ident = (" #" + li.attributs["id"]) if "id" in li.attributs else ""
                    k = " k" if li.a("k") else ""
                    lignes.append(f"  ligne {numero}{ident}{k} | {texte}" + (" " + marques if marques else ""))
                    numero += 1
    # Text the page quotes (clause texts, lines, messages, file names) holds
    # no element but the page's own links.
    citations = [(p, {"a"}) for b in doc.chercher("div", "p") for p in b.elements() if p.balise == "p"]
    citations += [(n, set()) for n in doc.chercher("span", "msg") + doc.chercher("span", "g")
                  + doc.chercher("p", "msg")]
    citations += [(li, {"a"}) for ol in doc.chercher("ol") for li in ol.elements()]
    citations += [(n, {"a"}) for n in doc.chercher("h2")]
    citations += [(n, {"a", "span"}) for n in doc.chercher("td")]
    for n, permis in citations:
        for e in n.parcours():
            if e is not n and e.balise not in permis:
                lignes.append(f"erreur élément <{e.balise}> dans le texte de <{n.balise}>: {n.texte()}")
    lignes.append("balises " + " ".join(sorted(lecteur.balises)))
    for e in lecteur.externes:
        lignes.append("externe " + e)
    # Links to the pages beside this one: each page exists, and holds the
    # anchor.
    dossier = os.path.dirname(getattr(lecteur, "chemin", "") or ".")
    vues = {}
    for href in lecteur.pages:
        fichier, _, ancre = href.partition("#")
        lignes.append("page " + href)
        if fichier not in vues:
            vues[fichier] = idsDeLaPage(os.path.join(dossier, fichier))
        ids = vues[fichier]
        if ids is None or (ancre and ancre not in ids):
            lignes.append("erreur lien sans cible: " + href)
    for e in lecteur.erreurs:
        lignes.append("erreur " + e)
    ids = [n.attributs["id"] for n in doc.parcours() if "id" in n.attributs]
    for i in sorted(set(i for i in ids if ids.count(i) > 1)):
        lignes.append("erreur id en double: " + i)
    for n in doc.parcours():
        href = n.attributs.get("href", "")
        if href.startswith("#") and href[1:] not in parId:
            lignes.append("erreur lien sans cible: " + href)
    return lignes


def xml(lecteur, numero):
    doc = lecteur.racine
    sortie = []
    fichier = [f for f in doc.chercher("section", "fichier") if f.attributs.get("id") == f"f{numero}"]
    if not fichier:
        return ["(pas de fichier f%d)" % numero]
    for s in fichier[0].elements():
        m = re.fullmatch(r"f\d+-s(\d+)", s.attributs.get("id", ""))
        if s.balise != "section" or not m:
            continue
        phrid = int(m.group(1))
        propositions = []

        def visiter(b):
            h = entete(b)
            i = [e for e in h if e.balise == "i"]
            n = chiffres(i[0].texte()) if i else 0
            pere = chiffres(i[1].texte()) if len(i) > 1 else 0
            fils = "".join(f"{chiffres(premier(entete(e), 'i').texte())};" for e in boites(b))
            etq = premier(h, "b").texte()
            texte = premier(b.elements(), "p").texte()
            propositions.append((n, f"<prop id='{n}' pere='{pere}' fils='{fils}' etq='{etq}' "
                                    f"phrid='{phrid}'>\n\t<txt1>{texte}</txt1>\n</prop>\n"))
            for e in boites(b):
                visiter(e)

        for b in boites(s):
            visiter(b)
        propositions.sort(key=lambda p: p[0])
        sortie.append(f"\n<s id='{phrid}' nbprop='{len(propositions)}'>\n" +
                      "".join(p[1] for p in propositions) + "</s>\n")
    return sortie


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("plan", "xml"):
        sys.stderr.write(__doc__)
        return 2
    lecteur = lire(sys.argv[2])
    if sys.argv[1] == "plan":
        sys.stdout.write("".join(l + "\n" for l in plan(lecteur)))
    else:
        sys.stdout.write("".join(xml(lecteur, int(sys.argv[3]) if len(sys.argv) > 3 else 1)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
