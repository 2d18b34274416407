#ifndef VRK2TOV_SEQUENCESXML_H
#define VRK2TOV_SEQUENCESXML_H

// The markup of the clause XML that a clause's text may hold (not
// installed).  The writer writes a clause's text as it stands, unescaped,
// between "<txt1>" and "</txt1>": a text holding one of these sequences
// reads back, in a reader that takes the file as XML or line by line, as
// the end of the text, of the clause or of the sentence, or as a new
// sentence.  The converter warns of each such clause and the checker tells
// it; both look only at the texts that hold '<'.

#include <cstddef>
#include <cstring>
#include <cwchar>

namespace pretolvan {

struct SequenceXML {
  const char* etroite;
  const wchar_t* large;
};

inline constexpr SequenceXML sequencesXML[] = {
    {"</txt1>", L"</txt1>"},
    {"</prop>", L"</prop>"},
    {"</s>", L"</s>"},
    {"<s ", L"<s "},
};

namespace detailSequences {
inline const char* chercher(const char* texte, std::size_t n, const SequenceXML& s) {
  return static_cast<const char*>(memmem(texte, n, s.etroite, std::strlen(s.etroite)));
}
inline const wchar_t* chercher(const wchar_t* texte, std::size_t, const SequenceXML& s) {
  return std::wcsstr(texte, s.large);
}
}  // namespace detailSequences

// The sequence of sequencesXML that comes first in the n characters of
// texte (a terminated string), or null when it holds none.
template <class Car>
const SequenceXML* sequenceXMLDans(const Car* texte, std::size_t n) {
  const SequenceXML* premiere = nullptr;
  const Car* position = nullptr;
  for (const SequenceXML& s : sequencesXML) {
    const Car* p = detailSequences::chercher(texte, n, s);
    if (p != nullptr && (position == nullptr || p < position)) {
      premiere = &s;
      position = p;
    }
  }
  return premiere;
}

}  // namespace pretolvan

#endif
