// What the host shows over the game, on a root canvas of its own that is made when it is first needed. The newest
// panel is on top, and takes the back key from the game.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "host/panels/panel.h"

namespace host {

class Panels {
public:
    // Both take the name of a template under Host/. A strip lies below all panels and leaves the game playable.
    Panel& Open(const std::string& name);
    engine::Object& AddStrip(const std::string& name);

    // A picture from UIRes/Items, a few words and "host_confirm". `onClose` runs however the player closes it.
    void ShowNotice(std::string title, const std::string& item, std::string message, Panel::Action onClose = {});
    // The same with "host_cancel" beside it. `answer` hears whether the player confirmed.
    void Ask(std::string title, const std::string& item, std::string message, std::string confirmLabel,
             const std::function<void(bool)>& answer);

    bool IsAnyOpen() const;
    // Ahead of the game in every frame.
    void Update();

private:
    engine::Object& Add(const std::string& name, std::string_view layer);
    Panel& OpenMessage(const std::string& name, std::string title, const std::string& item, std::string message);

    engine::Ref<engine::Object> m_Canvas;
    std::vector<engine::Ref<Panel>> m_Open;
};

}  // namespace host
