// A translucent layer that closes on the back key and reports its clicks to a listener. It can dim the screen around
// a control, as the guides do.
#pragma once

#include "core/layer_main.h"

namespace lexivo {

class Dialog;

// The dialog and the button that was clicked.
using OnDialogClickDelegate = Callback<Dialog&, Object&>;

enum class MaskType { Top, Bottom, Left, Right };

class Dialog : public LayerMain {
public:
    static constexpr Color DEFAULT_MASK_COLOR = Color::From({0, 0, 0, 0x99});

    OnDialogClickDelegate listener;

    // Does nothing while a transition runs.
    void Dissmiss();
    // For a dialog that is destroyed on closing, when the word to close may come while it is appearing or is covered.
    void DissmissWhenOnTop();

    // Adds a panel that dims one side of the target and takes the presses there. Panels go under the child "mask",
    // or else under the dialog itself. `color` is a hex text; empty gives the default.
    Object& AddMask(const Object& refRt, Vec2 margin, MaskType maskType, std::string_view color = {});
    void AddMaskAround(const Object& refRt, Vec2 margin, std::string_view color = {});

    void OnClick(Object& button) override;
    bool IsOpaque() const override { return false; }
    bool IsDialog() const override { return true; }
    void OnBackPressed() override;
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

    // Neither covered nor in a transition.
    bool IsOnTop() const;
    // Closes a dialog of the scene as soon as it is on top. Being a routine, it never outlasts this showing.
    Routine Leave();

    bool m_BanEscape = false;
    // With one, the back key clicks this button rather than closing the dialog behind its listener's back.
    Ref<Object> m_BackButton;
};

}  // namespace lexivo
