// Helpers on a screen's object tree, above all the wiring that gives every button the same sound and press.
#pragma once

#include "core/common.h"
#include "core/tag_data.h"

namespace lexivo {

// The button that was clicked.
using OnClickDelegate = Callback<Object&>;

namespace SceneUtil {

// Tags that mark buttons. With the first two, the click arrives when the press animation has ended.
inline constexpr char TAG_TAPO_BUTTON[] = "Button";
inline constexpr char TAG_TAPO_BUTTON_ALIGNED[] = "ButtonAligned";
inline constexpr char TAG_TAPO_BUTTON_NO_ANIM[] = "ButtonNoAnim";

// Attaching twice without removing the old listeners makes one click run twice.
engine::Button& AttachTapoButton(Object& go, OnClickDelegate onClick, bool removeOldListeners = false);
// Every object in the tree whose tag contains "Button".
void AttachTapoButtonsInViewTree(Object& root, const OnClickDelegate& onClick, bool removeOldListeners = false);
// Every active object of the scene with one of the three tags, or with the given one.
void AttachTapoButtonsByTag(const OnClickDelegate& onClick, bool removeOldListeners = false);
void AttachTapoButtonsByTag(std::string_view tag, const OnClickDelegate& onClick, bool removeOldListeners = false);

// Depth first, beginning with `root` itself; null when there is none. Object::Descendant is the form that throws.
inline Object* FindChild(Object& root, std::string_view name) {
    return root.TryDescendant(name);
}
// Every object has a rectangle and is its own transform.
inline constexpr auto FindChildTransform = FindChild;
inline constexpr auto FindChildRectTransform = FindChild;
// In tree order. Without a root, among the scene's active objects.
std::vector<Object*> FindObjectsWithTag(Object* root, std::string_view tag);
engine::Canvas* FindRootCanvas(const Object& go);
Vec2 GetCanvasSize();

// These throw when the object lacks the component; SetTitle then does nothing.
void SetText(Object& go, std::string text);
void SetTitle(Object& go, const std::string& title);
void SetImage(Object& go, SpritePtr sprite);
void SetImageMaterial(Object& go, engine::Material material);
void SetColor(Object& go, Color color);
void SetTagData(Object& go, int data);
int GetTagData(const Object& go);
void SetTagObject(Object& go, std::any obj);
const std::any& GetTagObject(const Object& go);

void SetUIPosition(Object& go, float x, float y);
void ResetTransformOnAttachToCanvas(Object& go, bool fillParent);
Object& AttachDialog(const TemplatePtr& dialogTemplate, Object& canvas);
void SetLayerInViewTree(Object& root, int layer);
// The first two destroy at once, the third at the end of the frame.
void DestroyChildren(Object& go);
void DestroyChildrenByTag(Object& go, std::string_view tag);
void RemoveChildren(Object& go);
// Templates ship without such objects, so there is nothing to remove.
inline void RemoveEditorOnlyObjects(Object&) {}

float CaculateCanvasScaleFactor(Vec2 designSize, Vec2 screenSize, float matchWidthOrHeight = 0.5f);
// The whole number of times that the screen's height goes into its width.
int GetScreenRatio();

}  // namespace SceneUtil

namespace ExtendFunc {

// By a path of names joined by "/"; null when there is none.
inline Object* FindChild(Object& go, std::string_view path) {
    return go.TryFind(path);
}

}  // namespace ExtendFunc
}  // namespace lexivo
