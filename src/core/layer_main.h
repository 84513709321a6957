// Base of every screen and dialog. The layer stack calls its hooks; a click on any tagged button in its tree arrives
// at OnClick.
#pragma once

#include "core/common.h"
#include "core/layer_def.h"
#include "core/message.h"

namespace lexivo {

class GameMain;
class LayerManager;

class LayerMain : public Component {
public:
    // Set by the stack before the layer is created.
    Ref<GameMain> m_GameMain;
    // Tells a screen to rebuild itself when it is next shown.
    bool sourceDataChanged = false;
    // Whether the back key reaches the layer.
    bool canEscape = false;
    int sortingOrder = 0;

    // Pushed, or uncovered by the popping of an opaque layer.
    virtual void OnShow() {}
    // Uncovered by the popping of a translucent layer.
    virtual void OnTranslucentShow() {}
    virtual void OnEnterAnimationEnd() {}
    virtual void OnExitAnimationStart() {}
    // Popped, or covered by an opaque layer.
    virtual void OnHide() {}
    // Covered by a translucent layer.
    virtual void OnTranslucentHide() {}
    // These two reach every attached layer, shown or not. The duration is in seconds.
    virtual void OnAppResume(float /*pauseDuration*/) {}
    virtual void OnAppPause() {}
    virtual bool CanClick() const;
    virtual void OnClick(Object& /*button*/) {}
    // True when the message was meant for this layer.
    virtual bool HandleMessage(const Message&) { return false; }
    virtual bool IsOpaque() const { return true; }
    virtual bool IsDialog() const { return false; }
    virtual void OnBackPressed() { PopLayer(); }
    // True when the layer has made room for the banner by itself.
    virtual bool OnBannerChange(int bannerHeight);

    LayerMain* PushLayer(std::string_view name);
    LayerMain* PopLayer();
    LayerMain* PopToLayer(std::string_view name);
    bool IsVisible() const { return GetObject().IsActiveSelf(); }
    bool IsAppPausing() const;

    const std::string& Name() const { return GetObject().Name(); }
    // The first object of that name in the layer's tree, or a component on it. Throws when there is none.
    Object& Child(std::string_view name) const { return GetObject().Descendant(name); }
    template <class T>
    T& Child(std::string_view name) const {
        return Child(name).Get<T>();
    }

    void Bind(Fields& fields) override;

protected:
    // An override calls this first.
    void OnCreate() override;

    LayerManager& Stack() const { return *m_Stack; }

    bool m_DestroyOnClose = false;

private:
    friend class LayerManager;

    Ref<LayerManager> m_Stack;
    // Without these the stack's defaults are played.
    TextAssetPtr m_EnterAnimation;
    TextAssetPtr m_ExitAnimation;
    // Follows the enter animation.
    TextAssetPtr m_NormalAnimation;
    bool m_BannerLayoutEnable = false;
    int m_OffsetYOnBanner = 0;
};

}  // namespace lexivo
