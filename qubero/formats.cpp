#include "formats.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "naturesProposition.h"
#include "utf8.h"

namespace {

// ---------------------------------------------------------------------------
// Escapes.

// What stands for each ASCII character in xml text, in xml attribute values
// and in JSON strings; null for the character itself.
struct Echappements {
  const char* ascii[128];
  // Their lengths, 0 for the character itself.
  unsigned char longueurs[128];
  // Whether U+FFFE and U+FFFF are to be replaced (XML cannot hold them).
  bool nonCaracteres;
};

const char remplacement[] = "\xEF\xBF\xBD";  // U+FFFD

void mesurer(Echappements& e) {
  for (int c = 0; c < 128; ++c) {
    const std::size_t n = e.ascii[c] != nullptr ? std::strlen(e.ascii[c]) : 0;
    e.longueurs[c] = static_cast<unsigned char>(n);
  }
}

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
  mesurer(e);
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
  mesurer(e);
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
// Escapes written at once into reserved room: the hot path of the xml and
// jsonl conversions.  The text is looked at eight bytes at a time, and a
// run of eight that needs nothing is copied as it stands.

// Room for the escaped form of n bytes: the longest replacement, "\u0000"
// of JSON, is six bytes for one.
constexpr std::size_t LG_ECHAPPEMENT_MAX = 6;

constexpr std::uint64_t UNS = 0x0101010101010101ULL;
constexpr std::uint64_t HAUTS = 0x8080808080808080ULL;

// 0x80 in the lowest byte of v that is c, and perhaps in bytes above it;
// 0 when none is.
constexpr std::uint64_t octetEgal(std::uint64_t v, unsigned char c) {
  const std::uint64_t t = v ^ (UNS * c);
  return (t - UNS) & ~t & HAUTS;
}

// 0x80 in the lowest byte of v below 0x20 (a control character), and
// perhaps in bytes above it.
constexpr std::uint64_t octetControle(std::uint64_t v) { return (v - UNS * 0x20) & ~v & HAUTS; }

// The bytes that need a look in a text, by format: the lowest marked byte
// of a word is always one of them.  Past ASCII, every byte needs one when
// the text's UTF-8 is to be checked; when it is known to be valid, only
// 0xEF in xml, which starts U+FFFE and U+FFFF.
// Where the processor has SSE2 (every x86-64), sixteen bytes are looked at
// at once, one bit a byte.
#if defined(__SSE2__)
#define VRK2TOV_SSE2 1
// The bytes of v that are c, and those below 0x20.
inline int egaux16(__m128i v, char c) {
  return _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c)));
}
inline int controles16(__m128i v) {
  return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1F)), v));
}
#endif

struct MarquesXml {
  static std::uint64_t marques(std::uint64_t v, bool utf8Valide) {
    const std::uint64_t audela = utf8Valide ? octetEgal(v, 0xEF) : v & HAUTS;
    return octetControle(v) | octetEgal(v, '&') | octetEgal(v, '<') | octetEgal(v, '>') | audela;
  }
#ifdef VRK2TOV_SSE2
  static int marques16(__m128i v, bool utf8Valide) {
    const int audela =
        utf8Valide ? egaux16(v, static_cast<char>(0xEF)) : _mm_movemask_epi8(v);
    return controles16(v) | egaux16(v, '&') | egaux16(v, '<') | egaux16(v, '>') | audela;
  }
#endif
};

struct MarquesJson {
  static std::uint64_t marques(std::uint64_t v, bool utf8Valide) {
    return octetControle(v) | octetEgal(v, '"') | octetEgal(v, '\\') |
           (utf8Valide ? 0 : v & HAUTS);
  }
#ifdef VRK2TOV_SSE2
  static int marques16(__m128i v, bool utf8Valide) {
    return controles16(v) | egaux16(v, '"') | egaux16(v, '\\') |
           (utf8Valide ? 0 : _mm_movemask_epi8(v));
  }
#endif
};

// The escaped form of the n bytes of texte, written at q, which has room
// for LG_ECHAPPEMENT_MAX bytes a byte; answers the position after it.  The
// bytes are what echapper above writes of them.
template <class Marques>
char* echapperVers(char* q, const char* texte, std::size_t n, const Echappements& e,
                   bool utf8Valide) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(texte);
  const unsigned char* const fin = p + n;
  while (p < fin) {
#ifdef VRK2TOV_SSE2
    if (fin - p >= 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const int m = Marques::marques16(v, utf8Valide);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(q), v);
      if (m == 0) {
        p += 16;
        q += 16;
        continue;
      }
      const int tels = __builtin_ctz(static_cast<unsigned>(m));
      p += tels;
      q += tels;
    } else if (n >= 16) {
      // The last sixteen bytes of the text, of which those from p on are
      // still to be written: when they need nothing, they go in two moves.
      const unsigned char* const seize = fin - 16;
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(seize));
      const unsigned deja = static_cast<unsigned>(p - seize);
      const unsigned m = static_cast<unsigned>(Marques::marques16(v, utf8Valide)) >> deja;
      if (m == 0) {
        const std::size_t reste = static_cast<std::size_t>(fin - p);
        if (reste >= 8) {
          std::memcpy(q, p, 8);
          std::memcpy(q + reste - 8, fin - 8, 8);
        } else {
          for (std::size_t k = 0; k < reste; ++k) q[k] = static_cast<char>(p[k]);
        }
        return q + reste;
      }
      const int tels = __builtin_ctz(m);
      for (int k = 0; k < tels; ++k) q[k] = static_cast<char>(p[k]);
      p += tels;
      q += tels;
    } else
#endif
    if (fin - p >= 8) {
      std::uint64_t v;
      std::memcpy(&v, p, 8);
      const std::uint64_t m = Marques::marques(v, utf8Valide);
      // The bytes before the first marked one are written as they stand.
      std::memcpy(q, &v, 8);
      if (m == 0) {
        p += 8;
        q += 8;
        continue;
      }
      const std::size_t tels = static_cast<std::size_t>(__builtin_ctzll(m)) / 8;
      p += tels;
      q += tels;
    }
    const unsigned char c = *p;
    if (c < 0x80) {
      const std::size_t lg = e.longueurs[c];
      if (lg == 0) {
        *q++ = static_cast<char>(c);
      } else {
        std::memcpy(q, e.ascii[c], lg);
        q += lg;
      }
      ++p;
      continue;
    }
    if (utf8Valide && !(c == 0xEF && e.nonCaracteres)) {
      // A run of eight may have ended inside a character: its other bytes
      // go as they stand, one by one.
      *q++ = static_cast<char>(c);
      ++p;
      continue;
    }
    const std::size_t lg = utf8::longueurMultioctet(p, fin);
    // EF BF BE and EF BF BF are U+FFFE and U+FFFF.
    const bool nonCaractere = lg == 3 && e.nonCaracteres && p[0] == 0xEF && p[1] == 0xBF &&
                              (p[2] == 0xBE || p[2] == 0xBF);
    if (lg != 0 && !nonCaractere) {
      std::memcpy(q, p, lg);
      q += lg;
      p += lg;
      continue;
    }
    q = copier(q, remplacement);
    p += lg != 0 ? lg : 1;
  }
  return q;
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
