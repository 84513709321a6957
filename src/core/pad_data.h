// Artwork that screens would show in place of their own on a tablet. The first one created is the instance.
#pragma once

#include "core/common.h"

namespace lexivo {

class PadData : public Component {
public:
    SpritePtr homeBg;
    SpritePtr completeBg;
    SpritePtr tableBg;
    SpritePtr subsTop;

    static Ref<PadData>& instance() { return engine::Global<Ref<PadData>>(); }

    void Bind(Fields& fields) override {
        fields("homeBg", homeBg);
        fields("completeBg", completeBg);
        fields("tableBg", tableBg);
        fields("subsTop", subsTop);
    }

protected:
    void OnCreate() override {
        if (!instance()) instance() = this;
    }
};

}  // namespace lexivo
