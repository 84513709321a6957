// What the host's services share. Their constructors run before the engine does, so they only sign up with the
// switchboard.
#pragma once

#include "host/base/records.h"
#include "host/base/switchboard.h"
#include "host/host_settings.h"
#include "host/panels/panels.h"

namespace host {

struct Context {
    const HostSettings settings;
    Records records;
    Switchboard board;
    Panels panels;
};

}  // namespace host
