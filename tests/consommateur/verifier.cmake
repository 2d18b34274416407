# Builds the consumer project against an install of the library and checks
# what the installed pieces do: the consumers built with find_package(vrk2tov
# CONFIG) and with pkg-config, the transcription with the shipped rules, the
# installed program.
#
# Variables:
#   BUILD      a build tree, installed first into WORK/prefix; or
#   PREFIX     an install already in place (a package unpacked into a root);
#   SOURCE     this directory;  WORK  a scratch directory;  CXX  the compiler;
#   CXX_FLAGS, LINK_FLAGS  (optional) the build tree's compile and link
#              flags, which the consumers share (a sanitizer build's
#              libraries need the sanitizers' runtime);
#   EXAMPLE    an annotated file;  EXPECTED  its clause XML;
#   REGLES_INSTALLEES, REGLES_SOURCES  the two places the library looks for
#              the shipped rules, as it was built;
#   REGLES_ATTENDUES  (optional) the rules file the library must choose by
#              itself; by default the first of the default path and those
#              two places that holds a file.
file(REMOVE_RECURSE ${WORK})

function(lancer)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
  if(NOT r EQUAL 0)
    string(REPLACE ";" " " commande "${ARGN}")
    message(FATAL_ERROR "${commande} failed (${r}):\n${o}\n${e}")
  endif()
  set(sortie "${o}" PARENT_SCOPE)
endfunction()

if(DEFINED BUILD)
  set(PREFIX ${WORK}/prefix)
  lancer(${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX})
endif()
set(exempleApi "")
if(DEFINED EXEMPLE_API)
  set(exempleApi -DEXEMPLE_API=${EXEMPLE_API})
endif()
lancer(${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build -DCMAKE_PREFIX_PATH=${PREFIX} ${exempleApi}
  -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}")
lancer(${CMAKE_COMMAND} --build ${WORK}/build)

file(READ ${EXPECTED} xml)
function(verifierConsommateur programme)
  lancer(${programme} ${EXAMPLE})
  set(attendu "7 2 3 subR lettre 1\n0 3\n${xml}")
  if(NOT sortie STREQUAL attendu)
    message(FATAL_ERROR "${programme} printed:\n${sortie}\nexpected:\n${attendu}")
  endif()
endfunction()
verifierConsommateur(${WORK}/build/consommateur)

# The API's consumer, and the README's example of it (run in the work
# folder, where it writes chat.jsonl).
set(apiAttendu "3 17 1 racine 1\nrelu 1 {\"phrase\": 1\n0 ${EXAMPLE}:3: message 10\nterebi telebi terevi televi 2 chiyo 1 1 1\n2 0 1 Assertion failed\n3 accent 1 0\n")
function(verifierBibliotheque programme)
  lancer(${programme} ${EXAMPLE} ${WORK}/chat-api.xml)
  if(NOT sortie STREQUAL apiAttendu)
    message(FATAL_ERROR "${programme} printed:\n${sortie}\nexpected:\n${apiAttendu}")
  endif()
endfunction()
verifierBibliotheque(${WORK}/build/bibliotheque)
if(DEFINED EXEMPLE_API)
  execute_process(COMMAND ${WORK}/build/exemple_api ${EXAMPLE} WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
  if(NOT r EQUAL 0 OR NOT o MATCHES "1\\.1 \\(racine, pere 0\\) " OR NOT EXISTS ${WORK}/chat.jsonl)
    message(FATAL_ERROR "the README's example gave status ${r}:\n${o}\n${e}")
  endif()
endif()

# The same consumer built with the flags pkg-config gives.
find_program(PKG_CONFIG pkg-config)
if(NOT PKG_CONFIG)
  message(FATAL_ERROR "pkg-config is needed to check vrk2tov.pc: install the Debian package pkgconf")
endif()
file(GLOB pc ${PREFIX}/lib*/pkgconfig/vrk2tov.pc ${PREFIX}/lib*/*/pkgconfig/vrk2tov.pc)
if(NOT pc)
  message(FATAL_ERROR "vrk2tov.pc was not installed under ${PREFIX}")
endif()
get_filename_component(repertoirePc ${pc} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${repertoirePc})
lancer(${PKG_CONFIG} --cflags --libs vrk2tov)
separate_arguments(drapeaux UNIX_COMMAND "${CXX_FLAGS} ${sortie} ${LINK_FLAGS}")
lancer(${CXX} -std=c++17 ${SOURCE}/consommateur.cpp ${drapeaux} -o ${WORK}/consommateur-pkg-config)
verifierConsommateur(${WORK}/consommateur-pkg-config)
lancer(${CXX} -std=c++17 ${SOURCE}/bibliotheque.cpp ${drapeaux} -o ${WORK}/bibliotheque-pkg-config)
verifierBibliotheque(${WORK}/bibliotheque-pkg-config)
lancer(${PKG_CONFIG} --variable=regles vrk2tov)
string(STRIP "${sortie}" reglesPc)
if(NOT EXISTS "${reglesPc}")
  message(FATAL_ERROR "the regles variable of vrk2tov.pc names no file: '${reglesPc}'")
endif()

# The transcription with the shipped rules, the library choosing them by
# itself, then through the path the CMake package gives.
if(NOT DEFINED REGLES_ATTENDUES)
  foreach(chemin /Applications/QuBeRo/Donnees/reglesTrans.txt ${REGLES_INSTALLEES} ${REGLES_SOURCES})
    if(EXISTS ${chemin})
      set(REGLES_ATTENDUES ${chemin})
      break()
    endif()
  endforeach()
endif()
function(verifierTranscription regles)
  lancer(${WORK}/build/transcripteur ${ARGN})
  set(lues "")
  if(sortie MATCHES "^regles : ([^\n]*)\n")
    file(REAL_PATH "${CMAKE_MATCH_1}" lues)
  endif()
  file(REAL_PATH "${regles}" regles)
  if(NOT lues STREQUAL regles OR NOT sortie MATCHES "\nterebi telebi terevi televi\n$")
    message(FATAL_ERROR "transcripteur ${ARGN} printed:\n${sortie}\nexpected the rules ${regles}")
  endif()
endfunction()
verifierTranscription("${REGLES_ATTENDUES}")
verifierTranscription("${reglesPc}" --regles-du-paquet)

# The installed program, from the standard input to the standard output.
if(NOT EXISTS ${PREFIX}/bin/vrk2tov)
  message(FATAL_ERROR "the vrk2tov program was not installed")
endif()
execute_process(COMMAND ${PREFIX}/bin/vrk2tov - - INPUT_FILE ${EXAMPLE}
  RESULT_VARIABLE r OUTPUT_VARIABLE o ERROR_VARIABLE e)
if(NOT r EQUAL 0 OR NOT o STREQUAL xml)
  message(FATAL_ERROR "vrk2tov - - < ${EXAMPLE} gave status ${r}:\n${o}\n${e}")
endif()
