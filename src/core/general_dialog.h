// A dialog that is made from its template each time it is shown, and destroyed when it closes. Each factory gives
// null when the template's layer is of another class; that layer is shown all the same.
#pragma once

#include "core/dialog.h"

namespace lexivo {

class GeneralDialog : public Dialog {
public:
    static constexpr char BUTTON_NEGATIVE[] = "button_negative";
    static constexpr char BUTTON_POSITIVE[] = "button_positive";

    GeneralDialog() { m_DestroyOnClose = true; }

    static GeneralDialog* ShowGeneralDialog(std::string_view name, LayerManager& gameMain,
                                            OnDialogClickDelegate onClick = {});
    static GeneralDialog* ShowSubscriptionDialog(std::string_view name, LayerManager& gameMain);
    static GeneralDialog* ShowInfoFlowDialog(std::string_view name, LayerManager& gameMain);
    // A bundle's template of that name, if it has one, takes the place of the built-in one.
    static GeneralDialog* ShowWeekendEventDialog(std::string_view name, LayerManager& gameMain,
                                                 const engine::BundlePtr& bundle = nullptr);

    // A plain message that any of its buttons closes.
    static GeneralDialog& ShowNotice(std::string title, std::string message, LayerManager& gameMain);
};

}  // namespace lexivo
