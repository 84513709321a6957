/*
 * Registers the core component classes with the engine's registry under text names, base classes
 * such as LayerMain and Dialog as well as those built on them.
 */
#include "core/components.h"

#include "core/game_main.h"
#include "core/general_dialog.h"
#include "core/http/request_handler.h"
#include "core/main_thread_handler.h"
#include "core/pad_data.h"
#include "core/save_notice.h"
#include "core/tag_data.h"

namespace lexivo {

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    registry.Add<Dialog>("Dialog");
    registry.Add<GameMain>("GameMain");
    registry.Add<GeneralDialog>("GeneralDialog");
    registry.Add<LayerMain>("LayerMain");
    registry.Add<LayerManager>("LayerManager");
    registry.Add<PadData>("PadData");
    registry.Add<SaveNotice>("SaveNotice");
    registry.Add<TagData>("TagData");
    registry.Add<MainThreadHandler>("MainThreadHandler");
    // The text leaves out the HttpRequest namespace, so it differs from the qualified C++ name.
    registry.Add<HttpRequest::RequestHandler>("RequestHandler");
}

}  // namespace lexivo
