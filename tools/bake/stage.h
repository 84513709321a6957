// Keeps a folder in step with a list of outputs. A manifest remembers what each file was made from, so that only
// changed files are made again and files that are no longer listed are removed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/files.h"

namespace bake {

struct Output {
    fs::path path;                      // relative to the staged folder
    fs::path source;                    // named in error messages
    std::string key;                    // one word that changes whenever the bytes would
    std::function<std::string()> make;  // returns the bytes; may run on any thread
};

// Returns how many files it wrote. When some cannot be made it finishes the others, then throws one error that names
// every failure.
int Stage(const std::vector<Output>& outputs, const fs::path& folder, const fs::path& manifestFile);

}  // namespace bake
