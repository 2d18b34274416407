#ifndef VRK2TOV_API_CORPUSINTERNE_H
#define VRK2TOV_API_CORPUSINTERNE_H

// How the API's readers fill a Corpus (not installed).

#include <string>
#include <vector>

#include "proposition.h"
#include "vrk2tov/vrk2tov.h"

namespace vrk2tov {

// The clause type whose label is etq exactly; false for a label of no type.
bool typeDe(const std::string& etq, TYPEPROP& type);

struct AccesCorpus {
  static std::vector<Phrase>& phrases(Corpus& c) { return c.phrases_; }
  static std::string& source(Corpus& c) { return c.source_; }
  static const std::vector<Phrase>& phrases(const Corpus& c) { return c.phrases_; }
  static const std::string& source(const Corpus& c) { return c.source_; }
};

}  // namespace vrk2tov

#endif
