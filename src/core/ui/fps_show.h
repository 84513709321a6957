// Shows the frame rate in the window's top left corner, above everything else.
#pragma once

#include "core/common.h"

namespace lexivo {

class FPSShow : public Component {
public:
    // Seconds of real time over which frames are counted.
    float f_UpdateInterval = 0.5f;

    void Bind(Fields& fields) override { fields("f_UpdateInterval", f_UpdateInterval); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void ShowRate();

    double f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
    Ref<Object> m_Overlay;
};

}  // namespace lexivo
