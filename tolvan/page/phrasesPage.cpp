// The page's sections of one file (phrasesPage.h): each sentence with its
// clause boxes, its findings and, where it has findings, its lines.

#include "phrasesPage.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace pretolvan::detailPage {

namespace {

// What the sections of one file share while it is written.
struct ContexteFichier {
  SortieHTML& flux;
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
  SortieHTML& flux = f.flux;
  flux.texte("<ul class=\"cs\">\n");
  for (int i : constats) {
    const ConstatPage& c = f.fichier.constats[i];
    flux.format("<li class=\"c\" id=\"f%zu-c%d\">", f.numero, i + 1);
    if (c.ligne > 0) {
      if (ligneMontree(f, phrase, c.ligne)) {
        flux.format("<a class=\"l\" href=\"#f%zu-l%ld\">ligne %ld</a> ", f.numero, c.ligne,
                    c.ligne);
      } else {
        flux.format("<span class=\"l\">ligne %ld</span> ", c.ligne);
      }
    }
    flux.texte("<span class=\"g\">");
    flux.echappe(c.genre.c_str());
    flux.texte("</span> : <span class=\"msg\">");
    flux.echappe(c.message.c_str());
    flux.texte("</span></li>\n");
  }
  flux.texte("</ul>\n");
}

// The text of a clause, each nested clause's marker linked to its box.
// Markers are "[@LABEL] " with the nested clause's label and stand in the
// order of the children; a child without a marker (a later "<prop>" of the
// sentence, which joins the root) is only drawn.  Text that merely looks
// like a marker stays text.
void ecrireTexteProposition(const ContexteFichier& f, int phrase, const PROPOSITION<wchar_t>& p,
                            const std::vector<PROPOSITION<wchar_t>*>& liste) {
  SortieHTML& flux = f.flux;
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
        flux.echappe(debut, static_cast<std::size_t>(c - debut));
        flux.texte("<a class=\"");
        ecrireClasseEtiquette(flux, rangEtiquette(etiquette));
        flux.format("\" href=\"#f%zu-s%d-p%td\">", f.numero, phrase, position - liste.begin() + 1);
        flux.echappe(c, n + 3);
        flux.texte("</a> ");
        c += n + 4;
        debut = c;
        enfant = enfant->suivant;
        continue;
      }
    }
    ++c;
  }
  flux.echappe(debut);
}

// The boxes of one sentence: the clauses at sentence level in list order,
// each holding its children in order.  Walked with a stack of its own, so
// that no list, however deep, runs the writer out of stack; a clause reached
// twice (a list from elsewhere whose links loop) is drawn once.
void ecrireArbre(const ContexteFichier& f, int phrase, const ListePropositions& propositions,
                 const std::vector<int>& constats) {
  SortieHTML& flux = f.flux;
  std::vector<PROPOSITION<wchar_t>*> liste;
  for (NoeudG<PROPOSITION<wchar_t>*>* p = propositions.Premier(); p != nullptr; p = p->suivant) {
    liste.push_back(p->valeur);
  }
  if (liste.empty()) {
    flux.large(L"<p class=\"vide\">Aucune proposition.</p>\n");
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
    flux.texte("<div class=\"p ");
    ecrireClasseEtiquette(flux, rang);
    flux.format("%s\" id=\"f%zu-s%d-p%zu\"><b>", constatDe[k] >= 0 ? " k" : "", f.numero, phrase,
                k + 1);
    flux.echappe(p.printetq());
    flux.large(L"</b><i>n° ");
    flux.format("%d</i>", p.indice());
    if (p.pere == nullptr) {
      flux.large(L"<i>sans père</i>");
    } else {
      flux.large(L"<i>père ");
      flux.format("%d</i>", p.printpere());
    }
    if (constatDe[k] >= 0) {
      const ConstatPage& c = f.fichier.constats[constatDe[k]];
      flux.format("<a class=\"c\" href=\"#f%zu-c%d\" title=\"", f.numero, constatDe[k] + 1);
      flux.echappe(c.message.c_str());
      flux.large(L"\">⚠ ");
      flux.echappe(c.genre.c_str());
      flux.texte("</a>");
    }
    flux.texte("<p>");
    ecrireTexteProposition(f, phrase, p, liste);
    flux.texte("</p>\n");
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
        flux.texte("</div>\n");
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
  SortieHTML& flux = f.flux;
  std::size_t s = static_cast<std::size_t>(phrase) - 1;
  const std::vector<std::wstring>& lignes = f.fichier.lignes[s];
  long premiere = f.fichier.premieresLignes[s];
  flux.large(L"<details class=\"src\" open><summary>Lignes de la phrase</summary>");
  flux.format("<ol start=\"%ld\">\n", premiere);
  std::size_t suivant = 0;  // constats are in line order
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    long numero = premiere + static_cast<long>(i);
    while (suivant < constats.size() && f.fichier.constats[constats[suivant]].ligne < numero) {
      ++suivant;
    }
    bool marquee =
        suivant < constats.size() && f.fichier.constats[constats[suivant]].ligne == numero;
    bool balise = !lignes[i].empty() && lignes[i][0] == L'<';
    flux.texte("<li");
    if (marquee) {
      flux.format(" id=\"f%zu-l%ld\" class=\"k%s\"", f.numero, numero, balise ? " b" : "");
    } else if (balise) {
      flux.texte(" class=\"b\"");
    }
    flux.texte(">");
    flux.echappe(lignes[i].c_str());
    for (; suivant < constats.size() && f.fichier.constats[constats[suivant]].ligne == numero;
         ++suivant) {
      flux.format("<a class=\"msg\" href=\"#f%zu-c%d\">", f.numero, constats[suivant] + 1);
      flux.echappe(f.fichier.constats[constats[suivant]].message.c_str());
      flux.texte("</a>");
    }
    flux.texte("</li>\n");
  }
  flux.texte("</ol></details>\n");
}

void ecrirePhrase(const ContexteFichier& f, int phrase, const ListePropositions& propositions) {
  SortieHTML& flux = f.flux;
  const std::vector<int>& constats = f.ranges.parPhrase[phrase];
  flux.format("<section id=\"f%zu-s%d\"%s><h3><a href=\"#f%zu-s%d\">Phrase %d</a>", f.numero,
              phrase, constats.empty() ? "" : " class=\"k\"", f.numero, phrase, phrase);
  std::size_t s = static_cast<std::size_t>(phrase) - 1;
  if (s < f.fichier.premieresLignes.size() && f.fichier.premieresLignes[s] > 0) {
    long premiere = f.fichier.premieresLignes[s];
    long nb = s < f.fichier.lignes.size() ? static_cast<long>(f.fichier.lignes[s].size()) : 0;
    if (nb == 0 && s < f.fichier.nbLignes.size()) nb = f.fichier.nbLignes[s];
    if (nb > 1) {
      flux.format("<span>lignes %ld-%ld</span>", premiere, premiere + nb - 1);
    } else {
      flux.format("<span>ligne %ld</span>", premiere);
    }
  }
  int n = propositions.Longueur();
  flux.format("<span>%d proposition%s</span>", n, n > 1 ? "s" : "");
  if (!constats.empty()) {
    flux.format("<span>%zu constat%s</span>", constats.size(), constats.size() > 1 ? "s" : "");
  }
  flux.texte("</h3>\n");
  if (!constats.empty()) ecrireListeConstats(f, phrase, constats);
  ecrireArbre(f, phrase, propositions, constats);
  if (!constats.empty() && s < f.fichier.lignes.size() && s < f.fichier.premieresLignes.size() &&
      f.fichier.premieresLignes[s] > 0 && !f.fichier.lignes[s].empty()) {
    ecrireLignes(f, phrase, constats);
  }
  flux.texte("</section>\n");
}

}  // namespace

void ecrireFichierPage(SortieHTML& flux, std::size_t numero, const FichierPage& fichier,
                       const ConstatsRanges& ranges) {
  ContexteFichier f{flux, numero, fichier, ranges};
  flux.format("<section class=\"fichier\" id=\"f%zu\"><h2>", numero);
  flux.echappe(fichier.nom.c_str());
  flux.texte("</h2>\n");
  // The failure heads the file's section, before the sentences read up to
  // it: it is the first thing to know of the file.
  if (!fichier.lu) {
    flux.format("<section id=\"f%zu-echec\" class=\"k echec\"><h3>", numero);
    flux.large(L"Échec de la lecture</h3>\n<p class=\"msg\">");
    flux.echappe(fichier.echec.c_str());
    flux.texte("</p>\n</section>\n");
  }
  if (!ranges.parPhrase[0].empty()) {
    flux.format("<section id=\"f%zu-hors\" class=\"k\"><h3>", numero);
    flux.large(L"Hors des phrases</h3>\n");
    ecrireListeConstats(f, 0, ranges.parPhrase[0]);
    flux.texte("</section>\n");
  }
  if (fichier.phrases != nullptr) {
    int phrase = 0;
    for (NoeudG<ListePropositions>* s = fichier.phrases->Premier(); s != nullptr; s = s->suivant) {
      ecrirePhrase(f, ++phrase, s->valeur);
    }
  }
  flux.texte("</section>\n");
}


}  // namespace pretolvan::detailPage
