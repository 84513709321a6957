# How targets are made. Sources are found by folder, so adding a file needs no change here.

# What all of our code may use: JSON, glm and logging, compiled once as a precompiled header.
add_library(lexivo_common INTERFACE)
target_include_directories(lexivo_common INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(lexivo_common INTERFACE fmt::fmt-header-only glm::glm nlohmann_json::nlohmann_json Threads::Threads)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(lexivo_precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(lexivo_precompiled PRIVATE lexivo_common)
set(LEXIVO_PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/vec2.hpp> <nlohmann/json.hpp>)
target_precompile_headers(lexivo_precompiled PRIVATE ${LEXIVO_PRECOMPILED_HEADERS})

function(lexivo_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# lexivo_library(<name> <folder>...): the static library lexivo_<name> of all sources below the folders but main.cpp.
function(lexivo_library name)
    lexivo_sources(sources ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(lexivo_${name} STATIC ${sources})
    target_link_libraries(lexivo_${name} PUBLIC lexivo_common)
    target_precompile_headers(lexivo_${name} REUSE_FROM lexivo_precompiled)
endfunction()
