/*
 * Turns the pause dialog's buttons into moves on the layer stack, and offers either the chapter
 * list or the ranking, depending on whether the crossword belongs to a weekend event.
 */
#include "levels/pause_main.h"

#include "core/prelude.h"
#include "crossword/crossword_main.h"
#include "modes/tournament/weekend_event_manager.h"

namespace lexivo {

void PauseMain::Bind(Fields& fields) {
    Dialog::Bind(fields);
    fields("m_Dot", m_Dot);
}

void PauseMain::OnShow() {
    UpdateRedDot();
    const bool inTournament = CrosswordMain::Instance()->m_IsOnWeekendEvent;
    Child("chapter").SetActive(!inTournament);
    Child("ranklist").SetActive(inTournament);
}

void PauseMain::UpdateRedDot() {
    m_Dot->SetActive(!dot && m_GameMain->IsUpdateUnseen(KeyDef::GD_REDDOT_PAUSE));
}

void PauseMain::OnClick(Object& button) {
    if (!CanClick()) return;
    const std::string& name = button.Name();
    if (name == "close" || name == "resume") {
        PopLayer();
    } else if (name == "chapter") {
        PopToLayer(LayerDef::LAYER_TOP_LEVELS);
    } else if (name == "settings") {
        GameData::GetInstance().SetBool(KeyDef::GD_REDDOT_PAUSE, true);
        // Must be set before UpdateRedDot, which reads it and then hides the dot whatever
        // IsUpdateUnseen says.
        dot = true;
        UpdateRedDot();
        PushLayer(LayerDef::DIALOG_SETTINGS);
    } else if (name == "home") {
        PopToLayer(LayerDef::LAYER_HOME);
    } else if (name == "ranklist" && !WeekendEventManager::Instance()->eventFinished) {
        // Home comes first so that the event dialog opens on top of it. Once the event has
        // finished, the button does nothing.
        PopToLayer(LayerDef::LAYER_HOME);
        PushLayer(LayerDef::DIALOG_WEEKEND_EVENT);
    }
}

}  // namespace lexivo
