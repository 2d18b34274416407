#include "formats.h"

#include <cstring>

#include "naturesProposition.h"
#include "utf8.h"

namespace {

// ---------------------------------------------------------------------------
// Escapes.

// What stands for each ASCII character in xml text, in xml attribute values
// and in JSON strings; null for the character itself.
struct Echappements {
  const char* ascii[128];
  // Whether U+FFFE and U+FFFF are to be replaced (XML cannot hold them).
  bool nonCaracteres;
};

const char remplacement[] = "\xEF\xBF\xBD";  // U+FFFD

Echappements faireXml(bool attribut) {
  Echappements e{};
  for (int c = 0; c < 0x20; ++c) e.ascii[c] = remplacement;
  e.ascii[static_cast<int>('\t')] = attribut ? "&#9;" : nullptr;
  e.ascii[static_cast<int>('\n')] = attribut ? "&#10;" : nullptr;
  // A parser would read a carriage return as a line feed.
  e.ascii[static_cast<int>('\r')] = "&#13;";
  e.ascii[static_cast<int>('&')] = "&amp;";
  e.ascii[static_cast<int>('<')] = "&lt;";
  // Escaped in text as well, so that "]]>" never stands in it.
  e.ascii[static_cast<int>('>')] = "&gt;";
  if (attribut) {
    e.ascii[static_cast<int>('\'')] = "&apos;";
    e.ascii[static_cast<int>('"')] = "&quot;";
  }
  e.nonCaracteres = true;
  return e;
}

Echappements faireJson() {
  static const char* const controles[0x20] = {
      "\\u0000", "\\u0001", "\\u0002", "\\u0003", "\\u0004", "\\u0005", "\\u0006", "\\u0007",
      "\\b",     "\\t",     "\\n",     "\\u000b", "\\f",     "\\r",     "\\u000e", "\\u000f",
      "\\u0010", "\\u0011", "\\u0012", "\\u0013", "\\u0014", "\\u0015", "\\u0016", "\\u0017",
      "\\u0018", "\\u0019", "\\u001a", "\\u001b", "\\u001c", "\\u001d", "\\u001e", "\\u001f"};
  Echappements e{};
  for (int c = 0; c < 0x20; ++c) e.ascii[c] = controles[c];
  e.ascii[static_cast<int>('"')] = "\\\"";
  e.ascii[static_cast<int>('\\')] = "\\\\";
  e.nonCaracteres = false;
  return e;
}

const Echappements xmlTexte = faireXml(false);
const Echappements xmlAttribut = faireXml(true);
const Echappements json = faireJson();

bool estNonCaractere(unsigned long c) { return c == 0xFFFE || c == 0xFFFF; }

// A narrow text, taken as UTF-8: runs that need nothing are copied whole.
void echapper(TamponSortie& t, const char* texte, std::size_t n, const Echappements& e) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(texte);
  const unsigned char* const fin = p + n;
  const unsigned char* tel = p;  // start of the run written as it stands
  while (p < fin) {
    const unsigned char c = *p;
    if (c < 0x80) {
      if (e.ascii[c] == nullptr) {
        ++p;
        continue;
      }
      t.octets(reinterpret_cast<const char*>(tel), static_cast<std::size_t>(p - tel));
      t.texte(e.ascii[c]);
      tel = ++p;
      continue;
    }
    const std::size_t lg = utf8::longueurMultioctet(p, fin);
    // EF BF BE and EF BF BF are U+FFFE and U+FFFF.
    const bool nonCaractere = lg == 3 && e.nonCaracteres && p[0] == 0xEF && p[1] == 0xBF &&
                              (p[2] == 0xBE || p[2] == 0xBF);
    if (lg != 0 && !nonCaractere) {
      p += lg;
      continue;
    }
    t.octets(reinterpret_cast<const char*>(tel), static_cast<std::size_t>(p - tel));
    t.litteral(remplacement);
    p += lg != 0 ? lg : 1;
    tel = p;
  }
  t.octets(reinterpret_cast<const char*>(tel), static_cast<std::size_t>(p - tel));
}

// A wide text, written as UTF-8.
void echapper(TamponSortie& t, const wchar_t* texte, std::size_t n, const Echappements& e) {
  char octets[4];
  for (std::size_t i = 0; i < n; ++i) {
    const wchar_t c = texte[i];
    if (c >= 0 && c < 0x80) {
      const char* r = e.ascii[c];
      if (r == nullptr) {
        t.car(static_cast<char>(c));
      } else {
        t.texte(r);
      }
      continue;
    }
    std::size_t lg = utf8::encoder(c, octets);
    if (lg == 0 || (e.nonCaracteres && estNonCaractere(static_cast<unsigned long>(c)))) {
      t.litteral(remplacement);
    } else {
      t.octets(octets, lg);
    }
  }
}

template <class Car>
void echapperTexte(TamponSortie& t, const PROPOSITION<Car>& p, const Echappements& e) {
  if (p.txtProp() != nullptr) {
    echapper(t, p.txtProp(), std::char_traits<Car>::length(p.txtProp()), e);
  }
}

// The text as it stands, in tov.
void texteBrut(TamponSortie& t, const PROPOSITION<char>& p) {
  if (p.txtProp() != nullptr) t.texte(p.txtProp());
}

void texteBrut(TamponSortie& t, const PROPOSITION<wchar_t>& p) {
  if (p.txtProp() != nullptr) t.large(p.txtProp());
}

struct Etiquette {
  const char* texte;
  std::size_t longueur;
};

// The label is the same ASCII text in both widths; any value outside the
// enumeration reads as text outside clauses.
Etiquette etiquetteDe(TYPEPROP type) {
  const NatureProposition& n = natureProposition(type);
  return {n.etiquette, n.longueurEtiquette};
}

template <std::size_t N>
char* copier(char* q, const char (&s)[N]) {
  std::memcpy(q, s, N - 1);
  return q + N - 1;
}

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

// The element of tov for the converter's own records, written at once into
// room reserved for it: the hot path of a conversion.
void propositionTovOctets(TamponSortie& t, const PROPOSITION<char>& p, bool premiere) {
  // The record knows its text's length (lgTxt).
  const char* texte = p.txtProp() != nullptr ? p.txtProp() : "";
  const std::size_t lgTexte =
      p.txtProp() != nullptr && p.lgTxt > 0 ? static_cast<std::size_t>(p.lgTxt) : 0;
  const Etiquette e = etiquetteDe(p.type);
  // Five numbers of at most 20 digits, a separator after each child, and
  // the fixed parts.
  const std::size_t borne = 5 * 20 + 21 * static_cast<std::size_t>(p.fils.Longueur()) + 80 +
                            e.longueur + lgTexte;
  char* q = t.reserver(borne);
  if (q == nullptr) {
    propositionTov<false, char>(t, p, premiere);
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
  std::memcpy(q, texte, lgTexte);
  q += lgTexte;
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

struct Format {
  const char* nom;
  void (*debutDocument)(TamponSortie&, const char*);
  void (*debutPhrase)(TamponSortie&, int, int);
  void (*propositionLarge)(TamponSortie&, const PROPOSITION<wchar_t>&, bool);
  void (*propositionEtroite)(TamponSortie&, const PROPOSITION<char>&, bool);
  void (*finPhrase)(TamponSortie&);
  void (*finDocument)(TamponSortie&);
};

// In FormatSortie order.
const Format formats[] = {
    {"tov", debutTov, phraseTov, propositionTov<false, wchar_t>, propositionTovOctets,
     finPhraseTov, rien},
    {"xml", debutXml, phraseTov, propositionTov<true, wchar_t>, propositionTov<true, char>,
     finPhraseTov, finXml},
    {"jsonl", debutTov, phraseJson, propositionJson<wchar_t>, propositionJson<char>,
     finPhraseJson, rien},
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

void ecrireFinPhrase(TamponSortie& tampon, FormatSortie format) { formats[format].finPhrase(tampon); }

void ecrireFinDocument(TamponSortie& tampon, FormatSortie format) {
  formats[format].finDocument(tampon);
}
