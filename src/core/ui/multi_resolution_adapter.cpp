/*
 * Adjusts an object's layout to the device it runs on. Creation picks the iPad or iPhone X
 * settings, if they are switched on, and applies them at once or leaves them for the start. The
 * base class handles the scale; the derived one adds size, position, margins, sprite and
 * visibility, then calls the base. Without a matching configuration the layout stays as it was
 * built.
 */
#include "core/ui/multi_resolution_adapter.h"

#include "core/app_utils.h"
#include "core/scene_util.h"

namespace lexivo {

namespace {

// Works on each axis alone: NaN keeps the current value and infinity takes the canvas size. A
// current (100, 50) with NaN and 80 becomes (100, 80).
Vec2 Overridden(Vec2 current, DeviceValue x, DeviceValue y) {
    const Vec2 wanted(x.value, y.value);
    for (const int axis : {0, 1}) {
        if (std::isnan(wanted[axis])) continue;
        current[axis] = std::isinf(wanted[axis]) ? SceneUtil::GetCanvasSize()[axis] : wanted[axis];
    }
    return current;
}

}  // namespace

// The two words are handled here because Overridden gives them meanings of their own; other text
// goes to the engine's parser.
void ParseField(DeviceValue& field, std::string_view text, const engine::BindContext& context) {
    if (text == "nan") {
        field = {};
    } else if (text == "inf") {
        field.value = INFINITY;
    } else {
        engine::ParseField(field.value, text, context);
    }
}

void MultiResolutionAdapter3D::Bind(Fields& fields) {
    BindConfig(fields, "Ipad.", Ipad);
    BindConfig(fields, "IphoneX.", IphoneX);
}

// The prefix keeps the two devices' fields apart, as in "Ipad.Scale.x".
void MultiResolutionAdapter3D::BindConfig(Fields& fields, const std::string& prefix, DeviceConfig& config) {
    fields(prefix + "Apply", config.Apply);
    fields(prefix + "ApplyOnAwake", config.ApplyOnAwake);
    fields(prefix + "Scale.x", config.ScaleX);
    fields(prefix + "Scale.y", config.ScaleY);
}

void MultiResolutionAdapter3D::OnCreate() {
    const auto device = AppUtils::GetDeviceType();
    if (device == AppUtils::DeviceType::IPAD && Ipad.Apply) _usingConfig = &Ipad;
    if (device == AppUtils::DeviceType::IPHONEX && IphoneX.Apply) _usingConfig = &IphoneX;
    // Called even with no configuration chosen, since mutual mode has to hide the object then.
    OnConfigChosen(_usingConfig);
    if (_usingConfig && _usingConfig->ApplyOnAwake) ApplyConfig(*_usingConfig);
}

void MultiResolutionAdapter3D::OnStart() {
    // The counterpart of the test in OnCreate, so a configuration is applied in one of the two
    // places and not in both.
    if (_usingConfig && !_usingConfig->ApplyOnAwake) ApplyConfig(*_usingConfig);
}

void MultiResolutionAdapter3D::ApplyConfig(const DeviceConfig& config) {
    GetObject().SetScale(Overridden(GetObject().Scale(), config.ScaleX, config.ScaleY));
}

void MultiResolutionAdapter::Bind(Fields& fields) {
    MultiResolutionAdapter3D::Bind(fields);
    fields("MutualMode", MutualMode);
}

void MultiResolutionAdapter::BindConfig(Fields& fields, const std::string& prefix, DeviceConfig& config) {
    MultiResolutionAdapter3D::BindConfig(fields, prefix, config);
    fields(prefix + "ShowOnThisConfig", config.ShowOnThisConfig);
    fields(prefix + "X", config.X);
    fields(prefix + "Y", config.Y);
    fields(prefix + "Width", config.Width);
    fields(prefix + "Height", config.Height);
    fields(prefix + "Top", config.Top);
    fields(prefix + "Bottom", config.Bottom);
    fields(prefix + "Left", config.Left);
    fields(prefix + "Right", config.Right);
    fields(prefix + "Sprite", config.Sprite);
}

void MultiResolutionAdapter::OnConfigChosen(const DeviceConfig* config) {
    // In mutual mode the object stays only where the chosen configuration says so. This only ever
    // hides; it does not activate an inactive object.
    if (MutualMode && !(config && config->ShowOnThisConfig)) GetObject().SetActive(false);
}

void MultiResolutionAdapter::ApplyConfig(const DeviceConfig& config) {
    Object& object = GetObject();
    if (Image* image = object.TryGet<Image>(); image && config.Sprite) image->SetSprite(config.Sprite);
    object.SetSizeDelta(Overridden(object.SizeDelta(), config.Width, config.Height));
    object.SetAnchoredPosition(Overridden(object.AnchoredPosition(), config.X, config.Y));
    // Margins matter only to a rectangle whose anchors span its whole parent on some axis. They
    // come after size and position, so that they have the last word.
    if (const Vec2 span = object.AnchorMax() - object.AnchorMin(); span.x >= 1 || span.y >= 1) {
        // Right and Top count inwards, opposite to OffsetMax, hence the two minus signs. A Right
        // of 20 sets the x offset to -20, and NaN turns -5 into 5 and back, keeping it.
        object.SetOffsets(Overridden(object.OffsetMin(), config.Left, config.Bottom),
                          -Overridden(-object.OffsetMax(), config.Right, config.Top));
    }
    MultiResolutionAdapter3D::ApplyConfig(config);
}

}  // namespace lexivo
