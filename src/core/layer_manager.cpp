// The layer stack's transitions. Its banner layout is in layer_manager_banner.cpp.
#include "core/layer_manager.h"

#include "core/game_main.h"
#include "core/scene_util.h"
#include "core/ui/key_frame_animation.h"
#include "core/ui/ui_animation_manager.h"
#include "core/ui/ui_depth.h"

namespace lexivo {
namespace {

// A hook that throws must not leave the stack stuck half-way through a transition.
template <class... Args>
void CallHook(LayerMain& layer, void (LayerMain::*hook)(Args...), Args... args) {
    // Guard is given the layer along with the call, so that a failing hook is tied to it and the
    // transition's next step still runs.
    engine::Guard(&layer, [&] { (layer.*hook)(args...); });
}

}  // namespace

void LayerManager::Bind(Fields& fields) {
    fields("m_Container", m_Container);
    fields("m_LayerDefaultEnterAnimation", m_LayerDefaultEnterAnimation);
    fields("m_LayerDefaultExitAnimation", m_LayerDefaultExitAnimation);
    fields("m_DialogDefaultEnterAnimation", m_DialogDefaultEnterAnimation);
    fields("m_DialogDefaultExitAnimation", m_DialogDefaultExitAnimation);
}

void LayerManager::OnCreate() {
    // Looks at the container's direct children and skips those without a LayerMain. Layers found
    // here are attached but not yet on the stack.
    for (const Object* child : m_Container->Children()) {
        if (auto* layer = child->TryGet<LayerMain>()) Attach(*layer);
    }
}

void LayerManager::Attach(LayerMain& layer) {
    layer.m_Stack = this;
    // The manager may itself be the GameMain. When it is not, the cast gives null and the layer's
    // m_GameMain stays empty.
    layer.m_GameMain = dynamic_cast<GameMain*>(this);
    m_Layers.emplace_back(layer);
}

void LayerManager::InitLayers() {
    for (const auto& layer : m_Layers) layer->GetObject().SetActive(false);
}

LayerMain& LayerManager::AddLayer(const TemplatePtr& layerTemplate) {
    // The copy is renamed after the template's root before the duplicate check, since layers are
    // found by name. The check comes ahead of Attach, so a refused copy does not enter m_Layers.
    Object& object = Instantiate(layerTemplate, *m_Container, [&](Object& copy) {
        copy.SetName(layerTemplate->Root().Name());
        if (IsLayerAttached(copy.Name())) throw std::runtime_error("This Layer " + copy.Name() + " is already added!");
        Attach(copy.Get<LayerMain>());
    });
    SceneUtil::ResetTransformOnAttachToCanvas(object, true);
    // BringToTop activates the layer when its push really begins. If a transition is running the
    // push is queued, and the layer stays hidden until its turn although it is returned at once.
    object.SetActive(false);
    PushLayer(object.Name());
    return object.Get<LayerMain>();
}

LayerMain& LayerManager::AddOrRaiseLayer(const TemplatePtr& layerTemplate) {
    LayerMain* attached = layerTemplate ? GetLayer(layerTemplate->Root().Name()) : nullptr;
    if (!attached) return AddLayer(layerTemplate);
    PushLayer(attached->Name());
    return *attached;
}

LayerMain* LayerManager::PushLayer(std::string_view name, const Message& msg) {
    log::Debug("PushLayer {}", name);
    return PushLayer(name, true, msg);
}

// Starts a transition, or queues one while another runs; a queued push returns null. Pushing the
// current layer delivers the message and changes nothing else.
LayerMain* LayerManager::PushLayer(std::string_view name, bool animate, std::optional<Message> msg) {
    if (IsCurrentLayer(name)) {
        if (msg) DispatchMessage(name, *msg);
        return GetCurrentLayer();
    }
    if (mLayerAnimating) {
        // The queue holds one push for each name. A second push of a waiting layer is dropped
        // together with its message.
        if (std::ranges::count(mDeferredPushes, name, &DeferredPush::name) == 0) {
            mDeferredPushes.push_back({std::string(name), animate, std::move(msg)});
        }
        return nullptr;
    }

    // Looked up before the flag is set: an unknown name throws here, and the stack would otherwise
    // stay marked as animating.
    LayerMain& layer = RequireLayer(name);
    mLayerAnimating = true;
    BringToTop(layer);

    const TextAssetPtr& fallback = layer.IsDialog() ? m_DialogDefaultEnterAnimation : m_LayerDefaultEnterAnimation;
    const TextAssetPtr& enter = layer.m_EnterAnimation ? layer.m_EnterAnimation : fallback;
    // The layer is on the stack by now, so a size of 1 means it is the first one, which appears
    // without animation. A dialog pushed over Home makes the size 2 and is animated.
    if (animate && enter && mLayerStack.size() > 1) {
        const auto animation = UIAnimationManager::StartAnimation(enter, layer.GetObject());
        animation->endListener.Add(this, [this](UIAnimation&) { OnEnterAnimationEnd(); });
        if (layer.m_NormalAnimation) animation->nextAnimation = layer.m_NormalAnimation;
    } else {
        // Completes the transition within this call, so queued pushes may already have started
        // before the message below is delivered.
        OnEnterAnimationEnd();
    }
    if (msg) DispatchMessage(name, *msg);
    return &layer;
}

// A layer already on the stack is moved, not added twice. The order is read from the old current
// layer first: over an opaque layer at 0 a dialog gets SORTING_ORDER_DELTA, and a dialog over that
// one gets twice as much.
void LayerManager::BringToTop(LayerMain& layer) {
    const int previousOrder = mCurrentLayer ? mCurrentLayer->sortingOrder : 0;
    std::erase(mLayerStack, &layer);
    mLayerStack.emplace_back(layer);
    mCurrentLayer = layer;
    layer.GetObject().MoveToFront();
    layer.GetObject().SetActive(true);
    SetLayerSortingOrder(layer, previousOrder + SORTING_ORDER_DELTA);
    CallHook(layer, &LayerMain::OnShow);
    SetBannerHeightInLocal(mBannerHeight);
}

void LayerManager::OnEnterAnimationEnd() {
    LayerMain& layer = *mCurrentLayer;
    if (layer.IsOpaque()) {
        for (const auto& below : mLayerStack) {
            // Layers hidden earlier are passed over, so OnHide is not repeated for them. The
            // hidden ones keep their place on the stack and can be uncovered by a pop.
            if (below == &layer || !below->IsVisible()) continue;
            CallHook(*below, &LayerMain::OnHide);
            below->GetObject().SetActive(false);
        }
        // With everything below hidden the order can start from 0 again, which keeps it from
        // growing with each screen.
        SetLayerSortingOrder(layer, 0);
    } else if (LayerMain* below = GetUnderLayer()) {
        CallHook(*below, &LayerMain::OnTranslucentHide);
    }
    CallHook(layer, &LayerMain::OnEnterAnimationEnd);
    // The list is emptied before the layers are retired, so none is left over for the next
    // transition. This waits for the end of the animation because the old layers are still seen
    // behind the new one until then.
    for (const auto& dropped : std::exchange(mLayersToRemove, {})) Retire(*dropped);
    ContinueChains();
}

LayerMain* LayerManager::PopLayer(bool animEnable) {
    if (mLayerAnimating || mLayerStack.empty()) return nullptr;
    mLayerAnimating = true;
    LayerMain& top = *mLayerStack.back();
    // The layer below becomes current at once, while the popped one stays last on the stack until
    // its exit ends. Raising the layer below puts it in front, so the popped one is moved to the
    // front again to be seen leaving.
    UncoverLayerBelow(top);
    top.GetObject().MoveToFront();

    const TextAssetPtr& fallback = top.IsDialog() ? m_DialogDefaultExitAnimation : m_LayerDefaultExitAnimation;
    const TextAssetPtr& exit = top.m_ExitAnimation ? top.m_ExitAnimation : fallback;
    const bool animate = exit && animEnable;
    if (animate) {
        UIAnimationManager::StartAnimation(exit, top.GetObject())->endListener.Add(this, [this](UIAnimation&) {
            OnExitAnimationEnd();
        });
    }
    CallHook(top, &LayerMain::OnExitAnimationStart);
    // Comes after the start hook, so that a layer gets its exit hooks in the same order with or
    // without an animation.
    if (!animate) OnExitAnimationEnd();
    return &top;
}

void LayerManager::UncoverLayerBelow(const LayerMain& top) {
    // The popped layer is still on the stack, so the one below is second from the top. Popping the
    // last layer leaves no current one.
    mCurrentLayer = GetUnderLayer();
    if (!mCurrentLayer) return;
    // Activated ahead of its hook, as on a push, so that the hook can start routines.
    LayerMain& below = *mCurrentLayer;
    below.GetObject().MoveToFront();
    below.GetObject().SetActive(true);
    CallHook(below, top.IsOpaque() ? &LayerMain::OnShow : &LayerMain::OnTranslucentShow);
    SetBannerHeightInLocal(mBannerHeight);
}

void LayerManager::OnExitAnimationEnd() {
    // Still the popped layer, because pushes and pops that arrive during the animation do not
    // touch the stack.
    LayerMain& top = *mLayerStack.back();
    CallHook(top, &LayerMain::OnHide);
    top.GetObject().SetActive(false);
    Retire(top);
    ContinueChains();
}

void LayerManager::Retire(LayerMain& layer) {
    std::erase(mLayerStack, &layer);
    std::erase(mDisappearingLayers, &layer);
    // A layer that is kept stays attached and inactive, and can be pushed again by name. One that
    // is destroyed also loses its queued pushes, which could no longer find it.
    if (!layer.m_DestroyOnClose) return;
    std::erase(m_Layers, &layer);
    std::erase_if(mDeferredPushes, [&layer](const DeferredPush& push) { return push.name == layer.Name(); });
    layer.GetObject().Destroy();
}

void LayerManager::ContinueChains() {
    mLayerAnimating = false;
    // Dialogs being dismissed go first. Each pop without animation ends in this method again,
    // which takes the next dialog, and the queued pushes wait until the list is empty.
    if (!mDisappearingLayers.empty()) {
        if (mDisappearingLayers.front() == mCurrentLayer) PopLayer(false);
        return;
    }
    // A push of the layer that is current by now, or of an unknown one, starts no transition to continue the queue.
    while (!mDeferredPushes.empty() && !mLayerAnimating) {
        DeferredPush push = std::move(mDeferredPushes.front());
        mDeferredPushes.pop_front();
        // The push has left the queue before it runs, so one that throws is not tried again and
        // does not hold up those behind it.
        engine::Guard(this, [&] { PushLayer(push.name, push.animate, std::move(push.msg)); });
    }
}

LayerMain* LayerManager::PopToLayer(std::string_view name) {
    if (mLayerAnimating) return nullptr;
    if (IsCurrentLayer(name)) return GetCurrentLayer();
    const auto place = std::ranges::find(mLayerStack, &RequireLayer(name), &Ref<LayerMain>::Get);
    if (place != mLayerStack.end()) {
        // With Home, TopLevels and Crossword stacked, going to Home marks the latter two. The push
        // moves Home to the end, and they are retired once its enter animation is over.
        mLayersToRemove.assign(place + 1, mLayerStack.end());
    } else if (mCurrentLayer) {
        // A target that is not on the stack replaces just the current layer: A and B become A and
        // C.
        mLayersToRemove = {mCurrentLayer};
    }
    return PushLayer(name);
}

void LayerManager::DissmissDialogs() {
    if (mLayerStack.empty() || !mLayerStack.back()->IsDialog()) return;
    for (const auto& layer : mLayerStack | std::views::reverse) {
        if (!layer->IsDialog()) break;
        // Collected from the top down to the first layer that is no dialog, so Home, Pause, Shop
        // gives Shop, then Pause. The list has this order because ContinueChains compares its
        // front with the current layer.
        if (std::ranges::count(mDisappearingLayers, layer) == 0) mDisappearingLayers.push_back(layer);
    }
    // Does nothing while a transition runs; ContinueChains then begins with the list when that
    // transition ends.
    PopLayer(false);
}

void LayerManager::DispatchMessage(std::string_view name, const Message& msg) {
    // A handler may push, add or retire layers, which would upset a loop over m_Layers itself. The
    // copy avoids that, and the test skips references that have become empty meanwhile.
    for (const auto layers = m_Layers; const auto& layer : layers) {
        if (layer && layer->Name() == name && layer->HandleMessage(msg)) return;
    }
}

LayerMain* LayerManager::GetLayer(std::string_view name) const {
    // Searches the attached layers, whether or not they are on the stack or shown.
    const auto found =
        std::ranges::find_if(m_Layers, [name](const auto& layer) { return layer && layer->Name() == name; });
    return found == m_Layers.end() ? nullptr : found->Get();
}

LayerMain& LayerManager::RequireLayer(std::string_view name) const {
    if (LayerMain* layer = GetLayer(name)) return *layer;
    throw std::runtime_error("Can not find layer " + std::string(name));
}

LayerMain* LayerManager::GetUnderLayer() const {
    return mLayerStack.size() < 2 ? nullptr : mLayerStack[mLayerStack.size() - 2].Get();
}

std::vector<std::string> LayerManager::StackNames() const {
    std::vector<std::string> names;
    // Runs from the bottom of the stack to the top.
    for (const auto& layer : mLayerStack) names.push_back(layer->Name());
    return names;
}

bool LayerManager::CanClick(const LayerMain& layer) const {
    if (mLayerAnimating) return false;
    // Under a translucent top the layer directly below takes clicks as well. With fewer than two
    // layers GetUnderLayer() gives null and matches no layer, so back() is not reached on an empty
    // stack.
    return mCurrentLayer == &layer || (GetUnderLayer() == &layer && !mLayerStack.back()->IsOpaque());
}

void LayerManager::SetLayerSortingOrder(LayerMain& layer, int order) {
    auto& canvas = layer.GetObject().GetOrAdd<engine::Canvas>();
    canvas.SetOverridesSorting(true);
    canvas.SetSortingOrder(order);
    // Kept on the layer because BringToTop builds the next layer's order on it.
    layer.sortingOrder = order;
    UIDepth::ApplySortingOrderInViewTree(layer.GetObject(), order);
}

void LayerManager::OnAppPause() {
    // Set ahead of the hooks, so a layer that asks IsAppPausing() inside OnAppPause gets true.
    mIsAppPausing = true;
    for (const auto layers = m_Layers; const auto& layer : layers) {
        if (layer) CallHook(*layer, &LayerMain::OnAppPause);
    }
}

void LayerManager::OnAppResume(float pauseDuration) {
    // Cleared first for the same reason: during OnAppResume the answer is already false.
    mIsAppPausing = false;
    for (const auto layers = m_Layers; const auto& layer : layers) {
        if (layer) CallHook(*layer, &LayerMain::OnAppResume, pauseDuration);
    }
}

}  // namespace lexivo
