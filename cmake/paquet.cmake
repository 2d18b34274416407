# What the programs learn when they are built, and what an install and the
# Debian package hold besides the libraries, the headers and the CMake
# package (see the root CMakeLists.txt):
#   - the version, from project(): vrk2tov --version, vrklint --version,
#     vrkcognats --version, the manual pages, the pkg-config file and the
#     package all take it from there;
#   - the two places the library finds the shipped transcription rules;
#   - the manual pages, with a test each that lints them;
#   - the pkg-config file, the README, the changelog and the copyright
#     file;
#   - the Debian package: `cpack -G DEB` in a build tree configured with
#     -DCMAKE_INSTALL_PREFIX=/usr (the package installs where the build
#     expects its files).

target_compile_definitions(vrk2tov PRIVATE VRK2TOV_VERSION="${PROJECT_VERSION}")
target_compile_definitions(vrklint PRIVATE VRK2TOV_VERSION="${PROJECT_VERSION}")
target_compile_definitions(vrkcognats PRIVATE VRK2TOV_VERSION="${PROJECT_VERSION}")

# The rules installed with the library, then those of the source tree for a
# library used from its build tree (one file only, so that another prefix
# rebuilds little).
set(VRK2TOV_REGLES_INSTALLEES ${CMAKE_INSTALL_FULL_DATADIR}/vrk2tov/reglesTrans.txt)
set_property(SOURCE module/cheminRegles.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  VRK2TOV_REGLES_INSTALLEES="${VRK2TOV_REGLES_INSTALLEES}"
  VRK2TOV_REGLES_SOURCES="${PROJECT_SOURCE_DIR}/data/reglesTrans.txt")

# Manual pages: docs/NAME.SECTION, with @PROJECT_VERSION@ replaced, installed
# compressed into share/man/manSECTION.  Each one is linted by a test.
set(VRK2TOV_PAGES_MANUEL
  vrk2tov.1
  vrklint.1
  vrkcognats.1
)
set(VRK2TOV_PAGES_COMPRESSEES)
foreach(page IN LISTS VRK2TOV_PAGES_MANUEL)
  string(REGEX MATCH "[^.]+$" section ${page})
  set(genere ${PROJECT_BINARY_DIR}/docs/${page})
  configure_file(docs/${page} ${genere} @ONLY)
  add_custom_command(OUTPUT ${genere}.gz
    COMMAND gzip -9 -n -f -k ${genere}
    DEPENDS ${genere}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  list(APPEND VRK2TOV_PAGES_COMPRESSEES ${genere}.gz)
  install(FILES ${genere}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  if(BUILD_TESTING)
    add_test(NAME page_manuel_${page}
      COMMAND ${CMAKE_COMMAND} -DPAGE=${genere} -P ${CMAKE_CURRENT_LIST_DIR}/verifierPageManuel.cmake)
  endif()
endforeach()
add_custom_target(pages_manuel ALL DEPENDS ${VRK2TOV_PAGES_COMPRESSEES})

# pkg-config: vrk2tov.pc beside the CMake package.  Its prefix is found from
# the file's own place, so that an install moved elsewhere (--prefix, a
# package unpacked into another root) still gives the right flags.
file(RELATIVE_PATH VRK2TOV_PC_VERS_PREFIXE
  ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" VRK2TOV_PC_VERS_PREFIXE "${VRK2TOV_PC_VERS_PREFIXE}")
foreach(repertoire LIBDIR INCLUDEDIR DATADIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${repertoire}}")
    set(VRK2TOV_PC_${repertoire} "${CMAKE_INSTALL_${repertoire}}")
  else()
    set(VRK2TOV_PC_${repertoire} "\${prefix}/${CMAKE_INSTALL_${repertoire}}")
  endif()
endforeach()
configure_file(cmake/vrk2tov.pc.in ${PROJECT_BINARY_DIR}/vrk2tov.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vrk2tov.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(FILES README.md CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The licence (LICENSE, MIT) in Debian's machine-readable copyright format,
# where every package has it: share/doc/vrk2tov/copyright.
install(FILES cmake/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Who answers for the package: the Maintainer field and the signature of
# the Debian changelog.  A packager sets it to a real address.
set(VRK2TOV_MAINTENEUR "vrk2tov <vrk2tov@localhost>" CACHE STRING
  "Maintainer of the Debian package, as NAME <ADDRESS>")

# The changelog in Debian's own form (changelog.gz in the documents, as every
# package has it), pointing to CHANGELOG.md; its date follows
# SOURCE_DATE_EPOCH when it is set, so that a build can be made again alike.
string(TIMESTAMP VRK2TOV_DATE_PAQUET "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${PROJECT_BINARY_DIR}/debian/changelog
  "vrk2tov (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
  "  * Release ${PROJECT_VERSION}; the changes are listed in CHANGELOG.md.\n\n"
  " -- ${VRK2TOV_MAINTENEUR}  ${VRK2TOV_DATE_PAQUET}\n")
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.gz
  COMMAND gzip -9 -n -f -k ${PROJECT_BINARY_DIR}/debian/changelog
  DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(changelog_debian ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/debian/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vrk2tov)
set(CPACK_PACKAGE_VENDOR vrk2tov)
set(CPACK_PACKAGE_CONTACT "${VRK2TOV_MAINTENEUR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "converter of clause-annotated VORKe text into clause XML")
set(CPACK_PACKAGE_DESCRIPTION
  "vrk2tov converts text annotated with clause tags (the VORKe format) into
clause XML, vrklint tells what in such a text the converter passes over, and
vrkcognats gives the French words behind the katakana loanwords of a text.
The package also holds the converter's C++ library (static), its headers,
its CMake and pkg-config files, the katakana transcription rules, the
manual pages and the Python module (import vrk2tov).")
# The programs without their symbols, as Debian ships them (the static
# libraries keep theirs).
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "locales")
# The Python module is built for one version of Python (python/CMakeLists.txt):
# recommended rather than required, for those who only want the programs.
if(VRK2TOV_PYTHON_VERSION)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "python3 (>= ${VRK2TOV_PYTHON_VERSION}~), python3 (<< ${VRK2TOV_PYTHON_VERSION_SUIVANTE})")
endif()
find_program(VRK2TOV_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VRK2TOV_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  # Without dpkg-dev, the libraries every C++ program here links.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libgcc-s1, libstdc++6")
endif()
include(CPack)
