/*
 * Implements WeekendEventManager with no tournament behind it: no event is unlocked, score uploads
 * and ranking requests do nothing, and the pick methods give back the template or sprite they were
 * passed. Callers can thus use the manager without checking for it.
 */
#include "engine/assets/resources.h"
#include "modes/tournament/weekend_event_manager.h"

namespace lexivo {

bool WeekendEventManager::HasEventUnlock() {
    return false;
}
int WeekendEventManager::GetPropType(std::string_view) {
    return 0;
}
void WeekendEventManager::HandleMessage(const std::string&) {}
void WeekendEventManager::UploadScore(int, int) const {}
void WeekendEventManager::RequestRankInfo(int) const {}
std::string WeekendEventManager::GetEventText() const {
    return COMING_SOON;
}
std::string WeekendEventManager::GetTimeText() const {
    return {};
}
bool WeekendEventManager::CheckEventState() {
    return false;
}
void WeekendEventManager::OnEntranceClick() {}
void WeekendEventManager::OpenEvent() {}
void WeekendEventManager::CheckEventReward() {}
void WeekendEventManager::ShowEventUnlock1() {}
TemplatePtr WeekendEventManager::PickTemplate(std::string_view, const TemplatePtr& builtIn) const {
    return builtIn;
}
SpritePtr WeekendEventManager::PickSprite(std::string_view, const SpritePtr& builtIn) const {
    return builtIn;
}
void WeekendEventManager::Bind(Fields&) {}
void WeekendEventManager::Expose(Methods& methods) {
    // Still exposed under its name, so that a message sent to it finds a method, which ignores it.
    methods.Add("HandleMessage", this, &WeekendEventManager::HandleMessage);
}
void WeekendEventManager::OnCreate() {
    // Published on creation, since the dialogs dereference Instance() without a test.
    Instance() = this;
}
void WeekendEventManager::OnStart() {}

}  // namespace lexivo
