// The root of one of the host's own dialogs. Its buttons are the objects that a service gives an action; all their
// names begin with "host_".
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace host {

class Panel : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Object& Child(std::string_view name) const;
    Panel& SetText(std::string_view name, std::string text);
    // Shows a picture from UIRes/Items in the object "picture".
    Panel& SetPicture(const std::string& item);

    Panel& OnPress(std::string_view button, Action action);
    // The button also closes the panel.
    Panel& OnChoice(std::string_view button, Action action = {});
    // The same, and the back key does as this button does.
    Panel& OnCancel(std::string_view button, Action action = {});

    // Begins to close and runs the action, unless the panel is closing already.
    void CloseWith(const Action& action);
    void Cancel() { CloseWith(m_OnCancel); }

private:
    Action m_OnCancel;
    bool m_Closing = false;
};

// Makes any object a button that darkens while it is held. The action dies with `owner`.
void MakeButton(engine::Object& object, engine::Component& owner, Panel::Action action);

}  // namespace host
