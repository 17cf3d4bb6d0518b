# The baker, and the two things it makes of assets/:
#   generated/  headers that name every sprite and sound, and tables of their frames and lengths
#   data/       the atlases and audio files that the game loads
# Names are written first and apart, so the game compiles while the slow baking runs.

set(DRASKEL_BAKE_CACHE ${CMAKE_SOURCE_DIR}/build/bake-cache
    CACHE PATH "Where baked assets are kept, by content, for every build to reuse")

set(assets ${CMAKE_SOURCE_DIR}/assets)
set(generated ${CMAKE_BINARY_DIR}/generated)
set(data ${CMAKE_BINARY_DIR}/data)

# Builds bake-<name> from tools/bake/<name>/.
function(add_baker name)
  file(GLOB sources CONFIGURE_DEPENDS tools/bake/${name}/*.cpp)
  add_library(${name}_baking STATIC ${sources})
  target_link_libraries(${name}_baking PUBLIC baking ${ARGN})
  add_executable(bake-${name} tools/bake/bake_${name}.cpp)
  target_link_libraries(bake-${name} PRIVATE ${name}_baking)
endfunction()

# Runs a baker's two passes over SOURCES, giving HEADERS and generated/<name>_table.cpp.
function(bake name)
  cmake_parse_arguments(arg "" "" "SOURCES;HEADERS" ${ARGN})
  # The list itself is an input, so that a deleted source is noticed too.
  set(listing ${generated}/${name}.sources)
  file(CONFIGURE OUTPUT ${listing} CONTENT "${arg_SOURCES}")
  set(folders ${assets} ${generated} ${data} ${DRASKEL_BAKE_CACHE})

  add_custom_command(
    OUTPUT ${generated}/${name}.named
    BYPRODUCTS ${arg_HEADERS}
    COMMAND bake-${name} names ${folders}
    COMMAND ${CMAKE_COMMAND} -E touch ${generated}/${name}.named
    DEPENDS bake-${name} ${arg_SOURCES} ${listing}
    COMMENT "Naming ${name}")
  add_custom_command(
    OUTPUT ${generated}/${name}.baked
    BYPRODUCTS ${generated}/${name}_table.cpp
    COMMAND bake-${name} bake ${folders}
    COMMAND ${CMAKE_COMMAND} -E touch ${generated}/${name}.baked
    DEPENDS bake-${name} ${arg_SOURCES} ${listing} ${generated}/${name}.named
    COMMENT "Baking ${name}")

  add_custom_target(${name}_names DEPENDS ${generated}/${name}.named)
  add_custom_target(${name}_baked DEPENDS ${generated}/${name}.baked)
  add_dependencies(${name}_baked ${name}_names)
  add_dependencies(asset_names ${name}_names)
  add_dependencies(asset_tables ${name}_baked)
  target_sources(asset_tables PRIVATE ${generated}/${name}_table.cpp)
endfunction()

add_library(baking STATIC tools/bake/kitchen.cpp)
target_include_directories(baking PUBLIC tools src)
target_link_libraries(baking PUBLIC fmt::fmt PkgConfig::toml Threads::Threads)

# Code compiles against asset_names; only programs link asset_tables.
add_library(asset_names INTERFACE)
target_include_directories(asset_names INTERFACE src ${generated})
add_library(asset_tables STATIC)
target_link_libraries(asset_tables PUBLIC asset_names)

# Art: one header for each folder that holds sources, so a new sprite rebuilds little.
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${assets}/art/*.toml)
set(art_headers ${art_sources})
list(TRANSFORM art_headers REPLACE "^.*/assets/art/(.+)/[^/]+$" "${generated}/art/\\1.hpp")
list(FILTER art_headers INCLUDE REGEX "\\.hpp$")
list(REMOVE_DUPLICATES art_headers)
add_baker(art PkgConfig::svg)
bake(art SOURCES ${art_sources} HEADERS ${art_headers})

file(GLOB_RECURSE audio_sources CONFIGURE_DEPENDS ${assets}/sound/* ${assets}/music/*)
add_baker(audio)
bake(audio SOURCES ${audio_sources} HEADERS ${generated}/sounds.hpp ${generated}/music.hpp)
