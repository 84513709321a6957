/*
 * Wires up button presses and gives screens small helpers on the object tree. The attach functions
 * all lead to AttachTapoButton, which reads the tag once and registers a listener; on a press,
 * that listener calls Click, which runs the handler at once or when the press animation ends. The
 * other helpers mostly forward to one component or walk the children.
 */
#include "core/scene_util.h"

#include "core/game_main.h"
#include "core/resource_def.h"
#include "core/ui/key_frame_animation.h"
#include "core/ui/text_holder.h"
#include "core/ui/text_size_adapter.h"
#include "core/ui/ui_animation_manager.h"

namespace lexivo::SceneUtil {
namespace {

// Given just to buttons that have a press animation.
constexpr Color kHeldTint{0.88f, 0.88f, 0.88f, 1};

// Matches the whole tag, so "ButtonNoAnim" gives an empty name and its click arrives at once. The
// views refer to string literals, so listeners may keep them.
std::string_view PressAnimationOf(const Object& go) {
    if (go.Tag() == TAG_TAPO_BUTTON) return "button_click";
    if (go.Tag() == TAG_TAPO_BUTTON_ALIGNED) return "button_aligned_click";
    return {};
}

void Click(Object& go, std::string_view pressAnimation, const OnClickDelegate& onClick) {
    GameMain::PlaySound(ResourceDef::MUSIC_BUTTON_CLICK);
    if (pressAnimation.empty()) return onClick(go);
    // Tested after the sound: a press during a running click animation is still heard, but the
    // handler does not run a second time.
    if (UIAnimationManager::IsAnimatingClick(go)) return;
    const auto animation = UIAnimationManager::StartAnimation(pressAnimation, go);
    animation->isClickAnimation = true;
    animation->endListener.Add(&go, [&go, onClick](UIAnimation&) { onClick(go); });
}

}  // namespace

engine::Button& AttachTapoButton(Object& go, OnClickDelegate onClick, bool removeOldListeners) {
    const std::string_view pressAnimation = PressAnimationOf(go);
    auto& button = go.GetOrAdd<engine::Button>();
    if (!pressAnimation.empty()) button.SetHeldTint(kHeldTint);
    // Clears every listener of the button, not just those added here.
    if (removeOldListeners) button.onClick.Clear();
    // The animation name is captured now, so changing the tag later does not change the press of a
    // button already attached.
    button.onClick.Add(onClick.Owner(), [&go, pressAnimation, onClick] { Click(go, pressAnimation, onClick); });
    return button;
}

void AttachTapoButtonsInViewTree(Object& root, const OnClickDelegate& onClick, bool removeOldListeners) {
    root.ForEachInTree([&](Object& go) {
        // Inactive objects are wired too, unlike in AttachTapoButtonsByTag.
        if (go.Tag().find(TAG_TAPO_BUTTON) != std::string::npos) AttachTapoButton(go, onClick, removeOldListeners);
    });
}

void AttachTapoButtonsByTag(const OnClickDelegate& onClick, bool removeOldListeners) {
    // Tags are compared whole, so no object is met in two passes and a later pass cannot clear a
    // listener added by an earlier one.
    for (const char* tag : {TAG_TAPO_BUTTON, TAG_TAPO_BUTTON_ALIGNED, TAG_TAPO_BUTTON_NO_ANIM}) {
        AttachTapoButtonsByTag(tag, onClick, removeOldListeners);
    }
}

void AttachTapoButtonsByTag(std::string_view tag, const OnClickDelegate& onClick, bool removeOldListeners) {
    for (Object* go : FindObjectsWithTag(nullptr, tag)) AttachTapoButton(*go, onClick, removeOldListeners);
}

std::vector<Object*> FindObjectsWithTag(Object* root, std::string_view tag) {
    std::vector<Object*> found;
    (root ? *root : engine::GetScene().Root()).ForEachInTree([&](Object& go) {
        // A given root lifts the active test, so hidden objects below it are found as well.
        if (go.Tag() == tag && (root || go.IsActive())) found.push_back(&go);
    });
    return found;
}

// The search begins at the parent; a canvas on the object itself is not considered.
engine::Canvas* FindRootCanvas(const Object& go) {
    return go.Parent() ? go.Parent()->TryGetInParents<engine::Canvas>() : nullptr;
}

Vec2 GetCanvasSize() {
    return engine::GetScreen().CanvasSize();
}

void SetText(Object& go, std::string text) {
    go.Get<Text>().SetText(std::move(text));
    // Comes after SetText, so that the adapter works on the new text.
    if (auto* adapter = go.TryGet<TextSizeAdapter>()) adapter->UpdateTextSize();
}

void SetTitle(Object& go, const std::string& title) {
    if (auto* holder = go.TryGet<TextHolder>()) holder->SetText(title);
}

void SetImage(Object& go, SpritePtr sprite) {
    go.Get<Image>().SetOverrideSprite(std::move(sprite));
}
void SetImageMaterial(Object& go, engine::Material material) {
    go.Get<Image>().SetMaterial(material);
}
void SetColor(Object& go, Color color) {
    go.Get<Text>().SetColor(color);
}
void SetTagData(Object& go, int data) {
    go.Get<TagData>().data = data;
}
int GetTagData(const Object& go) {
    return go.Get<TagData>().data;
}
void SetTagObject(Object& go, std::any obj) {
    go.Get<TagData>().obj = std::move(obj);
}
// Refers into the component: a later SetTagObject changes what the caller sees.
const std::any& GetTagObject(const Object& go) {
    return go.Get<TagData>().obj;
}
void SetUIPosition(Object& go, float x, float y) {
    go.SetAnchoredPosition({x, y});
}

void ResetTransformOnAttachToCanvas(Object& go, bool fillParent) {
    go.SetLocalPosition(Vec2(0));
    go.SetScale(1);
    if (!fillParent) return;
    go.SetSizeDelta(Vec2(0));
    go.SetAnchoredPosition(Vec2(0));
}

Object& AttachDialog(const TemplatePtr& dialogTemplate, Object& canvas) {
    Object& dialog = Instantiate(dialogTemplate, canvas);
    ResetTransformOnAttachToCanvas(dialog, true);
    return dialog;
}

void SetLayerInViewTree(Object& root, int layer) {
    root.ForEachInTree([layer](Object& go) { go.SetLayer(layer); });
}

void DestroyChildren(Object& go) {
    for (const auto children = go.Children(); Object * child : children | std::views::reverse) child->DestroyNow();
}

// Looks at direct children only.
void DestroyChildrenByTag(Object& go, std::string_view tag) {
    for (const auto children = go.Children(); Object * child : children | std::views::reverse) {
        if (child->Tag() == tag) child->DestroyNow();
    }
}

void RemoveChildren(Object& go) {
    for (Object* child : go.Children()) child->Destroy();
}

// Blends the two ratios as logarithms, so both must be above zero. Ratios of 2 and 0.5 at a match
// of 0.5 give 1, where a plain average would give 1.25.
float CaculateCanvasScaleFactor(Vec2 designSize, Vec2 screenSize, float matchWidthOrHeight) {
    const Vec2 ratio = screenSize / designSize;
    return std::exp2(engine::Lerp(std::log2(ratio.x), std::log2(ratio.y), matchWidthOrHeight));
}

// Width over height, in whole numbers; 0 for a window of no height.
int GetScreenRatio() {
    const int height = static_cast<int>(engine::GetScreen().Height());
    // 1920 by 1080 gives 1, 2400 by 1080 gives 2, and a portrait window gives 0.
    return height == 0 ? 0 : static_cast<int>(engine::GetScreen().Width()) / height;
}

}  // namespace lexivo::SceneUtil
