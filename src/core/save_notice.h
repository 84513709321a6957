// Tells the player, for as long as the save cannot be written, that progress is not being kept and why. It lies over
// every screen, dialog and panel of the host, takes no presses, and goes as soon as a save succeeds again.
#pragma once

#include "core/common.h"
#include "engine/storage/preference_store.h"

namespace lexivo {

class SaveNotice : public Component {
public:
    // What the notice says for each reason; empty text for none.
    static std::string TextFor(engine::PreferenceStore::Fault fault);

    void Bind(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    Ref<Object> m_Panel;
    Ref<Text> m_Message;
    engine::PreferenceStore::Fault m_Shown = engine::PreferenceStore::Fault::None;
};

}  // namespace lexivo
