/*
 * Copies templates onto the layers of one canvas and lists the open panels from oldest to newest.
 * The list holds references that turn null once a panel is destroyed; Update drops those and hands
 * the back key to the last one left.
 */
#include "host/panels/panels.h"

#include "engine/assets/resources.h"
#include "engine/prelude.h"
#include "engine/ui/input.h"

namespace host {
namespace {

engine::Object& AddCopy(const std::string& name, engine::Object& parent) {
    return Instantiate(engine::GetResources().FindTemplate("Host/" + name), parent,
                       [&name](engine::Object& copy) { copy.SetName("Host" + name); });
}

}  // namespace

engine::Object& Panels::Add(const std::string& name, std::string_view layer) {
    if (!m_Canvas) m_Canvas = AddCopy("Canvas", engine::GetScene().Root());
    engine::Object& added = AddCopy(name, m_Canvas->Find(layer));
    // The game's messages arrive after the frame's layout and ahead of its picture.
    m_Canvas->RebuildLayout();
    return added;
}

Panel& Panels::Open(const std::string& name) {
    // The result refers to the panel itself and not to the list's entry, so it outlives a growing
    // list.
    return *m_Open.emplace_back(Add(name, "panels").Get<Panel>());
}

engine::Object& Panels::AddStrip(const std::string& name) {
    return Add(name, "strips");
}

Panel& Panels::OpenMessage(const std::string& name, std::string title, const std::string& item, std::string message) {
    return Open(name).SetPicture(item).SetText("title", std::move(title)).SetText("message", std::move(message));
}

void Panels::ShowNotice(std::string title, const std::string& item, std::string message, Panel::Action onClose) {
    // The only button is also the cancel button, which is how the back key comes to run `onClose`.
    OpenMessage("Notice", std::move(title), item, std::move(message)).OnCancel("host_confirm", std::move(onClose));
}

void Panels::Ask(std::string title, const std::string& item, std::string message, std::string confirmLabel,
                 const std::function<void(bool)>& answer) {
    // Both actions hold a copy of `answer`, and CloseWith lets one of them run, so the caller
    // hears one answer.
    OpenMessage("Question", std::move(title), item, std::move(message))
        .SetText("host_confirm", std::move(confirmLabel))
        .OnChoice("host_confirm", [answer] { answer(true); })
        .OnCancel("host_cancel", [answer] { answer(false); });
}

bool Panels::IsAnyOpen() const {
    // Until the next Update the list may hold null references, so its size alone would not do.
    return std::ranges::any_of(m_Open, [](const auto& panel) { return static_cast<bool>(panel); });
}

void Panels::Update() {
    std::erase(m_Open, nullptr);
    if (m_Open.empty() || !engine::GetInput().BackReleased()) return;
    // Taken even if the newest panel is already closing and Cancel does nothing, so the game does
    // not act on that press.
    engine::GetInput().TakeBackKey();
    m_Open.back()->Cancel();
}

}  // namespace host
