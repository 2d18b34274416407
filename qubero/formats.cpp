#include "formats.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "echappements.h"
#include "naturesProposition.h"
#include "utf8.h"

namespace {

using namespace echappements;

// ---------------------------------------------------------------------------
// The pieces of each format.

void rien(TamponSortie&) {}

void debutTov(TamponSortie&, const char*) {}

void phraseTov(TamponSortie& t, int numero, int nb) {
  char* q = t.reserver(64);
  if (q == nullptr) {
    t.litteral("\n<s id='");
    t.entier(numero);
    t.litteral("' nbprop='");
    t.entier(nb);
    t.litteral("'>\n");
    return;
  }
  q = copier(q, "\n<s id='");
  q = TamponSortie::decimal(q, numero);
  q = copier(q, "' nbprop='");
  q = TamponSortie::decimal(q, nb);
  q = copier(q, "'>\n");
  t.avancer(q);
}

void finPhraseTov(TamponSortie& t) { t.litteral("</s>\n"); }

// The numbers of the clause's children, entre between two, apres after
// each.
template <class Car>
void numerosFils(TamponSortie& t, const PROPOSITION<Car>& p, const char* entre,
                 const char* apres) {
  for (const NoeudG<PROPOSITION<Car>*>* f = p.fils.Premier(); f != nullptr; f = f->suivant) {
    if (f != p.fils.Premier()) t.texte(entre);
    t.entier(f->valeur->indice());
    t.texte(apres);
  }
}

// The element of tov and xml: the same attributes, the values and the text
// escaped in xml only.
template <bool ECHAPPER, class Car>
void propositionTov(TamponSortie& t, const PROPOSITION<Car>& p, bool) {
  t.litteral("<prop id='");
  t.entier(p.indice());
  t.litteral("' pere='");
  t.entier(p.printpere());
  t.litteral("' fils='");
  numerosFils(t, p, "", ";");
  t.litteral("' etq='");
  if (ECHAPPER) {
    echapper(t, etiquetteDe(p.type).texte, etiquetteDe(p.type).longueur, xmlAttribut);
  } else {
    const Etiquette e = etiquetteDe(p.type);
    t.octets(e.texte, e.longueur);
  }
  t.litteral("' phrid='");
  t.entier(p.indicephr());
  t.litteral("'>\n\t<txt1>");
  if (ECHAPPER) {
    echapperTexte(t, p, xmlTexte);
  } else {
    texteBrut(t, p);
  }
  t.litteral("</txt1>\n</prop>\n");
}

// The labels are written as they stand in xml and jsonl: none holds a
// character that either escapes.
constexpr bool etiquettesTelles() {
  for (const NatureProposition& n : naturesProposition) {
    for (const char* c = n.etiquette; *c != '\0'; ++c) {
      if (static_cast<unsigned char>(*c) < 0x20 || static_cast<unsigned char>(*c) >= 0x80 ||
          *c == '&' || *c == '<' || *c == '>' || *c == '\'' || *c == '"' || *c == '\\') {
        return false;
      }
    }
  }
  return true;
}
static_assert(etiquettesTelles(), "a label that xml or JSON escapes needs echapper");

// The room for a narrow clause's element: five numbers of at most 20
// digits, a separator of two bytes after each child, the fixed parts, and
// the text, escaped or not, at its longest.
std::size_t borneElement(const PROPOSITION<char>& p, std::size_t lgTexte, const Etiquette& e,
                         bool echapper) {
  return 5 * 20 + 22 * static_cast<std::size_t>(p.fils.Longueur()) + 100 + e.longueur +
         (echapper ? LG_ECHAPPEMENT_MAX : 1) * lgTexte;
}

// The length of a narrow record's text: the converter's records know it
// (lgTxt), others are measured.
std::size_t longueurTexte(const PROPOSITION<char>& p, bool connue) {
  if (p.txtProp() == nullptr) return 0;
  if (connue) return p.lgTxt > 0 ? static_cast<std::size_t>(p.lgTxt) : 0;
  return std::strlen(p.txtProp());
}

// The element of tov or xml for a narrow record, written at once into room
// reserved for it: the hot path of a conversion.  The text is escaped in
// xml; VALIDE for texts known to be UTF-8, whose length the record knows
// (lgTxt, which tov always takes).
template <bool ECHAPPER, bool VALIDE>
void propositionOctets(TamponSortie& t, const PROPOSITION<char>& p, bool premiere) {
  const std::size_t lgTexte = longueurTexte(p, VALIDE || !ECHAPPER);
  const Etiquette e = etiquetteDe(p.type);
  char* q = t.reserver(borneElement(p, lgTexte, e, ECHAPPER));
  if (q == nullptr) {
    propositionTov<ECHAPPER, char>(t, p, premiere);
    return;
  }
  q = copier(q, "<prop id='");
  q = TamponSortie::decimal(q, p.indice());
  q = copier(q, "' pere='");
  q = TamponSortie::decimal(q, p.printpere());
  q = copier(q, "' fils='");
  for (const NoeudG<PROPOSITION<char>*>* f = p.fils.Premier(); f != nullptr; f = f->suivant) {
    q = TamponSortie::decimal(q, f->valeur->indice());
    *q++ = ';';
  }
  q = copier(q, "' etq='");
  std::memcpy(q, e.texte, e.longueur);
  q += e.longueur;
  q = copier(q, "' phrid='");
  q = TamponSortie::decimal(q, p.indicephr());
  q = copier(q, "'>\n\t<txt1>");
  if (ECHAPPER && lgTexte > 0) {
    q = echapperVers<MarquesXml>(q, p.txtProp(), lgTexte, xmlTexte, VALIDE);
  } else if (lgTexte > 0) {
    std::memcpy(q, p.txtProp(), lgTexte);
    q += lgTexte;
  }
  q = copier(q, "</txt1>\n</prop>\n");
  t.avancer(q);
}

void debutXml(TamponSortie& t, const char* source) {
  t.litteral("<?xml version='1.0' encoding='UTF-8'?>\n<corpus source='");
  if (source != nullptr) echapper(t, source, std::strlen(source), xmlAttribut);
  t.litteral("'>\n");
}

void finXml(TamponSortie& t) { t.litteral("</corpus>\n"); }

void phraseJson(TamponSortie& t, int numero, int) {
  t.litteral("{\"phrase\": ");
  t.entier(numero);
  t.litteral(", \"propositions\": [");
}

void finPhraseJson(TamponSortie& t) { t.litteral("]}\n"); }

template <class Car>
void propositionJson(TamponSortie& t, const PROPOSITION<Car>& p, bool premiere) {
  if (!premiere) t.litteral(", ");
  t.litteral("{\"id\": ");
  t.entier(p.indice());
  t.litteral(", \"pere\": ");
  t.entier(p.printpere());
  t.litteral(", \"fils\": [");
  numerosFils(t, p, ", ", "");
  t.litteral("], \"etq\": \"");
  echapper(t, etiquetteDe(p.type).texte, etiquetteDe(p.type).longueur, json);
  t.litteral("\", \"texte\": \"");
  echapperTexte(t, p, json);
  t.litteral("\"}");
}

// The object of jsonl for a narrow record, written at once as
// propositionOctets writes its element.
template <bool VALIDE>
void propositionJsonOctets(TamponSortie& t, const PROPOSITION<char>& p, bool premiere) {
  const std::size_t lgTexte = longueurTexte(p, VALIDE);
  const Etiquette e = etiquetteDe(p.type);
  char* q = t.reserver(borneElement(p, lgTexte, e, true));
  if (q == nullptr) {
    propositionJson<char>(t, p, premiere);
    return;
  }
  if (!premiere) q = copier(q, ", ");
  q = copier(q, "{\"id\": ");
  q = TamponSortie::decimal(q, p.indice());
  q = copier(q, ", \"pere\": ");
  q = TamponSortie::decimal(q, p.printpere());
  q = copier(q, ", \"fils\": [");
  for (const NoeudG<PROPOSITION<char>*>* f = p.fils.Premier(); f != nullptr; f = f->suivant) {
    if (f != p.fils.Premier()) q = copier(q, ", ");
    q = TamponSortie::decimal(q, f->valeur->indice());
  }
  q = copier(q, "], \"etq\": \"");
  std::memcpy(q, e.texte, e.longueur);
  q += e.longueur;
  q = copier(q, "\", \"texte\": \"");
  if (lgTexte > 0) q = echapperVers<MarquesJson>(q, p.txtProp(), lgTexte, json, VALIDE);
  q = copier(q, "\"}");
  t.avancer(q);
}

struct Format {
  const char* nom;
  void (*debutDocument)(TamponSortie&, const char*);
  void (*debutPhrase)(TamponSortie&, int, int);
  void (*propositionLarge)(TamponSortie&, const PROPOSITION<wchar_t>&, bool);
  void (*propositionEtroite)(TamponSortie&, const PROPOSITION<char>&, bool);
  // The same for texts known to be UTF-8.
  void (*propositionUtf8)(TamponSortie&, const PROPOSITION<char>&, bool);
  void (*finPhrase)(TamponSortie&);
  void (*finDocument)(TamponSortie&);
};

// In FormatSortie order.
const Format formats[] = {
    {"tov", debutTov, phraseTov, propositionTov<false, wchar_t>, propositionOctets<false, true>,
     propositionOctets<false, true>, finPhraseTov, rien},
    {"xml", debutXml, phraseTov, propositionTov<true, wchar_t>, propositionOctets<true, false>,
     propositionOctets<true, true>, finPhraseTov, finXml},
    {"jsonl", debutTov, phraseJson, propositionJson<wchar_t>, propositionJsonOctets<false>,
     propositionJsonOctets<true>, finPhraseJson, rien},
};

}  // namespace

bool lireFormatSortie(const char* nom, FormatSortie& format) {
  for (int f = 0; f < static_cast<int>(sizeof formats / sizeof formats[0]); ++f) {
    if (nom != nullptr && std::strcmp(nom, formats[f].nom) == 0) {
      format = static_cast<FormatSortie>(f);
      return true;
    }
  }
  return false;
}

void ecrireDebutDocument(TamponSortie& tampon, FormatSortie format, const char* source) {
  formats[format].debutDocument(tampon, source);
}

void ecrireDebutPhrase(TamponSortie& tampon, FormatSortie format, int numero, int nbPropositions) {
  formats[format].debutPhrase(tampon, numero, nbPropositions);
}

void ecrireProposition(TamponSortie& tampon, FormatSortie format, const PROPOSITION<wchar_t>& p,
                       bool premiere) {
  formats[format].propositionLarge(tampon, p, premiere);
}

void ecrireProposition(TamponSortie& tampon, FormatSortie format, const PROPOSITION<char>& p,
                       bool premiere) {
  formats[format].propositionEtroite(tampon, p, premiere);
}

void ecrirePropositionUtf8(TamponSortie& tampon, FormatSortie format,
                           const PROPOSITION<char>& p, bool premiere) {
  formats[format].propositionUtf8(tampon, p, premiere);
}

void ecrireFinPhrase(TamponSortie& tampon, FormatSortie format) { formats[format].finPhrase(tampon); }

void ecrireFinDocument(TamponSortie& tampon, FormatSortie format) {
  formats[format].finDocument(tampon);
}
