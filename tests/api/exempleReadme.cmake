# The README's example of the API is examples/bibliotheque.cpp, which the
# consumer test builds and runs: the code block after the marker must be the
# file itself.
file(READ ${README} readme)
file(READ ${EXEMPLE} exemple)
string(FIND "${readme}" "<!-- examples/bibliotheque.cpp -->\n```cpp\n" debut)
if(debut EQUAL -1)
  message(FATAL_ERROR "README.md has no block marked examples/bibliotheque.cpp")
endif()
string(LENGTH "<!-- examples/bibliotheque.cpp -->\n```cpp\n" marque)
math(EXPR debut "${debut} + ${marque}")
string(SUBSTRING "${readme}" ${debut} -1 suite)
string(FIND "${suite}" "```\n" fin)
string(SUBSTRING "${suite}" 0 ${fin} bloc)
if(NOT bloc STREQUAL exemple)
  message(FATAL_ERROR "the README's example differs from examples/bibliotheque.cpp")
endif()
