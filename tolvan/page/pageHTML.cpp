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
#include "phrasesPage.h"
#include "sortieHTML.h"

namespace pretolvan {

using namespace detailPage;

namespace {

// One colour per label, in the order of the clause types (naturesProposition.h),
// a kind whose label is another's left out; the legend and the chart follow
// this order.  Made before main.
struct CouleurEtiquette {
  // The text that rangEtiquette compares with a clause's label, and that the chart and the legend
  // show.
  const wchar_t* etiquette;
  // A CSS colour, written as it stands into the style sheet as the value of --c.
  const char* couleur;
};
// A kind with a null colour takes no rank, so a rank counts the coloured kinds only and is not a
// clause type's number. The array is sized for the case where each kind has a colour, so the
// filling cannot run past it.
const struct CouleursEtiquettes {
  CouleurEtiquette rangs[nbNatures];
  int nombre = 0;
  CouleursEtiquettes() {
    for (const NatureProposition& n : naturesProposition) {
      if (n.couleur != nullptr) rangs[nombre++] = {n.etiquetteLarge, n.couleur};
    }
  }
} couleurs;
// These constants are initialised in the order of their definitions: couleurs must stay above
// them, and nbEtiquettes above etiquetteAutre, or they would be copied before the table is filled.
const CouleurEtiquette* const couleursEtiquettes = couleurs.rangs;
const int nbEtiquettes = couleurs.nombre;
// A label of none of the types (a list from elsewhere): grey, counted apart.
const int etiquetteAutre = nbEtiquettes;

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
    ".vide{color:#777;font-style:italic}\n"
    ".echec,.echec a{color:#b00020}.fichier>section.echec{border-color:#b00020;"
    "box-shadow:inset 4px 0 #b00020}.echec .msg{white-space:pre-wrap;font-family:monospace}\n";

// The fixed rules draw with var(--c), and one class per rank sets that variable: rank 3 gives
// ".e3{--c:...}". The class names must stay those that ecrireClasseEtiquette writes, "ex"
// included, or boxes and bars lose their colour.
void ecrireStyle(SortieHTML& flux) {
  flux.texte("<style>\n");
  flux.texte(style);
  for (int i = 0; i < nbEtiquettes; ++i) {
    flux.format(".e%d{--c:%s}", i, couleursEtiquettes[i].couleur);
  }
  flux.texte(".ex{--c:#9e9e9e}\n</style>\n");
}

// ---------------------------------------------------------------------------
// What the summary counts, and the findings sorted out by sentence.

struct Barre {
  std::wstring nom;
  // For a label, its rank in couleursEtiquettes, or etiquetteAutre.
  int rang;  // colour of a label; unused for the kinds of findings
  long nombre;
};

// Sorts indices into f.constats, not copies, so the result is of use only while that vector is
// unchanged. Slot s holds the findings of sentence s, and slot 0 those outside every sentence.
// With 3 sentences there are 4 slots, and a finding for sentence 5 or -1 goes to slot 0.
ConstatsRanges rangerConstats(const FichierPage& f, int nbPhrases) {
  ConstatsRanges r;
  r.parPhrase.resize(static_cast<std::size_t>(nbPhrases) + 1);
  std::vector<int> ordre(f.constats.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<int>(i);
  // Sorting before the distribution leaves each slot in line order. Findings on the same line keep
  // the order they were given in, and those that name no line (0) come first.
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](int a, int b) { return f.constats[a].ligne < f.constats[b].ligne; });
  for (int i : ordre) {
    int s = f.constats[i].phrase;
    r.parPhrase[s >= 1 && s <= nbPhrases ? s : 0].push_back(i);
  }
  return r;
}

// A file without clause lists counts as having no sentences, so all its findings fall in slot 0 of
// rangerConstats.
int nombrePhrases(const FichierPage& f) { return f.phrases == nullptr ? 0 : f.phrases->Longueur(); }

// Adds up the files' counts rank by rank. The bars come out in rank order, not by size, and a
// label that no clause bears gets no bar, and so no place in the legend either.
std::vector<Barre> propositionsParEtiquette(const std::vector<ResumeFichier>& fichiers) {
  // One slot more than there are labels, for etiquetteAutre, whose rank is nbEtiquettes.
  std::vector<long> parRang(nbEtiquettes + 1, 0);
  for (const ResumeFichier& f : fichiers) {
    // Bounded by both sizes, so a summary whose counts are shorter or longer than the table is
    // still added without reading or writing past either.
    for (std::size_t i = 0; i < f.parEtiquette.size() && i < parRang.size(); ++i) {
      parRang[i] += f.parEtiquette[i];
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
std::vector<Barre> constatsParGenre(const std::vector<ResumeFichier>& fichiers) {
  std::vector<Barre> barres;
  for (const ResumeFichier& f : fichiers) {
    for (const auto& g : f.parGenre) {
      auto b = std::find_if(barres.begin(), barres.end(),
                            [&](const Barre& x) { return x.nom == g.first; });
      if (b == barres.end()) {
        // The rank 0 is a filler: the chart of findings is drawn with etiquettes false and does
        // not read it.
        barres.push_back({g.first, 0, g.second});
      } else {
        b->nombre += g.second;
      }
    }
  }
  // The sort must be stable: two kinds with equal counts then stay in the order in which they were
  // first met.
  std::stable_sort(barres.begin(), barres.end(),
                   [](const Barre& a, const Barre& b) { return a.nombre > b.nombre; });
  return barres;
}

// ---------------------------------------------------------------------------
// The summary.

// A horizontal bar chart: one row per bar, its name, its bar and its count.
void ecrireGraphique(SortieHTML& flux, const char* id, const wchar_t* titre,
                     const std::vector<Barre>& barres, bool etiquettes) {
  const int hauteurLigne = 20, largeurNom = 130, largeurBarres = 220;
  // Starting at 1 rather than 0 keeps the division below defined when the counts are all zero.
  long plusGrand = 1;
  for (const Barre& b : barres) plusGrand = std::max(plusGrand, b.nombre);
  // One row for the title and at least one below it, where "aucun" goes when there is no bar: 3
  // bars make 80 pixels, none makes 40.
  int hauteur = hauteurLigne * static_cast<int>(std::max<std::size_t>(barres.size(), 1) + 1);
  flux.format(
      "<figure><svg class=\"g\" id=\"%s\" width=\"%d\" height=\"%d\" role=\"img\" "
      "aria-labelledby=\"%s-t\"><title id=\"%s-t\">",
      id, largeurNom + largeurBarres + 60, hauteur, id, id);
  flux.echappe(titre);
  flux.format("</title><text x=\"0\" y=\"14\" font-weight=\"600\">");
  flux.echappe(titre);
  flux.texte("</text>\n");
  int y = hauteurLigne;
  if (barres.empty()) {
    flux.format("<text x=\"0\" y=\"%d\" class=\"vide\">", y + 14);
    flux.large(L"aucun</text>\n");
  }
  for (const Barre& b : barres) {
    // The largest count takes the full 220 pixels and the others their share, rounded down: 50 out
    // of 200 gives 55. A count of 1 out of 1000 would give 0, so the width is raised to 1 to keep
    // the bar visible.
    int largeur = static_cast<int>(b.nombre * largeurBarres / plusGrand);
    if (largeur < 1) largeur = 1;
    flux.format("<g class=\"b\"><text x=\"0\" y=\"%d\">", y + 14);
    flux.echappe(b.nom.c_str());
    flux.format("</text><rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"14\" class=\"", largeurNom,
                y + 3, largeur);
    // A label's bar takes the colour class of its rank; the kinds of findings share the class k,
    // for which the style sets a single colour.
    if (etiquettes) {
      ecrireClasseEtiquette(flux, b.rang);
    } else {
      flux.texte("k");
    }
    flux.format("\"/><text x=\"%d\" y=\"%d\">%ld</text></g>\n", largeurNom + largeur + 6, y + 14,
                b.nombre);
    y += hauteurLigne;
  }
  flux.texte("</svg></figure>\n");
}

// A link to the file's section, or to a place in it: within the page, or
// in the file's own page beside an index.
void ecrireLien(SortieHTML& flux, const ResumeFichier& f) {
  // The href attribute is left open on purpose: the caller adds the place within the file, if any,
  // then closes the quote and the tag. File 2 gives "#f2", which a caller may extend to "#f2-s5",
  // "#f2-hors" or "#f2-echec". An empty lien makes the link stay within the page.
  flux.texte("<a href=\"");
  flux.echappe(f.lien.c_str());
  flux.format("#f%zu", f.numero);
}

// The first loop writes the table and also gathers the totals and the number of failed files, on
// which the later sections depend: it must run before them.
void ecrireResume(SortieHTML& flux, const std::vector<ResumeFichier>& fichiers) {
  flux.large(
      L"<header>\n<h1>Propositions et constats</h1>\n<div class=\"resume\">\n"
      L"<table class=\"fichiers\"><thead><tr><th>Fichier</th><th>Phrases</th>"
      L"<th>Propositions</th><th>Constats</th></tr></thead><tbody>\n");
  long phrases = 0, propositions = 0, constats = 0;
  std::size_t echecs = 0;
  for (const ResumeFichier& f : fichiers) {
    flux.format("<tr%s><td>", f.lu ? "" : " class=\"echec\"");
    ecrireLien(flux, f);
    flux.texte("\">");
    flux.echappe(f.nom.c_str());
    flux.texte("</a>");
    if (!f.lu) {
      ++echecs;
      flux.large(L" <span class=\"echec\">(échec de la lecture)</span>");
    }
    flux.format("</td><td>%d</td><td>%ld</td><td>%zu</td></tr>\n", f.phrases, f.propositions,
                f.constats);
    phrases += f.phrases;
    propositions += f.propositions;
    constats += static_cast<long>(f.constats);
  }
  flux.texte("</tbody>");
  // With a single file the total would only repeat its row.
  if (fichiers.size() > 1) {
    flux.format("<tfoot><tr><th>Total</th><th>%ld</th><th>%ld</th><th>%ld</th></tr></tfoot>",
                phrases, propositions, constats);
  }
  flux.texte("</table>\n");

  // Kept in a variable because the legend below goes through the same bars as the chart, so both
  // show the same labels in the same order.
  std::vector<Barre> etiquettes = propositionsParEtiquette(fichiers);
  ecrireGraphique(flux, "graphique-etiquettes", L"Propositions par étiquette", etiquettes, true);
  ecrireGraphique(flux, "graphique-constats", L"Constats par genre", constatsParGenre(fichiers),
                  false);
  flux.texte("</div>\n");

  flux.large(L"<p>Étiquettes :</p><ul class=\"leg\">");
  for (const Barre& b : etiquettes) {
    flux.texte("<li><b class=\"");
    ecrireClasseEtiquette(flux, b.rang);
    flux.texte("\">");
    flux.echappe(b.nom.c_str());
    flux.texte("</b></li>");
  }
  flux.texte("</ul>\n");

  // The failed files are listed with their messages before the findings, since the sentence
  // "ci-dessus" further down refers to this list.
  if (echecs > 0) {
    flux.large(L"<nav class=\"echecs\"><h2>Fichiers en échec</h2>\n<ul>\n");
    for (const ResumeFichier& f : fichiers) {
      if (f.lu) continue;
      flux.texte("<li class=\"echec\">");
      ecrireLien(flux, f);
      flux.texte("-echec\">");
      flux.echappe(f.nom.c_str());
      flux.texte("</a> : <span class=\"msg\">");
      flux.echappe(f.echec.c_str());
      flux.texte("</span></li>\n");
    }
    flux.texte("</ul>\n</nav>\n");
  }

  flux.large(L"<nav class=\"aller\"><h2>Phrases avec constats</h2>\n");
  if (constats == 0 && echecs > 0) {
    // Nothing found in what was read is not "nothing found".
    flux.large(L"<p class=\"vide\">Aucun constat dans ce qui a pu être lu ; ");
    flux.format("%zu", echecs);
    flux.large(echecs > 1 ? L" fichiers en échec, ci-dessus.</p>\n"
                          : L" fichier en échec, ci-dessus.</p>\n");
  } else if (constats == 0) {
    // Reached only when no file failed, so the plain statement holds for the files as a whole.
    flux.large(L"<p class=\"vide\">Aucun constat.</p>\n");
  } else {
    flux.texte("<ul>\n");
    for (const ResumeFichier& f : fichiers) {
      for (const auto& p : f.phrasesAvecConstats) {
        flux.texte("<li>");
        ecrireLien(flux, f);
        // Sentence 0 is the slot of the findings outside every sentence, which has an anchor of
        // its own instead of a sentence number.
        if (p.first == 0) {
          flux.texte("-hors\">");
          flux.echappe(f.nom.c_str());
          flux.large(L", hors des phrases</a>");
        } else {
          flux.format("-s%d\">", p.first);
          flux.echappe(f.nom.c_str());
          flux.format(", phrase %d</a>", p.first);
        }
        flux.format(" (%zu)</li>\n", p.second);
      }
    }
    flux.texte("</ul>\n");
  }
  flux.texte("</nav>\n</header>\n");
}

// The start of a page, to its body, the title naming the first files.
void ecrireDebutPage(SortieHTML& flux, const std::vector<const std::string*>& noms) {
  // Leaves the body element open; each page writer closes it, and the html element, at its end.
  flux.texte(
      "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width\">\n<title>");
  flux.large(L"Propositions");
  // Three names at most, so that a large corpus keeps a short title: five files give "Propositions
  // : a, b, c, ... (5 fichiers)".
  for (std::size_t i = 0; i < noms.size() && i < 3; ++i) {
    flux.texte(i == 0 ? " : " : ", ");
    flux.echappe(noms[i]->c_str());
  }
  if (noms.size() > 3) flux.format(", ... (%zu fichiers)", noms.size());
  flux.texte("</title>\n");
  ecrireStyle(flux);
  flux.texte("</head>\n<body>\n");
}

}  // namespace

namespace detailPage {

// Finds the rank by the text of the label, so clause types that share a label share a rank and a
// colour. A null label, like an unknown one, gets etiquetteAutre.
int rangEtiquette(const wchar_t* etiquette) {
  for (int i = 0; i < nbEtiquettes; ++i) {
    if (etiquette != nullptr && std::wcscmp(etiquette, couleursEtiquettes[i].etiquette) == 0) {
      return i;
    }
  }
  return etiquetteAutre;
}

// The class that gives a box, a tag or a bar the colour of its label.
void ecrireClasseEtiquette(SortieHTML& flux, int rang) {
  if (rang == etiquetteAutre) {
    flux.texte("ex");
  } else {
    flux.format("e%d", rang);
  }
}

}  // namespace detailPage

// This form takes the length from the caller, while the two below take a terminated string. Each
// call sets up its own small buffer on the stack, so the page writers use one SortieHTML
// throughout instead.
void ecrireEchappeHTML(FILE* flux, const wchar_t* texte, std::size_t n) {
  char stockage[4096];
  TamponSortie tampon(flux, stockage, sizeof stockage);
  SortieHTML(tampon).echappe(texte, n);
}

void ecrireEchappeHTML(FILE* flux, const wchar_t* texte) {
  char stockage[4096];
  TamponSortie tampon(flux, stockage, sizeof stockage);
  SortieHTML(tampon).echappe(texte);
}

void ecrireEchappeHTML(FILE* flux, const char* texte) {
  char stockage[4096];
  TamponSortie tampon(flux, stockage, sizeof stockage);
  SortieHTML(tampon).echappe(texte);
}

// Replaces the lines the file had with copies, so the rows may be released afterwards. Each row
// ends at its first null entry. Row s holds the lines of sentence s+1, and a null phrases still
// gives nbPhrases empty rows. nbPhrases must not be negative, as it becomes an unsigned size.
void copierLignes(FichierPage& fichier, wchar_t** const* phrases, int nbPhrases) {
  fichier.lignes.assign(static_cast<std::size_t>(nbPhrases), {});
  for (int s = 0; s < nbPhrases && phrases != nullptr; ++s) {
    // A released row (null) gives no lines.
    for (wchar_t** l = phrases[s]; l != nullptr && *l != nullptr; ++l) {
      fichier.lignes[s].emplace_back(*l);
    }
  }
}

// Reduces a file to the counts and names that the summary shows, so that an index can be written
// without the clause lists. numero must be the number under which the file's section is written,
// since the links are built from it.
ResumeFichier resumer(const FichierPage& f, std::size_t numero, const std::string& lien) {
  ResumeFichier r;
  r.numero = numero;
  r.nom = f.nom;
  r.lien = lien;
  r.lu = f.lu;
  r.echec = f.echec;
  r.phrases = nombrePhrases(f);
  r.constats = f.constats.size();
  r.parEtiquette.assign(static_cast<std::size_t>(nbEtiquettes) + 1, 0);
  if (f.phrases != nullptr) {
    for (NoeudG<ListePropositions>* s = f.phrases->Premier(); s != nullptr; s = s->suivant) {
      for (NoeudG<PROPOSITION<wchar_t>*>* p = s->valeur.Premier(); p != nullptr; p = p->suivant) {
        // The rank is at most etiquetteAutre, for which the table above has its extra slot.
        ++r.parEtiquette[rangEtiquette(p->valeur->printetq())];
        ++r.propositions;
      }
    }
  }
  for (const ConstatPage& c : f.constats) {
    // A linear search keeps the kinds in order of first appearance, which constatsParGenre relies
    // on to order equal counts.
    auto g = std::find_if(r.parGenre.begin(), r.parGenre.end(),
                          [&](const std::pair<std::wstring, long>& x) { return x.first == c.genre; });
    if (g == r.parGenre.end()) {
      r.parGenre.emplace_back(c.genre, 1);
    } else {
      ++g->second;
    }
  }
  // Needs r.phrases, set above, to tell a sentence of the file from a number beyond it.
  ConstatsRanges ranges = rangerConstats(f, r.phrases);
  // Starts at slot 0, so the findings outside the sentences are listed first; sentences without
  // findings are left out.
  for (std::size_t s = 0; s < ranges.parPhrase.size(); ++s) {
    if (!ranges.parPhrase[s].empty()) {
      r.phrasesAvecConstats.emplace_back(static_cast<int>(s), ranges.parPhrase[s].size());
    }
  }
  return r;
}

namespace {

// The page's writer over the stream, in blocks of 64 KB.
struct EcriturePage {
  explicit EcriturePage(FILE* fichier)
      : stockage(1 << 16), tampon(fichier, stockage.data(), stockage.size()), flux(tampon) {}
  // The order of these members matters: they are built in the order of declaration, so the storage
  // exists before the buffer that points into it, and the buffer before the writer that refers to
  // it. Destruction runs the other way, and the storage goes last.
  std::vector<char> stockage;
  TamponSortie tampon;
  SortieHTML flux;
};

}  // namespace

// The whole corpus in one page: the summaries come first because the header needs the counts of
// every file before any section is written.
void ecrirePageHTML(FILE* fichier, const std::vector<FichierPage>& fichiers) {
  EcriturePage page(fichier);
  SortieHTML& flux = page.flux;
  std::vector<const std::string*> noms;
  std::vector<ResumeFichier> resumes;
  for (std::size_t i = 0; i < fichiers.size(); ++i) {
    noms.push_back(&fichiers[i].nom);
    // The number i + 1 must match the one given to ecrireFichierPage below, or the summary's links
    // would point to another file's section. The empty link keeps them within this page.
    resumes.push_back(resumer(fichiers[i], i + 1, ""));
  }
  ecrireDebutPage(flux, noms);
  ecrireResume(flux, resumes);
  flux.texte("<main>\n");
  for (std::size_t i = 0; i < fichiers.size(); ++i) {
    ecrireFichierPage(flux, i + 1, fichiers[i], rangerConstats(fichiers[i], nombrePhrases(fichiers[i])));
  }
  flux.texte("</main>\n</body>\n</html>\n");
}

// The page of one file beside an index. It keeps the number the file has in the index, not 1, so
// that the index's links, such as "#f7-s2", land on its anchors. index is the address of the index
// page, written escaped into the link back.
void ecrirePageFichierHTML(FILE* fichier, std::size_t numero, const FichierPage& f,
                           const std::string& index) {
  EcriturePage page(fichier);
  SortieHTML& flux = page.flux;
  ecrireDebutPage(flux, {&f.nom});
  flux.texte("<nav class=\"index\"><a href=\"");
  flux.echappe(index.c_str());
  flux.large(L"\">← Tous les fichiers</a></nav>\n");
  ecrireResume(flux, {resumer(f, numero, "")});
  flux.texte("<main>\n");
  ecrireFichierPage(flux, numero, f, rangerConstats(f, nombrePhrases(f)));
  flux.texte("</main>\n</body>\n</html>\n");
}

// Works from the summaries alone and writes no section: the links lead to the files' own pages
// through the lien of each summary.
void ecrireIndexHTML(FILE* fichier, const std::vector<ResumeFichier>& fichiers) {
  EcriturePage page(fichier);
  SortieHTML& flux = page.flux;
  std::vector<const std::string*> noms;
  // By reference, as the addresses taken must be those of the names in fichiers and not of a loop
  // copy that is gone after each turn.
  for (const ResumeFichier& f : fichiers) noms.push_back(&f.nom);
  ecrireDebutPage(flux, noms);
  ecrireResume(flux, fichiers);
  flux.texte("</body>\n</html>\n");
}

}  // namespace pretolvan
