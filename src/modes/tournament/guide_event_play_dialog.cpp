/*
 * Turns through pages of which ShowPage activates the one at the given index and hides the rest.
 * OnClick moves curPage before it calls ShowPage, and "got_it" and "close" both end the dialog.
 */
#include "modes/tournament/guide_event_play_dialog.h"

namespace lexivo {

void GuideEventPlayDialog::Bind(Fields& fields) {
    GeneralDialog::Bind(fields);
    fields("m_Pages", m_Pages);
    fields("startText", startText);
}

void GuideEventPlayDialog::OnClick(Object& button) {
    if (!CanClick()) return;
    const std::string& name = button.Name();
    if (name == "got_it" || name == "close") {
        Dissmiss();
    } else if (name == "next") {
        ShowPage(++curPage);
    } else if (name == "prev") {
        ShowPage(--curPage);
    }
}

void GuideEventPlayDialog::ShowPage(int index) {
    for (int page = 0; page < std::ssize(m_Pages); ++page) m_Pages[page]->SetActive(page == index);
}

}  // namespace lexivo
