# The header check: for every installed header, a translation unit that
# includes it alone and twice, built with the warnings a caller may use, and
# that finds no unprefixed stop macro it was not given on purpose.
# The list is the one the install reads (VRK2TOV_EN_TETES_PUBLIQUES).
set(sources_en_tetes)
foreach(en_tete IN LISTS VRK2TOV_EN_TETES_PUBLIQUES)
  get_filename_component(nom ${en_tete} NAME_WE)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/en-tetes/seul_${nom}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT
"// Generated: ${en_tete} alone, then again.
#include \"${nom}.h\"
#include \"${nom}.h\"
// The short names of the stop checks belong to the library's sources: a
// caller receives them only through arretInterne.h.
#if (defined(VERIFIER) || defined(ALLOUER)) && !defined(VRK2TOV_ARRETINTERNE_H)
#error \"${en_tete} gives its callers VERIFIER or ALLOUER\"
#endif
")
  list(APPEND sources_en_tetes ${source})
endforeach()
# The API's header, included as its callers include it.
set(source ${CMAKE_CURRENT_BINARY_DIR}/en-tetes/seul_api_vrk2tov.cpp)
file(CONFIGURE OUTPUT ${source} CONTENT
"// Generated: vrk2tov/vrk2tov.h alone, then again.
#include <vrk2tov/vrk2tov.h>
#include <vrk2tov/vrk2tov.h>
")
list(APPEND sources_en_tetes ${source})
add_library(en_tetes_seuls OBJECT ${sources_en_tetes})
target_compile_options(en_tetes_seuls PRIVATE -Wall -Wextra -Wshadow -Werror)
target_link_libraries(en_tetes_seuls PRIVATE pretolvan texte vrk2tov_api)
# A test that builds them, so that a header that no longer stands alone fails
# the test suite and not only the build.
add_test(NAME en_tetes_autonomes
  COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target en_tetes_seuls)
