#ifndef VRK2TOV_TESTS_TAMPON_H
#define VRK2TOV_TESTS_TAMPON_H

// Buffers for the tests of the functions that write into the caller's
// buffers, and the widening of ASCII test strings.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

// The ASCII rows of the tables serve both widths.
inline std::wstring large(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// A buffer of a given capacity followed by guard elements, so that a write
// beyond the capacity shows.  Every element that the initial string does not
// fill holds a mark; a buffer made from a capacity alone is all marks, as a
// fresh destination whose content the caller does not know.
template <class Car>
class Tampon {
 public:
  static constexpr std::size_t GARDE = 8;
  static constexpr Car MARQUE = static_cast<Car>(0x7F);

  Tampon(const std::basic_string<Car>& initial, std::size_t capacite)
      : capacite_(capacite),
        garde_(std::max(capacite, initial.size() + 1)),
        elements_(garde_ + GARDE, MARQUE) {
    std::copy(initial.begin(), initial.end(), elements_.begin());
    elements_[initial.size()] = Car();
  }
  explicit Tampon(std::size_t capacite)
      : capacite_(capacite), garde_(capacite), elements_(garde_ + GARDE, MARQUE) {}

  Car* ch() { return elements_.data(); }
  unsigned short capacite() const { return static_cast<unsigned short>(capacite_); }
  // The characters up to the first terminator (or to the end of the guard).
  std::basic_string<Car> texte() const {
    auto fin = std::find(elements_.begin(), elements_.end(), Car());
    return std::basic_string<Car>(elements_.begin(), fin);
  }
  // True when nothing past the capacity was written.
  bool gardeIntacte() const {
    return std::all_of(elements_.begin() + garde_, elements_.end(),
                       [](Car c) { return c == MARQUE; });
  }
  // True when nothing at all was written.
  bool vierge() const {
    return std::all_of(elements_.begin(), elements_.end(), [](Car c) { return c == MARQUE; });
  }

 private:
  std::size_t capacite_;
  std::size_t garde_;
  std::vector<Car> elements_;
};

#endif
