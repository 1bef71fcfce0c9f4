# The checked build (FLIPSTAKES_SANITIZE=ON, clang): every target is built
# with AddressSanitizer (LeakSanitizer included) and UndefinedBehaviorSanitizer,
# and undefined behaviour stops the program at its first report, so a report
# fails the test that caused it. The core library also carries libFuzzer's
# coverage instrumentation, so the fuzz targets of tests/fuzz link against the
# same library the tests use. tools/check-sanitized.sh configures, builds and
# runs it.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "FLIPSTAKES_SANITIZE needs clang (libFuzzer comes with it): "
    "configure with -DCMAKE_CXX_COMPILER=clang++-14")
endif()

set(FLIPSTAKES_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined)
# -O1 keeps the reports' stacks readable and the build quick; the asserts stay on.
add_compile_options(${FLIPSTAKES_SANITIZER_FLAGS} -fno-omit-frame-pointer -O1 -g)
add_link_options(${FLIPSTAKES_SANITIZER_FLAGS})
