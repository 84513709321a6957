// Tells the player what is new in the latest version, and leads to the place to get it.
#pragma once

#include "core/dialog.h"

namespace lexivo {

class NewVersionDialog : public Dialog {
public:
    // Runs once, when the dialog closes.
    Callback<> OnDialogClose;

    void UpdateTxt(const std::string& detail);

    void OnClick(Object& button) override;
    void OnBackPressed() override;
    void Bind(Fields& fields) override;

private:
    Ref<Text> m_UpdateText;
    Ref<Object> m_Content;
};

}  // namespace lexivo
