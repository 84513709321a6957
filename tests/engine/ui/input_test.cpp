#include "engine/prelude.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using InputRouting = support::EngineTest;

TEST_F(InputRouting, APressGoesToTheNearestButtonAboveTheGraphic) {
    Object& button = Load(R"(<button size="200"><image size="100"><text>Go</text></image></button>)");
    int clicks = 0;
    button.Get<Button>().onClick.Add(&button, [&] { ++clicks; });
    Tap(button);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
