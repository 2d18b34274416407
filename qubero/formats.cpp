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
// digits, a separator of two bytes after each child, the fixed parts, the
// label with its own (the move of a Milieu, below), and the text, escaped
// or not, at its longest.
std::size_t borneElement(const PROPOSITION<char>& p, std::size_t lgTexte, bool echapper) {
  return 5 * 20 + 22 * static_cast<std::size_t>(p.fils.Longueur()) + 100 + 48 +
         (echapper ? LG_ECHAPPEMENT_MAX : 1) * lgTexte;
}

// The length of a narrow record's text: the converter's records know it
// (lgTxt), others are measured.
std::size_t longueurTexte(const PROPOSITION<char>& p, bool connue) {
  if (p.txtProp() == nullptr) return 0;
  if (connue) return p.lgTxt > 0 ? static_cast<std::size_t>(p.lgTxt) : 0;
  return std::strlen(p.txtProp());
}

// What an element holds between its children's numbers and its last
// number or its text, by type: the label between its fixed parts, made
// once, so that it goes out in a move of fixed length (its bytes past the
// piece are rewritten by what follows).
struct Milieu {
  alignas(16) char octets[48];
  std::size_t longueur;
};

template <std::size_t A, std::size_t B>
Milieu faireMilieu(const char (&avant)[A], const Etiquette& e, const char (&apres)[B]) {
  Milieu m{};
  std::memcpy(m.octets, avant, A - 1);
  std::memcpy(m.octets + A - 1, e.texte, e.longueur);
  std::memcpy(m.octets + A - 1 + e.longueur, apres, B - 1);
  m.longueur = A - 1 + e.longueur + B - 1;
  return m;
}

// By type, in the order of naturesProposition, and one more for the values
// outside the enumeration; in tov and xml, "' etq='racine' phrid='", in
// jsonl, "], "etq": "racine", "texte": "".
struct Milieux {
  Milieu tov[nbNatures + 1];
  Milieu json[nbNatures + 1];
  Milieux() {
    for (int t = 0; t <= nbNatures; ++t) {
      const Etiquette e = etiquetteDe(static_cast<TYPEPROP>(t < nbNatures ? t : -1));
      tov[t] = faireMilieu("' etq='", e, "' phrid='");
      json[t] = faireMilieu("], \"etq\": \"", e, "\", \"texte\": \"");
    }
  }
  static std::size_t indice(TYPEPROP type) {
    const unsigned t = static_cast<unsigned>(type);
    return t < static_cast<unsigned>(nbNatures) ? t : nbNatures;
  }
};
const Milieux milieux;
static_assert(sizeof Milieu::octets >= 7 + 15 + 13 + 13, "the longest label is 15 bytes");

inline char* copierMilieu(char* q, const Milieu& m) {
  std::memcpy(q, m.octets, sizeof m.octets);
  return q + m.longueur;
}

// A text of n bytes copied at q: the short texts of a clause in a few
// moves of up to sixteen bytes, never read or written past their end.
inline char* copierTexte(char* q, const char* t, std::size_t n) {
  if (n < 16) return echappements::copierCourt(q, t, n);
  if (n > 128) {
    std::memcpy(q, t, n);
    return q + n;
  }
  char tampon[16];
  std::memcpy(tampon, t + n - 16, 16);
  for (std::size_t k = 0; k + 16 < n; k += 16) std::memcpy(q + k, t + k, 16);
  std::memcpy(q + n - 16, tampon, 16);
  return q + n;
}

// What follows the label in tov and xml, "12'>\n\t<txt1>" for sentence 12,
// made once for the clauses of a sentence, which share its number.
struct SuitePhrase {
  // At most 20 digits and 10 bytes.
  alignas(16) char octets[32];
  std::size_t longueur = 0;
  int numero = -1;

  char* copier(char* q, int phrase) {
    if (phrase != numero) {
      char* fin = TamponSortie::decimal(octets, phrase);
      fin = echappements::copier(fin, "'>\n\t<txt1>");
      longueur = static_cast<std::size_t>(fin - octets);
      numero = phrase;
    }
    std::memcpy(q, octets, sizeof octets);
    return q + longueur;
  }
};

// How the text of an element goes out: as it stands (tov), escaped for
// xml or for JSON, sixteen or thirty-two bytes looked at at once.
enum class Texte { TEL, XML, JSON };

template <Texte TEXTE, bool AVX2>
char* ecrireTexteVers(char* q, const char* t, std::size_t n, bool valide) {
  if (TEXTE == Texte::TEL) return copierTexte(q, t, n);
#ifdef VRK2TOV_AVX2_ECHAPPEMENTS
  if (AVX2) {
    return TEXTE == Texte::XML ? echapperVers32<MarquesXml>(q, t, n, xmlTexte, valide)
                               : echapperVers32<MarquesJson>(q, t, n, json, valide);
  }
#endif
  return TEXTE == Texte::XML ? echapperVers<MarquesXml>(q, t, n, xmlTexte, valide)
                             : echapperVers<MarquesJson>(q, t, n, json, valide);
}

// The element of tov or xml for a narrow record, written at once into room
// reserved for it: the hot path of a conversion.  The text is escaped in
// xml; VALIDE for texts known to be UTF-8, whose length the record knows
// (lgTxt, which tov always takes).
template <bool ECHAPPER, bool VALIDE, bool AVX2 = false>
__attribute__((always_inline)) inline void propositionOctets(TamponSortie& t,
                                                            const PROPOSITION<char>& p,
                                                            bool premiere, SuitePhrase& suite) {
  const std::size_t lgTexte = longueurTexte(p, VALIDE || !ECHAPPER);
  char* q = t.reserver(borneElement(p, lgTexte, ECHAPPER));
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
  q = copierMilieu(q, milieux.tov[Milieux::indice(p.type)]);
  q = suite.copier(q, p.indicephr());
  constexpr Texte texte = ECHAPPER ? Texte::XML : Texte::TEL;
  if (lgTexte > 0) q = ecrireTexteVers<texte, AVX2>(q, p.txtProp(), lgTexte, VALIDE);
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
template <bool VALIDE, bool AVX2 = false>
__attribute__((always_inline)) inline void propositionJsonOctets(TamponSortie& t,
                                                                const PROPOSITION<char>& p,
                                                                bool premiere, SuitePhrase&) {
  const std::size_t lgTexte = longueurTexte(p, VALIDE);
  char* q = t.reserver(borneElement(p, lgTexte, true));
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
  q = copierMilieu(q, milieux.json[Milieux::indice(p.type)]);
  if (lgTexte > 0) q = ecrireTexteVers<Texte::JSON, AVX2>(q, p.txtProp(), lgTexte, VALIDE);
  q = copier(q, "\"}");
  t.avancer(q);
}

// One clause alone, and the clauses of a list, one writer for all: the
// loop holds the writer inlined.
using Ecrivain = void (*)(TamponSortie&, const PROPOSITION<char>&, bool, SuitePhrase&);

template <Ecrivain Une>
void une(TamponSortie& t, const PROPOSITION<char>& p, bool premiere) {
  SuitePhrase suite;
  Une(t, p, premiere, suite);
}

template <Ecrivain Une>
void toutes(TamponSortie& t, const ListeG<PROPOSITION<char>*>& propositions) {
  SuitePhrase suite;
  for (const NoeudG<PROPOSITION<char>*>* n = propositions.Premier(); n != nullptr;
       n = n->suivant) {
    Une(t, *n->valeur, n == propositions.Premier(), suite);
  }
}

struct Format {
  const char* nom;
  void (*debutDocument)(TamponSortie&, const char*);
  void (*debutPhrase)(TamponSortie&, int, int);
  void (*propositionLarge)(TamponSortie&, const PROPOSITION<wchar_t>&, bool);
  // By the processor, [1] where it has AVX2.
  void (*propositionEtroite[2])(TamponSortie&, const PROPOSITION<char>&, bool);
  // The same for texts known to be UTF-8, one and a whole list.
  void (*propositionUtf8[2])(TamponSortie&, const PROPOSITION<char>&, bool);
  void (*propositionsUtf8[2])(TamponSortie&, const ListeG<PROPOSITION<char>*>&);
  void (*finPhrase)(TamponSortie&);
  void (*finDocument)(TamponSortie&);
};

// In FormatSortie order.
const Format formats[] = {
    {"tov",
     debutTov,
     phraseTov,
     propositionTov<false, wchar_t>,
     {une<propositionOctets<false, true>>, une<propositionOctets<false, true>>},
     {une<propositionOctets<false, true>>, une<propositionOctets<false, true>>},
     {toutes<propositionOctets<false, true>>, toutes<propositionOctets<false, true>>},
     finPhraseTov,
     rien},
    {"xml",
     debutXml,
     phraseTov,
     propositionTov<true, wchar_t>,
     {une<propositionOctets<true, false>>, une<propositionOctets<true, false, true>>},
     {une<propositionOctets<true, true>>, une<propositionOctets<true, true, true>>},
     {toutes<propositionOctets<true, true>>, toutes<propositionOctets<true, true, true>>},
     finPhraseTov,
     finXml},
    {"jsonl",
     debutTov,
     phraseJson,
     propositionJson<wchar_t>,
     {une<propositionJsonOctets<false>>, une<propositionJsonOctets<false, true>>},
     {une<propositionJsonOctets<true>>, une<propositionJsonOctets<true, true>>},
     {toutes<propositionJsonOctets<true>>, toutes<propositionJsonOctets<true, true>>},
     finPhraseJson,
     rien},
};

#ifdef VRK2TOV_AVX2_ECHAPPEMENTS
int processeur = avx2Disponible() ? 1 : 0;
#else
int processeur = 0;
#endif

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
  formats[format].propositionEtroite[processeur](tampon, p, premiere);
}

void ecrirePropositionUtf8(TamponSortie& tampon, FormatSortie format,
                           const PROPOSITION<char>& p, bool premiere) {
  formats[format].propositionUtf8[processeur](tampon, p, premiere);
}

void ecrirePropositionsUtf8(TamponSortie& tampon, FormatSortie format,
                            const ListeG<PROPOSITION<char>*>& propositions) {
  formats[format].propositionsUtf8[processeur](tampon, propositions);
}

bool ecrireAvecAvx2(bool oui) {
#ifdef VRK2TOV_AVX2_ECHAPPEMENTS
  if (oui && !avx2Disponible()) return false;
  processeur = oui ? 1 : 0;
  return true;
#else
  return !oui;
#endif
}

void ecrireFinPhrase(TamponSortie& tampon, FormatSortie format) { formats[format].finPhrase(tampon); }

void ecrireFinDocument(TamponSortie& tampon, FormatSortie format) {
  formats[format].finDocument(tampon);
}
