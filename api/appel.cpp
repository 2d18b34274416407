// The settings of one API call, the making of Erreur, and the API's text
// conversions.

#include "appel.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "messages.h"
#include "utf8.h"

namespace vrk2tov {

Erreur::Erreur(const std::string& message, std::string fichier, long ligne, int code)
    : std::runtime_error(message), fichier_(std::move(fichier)), ligne_(ligne), code_(code) {}

namespace interne {

namespace {

// errno is read first: nothing between a failed opening and here calls the
// system (the message went into the capture).
[[noreturn]] void lancerArret(int statut) {
  const int e = errno;
  throw Arret{statut, e};
}

// The line a message names: the reading's ", ligne N :" (lectureAbandonnee).
long ligneDuMessage(const std::string& message) {
  static const char marque[] = ", ligne ";
  std::string::size_type p = message.find(marque);
  if (p == std::string::npos) return 0;
  long n = 0;
  bool chiffre = false;
  for (p += sizeof marque - 1; p < message.size() && message[p] >= '0' && message[p] <= '9'; ++p) {
    n = n * 10 + (message[p] - '0');
    chiffre = true;
  }
  return chiffre ? n : 0;
}

// Mac OS Roman from 0x80 on.
constexpr std::uint16_t macRoman[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4,
    0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF,
    0x00F1, 0x00F3, 0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020,
    0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4,
    0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202,
    0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1,
    0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3,
    0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7, 0x201A,
    0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC,
    0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, 0x00AF,
    0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7};

}  // namespace

Appel::Appel() : detournement_(lancerArret) {}

void lancerErreur(const Appel& appel, const Arret& arret, const std::string& fichier,
                  const Contexte& contexte) {
  std::string message = utf8DesMessages(appel.capture().erreur());
  // Some messages start with an empty line; none needs its last line feed.
  std::string::size_type debut = message.find_first_not_of('\n');
  std::string::size_type fin = message.find_last_not_of('\n');
  message = debut == std::string::npos ? std::string() : message.substr(debut, fin - debut + 1);
  long ligne = ligneDuMessage(message);
  if (ligne == 0) {
    ligne = arret.statut == STATUT_MEMOIRE && contexte.ligneMemoire != 0 ? contexte.ligneMemoire
                                                                          : contexte.ligne;
  }
  const int code = contexte.ouverture ? (arret.erreurSysteme != 0 ? arret.erreurSysteme : EIO) : 0;
  throw Erreur(message, fichier, ligne, code);
}

namespace {

// Throws for a NUL byte or bytes that are not UTF-8.
void verifierUtf8(std::string_view utf8) {
  const unsigned char* debut = reinterpret_cast<const unsigned char*>(utf8.data());
  const unsigned char* fin = debut + utf8.size();
  const unsigned char* invalide = utf8::premierInvalide(debut, fin);
  const void* nul = std::memchr(debut, 0, static_cast<std::size_t>(invalide - debut));
  if (nul != nullptr) invalide = static_cast<const unsigned char*>(nul);
  if (invalide != fin) {
    throw Erreur(utf8DesMessages(messages::octetsNonDecodables) + " (octet " +
                     std::to_string(invalide - debut + 1) + ")",
                 std::string(), 0, 0);
  }
}

}  // namespace

std::wstring largeDe(std::string_view utf8) {
  verifierUtf8(utf8);
  std::wstring large(utf8.size(), L'\0');
  large.resize(utf8::decoder(utf8.data(), utf8.data() + utf8.size(), &large[0]));
  return large;
}

MotLarge::MotLarge(std::string_view utf8) {
  if (utf8.size() < PLACE) {
    // Checked and decoded in one pass: a word is too short for the block
    // decoder to pay.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const unsigned char* const fin = p + utf8.size();
    wchar_t* q = local_;
    while (p < fin) {
      const unsigned char c = *p;
      if (c != 0 && c < 0x80) {
        *q++ = static_cast<wchar_t>(c);
        ++p;
        continue;
      }
      const std::size_t lg = c == 0 ? 0 : utf8::longueurMultioctet(p, fin);
      if (lg == 0) verifierUtf8(utf8);  // throws, naming the byte
      unsigned long v = c & (0x7Fu >> lg);
      for (std::size_t k = 1; k < lg; ++k) v = (v << 6) | (p[k] & 0x3Fu);
      *q++ = static_cast<wchar_t>(v);
      p += lg;
    }
    *q = L'\0';
    mot_ = local_;
    return;
  }
  verifierUtf8(utf8);
  grand_.assign(utf8.size(), L'\0');
  grand_.resize(utf8::decoder(utf8.data(), utf8.data() + utf8.size(), &grand_[0]));
  mot_ = grand_.c_str();
}

void ajouterUtf8(std::string& sortie, const wchar_t* texte, std::size_t n) {
  char octets[4];
  for (std::size_t i = 0; i < n; ++i) {
    const wchar_t c = texte[i];
    if (c >= 0 && c < 0x80) {
      sortie += static_cast<char>(c);
      continue;
    }
    std::size_t lg = utf8::encoder(c, octets);
    if (lg == 0) {
      sortie += "\xEF\xBF\xBD";
    } else {
      sortie.append(octets, lg);
    }
  }
}

std::string utf8De(const wchar_t* texte, std::size_t n) {
  std::string s;
  s.reserve(n);
  ajouterUtf8(s, texte, n);
  return s;
}

std::string utf8DesMessages(std::string_view octets) {
  std::string s;
  s.reserve(octets.size() + octets.size() / 8);
  const unsigned char* p = reinterpret_cast<const unsigned char*>(octets.data());
  const unsigned char* const fin = p + octets.size();
  while (p < fin) {
    if (*p < 0x80) {
      s += static_cast<char>(*p++);
      continue;
    }
    const std::size_t lg = utf8::longueurMultioctet(p, fin);
    if (lg != 0) {
      s.append(reinterpret_cast<const char*>(p), lg);
      p += lg;
      continue;
    }
    const wchar_t c = static_cast<wchar_t>(macRoman[*p++ - 0x80]);
    ajouterUtf8(s, &c, 1);
  }
  return s;
}

}  // namespace interne
}  // namespace vrk2tov
