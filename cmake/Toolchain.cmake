set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Fused multiply-add would make the same seed play differently from one processor to the next.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wall -Wextra -Wold-style-cast -Werror -Wno-missing-field-initializers)
    # g++ 12 raises these falsely inside the standard library once it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
else()
    # Only the compiler that builds the game turns warnings into errors; clang builds the fuzzers.
    add_compile_options(-Wall -Wextra -Wold-style-cast -Wno-missing-field-initializers)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

option(KESTRAVA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(KESTRAVA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

# A phone's processor may have other vector instructions than this machine's; the plain form stands in for them.
option(KESTRAVA_PLAIN_LANES "Build the physics' four-lane arithmetic as plain C++ rather than vector instructions" OFF)

# Coverage for the fuzzers in every layer, with the sanitizers that turn a quiet fault into a finding.
option(KESTRAVA_FUZZ "Build the fuzz targets, with clang" OFF)
if(KESTRAVA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
