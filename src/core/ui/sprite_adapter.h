// Strips the one-pixel marker edge from the sprite of its image, if that is a nine-patch (named "something.9").
#pragma once

#include "core/common.h"

namespace lexivo {

class SpriteAdapter : public Component {
protected:
    void OnCreate() override;
};

}  // namespace lexivo
