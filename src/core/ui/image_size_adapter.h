// Keeps an image's rectangle in the proportions of its sprite: one side is given, and the other follows.
#pragma once

#include "core/common.h"

namespace lexivo {

class ImageSizeAdapter : public Component {
public:
    // The width is the given side.
    bool m_FillWidth = false;

    void Bind(Fields& fields) override { fields("m_FillWidth", m_FillWidth); }

protected:
    void OnEnable() override { OnRectChanged(); }
    void OnRectChanged() override;
};

}  // namespace lexivo
