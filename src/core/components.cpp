#include "core/components.h"

#include "core/http/request_handler.h"
#include "core/main_thread_handler.h"

namespace lexivo {

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    registry.Add<MainThreadHandler>("MainThreadHandler");
    registry.Add<HttpRequest::RequestHandler>("RequestHandler");
}

}  // namespace lexivo
