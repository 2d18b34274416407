// The page of a corpus: summary, then one section per sentence with its
// clause boxes, its findings and, where it has findings, its lines.

#include "pageHTML.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "ecriture.h"
#include "naturesProposition.h"

namespace pretolvan {

namespace {

// One colour per label, in the order of the clause types (naturesProposition.h),
// a kind whose label is another's left out; the legend and the chart follow
// this order.  Made before main.
struct CouleurEtiquette {
  const wchar_t* etiquette;
  const char* couleur;
};
const struct CouleursEtiquettes {
  CouleurEtiquette rangs[nbNatures];
  int nombre = 0;
  CouleursEtiquettes() {
    for (const NatureProposition& n : naturesProposition) {
      if (n.couleur != nullptr) rangs[nombre++] = {n.etiquetteLarge, n.couleur};
    }
  }
} couleurs;
const CouleurEtiquette* const couleursEtiquettes = couleurs.rangs;
const int nbEtiquettes = couleurs.nombre;
// A label of none of the types (a list from elsewhere): grey, counted apart.
const int etiquetteAutre = nbEtiquettes;

int rangEtiquette(const wchar_t* etiquette) {
  for (int i = 0; i < nbEtiquettes; ++i) {
    if (etiquette != nullptr && std::wcscmp(etiquette, couleursEtiquettes[i].etiquette) == 0) {
      return i;
    }
  }
  return etiquetteAutre;
}

// The class that gives a box, a tag or a bar the colour of its label.
void ecrireClasseEtiquette(FILE* flux, int rang) {
  if (rang == etiquetteAutre) {
    ecrireTexte(flux, "ex");
  } else {
    ecrireFormat(flux, "e%d", rang);
  }
}

// The sentences and the boxes are the bulk of the page: their markup is
// kept short (a box is a div of class p, its label a b, its number and
// father i elements, its text a p), and the style reaches them by position.
// A browser lays out only the sentences in view (content-visibility), so a
// file of 2000 sentences opens as fast as a short one.
const char style[] =
    "body{font:15px/1.45 system-ui,sans-serif;margin:0 auto;max-width:72em;padding:1em;"
    "color:#1b1b1b;background:#fafafa}\n"
    "h1{font-size:1.5em;margin:.2em 0}h2{font-size:1.25em;margin:1.2em 0 .4em;"
    "border-bottom:2px solid #ccc}h3{font-size:1em;margin:0 0 .4em}\n"
    "a{color:#0b57a5}table{border-collapse:collapse}td,th{padding:.15em .7em;"
    "border-bottom:1px solid #ddd;text-align:right}td:first-child,th:first-child{text-align:left}\n"
    ".resume{display:flex;flex-wrap:wrap;gap:1em 2.5em;align-items:flex-start}figure{margin:0}\n"
    ".g text{font-size:12px;fill:#1b1b1b}.g rect{fill:var(--c)}.g .k{--c:#d9822b}\n"
    ".leg{list-style:none;padding:0;display:flex;flex-wrap:wrap;gap:.3em}\n"
    ".p>b,.leg b{background:var(--c);color:#fff;border-radius:3px;padding:0 .4em;"
    "font-size:.85em}\n"
    ".fichier>section{background:#fff;border:1px solid #d5d5d5;border-radius:6px;margin:.8em 0;"
    "padding:.6em .8em;content-visibility:auto;contain-intrinsic-size:auto 12em}\n"
    ".fichier>section.k{border-color:#d9822b;box-shadow:inset 4px 0 #d9822b}\n"
    "h3 span{color:#666;font-weight:400;margin-left:.6em}\n"
    ".p{border:1px solid var(--c);border-left-width:4px;border-radius:4px;margin:.35em 0;"
    "padding:.2em .5em;background:#fff}\n"
    ".p .p{margin-left:1.2em}.p.k{background:#fff6e8}\n"
    ".p>i,.p>.c{font-size:.85em;font-style:normal;color:#555;margin-left:.5em}\n"
    ".p>p{margin:.15em 0;white-space:pre-wrap;min-height:1em}\n"
    ".p>p>a{color:var(--c);font-weight:600;text-decoration:none;border-bottom:1px dotted}\n"
    ".cs{margin:.2em 0 .5em;padding-left:1.2em}.cs li,.p>.c{color:#8a4a00}.cs .g{font-weight:600}\n"
    ".src ol{font:13px/1.35 monospace;margin:.3em 0;padding-left:4em}\n"
    ".src li{white-space:pre-wrap}.src .b{color:#777}\n"
    ".src .k{background:#ffe8c7}.src .msg{display:block;color:#8a4a00;font-family:system-ui,"
    "sans-serif}\n"
    ".vide{color:#777;font-style:italic}\n";

void ecrireStyle(FILE* flux) {
  ecrireTexte(flux, "<style>\n");
  ecrireTexte(flux, style);
  for (int i = 0; i < nbEtiquettes; ++i) {
    ecrireFormat(flux, ".e%d{--c:%s}", i, couleursEtiquettes[i].couleur);
  }
  ecrireTexte(flux, ".ex{--c:#9e9e9e}\n</style>\n");
}

// ---------------------------------------------------------------------------
// What the summary counts, and the findings sorted out by sentence.

struct Barre {
  std::wstring nom;
  int rang;  // colour of a label; unused for the kinds of findings
  long nombre;
};

// The findings of one file: those of each sentence (index s, from 1) and,
// at index 0, those outside every sentence, each in line order.
struct ConstatsRanges {
  std::vector<std::vector<int>> parPhrase;
};

ConstatsRanges rangerConstats(const FichierPage& f, int nbPhrases) {
  ConstatsRanges r;
  r.parPhrase.resize(static_cast<std::size_t>(nbPhrases) + 1);
  std::vector<int> ordre(f.constats.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<int>(i);
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](int a, int b) { return f.constats[a].ligne < f.constats[b].ligne; });
  for (int i : ordre) {
    int s = f.constats[i].phrase;
    r.parPhrase[s >= 1 && s <= nbPhrases ? s : 0].push_back(i);
  }
  return r;
}

int nombrePhrases(const FichierPage& f) { return f.phrases == nullptr ? 0 : f.phrases->Longueur(); }

long nombrePropositions(const FichierPage& f) {
  long n = 0;
  if (f.phrases == nullptr) return 0;
  for (NoeudG<ListePropositions>* s = f.phrases->Premier(); s != nullptr; s = s->suivant) {
    n += s->valeur.Longueur();
  }
  return n;
}

std::vector<Barre> propositionsParEtiquette(const std::vector<FichierPage>& fichiers) {
  std::vector<long> parRang(nbEtiquettes + 1, 0);
  std::vector<Barre> autres;
  for (const FichierPage& f : fichiers) {
    if (f.phrases == nullptr) continue;
    for (NoeudG<ListePropositions>* s = f.phrases->Premier(); s != nullptr; s = s->suivant) {
      for (NoeudG<PROPOSITION<wchar_t>*>* p = s->valeur.Premier(); p != nullptr; p = p->suivant) {
        ++parRang[rangEtiquette(p->valeur->printetq())];
      }
    }
  }
  std::vector<Barre> barres;
  for (int i = 0; i < nbEtiquettes; ++i) {
    if (parRang[i] > 0) barres.push_back({couleursEtiquettes[i].etiquette, i, parRang[i]});
  }
  if (parRang[etiquetteAutre] > 0) {
    barres.push_back({L"(autre)", etiquetteAutre, parRang[etiquetteAutre]});
  }
  return barres;
}

// The kinds of findings, the most frequent first (then in order of first
// appearance).
std::vector<Barre> constatsParGenre(const std::vector<FichierPage>& fichiers) {
  std::vector<Barre> barres;
  for (const FichierPage& f : fichiers) {
    for (const ConstatPage& c : f.constats) {
      auto b = std::find_if(barres.begin(), barres.end(),
                            [&](const Barre& x) { return x.nom == c.genre; });
      if (b == barres.end()) {
        barres.push_back({c.genre, 0, 1});
      } else {
        ++b->nombre;
      }
    }
  }
  std::stable_sort(barres.begin(), barres.end(),
                   [](const Barre& a, const Barre& b) { return a.nombre > b.nombre; });
  return barres;
}

// ---------------------------------------------------------------------------
// The summary.

// A horizontal bar chart: one row per bar, its name, its bar and its count.
void ecrireGraphique(FILE* flux, const char* id, const wchar_t* titre,
                     const std::vector<Barre>& barres, bool etiquettes) {
  const int hauteurLigne = 20, largeurNom = 130, largeurBarres = 220;
  long plusGrand = 1;
  for (const Barre& b : barres) plusGrand = std::max(plusGrand, b.nombre);
  int hauteur = hauteurLigne * static_cast<int>(std::max<std::size_t>(barres.size(), 1) + 1);
  ecrireFormat(flux,
               "<figure><svg class=\"g\" id=\"%s\" width=\"%d\" height=\"%d\" role=\"img\" "
               "aria-labelledby=\"%s-t\"><title id=\"%s-t\">",
               id, largeurNom + largeurBarres + 60, hauteur, id, id);
  ecrireEchappeHTML(flux, titre);
  ecrireFormat(flux, "</title><text x=\"0\" y=\"14\" font-weight=\"600\">");
  ecrireEchappeHTML(flux, titre);
  ecrireTexte(flux, "</text>\n");
  int y = hauteurLigne;
  if (barres.empty()) {
    ecrireFormat(flux, "<text x=\"0\" y=\"%d\" class=\"vide\">", y + 14);
    ecrireLarge(flux, L"aucun</text>\n");
  }
  for (const Barre& b : barres) {
    int largeur = static_cast<int>(b.nombre * largeurBarres / plusGrand);
    if (largeur < 1) largeur = 1;
    ecrireFormat(flux, "<g class=\"b\"><text x=\"0\" y=\"%d\">", y + 14);
    ecrireEchappeHTML(flux, b.nom.c_str());
    ecrireFormat(flux, "</text><rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"14\" class=\"",
                 largeurNom, y + 3, largeur);
    if (etiquettes) {
      ecrireClasseEtiquette(flux, b.rang);
    } else {
      ecrireTexte(flux, "k");
    }
    ecrireFormat(flux, "\"/><text x=\"%d\" y=\"%d\">%ld</text></g>\n", largeurNom + largeur + 6,
                 y + 14, b.nombre);
    y += hauteurLigne;
  }
  ecrireTexte(flux, "</svg></figure>\n");
}

void ecrireResume(FILE* flux, const std::vector<FichierPage>& fichiers,
                  const std::vector<ConstatsRanges>& ranges) {
  ecrireLarge(flux,
              L"<header>\n<h1>Propositions et constats</h1>\n<div class=\"resume\">\n"
              L"<table class=\"fichiers\"><thead><tr><th>Fichier</th><th>Phrases</th>"
              L"<th>Propositions</th><th>Constats</th></tr></thead><tbody>\n");
  long phrases = 0, propositions = 0, constats = 0;
  for (std::size_t i = 0; i < fichiers.size(); ++i) {
    const FichierPage& f = fichiers[i];
    ecrireFormat(flux, "<tr><td><a href=\"#f%zu\">", i + 1);
    ecrireEchappeHTML(flux, f.nom.c_str());
    ecrireFormat(flux, "</a></td><td>%d</td><td>%ld</td><td>%zu</td></tr>\n", nombrePhrases(f),
                 nombrePropositions(f), f.constats.size());
    phrases += nombrePhrases(f);
    propositions += nombrePropositions(f);
    constats += static_cast<long>(f.constats.size());
  }
  ecrireTexte(flux, "</tbody>");
  if (fichiers.size() > 1) {
    ecrireFormat(flux, "<tfoot><tr><th>Total</th><th>%ld</th><th>%ld</th><th>%ld</th></tr></tfoot>",
                 phrases, propositions, constats);
  }
  ecrireTexte(flux, "</table>\n");

  std::vector<Barre> etiquettes = propositionsParEtiquette(fichiers);
  ecrireGraphique(flux, "graphique-etiquettes", L"Propositions par étiquette", etiquettes, true);
  ecrireGraphique(flux, "graphique-constats", L"Constats par genre", constatsParGenre(fichiers),
                  false);
  ecrireTexte(flux, "</div>\n");

  ecrireLarge(flux, L"<p>Étiquettes :</p><ul class=\"leg\">");
  for (const Barre& b : etiquettes) {
    ecrireTexte(flux, "<li><b class=\"");
    ecrireClasseEtiquette(flux, b.rang);
    ecrireTexte(flux, "\">");
    ecrireEchappeHTML(flux, b.nom.c_str());
    ecrireTexte(flux, "</b></li>");
  }
  ecrireTexte(flux, "</ul>\n");

  ecrireLarge(flux, L"<nav class=\"aller\"><h2>Phrases avec constats</h2>\n");
  if (constats == 0) {
    ecrireLarge(flux, L"<p class=\"vide\">Aucun constat.</p>\n");
  } else {
    ecrireTexte(flux, "<ul>\n");
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
      const std::vector<std::vector<int>>& parPhrase = ranges[i].parPhrase;
      for (std::size_t s = 0; s < parPhrase.size(); ++s) {
        if (parPhrase[s].empty()) continue;
        if (s == 0) {
          ecrireFormat(flux, "<li><a href=\"#f%zu-hors\">", i + 1);
          ecrireEchappeHTML(flux, fichiers[i].nom.c_str());
          ecrireLarge(flux, L", hors des phrases</a>");
        } else {
          ecrireFormat(flux, "<li><a href=\"#f%zu-s%zu\">", i + 1, s);
          ecrireEchappeHTML(flux, fichiers[i].nom.c_str());
          ecrireFormat(flux, ", phrase %zu</a>", s);
        }
        ecrireFormat(flux, " (%zu)</li>\n", parPhrase[s].size());
      }
    }
    ecrireTexte(flux, "</ul>\n");
  }
  ecrireTexte(flux, "</nav>\n</header>\n");
}

// ---------------------------------------------------------------------------
// The sentences.

// What the sections of one file share while it is written.
struct ContexteFichier {
  FILE* flux;
  std::size_t numero;  // of the file, from 1
  const FichierPage& fichier;
  const ConstatsRanges& ranges;
};

bool ligneMontree(const ContexteFichier& f, int phrase, long ligne) {
  std::size_t s = static_cast<std::size_t>(phrase) - 1;
  if (phrase < 1 || s >= f.fichier.lignes.size() || s >= f.fichier.premieresLignes.size()) {
    return false;
  }
  long premiere = f.fichier.premieresLignes[s];
  return premiere > 0 && ligne >= premiere &&
         ligne < premiere + static_cast<long>(f.fichier.lignes[s].size());
}

// The findings of a sentence (or of the lines outside sentences) as a list;
// each links to its line when the page shows it.
void ecrireListeConstats(const ContexteFichier& f, int phrase, const std::vector<int>& constats) {
  FILE* flux = f.flux;
  ecrireTexte(flux, "<ul class=\"cs\">\n");
  for (int i : constats) {
    const ConstatPage& c = f.fichier.constats[i];
    ecrireFormat(flux, "<li class=\"c\" id=\"f%zu-c%d\">", f.numero, i + 1);
    if (c.ligne > 0) {
      if (ligneMontree(f, phrase, c.ligne)) {
        ecrireFormat(flux, "<a class=\"l\" href=\"#f%zu-l%ld\">ligne %ld</a> ", f.numero, c.ligne,
                     c.ligne);
      } else {
        ecrireFormat(flux, "<span class=\"l\">ligne %ld</span> ", c.ligne);
      }
    }
    ecrireTexte(flux, "<span class=\"g\">");
    ecrireEchappeHTML(flux, c.genre.c_str());
    ecrireTexte(flux, "</span> : <span class=\"msg\">");
    ecrireEchappeHTML(flux, c.message.c_str());
    ecrireTexte(flux, "</span></li>\n");
  }
  ecrireTexte(flux, "</ul>\n");
}

// The text of a clause, each nested clause's marker linked to its box.
// Markers are "[@LABEL] " with the nested clause's label and stand in the
// order of the children; a child without a marker (a later "<prop>" of the
// sentence, which joins the root) is only drawn.  Text that merely looks
// like a marker stays text.
void ecrireTexteProposition(const ContexteFichier& f, int phrase, const PROPOSITION<wchar_t>& p,
                            const std::vector<PROPOSITION<wchar_t>*>& liste) {
  FILE* flux = f.flux;
  const wchar_t* texte = p.txtProp() != nullptr ? p.txtProp() : L"";
  NoeudG<PROPOSITION<wchar_t>*>* enfant = p.fils.Premier();
  const wchar_t* debut = texte;
  for (const wchar_t* c = texte; *c != L'\0';) {
    if (enfant != nullptr && c[0] == L'[' && c[1] == L'@') {
      const wchar_t* etiquette = enfant->valeur->printetq();
      std::size_t n = std::wcslen(etiquette);
      auto position = std::find(liste.begin(), liste.end(), enfant->valeur);
      if (std::wcsncmp(c + 2, etiquette, n) == 0 && c[2 + n] == L']' && c[3 + n] == L' ' &&
          position != liste.end()) {
        ecrireEchappeHTML(flux, debut, static_cast<std::size_t>(c - debut));
        ecrireTexte(flux, "<a class=\"");
        ecrireClasseEtiquette(flux, rangEtiquette(etiquette));
        ecrireFormat(flux, "\" href=\"#f%zu-s%d-p%td\">", f.numero, phrase,
                     position - liste.begin() + 1);
        ecrireEchappeHTML(flux, c, n + 3);
        ecrireTexte(flux, "</a> ");
        c += n + 4;
        debut = c;
        enfant = enfant->suivant;
        continue;
      }
    }
    ++c;
  }
  ecrireEchappeHTML(flux, debut);
}

// The boxes of one sentence: the clauses at sentence level in list order,
// each holding its children in order.  Walked with a stack of its own, so
// that no list, however deep, runs the writer out of stack; a clause reached
// twice (a list from elsewhere whose links loop) is drawn once.
void ecrireArbre(const ContexteFichier& f, int phrase, const ListePropositions& propositions,
                 const std::vector<int>& constats) {
  FILE* flux = f.flux;
  std::vector<PROPOSITION<wchar_t>*> liste;
  for (NoeudG<PROPOSITION<wchar_t>*>* p = propositions.Premier(); p != nullptr; p = p->suivant) {
    liste.push_back(p->valeur);
  }
  if (liste.empty()) {
    ecrireLarge(flux, L"<p class=\"vide\">Aucune proposition.</p>\n");
    return;
  }
  // The first finding that names each clause, by position.
  std::vector<int> constatDe(liste.size(), -1);
  for (int i : constats) {
    int numero = f.fichier.constats[i].proposition;
    for (std::size_t k = 0; k < liste.size(); ++k) {
      if (numero > 0 && liste[k]->indice() == numero && constatDe[k] < 0) constatDe[k] = i;
    }
  }
  std::vector<bool> dessinee(liste.size(), false);
  auto positionDe = [&](const PROPOSITION<wchar_t>* p) {
    return static_cast<std::size_t>(std::find(liste.begin(), liste.end(), p) - liste.begin());
  };
  auto ouvrir = [&](std::size_t k) {
    const PROPOSITION<wchar_t>& p = *liste[k];
    dessinee[k] = true;
    int rang = rangEtiquette(p.printetq());
    ecrireTexte(flux, "<div class=\"p ");
    ecrireClasseEtiquette(flux, rang);
    ecrireFormat(flux, "%s\" id=\"f%zu-s%d-p%zu\"><b>", constatDe[k] >= 0 ? " k" : "", f.numero,
                 phrase, k + 1);
    ecrireEchappeHTML(flux, p.printetq());
    ecrireLarge(flux, L"</b><i>n° ");
    ecrireFormat(flux, "%d</i>", p.indice());
    if (p.pere == nullptr) {
      ecrireLarge(flux, L"<i>sans père</i>");
    } else {
      ecrireLarge(flux, L"<i>père ");
      ecrireFormat(flux, "%d</i>", p.printpere());
    }
    if (constatDe[k] >= 0) {
      const ConstatPage& c = f.fichier.constats[constatDe[k]];
      ecrireFormat(flux, "<a class=\"c\" href=\"#f%zu-c%d\" title=\"", f.numero, constatDe[k] + 1);
      ecrireEchappeHTML(flux, c.message.c_str());
      ecrireLarge(flux, L"\">⚠ ");
      ecrireEchappeHTML(flux, c.genre.c_str());
      ecrireTexte(flux, "</a>");
    }
    ecrireTexte(flux, "<p>");
    ecrireTexteProposition(f, phrase, p, liste);
    ecrireTexte(flux, "</p>\n");
  };

  struct Cadre {
    NoeudG<PROPOSITION<wchar_t>*>* prochain;
  };
  auto dessiner = [&](std::size_t racine) {
    std::vector<Cadre> pile;
    ouvrir(racine);
    pile.push_back({liste[racine]->fils.Premier()});
    while (!pile.empty()) {
      NoeudG<PROPOSITION<wchar_t>*>*& prochain = pile.back().prochain;
      if (prochain == nullptr) {
        ecrireTexte(flux, "</div>\n");
        pile.pop_back();
        continue;
      }
      std::size_t k = positionDe(prochain->valeur);
      prochain = prochain->suivant;
      if (k >= liste.size() || dessinee[k]) continue;
      ouvrir(k);
      pile.push_back({liste[k]->fils.Premier()});
    }
  };
  for (std::size_t k = 0; k < liste.size(); ++k) {
    if (liste[k]->pere == nullptr && !dessinee[k]) dessiner(k);
  }
  // A clause whose father never lists it is still shown, after the others.
  for (std::size_t k = 0; k < liste.size(); ++k) {
    if (!dessinee[k]) dessiner(k);
  }
}

// The lines of a sentence, numbered as in the file, each line concerned by a
// finding marked and followed by its messages.
void ecrireLignes(const ContexteFichier& f, int phrase, const std::vector<int>& constats) {
  FILE* flux = f.flux;
  std::size_t s = static_cast<std::size_t>(phrase) - 1;
  const std::vector<std::wstring>& lignes = f.fichier.lignes[s];
  long premiere = f.fichier.premieresLignes[s];
  ecrireLarge(flux, L"<details class=\"src\" open><summary>Lignes de la phrase</summary>");
  ecrireFormat(flux, "<ol start=\"%ld\">\n", premiere);
  std::size_t suivant = 0;  // constats are in line order
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    long numero = premiere + static_cast<long>(i);
    while (suivant < constats.size() && f.fichier.constats[constats[suivant]].ligne < numero) {
      ++suivant;
    }
    bool marquee =
        suivant < constats.size() && f.fichier.constats[constats[suivant]].ligne == numero;
    bool balise = !lignes[i].empty() && lignes[i][0] == L'<';
    ecrireTexte(flux, "<li");
    if (marquee) {
      ecrireFormat(flux, " id=\"f%zu-l%ld\" class=\"k%s\"", f.numero, numero, balise ? " b" : "");
    } else if (balise) {
      ecrireTexte(flux, " class=\"b\"");
    }
    ecrireTexte(flux, ">");
    ecrireEchappeHTML(flux, lignes[i].c_str());
    for (; suivant < constats.size() && f.fichier.constats[constats[suivant]].ligne == numero;
         ++suivant) {
      ecrireFormat(flux, "<a class=\"msg\" href=\"#f%zu-c%d\">", f.numero, constats[suivant] + 1);
      ecrireEchappeHTML(flux, f.fichier.constats[constats[suivant]].message.c_str());
      ecrireTexte(flux, "</a>");
    }
    ecrireTexte(flux, "</li>\n");
  }
  ecrireTexte(flux, "</ol></details>\n");
}

void ecrirePhrase(const ContexteFichier& f, int phrase, const ListePropositions& propositions) {
  FILE* flux = f.flux;
  const std::vector<int>& constats = f.ranges.parPhrase[phrase];
  ecrireFormat(flux, "<section id=\"f%zu-s%d\"%s><h3><a href=\"#f%zu-s%d\">Phrase %d</a>", f.numero,
               phrase, constats.empty() ? "" : " class=\"k\"", f.numero, phrase, phrase);
  std::size_t s = static_cast<std::size_t>(phrase) - 1;
  if (s < f.fichier.premieresLignes.size() && f.fichier.premieresLignes[s] > 0) {
    long premiere = f.fichier.premieresLignes[s];
    if (s < f.fichier.lignes.size() && f.fichier.lignes[s].size() > 1) {
      ecrireFormat(flux, "<span>lignes %ld-%ld</span>", premiere,
                   premiere + static_cast<long>(f.fichier.lignes[s].size()) - 1);
    } else {
      ecrireFormat(flux, "<span>ligne %ld</span>", premiere);
    }
  }
  int n = propositions.Longueur();
  ecrireFormat(flux, "<span>%d proposition%s</span>", n, n > 1 ? "s" : "");
  if (!constats.empty()) {
    ecrireFormat(flux, "<span>%zu constat%s</span>", constats.size(),
                 constats.size() > 1 ? "s" : "");
  }
  ecrireTexte(flux, "</h3>\n");
  if (!constats.empty()) ecrireListeConstats(f, phrase, constats);
  ecrireArbre(f, phrase, propositions, constats);
  if (!constats.empty() && s < f.fichier.lignes.size() && s < f.fichier.premieresLignes.size() &&
      f.fichier.premieresLignes[s] > 0 && !f.fichier.lignes[s].empty()) {
    ecrireLignes(f, phrase, constats);
  }
  ecrireTexte(flux, "</section>\n");
}

void ecrireFichier(FILE* flux, std::size_t numero, const FichierPage& fichier,
                   const ConstatsRanges& ranges) {
  ContexteFichier f{flux, numero, fichier, ranges};
  ecrireFormat(flux, "<section class=\"fichier\" id=\"f%zu\"><h2>", numero);
  ecrireEchappeHTML(flux, fichier.nom.c_str());
  ecrireTexte(flux, "</h2>\n");
  if (!ranges.parPhrase[0].empty()) {
    ecrireFormat(flux, "<section id=\"f%zu-hors\" class=\"k\"><h3>", numero);
    ecrireLarge(flux, L"Hors des phrases</h3>\n");
    ecrireListeConstats(f, 0, ranges.parPhrase[0]);
    ecrireTexte(flux, "</section>\n");
  }
  if (fichier.phrases != nullptr) {
    int phrase = 0;
    for (NoeudG<ListePropositions>* s = fichier.phrases->Premier(); s != nullptr; s = s->suivant) {
      ecrirePhrase(f, ++phrase, s->valeur);
    }
  }
  ecrireTexte(flux, "</section>\n");
}

// Control characters would be invisible or break the line: each shows as its
// picture.  Tab and line feed stand for themselves.
bool estControle(wchar_t c) {
  return (c >= 0 && c < 0x20 && c != L'\t' && c != L'\n') || c == 0x7F;
}

const char* referenceHTML(wchar_t c) {
  switch (c) {
    case L'&': return "&amp;";
    case L'<': return "&lt;";
    case L'>': return "&gt;";
    case L'"': return "&quot;";
    case L'\'': return "&#39;";
    default: return nullptr;
  }
}

}  // namespace

void ecrireEchappeHTML(FILE* flux, const wchar_t* texte, std::size_t n) {
  if (texte == nullptr) return;
  std::size_t debut = 0;
  for (std::size_t i = 0; i < n; ++i) {
    wchar_t c = texte[i];
    const char* reference = referenceHTML(c);
    if (reference == nullptr && !estControle(c)) continue;
    ecrireLarge(flux, texte + debut, i - debut);
    if (reference != nullptr) {
      ecrireTexte(flux, reference);
    } else {
      ecrireCarLarge(flux, c == 0x7F ? wchar_t{0x2421} : static_cast<wchar_t>(0x2400 + c));
    }
    debut = i + 1;
  }
  ecrireLarge(flux, texte + debut, n - debut);
}

void ecrireEchappeHTML(FILE* flux, const wchar_t* texte) {
  if (texte != nullptr) ecrireEchappeHTML(flux, texte, std::wcslen(texte));
}

void ecrireEchappeHTML(FILE* flux, const char* texte) {
  if (texte == nullptr) return;
  const char* debut = texte;
  for (const char* c = texte; *c != '\0'; ++c) {
    const char* reference = referenceHTML(static_cast<unsigned char>(*c));
    bool controle = estControle(static_cast<unsigned char>(*c));
    if (reference == nullptr && !controle) continue;
    ecrireOctets(flux, debut, static_cast<std::size_t>(c - debut));
    if (reference != nullptr) {
      ecrireTexte(flux, reference);
    } else {
      ecrireCarLarge(flux, *c == 0x7F ? wchar_t{0x2421} : static_cast<wchar_t>(0x2400 + *c));
    }
    debut = c + 1;
  }
  ecrireTexte(flux, debut);
}

void copierLignes(FichierPage& fichier, wchar_t** const* phrases, int nbPhrases) {
  fichier.lignes.assign(static_cast<std::size_t>(nbPhrases), {});
  for (int s = 0; s < nbPhrases && phrases != nullptr && phrases[s] != nullptr; ++s) {
    for (wchar_t** l = phrases[s]; *l != nullptr; ++l) fichier.lignes[s].emplace_back(*l);
  }
}

void ecrirePageHTML(FILE* flux, const std::vector<FichierPage>& fichiers) {
  std::vector<ConstatsRanges> ranges;
  for (const FichierPage& f : fichiers) ranges.push_back(rangerConstats(f, nombrePhrases(f)));
  ecrireTexte(flux,
              "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n"
              "<meta name=\"viewport\" content=\"width=device-width\">\n<title>");
  ecrireLarge(flux, L"Propositions");
  for (std::size_t i = 0; i < fichiers.size() && i < 3; ++i) {
    ecrireTexte(flux, i == 0 ? " : " : ", ");
    ecrireEchappeHTML(flux, fichiers[i].nom.c_str());
  }
  if (fichiers.size() > 3) ecrireFormat(flux, ", ... (%zu fichiers)", fichiers.size());
  ecrireTexte(flux, "</title>\n");
  ecrireStyle(flux);
  ecrireTexte(flux, "</head>\n<body>\n");
  ecrireResume(flux, fichiers, ranges);
  ecrireTexte(flux, "<main>\n");
  for (std::size_t i = 0; i < fichiers.size(); ++i) {
    ecrireFichier(flux, i + 1, fichiers[i], ranges[i]);
  }
  ecrireTexte(flux, "</main>\n</body>\n</html>\n");
}

}  // namespace pretolvan
