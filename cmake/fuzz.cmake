# libFuzzer targets, one per fuzz/*.cpp. With IA_FUZZ (clang only) every library is compiled with
# coverage counters and the sanitizers, so the fuzzer sees and checks the code under test, not only
# its harness. Without IA_FUZZ a clang build still builds the targets, instrumenting the harness.
option(IA_FUZZ "Instrument every library for the fuzz targets (clang)" OFF)

if(IA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "IA_FUZZ needs clang (libFuzzer)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(ia_add_fuzz_targets)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  file(GLOB FUZZ_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  foreach(f ${FUZZ_SRC})
    get_filename_component(name ${f} NAME_WE)
    add_executable(${name} ${f})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE game)
  endforeach()
endfunction()

# The targets link the game library, which is defined further down the top-level list file.
cmake_language(DEFER CALL ia_add_fuzz_targets)
