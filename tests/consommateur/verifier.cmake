# Installs the build into a fresh prefix, builds the consumer project against
# it with find_package(vrk2tov CONFIG), runs it and checks what it prints.
# Variables: BUILD (the build tree), SOURCE (this directory), WORK (scratch),
# EXAMPLE (an annotated file), EXPECTED (its clause XML), and the compiler
# and flags of the build tree, which the consumer shares (COMPILER, CXX_FLAGS,
# LINK_FLAGS: a sanitizer build's libraries need the sanitizers' runtime).
file(REMOVE_RECURSE ${WORK})
foreach(step
    "--install;${BUILD};--prefix;${WORK}/prefix"
    "-S;${SOURCE};-B;${WORK}/build;-DCMAKE_PREFIX_PATH=${WORK}/prefix;-DCMAKE_CXX_COMPILER=${COMPILER};-DCMAKE_CXX_FLAGS=${CXX_FLAGS};-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}"
    "--build;${WORK}/build")
  execute_process(COMMAND ${CMAKE_COMMAND} ${step} RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "cmake ${step} failed:\n${o}\n${e}")
  endif()
endforeach()
if(NOT EXISTS ${WORK}/prefix/bin/vrk2tov)
  message(FATAL_ERROR "the vrk2tov program was not installed")
endif()
execute_process(COMMAND ${WORK}/build/consommateur ${EXAMPLE} RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
file(READ ${EXPECTED} xml)
set(attendu "7 2 3 subR lettre 1\n0 3\n${xml}")
if(NOT r EQUAL 0 OR NOT o STREQUAL attendu)
  message(FATAL_ERROR "consumer gave status ${r}:\n${o}\n${e}\nexpected:\n${attendu}")
endif()
