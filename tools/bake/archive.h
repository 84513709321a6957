// Packs outputs into a zip archive. The same entries always give the same bytes, so a bundle's checksum is stable.
#pragma once

#include "bake/stage.h"

namespace bake {

std::string Zip(const std::vector<Output>& entries);

}  // namespace bake
