#!/usr/bin/python3
"""Converts a folder of annotated files with Dask, one task a file.

    examples/dask_corpus.py corpus/ xml/                       # every core of this machine
    examples/dask_corpus.py --processus 2 corpus/ xml/         # two worker processes here
    examples/dask_corpus.py --ordonnanceur tcp://machine:8786 corpus/ xml/   # a cluster
    examples/dask_corpus.py --format jsonl corpus/ jsonl/

Every ENTREE/**/NAME.vrk becomes SORTIE/**/NAME.xml (NAME.jsonl for jsonl),
written by the worker that converts it, through the vrk2tov module: the
same bytes as `vrk2tov --format FORMAT`.  The script then prints how many
files, sentences and clauses were converted, and the clauses by label.  A
file that cannot be converted is named on the standard error stream with
the converter's message, the others go on, and the status is 1.

Without --ordonnanceur, it starts a LocalCluster of worker processes on
this machine (--processus of them, one thread each; by default one per
core) and stops it at the end.  With it, the tasks go to a running
scheduler (dask-scheduler, with dask-worker on each machine): every worker
must have the vrk2tov package installed and see ENTREE and SORTIE at the
same paths as this machine (a shared file system).

Needs Dask's distributed scheduler (Debian: python3-distributed).
"""

import argparse
import collections
import os
import sys

from dask.distributed import Client, LocalCluster, as_completed

EXTENSIONS = {"tov": ".xml", "xml": ".xml", "jsonl": ".jsonl"}


def convertirFichier(entree, sortie, format):
    """Runs on a worker: converts one file and writes its output.

    Returns (entree, None, sentences, Counter of the labels) or, when the
    converter refuses the file, (entree, message, 0, None)."""
    import vrk2tov

    try:
        corpus = vrk2tov.convertir(entree)
        os.makedirs(os.path.dirname(sortie), exist_ok=True)
        corpus.ecrire(sortie, format)
    except (OSError, vrk2tov.Erreur) as e:
        return entree, str(e), 0, None
    etiquettes = collections.Counter(p.etq for phrase in corpus for p in phrase.propositions)
    return entree, None, len(corpus), etiquettes


def fichiersDe(entree, sortie, format):
    """(input, output) for every .vrk under entree, in a sorted order."""
    paires = []
    for dossier, sousDossiers, noms in os.walk(entree):
        sousDossiers.sort()
        for nom in sorted(noms):
            if nom.endswith(".vrk"):
                chemin = os.path.join(dossier, nom)
                relatif = os.path.relpath(chemin, entree)
                paires.append((chemin, os.path.join(sortie, relatif[:-4] + EXTENSIONS[format])))
    return paires


def convertirDossier(client, entree, sortie, format="tov"):
    """Converts every file of entree on the client's workers; returns the
    number of files converted, of sentences, the clauses by label, and the
    failures as (file, message), sorted."""
    taches = [client.submit(convertirFichier, e, s, format, pure=False)
              for e, s in fichiersDe(entree, sortie, format)]
    fichiers, phrases, etiquettes, echecs = 0, 0, collections.Counter(), []
    for tache in as_completed(taches):
        fichier, message, n, compte = tache.result()
        if message is not None:
            echecs.append((fichier, message))
            continue
        fichiers += 1
        phrases += n
        etiquettes += compte
    return fichiers, phrases, etiquettes, sorted(echecs)


def main():
    analyse = argparse.ArgumentParser(description="Converts a folder of VORKe files with Dask.")
    analyse.add_argument("entree", help="the folder of .vrk files")
    analyse.add_argument("sortie", help="the folder of the outputs (made when missing)")
    analyse.add_argument("--format", choices=sorted(EXTENSIONS), default="tov")
    groupe = analyse.add_mutually_exclusive_group()
    groupe.add_argument("--ordonnanceur", metavar="ADRESSE",
                        help="a running Dask scheduler, such as tcp://machine:8786")
    groupe.add_argument("--processus", type=int, metavar="N",
                        help="worker processes of the local cluster (default: one per core)")
    args = analyse.parse_args()
    if not os.path.isdir(args.entree):
        analyse.error("%s is not a folder" % args.entree)

    if args.ordonnanceur:
        with Client(args.ordonnanceur) as client:
            resultat = convertirDossier(client, args.entree, args.sortie, args.format)
    else:
        # No dashboard: nothing listens on a fixed port, so that several
        # runs may share a machine.
        with LocalCluster(n_workers=args.processus or os.cpu_count(), threads_per_worker=1,
                          processes=True, dashboard_address=None) as cluster, \
                Client(cluster) as client:
            resultat = convertirDossier(client, args.entree, args.sortie, args.format)

    fichiers, phrases, etiquettes, echecs = resultat
    print("%d files converted, %d sentences, %d clauses" %
          (fichiers, phrases, sum(etiquettes.values())))
    for etiquette, nombre in etiquettes.most_common():
        print("  %-16s %d" % (etiquette, nombre))
    for fichier, message in echecs:
        print("%s: %s" % (fichier, message), file=sys.stderr)
    sys.exit(1 if echecs else 0)


if __name__ == "__main__":
    main()
