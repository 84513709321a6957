// The seven steps of giving, refusing and withdrawing consent, each a dialog made from the template of its name.
#pragma once

#include "core/dialog.h"

namespace lexivo {

class GdprDialog : public Dialog {
public:
    GdprDialog() { m_DestroyOnClose = true; }

    void OnClick(Object& button) final {
        if (CanClick()) OnChoice(button.Name());
    }

private:
    // With the name of the button. Where there is nothing to choose, any button closes the dialog.
    virtual void OnChoice(const std::string& /*choice*/) { Dissmiss(); }
};

// Asks for consent.
class GdprSignAgreementDialog : public GdprDialog {
public:
    static GdprSignAgreementDialog* ShowGdprSignAgreementDialog(GameMain& gameMain);
    void OnShow() override;

private:
    void OnChoice(const std::string& choice) override;
};

// Asks once more after a refusal.
class GdprRejectAgreementDialog : public GdprDialog {
public:
    static GdprRejectAgreementDialog* ShowGdprRejectAgreementDialog(GameMain& gameMain);

private:
    void OnChoice(const std::string& choice) override;
};

// Confirms that consent was given.
class GdprAgreeAgreementDialog : public GdprDialog {
public:
    static GdprAgreeAgreementDialog* ShowGdprAgreeAgreementDialog(GameMain& gameMain);
};

// Withdraws consent, from the settings.
class GdprCancelAuthorizeDialog : public GdprDialog {
public:
    static GdprCancelAuthorizeDialog* ShowGdprCancelAuthorizeDialog(GameMain& gameMain);

private:
    void OnChoice(const std::string& choice) override;
};

// Stays up while the host deletes the player's data.
class GdprDeletingDialog : public GdprDialog {
public:
    static GdprDeletingDialog* ShowGdprDeletingDialog(GameMain& gameMain);
};

// The data is gone, and the game ends.
class GdprDeleteSuccessDialog : public GdprDialog {
public:
    static GdprDeleteSuccessDialog* ShowGdprDeleteSuccessDialog(GameMain& gameMain);

private:
    void OnChoice(const std::string& choice) override;
};

// The deletion has failed, and can be tried again.
class GdprNotNetDialog : public GdprDialog {
public:
    // Whether the refusal was made at start-up.
    bool isGuide = false;

    static GdprNotNetDialog* ShowGdprNotNetDialog(GameMain& gameMain);

private:
    void OnChoice(const std::string& choice) override;
};

}  // namespace lexivo
