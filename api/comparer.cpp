// The word order, its sort keys and the similarity of two strings, over
// the wide forms of UTF-8 words.

#include <cstring>

#include "appel.h"
#include "comparaison.h"

namespace vrk2tov {

int comparer(std::string_view a, std::string_view b) {
  return interne::executer(std::string(), [&](interne::Contexte&) {
    const interne::MotLarge motA(a), motB(b);
    const int c = DrComp(motA.c_str(), motB.c_str());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  });
}

std::string cleTri(std::string_view mot) {
  // The keys never stop and write nothing on any stream: the locale alone
  // is set, so that a key costs hardly more than the library's.
  const interne::MotLarge large(mot);
  LocaleDuFil locale;
  // A French word's key takes about twice its length and four bytes more:
  // most keys are made at once in this room.
  unsigned char local[256];
  const std::size_t n = ::cleTri(large.c_str(), local, sizeof local);
  if (n <= sizeof local) return std::string(reinterpret_cast<const char*>(local), n);
  std::string cle(n, '\0');
  ::cleTri(large.c_str(), reinterpret_cast<unsigned char*>(&cle[0]), n);
  return cle;
}

double similarite(std::string_view a, std::string_view b) {
  return interne::executer(std::string(), [&](interne::Contexte&) {
    const interne::MotLarge motA(a), motB(b);
    return static_cast<double>(similariteChaines(motA.c_str(), motB.c_str()));
  });
}

}  // namespace vrk2tov
