/*
 * Presses one of two flying chests and compares it with the other, to show that a press is
 * reported but does not push a chest off its path.
 */
#include "store/awing_chest_controller.h"

#include "core/resource_manager.h"
#include "core/scene_util.h"
#include "support/engine_test.h"

namespace lexivo {
namespace {

using AwingChest = support::EngineTest;

TEST_F(AwingChest, IsAButtonThatKeepsToItsPathWhenPressed) {
    const TemplatePtr chestTemplate = ResourceManager::LoadUITemplate("UIRes/Common/AwingChest");
    // Both set off in the same frame, so this one marks where the pressed one belongs.
    Object& untouched = Instantiate(chestTemplate, RootCanvas());
    Object& chest = Instantiate(chestTemplate, RootCanvas());
    std::string clicked;
    SceneUtil::AttachTapoButton(chest, {&chest, [&clicked](Object& button) { clicked = button.Name(); }});
    Wait(4);
    Tap(chest);
    Wait(1);
    EXPECT_EQ(clicked, "AwingChest(Clone)");
    EXPECT_LT(engine::Length(chest.WorldPosition() - untouched.WorldPosition()), 0.01f);
}

}  // namespace
}  // namespace lexivo
