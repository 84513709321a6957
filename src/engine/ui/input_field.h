// Lets the player type into a Text. It takes the keyboard when pressed, and shows a caret at the end of the text.
#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/input.h"

namespace engine {

class Text;

class InputField : public Component, public PressTarget, public KeyboardTarget {
public:
    Listeners<const std::string&> onValueChanged;
    // The return key in a field of one line.
    Listeners<> onSubmit;

    const std::string& GetText() const;
    void SetText(const std::string& text);
    void Focus();

    void OnTap() override {}
    void OnTyped(const std::string& text) override;
    void OnFocusChanged(bool focused) override;
    void Bind(Fields& fields) override;
    void ReadMarkup(const Markup& element, const BindContext& context) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    Ref<Text> m_Label;
    // Shown while the field is empty.
    Ref<Object> m_Placeholder;
    int m_Limit = 100;
    bool m_Multiline = false;

    Ref<Object> m_Caret;
    bool m_Focused = false;
    double m_LastEdit = 0;
};

}  // namespace engine
