// The tournament's entrance and title on the home screen. Both may come from a downloaded bundle, so no part of them
// is taken for granted.
#include "core/prelude.h"
#include "core/timer.h"
#include "engine/assets/resources.h"
#include "levels/home_main.h"
#include "modes/tournament/weekend_event_manager.h"

namespace lexivo {
namespace {

constexpr float kGuideExitTime = 0.5f;

// A template that cannot be built throws before anything has been removed.
void ReplaceChildren(Object& parent, const TemplatePtr& content) {
    // The old children are copied to a list first, because the new content joins the same parent
    // and must not be destroyed with them.
    const std::vector<Object*> old = parent.Children();
    Instantiate(content, parent);
    for (Object* child : old) child->DestroyNow();
}

}  // namespace

void HomeMain::RebuildEventEntrance() {
    ReplaceChildren(*m_EventButton, WeekendEventManager::Instance()->PickTemplate("entrance", eventDefaultEntrance));
    // The new entrance has not had its dot lit yet, so the flag is set again before
    // UpdateEntranceTimer, which uses it up.
    isShowEventReddot = true;
    UpdateEntranceTimer();
}

void HomeMain::ShowEventTitle(const std::string& bundleFile) {
    try {
        ReplaceChildren(Child("wordboard"), engine::Resources::OpenBundle(bundleFile)->FindTemplate("title"));
    } catch (const std::exception& error) {
        // After a failed load the previous title is still in place, so a warning is enough.
        log::Warning("The title in {} cannot be shown: {}", bundleFile, error.what());
    }
}

void HomeMain::UpdateEventText() {
    if (Object* label = SceneUtil::FindChild(*m_EventButton, "event_text"))
        SceneUtil::SetText(*label, WeekendEventManager::Instance()->GetEventText());
}

void HomeMain::UpdateEntranceTimer() {
    UpdateEventText();
    const bool canJoin = !WeekendEventManager::Instance()->eventFinished && WeekendEventManager::HasEventUnlock();
    // The order of the test matters: while the event is locked or finished the flag is not used
    // up, and the dot can still come on later. Once used, further time updates do not relight a
    // dot that OpenEvent has put out.
    if (canJoin && std::exchange(isShowEventReddot, false)) SetEventDot(true);
}

void HomeMain::SetEventDot(bool visible) {
    if (Object* redDot = SceneUtil::FindChild(*m_EventButton, "red_dot")) redDot->SetActive(visible);
}

void HomeMain::SettleEndedEvent() {
    WeekendEventManager& events = *WeekendEventManager::Instance();
    if (!events.showReward) return;
    events.CheckEventReward();
    events.showReward = false;
    AppUtils::SendHostMessage(MsgCode::MSG_REQUEST_EVENT_INFO);
}

void HomeMain::OpenEvent() {
    // The guide is closed even if the event turns out not to be open.
    const Ref<Dialog> guide = std::exchange(m_GuideEventUnlockDialog, nullptr);
    if (guide) guide->Dissmiss();
    if (!WeekendEventManager::Instance()->CheckEventState()) return;
    GameData::GetInstance().SetBool(KeyDef::GD_WEEKEND_EVENT_HAS_GUIDE, true);
    SetEventDot(false);
    // With a guide to close, the entrance opens after kGuideExitTime; without one the delay is 0.
    Timer::Schedule(*this, guide ? kGuideExitTime : 0, [] { WeekendEventManager::Instance()->OnEntranceClick(); });
}

}  // namespace lexivo
