/*
 * Closes a dialog only when the layer stack allows it and builds the dimming panels around a
 * control. The back key and button clicks end either in the listener or in Dissmiss, which asks
 * the stack before it pops. DissmissWhenOnTop and Leave wait for the dialog to be on top and then
 * take that same path.
 */
#include "core/dialog.h"

#include "core/color_util.h"
#include "core/layer_manager.h"

namespace lexivo {

void Dialog::Bind(Fields& fields) {
    LayerMain::Bind(fields);
    fields("m_BanEscape", m_BanEscape);
    fields("m_BackButton", m_BackButton);
}

void Dialog::OnCreate() {
    LayerMain::OnCreate();
    // GameMain passes the back key on only to a layer with canEscape, so m_BanEscape silences
    // m_BackButton for that key too.
    canEscape = !m_BanEscape;
}

void Dialog::OnClick(Object& button) {
    if (CanClick()) listener(*this, button);
}

void Dialog::OnBackPressed() {
    m_BackButton ? OnClick(*m_BackButton) : Dissmiss();
}

void Dialog::Dissmiss() {
    if (Stack().CanClick(*this)) PopLayer();
}

void Dialog::DissmissWhenOnTop() {
    if (IsOnTop()) return Dissmiss();
    CallLater(engine::kDeltaTime, [this] { DissmissWhenOnTop(); });
}

bool Dialog::IsOnTop() const {
    return Stack().GetCurrentLayer() == this && !Stack().IsLayerAnimating();
}

Routine Dialog::Leave() {
    while (!IsOnTop()) co_await NextFrame();
    // Nothing suspends between the last check and this call, so no other layer can slip on top in
    // between.
    Dissmiss();
}

Object& Dialog::AddMask(const Object& refRt, Vec2 margin, MaskType maskType, std::string_view color) {
    Object* named = GetObject().TryDescendant("mask");
    Object& container = named ? *named : GetObject();
    const Rect target = refRt.RectIn(container);
    const auto rounded = [](Vec2 point) { return Vec2(std::nearbyint(point.x), std::nearbyint(point.y)); };
    // The margin widens the target on both sides: (10, 10) to (50, 30) with margin (5, 5) gives a
    // hole from (5, 5) to (55, 35).
    const Rect hole{rounded(target.min - margin), rounded(target.max + margin)};

    // The sides towards the hole hang on the container's pivot, the others on its edges.
    Object& panel = container.AddChild("submask");
    const auto place = [&panel](const Rect& anchors, Vec2 pivot, const Rect& offsets) {
        panel.SetAnchors(anchors.min, anchors.max);
        panel.SetPivot(pivot);
        panel.SetOffsets(offsets.min, offsets.max);
    };
    const Vec2 p = container.Pivot();
    switch (maskType) {
        case MaskType::Top: place({{0, p.y}, {1, 1}}, {0, 1}, {{0, hole.max.y}, {0, 0}}); break;
        case MaskType::Bottom: place({{0, 0}, {1, p.y}}, {0, 0}, {{0, 0}, {0, hole.min.y}}); break;
        case MaskType::Left: place({{0, p.y}, p}, {0, 0}, {{0, hole.min.y}, {hole.min.x, hole.max.y}}); break;
        case MaskType::Right: place({p, {1, p.y}}, {0, 0}, {{hole.max.x, hole.min.y}, {0, hole.max.y}}); break;
    }
    // The alpha comes first in the text, so "99000000" gives the default colour.
    panel.Add<Image>().SetColor(color.empty() ? DEFAULT_MASK_COLOR : ColorUtil::HexToColor(color));
    return panel;
}

void Dialog::AddMaskAround(const Object& refRt, Vec2 margin, std::string_view color) {
    // Top and Bottom span the full width, Left and Right only the hole's height, so the
    // translucent panels do not overlap and darken twice.
    for (const MaskType side : {MaskType::Top, MaskType::Left, MaskType::Right, MaskType::Bottom})
        AddMask(refRt, margin, side, color);
}

}  // namespace lexivo
