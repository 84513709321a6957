// The attached layers, and the back stack of those that are shown. One transition runs at a time: meanwhile pushes
// wait their turn, pops are refused and no layer takes clicks.
#pragma once

#include <deque>

#include "core/layer_main.h"

namespace lexivo {

class BannerLayoutAnimation;

class LayerManager : public Component {
public:
    static constexpr int SORTING_ORDER_DELTA = 100;

    // Hides every attached layer.
    void InitLayers();
    // Attaches a copy of the template and pushes it. Throws when a layer of its name is attached already.
    LayerMain& AddLayer(const TemplatePtr& layerTemplate);
    // The same, but a layer that is attached already is brought to the top. A screen that opens on a timer can bury a
    // dialog, which the player may then ask for again.
    LayerMain& AddOrRaiseLayer(const TemplatePtr& layerTemplate);

    // Null when the push has to wait. The message arrives after OnShow. Throws for an unknown name.
    LayerMain* PushLayer(std::string_view name, bool animate = true, std::optional<Message> msg = std::nullopt);
    LayerMain* PushLayer(std::string_view name, const Message& msg);
    // Both give null when they are refused.
    LayerMain* PopLayer(bool animEnable = true);
    LayerMain* PopToLayer(std::string_view name);
    // Closes the run of dialogs on top, without animation.
    void DissmissDialogs();

    // The layer need not be on the stack.
    void DispatchMessage(std::string_view name, const Message& msg);

    LayerMain* GetLayer(std::string_view name) const;
    bool IsLayerAttached(std::string_view name) const { return GetLayer(name) != nullptr; }
    LayerMain* GetCurrentLayer() const { return mCurrentLayer.Get(); }
    bool IsCurrentLayer(std::string_view name) const { return mCurrentLayer && mCurrentLayer->Name() == name; }
    LayerMain* GetUnderLayer() const;
    // Bottom first.
    std::vector<std::string> StackNames() const;
    bool IsLayerAnimating() const { return mLayerAnimating; }
    bool CanClick(const LayerMain& layer) const;

    // In the layers' units; 0 without a banner.
    void SetBannerHeightInLocal(int bannerHeight);

    void OnAppPause();
    void OnAppResume(float pauseDuration);
    bool IsAppPausing() const { return mIsAppPausing; }

    void Bind(Fields& fields) override;

protected:
    // Attaches the layers that the scene has put in the container. Those are created after this component.
    void OnCreate() override;

    Ref<Object> m_Container;

private:
    struct DeferredPush {
        std::string name;
        bool animate;
        std::optional<Message> msg;
    };

    void Attach(LayerMain& layer);
    LayerMain& RequireLayer(std::string_view name) const;
    void BringToTop(LayerMain& layer);
    void OnEnterAnimationEnd();
    void OnExitAnimationEnd();
    void UncoverLayerBelow(const LayerMain& top);
    void Retire(LayerMain& layer);
    void ContinueChains();
    static void SetLayerSortingOrder(LayerMain& layer, int order);

    TextAssetPtr m_LayerDefaultEnterAnimation;
    TextAssetPtr m_LayerDefaultExitAnimation;
    TextAssetPtr m_DialogDefaultEnterAnimation;
    TextAssetPtr m_DialogDefaultExitAnimation;

    std::vector<Ref<LayerMain>> m_Layers;
    std::vector<Ref<LayerMain>> mLayerStack;
    std::deque<DeferredPush> mDeferredPushes;
    // Dialogs that close one after the other, top first.
    std::vector<Ref<LayerMain>> mDisappearingLayers;
    // Those that leave the stack when the running push ends.
    std::vector<Ref<LayerMain>> mLayersToRemove;
    Ref<LayerMain> mCurrentLayer;
    bool mLayerAnimating = false;
    bool mIsAppPausing = false;
    int mBannerHeight = 0;
    std::shared_ptr<BannerLayoutAnimation> mBannerLayoutAnimation;
};

}  // namespace lexivo
