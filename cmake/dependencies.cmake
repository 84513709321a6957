# Every library comes from the system; packages.txt names them for Debian. Most are shared objects. Each one costs the
# game time at start, before its first frame, so those that it would load for little are compiled in or linked from
# Debian's static archives instead, and libcurl, libzip, SDL_mixer and libmicrohttpd are loaded when they are first
# needed (see engine/platform/shared_library.h).

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

# The game takes only its header, and loads the library with its first request.
find_package(CURL REQUIRED)
find_package(Freetype REQUIRED)
# The game reads and writes nothing but PNG, which FreeType loads libpng for in any case.
find_package(PNG REQUIRED)
# For the asset baker only.
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
# The game takes only its header, and loads the library as it opens the sound device.
pkg_check_modules(SDL_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
# The feature macros that pkg-config adds for SDL are not needed and would invalidate the precompiled header.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")
# The game takes only its header, and loads the library with the first archive.
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
# The host takes only its header, and loads the library for its web server once the first frame is up.
pkg_check_modules(MICROHTTPD REQUIRED IMPORTED_TARGET libmicrohttpd)

find_package(CLI11 REQUIRED)
# Compiled into the program, as the library is by default; Debian's own target would load it as a shared object.
find_package(tomlplusplus REQUIRED)
add_library(lexivo_toml INTERFACE)
target_include_directories(lexivo_toml INTERFACE $<TARGET_PROPERTY:tomlplusplus::tomlplusplus,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(lexivo_toml INTERFACE TOML_HEADER_ONLY=1)

# lexivo_archive(<name> <archive file> [<what it needs>...]): the imported target Archive::<name>.
function(lexivo_archive name file)
    find_library(LEXIVO_ARCHIVE_${name} ${file} REQUIRED)
    add_library(Archive::${name} STATIC IMPORTED)
    set_target_properties(Archive::${name} PROPERTIES IMPORTED_LOCATION ${LEXIVO_ARCHIVE_${name}}
                                                      INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

lexivo_archive(sqlite3 libsqlite3.a m Threads::Threads ${CMAKE_DL_LIBS})
lexivo_archive(pugixml libpugixml.a)

find_package(GTest REQUIRED)
# Only the tests' stand-ins for outside servers use it.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(benchmark REQUIRED)
