// Explains the tournament on a few pages while none is running, and tells when the next one starts.
#pragma once

#include "core/general_dialog.h"

namespace lexivo {

class GuideEventPlayDialog : public GeneralDialog {
public:
    Ref<Text> startText;

    void ShowPage(int index);

    void OnClick(Object& button) override;
    void Bind(Fields& fields) override;

private:
    std::vector<Ref<Object>> m_Pages;
    int curPage = 0;
};

}  // namespace lexivo
