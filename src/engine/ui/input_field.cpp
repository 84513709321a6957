/*
 * Edits text that is stored in the label itself, so there is no second copy to keep in step. Typed
 * text and outside calls both go through SetText, which applies the limit, the placeholder and the
 * notification. The caret is a child of the label that OnLateUpdate moves and blinks while the
 * field has focus.
 */
#include "engine/ui/input_field.h"

#include "engine/assets/markup.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// In the label's units.
constexpr float kCaretWidth = 4;
// The share of the caret's height that reaches below the text's baseline.
constexpr float kCaretBelowBaseline = 0.15f;
// Seconds of game time, from the last edit.
constexpr double kBlinkPeriod = 1.1;

}  // namespace

const std::string& InputField::GetText() const {
    return m_Label->GetText();
}

void InputField::SetText(const std::string& text) {
    // The limit counts code points, not bytes, so the cut never splits a character's UTF-8
    // sequence.
    const std::string kept = EncodeUtf8(DecodeUtf8(text).substr(0, m_Limit));
    // Before the early return, because OnCreate passes the label's own text just to bring the
    // placeholder in line.
    if (m_Placeholder) m_Placeholder->SetActive(kept.empty());
    if (kept == GetText()) return;
    m_Label->SetText(kept);
    onValueChanged.Notify(kept);
}

void InputField::Focus() {
    GetInput().SetFocus(this);
}

void InputField::OnTyped(const std::string& text) {
    std::u32string value = DecodeUtf8(GetText());
    for (const char32_t character : DecodeUtf8(text)) {
        // One event may hold several keys: "ab\bc" adds "ac". A backspace on empty text does
        // nothing, and other control characters are dropped.
        if (character == '\b' && !value.empty()) value.pop_back();
        if (character >= ' ' || (character == '\n' && m_Multiline)) value += character;
    }
    m_LastEdit = GameTime();
    SetText(EncodeUtf8(value));
    // Comes after SetText, so that listeners find the final text. Only a return key that arrives
    // alone submits.
    if (!m_Multiline && text == "\n") onSubmit.Notify();
}

void InputField::OnFocusChanged(bool focused) {
    m_Focused = focused;
    m_LastEdit = GameTime();
}

void InputField::Bind(Fields& fields) {
    fields("label", m_Label);
    fields("placeholder", m_Placeholder);
    fields("limit", m_Limit);
    fields("multiline", m_Multiline);
}

void InputField::ReadMarkup(const Markup& element, const BindContext& context) {
    Component::ReadMarkup(element, context);
    if (!m_Label) element.Fail("an input field needs \"label\"");
}

void InputField::OnCreate() {
    m_Caret = m_Label->GetObject().AddChild("caret");
    m_Caret->SetActive(false);
    m_Caret->SetPivot({0, kCaretBelowBaseline});
    m_Caret->SetSize({kCaretWidth, m_Label->FontSize()});
    m_Caret->Add<Image>().SetColor(m_Label->GetColor());
    SetText(GetText());
}

void InputField::OnLateUpdate() {
    // The caret shows for the first 0.55 seconds of each 1.1. An edit or new focus restarts the
    // period, so it stays visible during steady typing.
    m_Caret->SetActive(m_Focused && std::fmod(GameTime() - m_LastEdit, kBlinkPeriod) < kBlinkPeriod / 2);
    if (m_Focused) m_Caret->SetLocalPosition(m_Label->EndOfText());
}

void InputField::OnDisable() {
    // Without the check, disabling this field would take the focus from another one.
    if (m_Focused) GetInput().SetFocus(nullptr);
}

}  // namespace engine
