/*
 * Connects a screen or dialog to its scene data and to the stack that owns it. Bind reads the
 * serialized fields, OnCreate routes the buttons of the layer's tree to OnClick, and the
 * navigation calls are passed on to m_Stack. LayerManager sets that reference when it attaches the
 * layer, so none of those calls may come earlier.
 */
#include "core/layer_main.h"

#include "core/layer_manager.h"
#include "core/scene_util.h"

namespace lexivo {

void LayerMain::Bind(Fields& fields) {
    fields("m_EnterAnimation", m_EnterAnimation);
    fields("m_ExitAnimation", m_ExitAnimation);
    fields("m_NormalAnimation", m_NormalAnimation);
    fields("m_DestroyOnClose", m_DestroyOnClose);
    fields("m_BannerLayoutEnable", m_BannerLayoutEnable);
    fields("m_OffsetYOnBanner", m_OffsetYOnBanner);
}

void LayerMain::OnCreate() {
    SceneUtil::AttachTapoButtonsInViewTree(GetObject(), {this, &LayerMain::OnClick});
    // Set here after the buttons are attached, so an override that wants the back key kept away
    // has to clear it after calling this method.
    canEscape = true;
}

bool LayerMain::CanClick() const {
    return m_Stack->CanClick(*this);
}

bool LayerMain::OnBannerChange(int bannerHeight) {
    // Zero stands for no offset of its own, and false tells the caller that the layer made no
    // room.
    if (m_OffsetYOnBanner == 0) return false;
    // The height only decides whether the offset applies. With an offset of 30, banners of 50 and
    // 90 both put y at 30, and a height of 0 puts it back at 0. As y is set and not added to,
    // repeated calls do not drift.
    GetObject().SetLocalPosition({GetObject().LocalPosition().x, bannerHeight > 0 ? m_OffsetYOnBanner : 0});
    return true;
}

LayerMain* LayerMain::PushLayer(std::string_view name) {
    return m_Stack->PushLayer(name);
}

LayerMain* LayerMain::PopLayer() {
    return m_Stack->PopLayer();
}

LayerMain* LayerMain::PopToLayer(std::string_view name) {
    return m_Stack->PopToLayer(name);
}

bool LayerMain::IsAppPausing() const {
    return m_Stack->IsAppPausing();
}

}  // namespace lexivo
