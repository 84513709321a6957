// The panel of developer commands, which three taps on the picture of the game's quit dialog open.
#pragma once

#include "host/base/context.h"
#include "host/store/test_store.h"

namespace host {

class DeveloperPanel {
public:
    DeveloperPanel(Context& context, TestStore& store);

private:
    void Open();

    Context& m_Context;
    TestStore& m_Store;
};

}  // namespace host
