// Stages the game's data from its sources: SVG becomes PNG, each content bundle becomes a zip, and the rest is copied.
#pragma once

#include "bake/files.h"

namespace bake {

struct Settings {
    fs::path sourceFolder;  // holds assets/ and content/
    fs::path dataFolder;
    fs::path manifestFile;
    fs::path mainFont;
    fs::path fallbackFont;
    fs::path cacheFolder;  // empty for no cache
};

// Returns how many files it wrote. Throws an error that names the source and the reason.
int Bake(const Settings& settings);

}  // namespace bake
