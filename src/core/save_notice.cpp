#include "core/save_notice.h"

namespace lexivo {

using Fault = engine::PreferenceStore::Fault;

std::string SaveNotice::TextFor(Fault fault) {
    switch (fault) {
        case Fault::None: return "";
        case Fault::DiskFull: return "Your progress is not being saved: the disk is full.";
        case Fault::ReadOnly: return "Your progress is not being saved: the game's folder cannot be written.";
        case Fault::DiskError: return "Your progress is not being saved: the disk reports an error.";
    }
    return "";
}

void SaveNotice::Bind(Fields& fields) {
    fields("m_Panel", m_Panel);
    fields("m_Message", m_Message);
}

// The engine retries a failed save every second, so the notice follows within a second of the disk.
void SaveNotice::OnUpdate() {
    const Fault fault = engine::GetPreferences().LastFault();
    if (fault == m_Shown) return;
    m_Shown = fault;
    m_Message->SetText(TextFor(fault));
    m_Panel->SetActive(fault != Fault::None);
}

}  // namespace lexivo
