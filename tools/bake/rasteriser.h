// Turns SVG text into PNG bytes with rsvg-convert. Results are kept in a cache that is addressed by content, so
// that every build folder of a user shares them. Safe to use from several threads.
#pragma once

#include "bake/files.h"

namespace bake {

class Rasteriser {
public:
    // Works without the cache when its folder is empty or cannot be written.
    explicit Rasteriser(fs::path cacheFolder);

    // Identifies what Render would return.
    std::string Key(std::string_view svg, double zoom) const;
    std::string Render(std::string_view svg, double zoom) const;

private:
    fs::path m_CacheFolder;
    std::string m_ConverterStamp;
};

}  // namespace bake
