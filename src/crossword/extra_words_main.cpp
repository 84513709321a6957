/*
 * Shows progress as a bar and a count from the two numbers of one message, and closes on its
 * button.
 */
#include "crossword/extra_words_main.h"

#include "core/msg_code.h"
#include "core/ui/mask_progress_bar.h"

namespace lexivo {

void ExtraWordsMain::Bind(Fields& fields) {
    Dialog::Bind(fields);
    fields("m_bar", m_bar);
    fields("m_wordNum", m_wordNum);
}

bool ExtraWordsMain::HandleMessage(const Message& msg) {
    if (msg.what != MsgCode::MSG_SET_EXTRA_WORDS) return false;
    // With 3 and 5 the bar is given 3 out of 5 and the text reads 3/5.
    const int curNum = msg.arg1;
    const int curTarget = msg.arg2;
    m_bar->SetShare(curNum, curTarget);
    m_wordNum->SetText(fmt::format("{}/{}", curNum, curTarget));
    return true;
}

void ExtraWordsMain::OnClick(Object& button) {
    if (CanClick() && button.Name() == "close") PopLayer();
}

}  // namespace lexivo
