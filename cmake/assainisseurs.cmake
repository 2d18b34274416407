# Initial cache of the sanitizer build (AddressSanitizer with LeakSanitizer,
# UndefinedBehaviorSanitizer), in a build folder of its own:
#
#   cmake -S . -B build-assainie -C cmake/assainisseurs.cmake
#
# Every library, program and test is built with clang and the sanitizers;
# any finding ends the process at once (-fno-sanitize-recover=all), so a
# test that meets one fails.  The code also carries libFuzzer's coverage
# instrumentation, and the fuzz targets of tests/fuzz are built beside the
# tests.
set(CMAKE_CXX_COMPILER clang++ CACHE FILEPATH "C++ compiler of the sanitizer build")
set(VRK2TOV_ASSAINISSEURS
  "-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")
set(CMAKE_CXX_FLAGS "${VRK2TOV_ASSAINISSEURS} -fsanitize=fuzzer-no-link"
  CACHE STRING "Flags of the sanitizer build")
set(CMAKE_EXE_LINKER_FLAGS "${VRK2TOV_ASSAINISSEURS}" CACHE STRING "Link flags of the sanitizer build")
set(CMAKE_SHARED_LINKER_FLAGS "${VRK2TOV_ASSAINISSEURS}" CACHE STRING "Link flags of the sanitizer build")
set(VRK2TOV_FUZZ ON CACHE BOOL "Build the fuzz targets of tests/fuzz")
