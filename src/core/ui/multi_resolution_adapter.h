// Overrides for particular devices, set in the template as in Ipad.Apply="true" Ipad.Width="inf" Ipad.Scale.x="0.8".
#pragma once

#include <limits>

#include "core/common.h"

namespace lexivo {

// NaN ("nan") leaves the object's value as it is, and infinity ("inf") stands for the size of the canvas.
struct DeviceValue {
    float value = std::numeric_limits<float>::quiet_NaN();
};

void ParseField(DeviceValue& field, std::string_view text, const engine::BindContext& context);

struct DeviceConfig {
    bool Apply = false;
    bool ShowOnThisConfig = true;
    // When the component is created, rather than when it starts.
    bool ApplyOnAwake = false;
    DeviceValue X, Y, Width, Height, Top, Bottom, Left, Right, ScaleX, ScaleY;
    SpritePtr Sprite;
};

// For objects outside the canvas, of which it changes only the scale.
class MultiResolutionAdapter3D : public Component {
public:
    DeviceConfig Ipad, IphoneX;

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual void BindConfig(Fields& fields, const std::string& prefix, DeviceConfig& config);
    // Null when none is for this device.
    virtual void OnConfigChosen(const DeviceConfig*) {}
    virtual void ApplyConfig(const DeviceConfig& config);

private:
    const DeviceConfig* _usingConfig = nullptr;
};

// Also changes the rectangle and the sprite.
class MultiResolutionAdapter : public MultiResolutionAdapter3D {
public:
    // The object exists only on the devices whose configuration says so.
    bool MutualMode = false;

    void Bind(Fields& fields) override;

protected:
    void BindConfig(Fields& fields, const std::string& prefix, DeviceConfig& config) override;
    void OnConfigChosen(const DeviceConfig* config) override;
    void ApplyConfig(const DeviceConfig& config) override;
};

}  // namespace lexivo
