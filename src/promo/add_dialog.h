// Opens one of the promotions' dialogs from its built-in template. These open on the host's word and on timers, so one
// may be asked for while it is still up; it is then not opened twice.
#pragma once

#include "core/game_main.h"
#include "core/resource_manager.h"

namespace lexivo {

// Null when the template's layer is of another class.
template <class T>
T* AddDialog(GameMain& gameMain, std::string folder, std::string_view name) {
    LayerMain* layer = gameMain.GetLayer(name);
    if (!layer) layer = &gameMain.AddLayer(ResourceManager::LoadUITemplate(folder.append(name)));
    return dynamic_cast<T*>(layer);
}

}  // namespace lexivo
