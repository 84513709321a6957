/*
 * Loads a dialog's template by folder and name and puts its layer on the stack. The public
 * factories differ in the folder they search, and the weekend one tries a bundle first; they all
 * end in Show, which turns the layer into a GeneralDialog. ShowNotice goes through
 * ShowGeneralDialog only when no notice is on the stack yet.
 */
#include "core/general_dialog.h"

#include "core/layer_manager.h"
#include "core/resource_def.h"
#include "core/resource_manager.h"
#include "engine/assets/resources.h"

namespace lexivo {
namespace {

GeneralDialog* Show(const TemplatePtr& dialogTemplate, LayerManager& stack) {
    // Casts the address, not the reference, so that a layer of another class gives null where a
    // reference cast would throw.
    return dynamic_cast<GeneralDialog*>(&stack.AddOrRaiseLayer(dialogTemplate));
}

// No separator is put between the two parts, so the folder constant has to bring its own.
GeneralDialog* ShowFromFolder(std::string folder, std::string_view name, LayerManager& stack) {
    return Show(ResourceManager::LoadUITemplate(folder.append(name)), stack);
}

}  // namespace

GeneralDialog* GeneralDialog::ShowGeneralDialog(std::string_view name, LayerManager& gameMain,
                                                OnDialogClickDelegate onClick) {
    GeneralDialog* dialog = ShowFromFolder(ResourceDef::GENERAL_DIALOG, name, gameMain);
    if (dialog) dialog->listener = std::move(onClick);
    return dialog;
}

GeneralDialog* GeneralDialog::ShowSubscriptionDialog(std::string_view name, LayerManager& gameMain) {
    return ShowFromFolder(ResourceDef::SUBSCRIPTION_DIALOG, name, gameMain);
}

GeneralDialog* GeneralDialog::ShowInfoFlowDialog(std::string_view name, LayerManager& gameMain) {
    return ShowFromFolder(ResourceDef::INFOFLOW_DIALOG, name, gameMain);
}

GeneralDialog* GeneralDialog::ShowWeekendEventDialog(std::string_view name, LayerManager& gameMain,
                                                     const engine::BundlePtr& bundle) {
    const TemplatePtr own = bundle ? bundle->FindTemplate(name) : nullptr;
    return own ? Show(own, gameMain) : ShowFromFolder(ResourceDef::WEEKEND_EVENT_DIALOG, name, gameMain);
}

GeneralDialog& GeneralDialog::ShowNotice(std::string title, std::string message, LayerManager& gameMain) {
    constexpr char kName[] = "NoticeDialog";
    // A notice that is still on the stack takes the new texts and keeps its listener, so its
    // earlier message is replaced.
    auto* dialog = dynamic_cast<GeneralDialog*>(gameMain.GetLayer(kName));
    if (!dialog)
        dialog = ShowGeneralDialog(kName, gameMain, {&gameMain, [](Dialog& notice, Object&) { notice.Dissmiss(); }});
    dialog->Child<Text>("title").SetText(std::move(title));
    dialog->Child<Text>("message").SetText(std::move(message));
    return *dialog;
}

}  // namespace lexivo
