/*
 * Gives a dialog's named child objects their texts, picture and actions. Every way of closing ends
 * in CloseWith, which plays the animation, destroys the object when that is over and runs the
 * action at once.
 */
#include "host/panels/panel.h"

#include "engine/assets/resources.h"
#include "engine/prelude.h"

namespace host {
namespace {

// The length of the state "close" in Host/Motion.
constexpr double kCloseSeconds = 0.15;
constexpr engine::Color kHeldTint{0.86f, 0.86f, 0.86f, 1};

}  // namespace

void MakeButton(engine::Object& object, engine::Component& owner, Panel::Action action) {
    auto& button = object.GetOrAdd<engine::Button>();
    button.SetHeldTint(kHeldTint);
    button.onClick.Add(&owner, std::move(action));
}

engine::Object& Panel::Child(std::string_view name) const {
    return GetObject().Descendant(name);
}

Panel& Panel::SetText(std::string_view name, std::string text) {
    // The text may sit below the named object, so a button's name also reaches its label.
    Child(name).GetAllInTree<engine::Text>().at(0)->SetText(std::move(text));
    return *this;
}

Panel& Panel::SetPicture(const std::string& item) {
    Child("picture").Get<engine::Image>().SetSprite(engine::GetResources().FindSprite("UIRes/Items/" + item));
    return *this;
}

Panel& Panel::OnPress(std::string_view button, Action action) {
    MakeButton(Child(button), *this, [this, action = std::move(action)] {
        // A closing panel stays for 0.15 seconds more, and presses in that time are dropped.
        if (!m_Closing) action();
    });
    return *this;
}

Panel& Panel::OnChoice(std::string_view button, Action action) {
    return OnPress(button, [this, action = std::move(action)] { CloseWith(action); });
}

Panel& Panel::OnCancel(std::string_view button, Action action) {
    // Copied, because the button takes the original in the next line.
    m_OnCancel = action;
    return OnChoice(button, std::move(action));
}

void Panel::CloseWith(const Action& action) {
    // Set before the action runs, so an action that closes the panel again cannot repeat itself.
    if (std::exchange(m_Closing, true)) return;
    GetObject().Get<engine::Animator>().Play("close");
    CallLater(kCloseSeconds, [this] { GetObject().Destroy(); });
    if (action) action();
}

}  // namespace host
