// The small components that shape a whole subtree: its place in the drawing order, its clipping and its fit to the
// window.
#pragma once

#include "engine/scene/component.h"

namespace engine {

// While it overrides the sorting, its subtree is drawn and pressed at its sorting order, free of any Clip above it.
// Equal orders go by tree order. Orders are absolute, not relative to the canvas above.
class Canvas : public Component {
public:
    // The order at which an object's graphics are drawn.
    static int OrderOf(const Object& object);

    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { Change(m_SortingOrder, order); }
    bool OverridesSorting() const { return m_OverridesSorting; }
    void SetOverridesSorting(bool overrides) { Change(m_OverridesSorting, overrides); }

    void Bind(Fields& fields) override;
    void ModifyDrawState(DrawState& state) const override;

private:
    int m_SortingOrder = 0;
    bool m_OverridesSorting = true;
};

// Makes a top-level object a root canvas: as large as the window, and measured in canvas units.
class CanvasScaler : public Component {
public:
    // See Screen::SetMatch.
    void SetMatch(float widthOrHeight);

    void OnLayout(LayoutPhase phase) override;

protected:
    void OnCreate() override { Fit(); }

private:
    void Fit();
};

// Hides whatever part of the subtree lies outside the object's rectangle, from the eye and from presses.
class Clip : public Component {
public:
    void ModifyDrawState(DrawState& state) const override;
};

// Keeps the object's rectangle on the whole window, however its parents are placed, moved or scaled. For backdrops
// and the shade behind a dialog.
class FillWindow : public Component {
public:
    void OnLayout(LayoutPhase phase) override;

protected:
    void OnEnable() override { OnLayout(LayoutPhase::Constrain); }
};

}  // namespace engine
