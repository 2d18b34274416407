# Test tools/graphe-inclusions: small trees written here, each with the
# status and the loop the tool must find in it.
#   cmake -DPYTHON=... -DOUTIL=tools/graphe-inclusions -DWORK=dir -P this file

# cas(name expected-status expected-stderr-regex file content file content ...)
function(cas nom statut attendu)
  set(racine ${WORK}/${nom})
  file(REMOVE_RECURSE ${racine})
  set(fichiers ${ARGN})
  list(LENGTH fichiers n)
  math(EXPR dernier "${n} - 1")
  foreach(i RANGE 0 ${dernier} 2)
    math(EXPR j "${i} + 1")
    list(GET fichiers ${i} chemin)
    list(GET fichiers ${j} contenu)
    string(REPLACE "|" "\n" contenu "${contenu}")
    file(WRITE ${racine}/${chemin} "${contenu}\n")
  endforeach()
  execute_process(COMMAND ${PYTHON} ${OUTIL} --racine ${racine}
    RESULT_VARIABLE obtenu OUTPUT_QUIET ERROR_VARIABLE erreur)
  if(NOT obtenu EQUAL statut)
    message(SEND_ERROR "${nom}: status ${obtenu}, expected ${statut}; ${erreur}")
  elseif(NOT erreur MATCHES "${attendu}")
    message(SEND_ERROR "${nom}: standard error \"${erreur}\" does not match \"${attendu}\"")
  endif()
endfunction()

# Downward includes only, a source including its own header and a header
# below: no loop.
cas(sans_boucle 0 "^$"
  include/a.h "#include \"b.h\""
  module/a.cpp "#include \"a.h\"|#include \"b.h\""
  include/b.h "// nothing"
  module/b.cpp "#include \"b.h\"")
# Two headers that include each other.
cas(boucle_de_fichiers 1 "^cycle: include/a.h -> include/b.h -> include/a.h\n$"
  include/a.h "#include \"b.h\""
  include/b.h "#include \"a.h\"")
# A header that includes a subject whose source includes the header back:
# the loop goes through the source (chcar.h and formes.cpp, once).
cas(boucle_par_une_source 1 "^unit cycle: a -> b \\(include/a.h\\) -> a \\(module/b.cpp\\)\n$"
  include/a.h "#include \"b.h\""
  include/b.h "// nothing"
  module/b.cpp "#include \"b.h\"|#include \"a.h\"")
# The same through three units, across folders.
cas(boucle_de_trois_unites 1 "unit cycle: a -> b .* -> c .* -> a "
  include/a.h "#include \"b.h\""
  module/b.cpp "#include \"c.h\""
  include/b.h "// nothing"
  qubero/c.h "// nothing"
  qubero/c.cpp "#include \"a.h\"")
