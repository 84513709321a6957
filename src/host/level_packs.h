// Lists the level packs that the game can download.
#pragma once

#include "host/base/context.h"
#include "host/web/bundle_shelf.h"

namespace host {

class LevelPacks {
public:
    LevelPacks(Context& context, const BundleShelf& shelf);
};

}  // namespace host
