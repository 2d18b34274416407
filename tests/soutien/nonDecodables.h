#ifndef VRK2TOV_TESTS_NONDECODABLES_H
#define VRK2TOV_TESTS_NONDECODABLES_H

// Bytes that no UTF-8 text holds, for the tests of every reader that
// reports them, with the place of the first undecodable byte.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

struct NonDecodable {
  const char* nom;
  std::string octets;
  std::size_t faute;
  // The bytes before the fault, and the number of its line, from 1.
  std::string avant() const { return octets.substr(0, faute); }
  long ligne() const {
    return 1 + static_cast<long>(std::count(octets.begin(), octets.begin() + static_cast<long>(faute), '\n'));
  }
};

inline std::vector<NonDecodable> nonDecodables() {
  return {
      {"octet invalide", "ab\ncd\xFF" "ef", 5},
      {"suite coupee", "ab\xC3" "x", 2},
      {"fin au milieu d'un caractere", "ab\n\n\xE5\xAD", 4},
      {"au-dela de U+10FFFF", "ab\n\xF4\x90\x80\x80", 3},
      {"forme de cinq octets", "a\xF8\x88\x80\x80\x80", 1},
      {"surrogat", "a\xED\xA0\x80", 1},
      {"forme trop longue", "a\xC0\xAF", 1},
  };
}

#endif
