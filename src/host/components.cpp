/*
 * Ties the name "HostPanel" to the Panel class in the registry.
 */
#include "host/components.h"

#include "host/panels/panel.h"

namespace host {

void RegisterHostComponents(engine::ComponentRegistry& registry) {
    registry.Add<Panel>("HostPanel");
}

}  // namespace host
