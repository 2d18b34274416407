// The settings of one API call, the making of Erreur, and the API's text
// conversions.

#include "appel.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ecriture.h"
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

// The line a message names (the reading's ", ligne N :", lectureAbandonnee):
// the stop's own, the last one named, since warnings
// captured earlier in the call (a reader's line it set aside) come first.
long ligneDuMessage(const std::string& message) {
  static const char marque[] = ", ligne ";
  std::string::size_type p = message.rfind(marque);
  if (p == std::string::npos) return 0;
  long n = 0;
  bool chiffre = false;
  for (p += sizeof marque - 1; p < message.size() && message[p] >= '0' && message[p] <= '9'; ++p) {
    n = n * 10 + (message[p] - '0');
    chiffre = true;
  }
  return chiffre ? n : 0;
}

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
  const int code = contexte.dossier ? EISDIR
                   : contexte.ouverture ? (arret.erreurSysteme != 0 ? arret.erreurSysteme : EIO)
                                        : 0;
  throw Erreur(message, fichier, ligne, code);
}

bool estDossier(FILE* flux) {
  struct stat etat;
  return flux != nullptr && fstat(fileno(flux), &etat) == 0 && S_ISDIR(etat.st_mode);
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

// The platform's one conversion, the one the programs' streams receive.
std::string utf8DesMessages(std::string_view octets) {
  return ::utf8DesMessages(octets.data(), octets.size());
}

}  // namespace interne
}  // namespace vrk2tov
