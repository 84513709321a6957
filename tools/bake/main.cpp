// The build step that stages the game's data. The target lexivo_assets runs it.

#include <cstdlib>
#include <iostream>

#include "bake/baker.h"

namespace {

// Hands the five command-line arguments and a cache folder to Bake, and turns an exception into a
// message on standard error and a failing exit code. The cache goes below XDG_CACHE_HOME, or else
// below HOME; a variable that is set but empty counts as unset, and without either the path stays
// empty.
std::filesystem::path CacheFolder() {
    for (const auto& [variable, below] : {std::pair{"XDG_CACHE_HOME", "lexivo"}, {"HOME", ".cache/lexivo"}}) {
        const char* folder = std::getenv(variable);
        if (folder && *folder) return std::filesystem::path(folder) / below;
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: lexivo_bake SOURCE_FOLDER DATA_FOLDER MANIFEST MAIN_FONT FALLBACK_FONT\n";
        return EXIT_FAILURE;
    }
    try {
        const int written = bake::Bake({argv[1], argv[2], argv[3], argv[4], argv[5], CacheFolder()});
        if (written > 0) std::cout << "Files baked: " << written << '\n';
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
