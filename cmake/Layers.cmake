set(COMMON_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# add_layer(NAME FOLDERS folder... [SEES folder...])
#
# An object library of all sources in the given folders of src/. Its include path holds links to its own folders and
# to those it sees, and nothing else, so an include that points upwards does not compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;SEES")
    set(view ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${view})
    foreach(folder IN LISTS layer_FOLDERS layer_SEES)
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
    endforeach()

    list(TRANSFORM layer_FOLDERS REPLACE ".+" "${CMAKE_SOURCE_DIR}/src/\\0/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    # Objects rather than an archive: most types are reached only by name, from content, and must all be linked.
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PRIVATE ${view})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
    target_link_libraries(${name} PUBLIC fmt::fmt)
endfunction()

# add_program(NAME source...): an executable on top of all layers.
function(add_program name)
    add_executable(${name} ${ARGN})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${LAYERS})
    add_dependencies(${name} build-info)
endfunction()
