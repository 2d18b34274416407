#ifndef VRK2TOV_LONGUEURCHAINE_H
#define VRK2TOV_LONGUEURCHAINE_H

// The length of a null-terminated string of either width, in size_t: a
// string longer than 65,535 characters is measured for what it is, not
// modulo 65,536.

#include <cstddef>
#include <string>

template <class Car>
std::size_t longueurDe(const Car* ch) {
  return std::char_traits<Car>::length(ch);
}

#endif
