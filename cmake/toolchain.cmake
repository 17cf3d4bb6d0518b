# Compiler settings and libraries, shared by the game, the tools and the tests.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

option(DRASKEL_SANITIZE "Assertions, address and undefined-behaviour sanitizers")

# Holds for the targets that are added after the call.
macro(sanitize_if_asked)
  if(DRASKEL_SANITIZE)
    add_compile_options(-O1 -g1 -UNDEBUG -D_GLIBCXX_ASSERTIONS
                        -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
  endif()
endmacro()

# Saves most of a minute of ./check. The release build goes without: it shows a missing include.
function(precompile_if_sanitizing target)
  if(DRASKEL_SANITIZE)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# Fused multiply-adds round differently, and a recorded run must replay alike in every build.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror=return-type)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(toml REQUIRED IMPORTED_TARGET tomlplusplus)
pkg_check_modules(svg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libpng)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer epoxy libpng)
