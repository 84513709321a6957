// Keeps a part of a layer that has a sorting order of its own in step with the order that the stack gives the layer.
#pragma once

#include "core/common.h"

namespace lexivo {

class UIDepth : public Component {
public:
    // Relative to the layer.
    int order = 0;
    // The object gets a canvas of its own. Otherwise the particles and sprites in its subtree are shifted.
    bool isUI = false;

    static void ApplySortingOrderInViewTree(Object& root, int layerOrder);
    // Only graphics with an order of their own move; the others follow their canvas anyway.
    static void SetRenderOrder(Object& root, int rootOrderDelta);

    void SetOrder(int layerOrder);

    void Bind(Fields& fields) override;

protected:
    void OnStart() override;

private:
    // The layer's order as last applied.
    int rootOrder = -1;
};

}  // namespace lexivo
