// Gives a text's object the size of the text: when it is created, and after each SceneUtil::SetText.
#pragma once

#include "core/common.h"

namespace lexivo {

class TextSizeAdapter : public Component {
public:
    void UpdateTextSize();

protected:
    void OnCreate() override { UpdateTextSize(); }
};

}  // namespace lexivo
