# Lints a manual page: man formats it with every groff warning on, and any
# warning fails.  Variable: PAGE (the page's path).
find_program(MAN man)
if(NOT MAN)
  message(FATAL_ERROR "man is needed to check the manual pages: install the Debian package man-db")
endif()
set(ENV{MANWIDTH} 80)
execute_process(COMMAND ${MAN} --warnings=w -E UTF-8 -l ${PAGE}
  RESULT_VARIABLE statut OUTPUT_VARIABLE texte ERROR_VARIABLE avertissements)
if(NOT statut EQUAL 0 OR NOT avertissements STREQUAL "")
  message(FATAL_ERROR "man -l ${PAGE} (status ${statut}):\n${avertissements}")
endif()
foreach(rubrique NAME SYNOPSIS DESCRIPTION "EXIT STATUS" EXAMPLES)
  if(NOT texte MATCHES "\n${rubrique}\n")
    message(FATAL_ERROR "${PAGE} has no ${rubrique} section:\n${texte}")
  endif()
endforeach()
