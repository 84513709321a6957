#include "store/awing_coin_controller.h"

#include "core/prelude.h"
#include "support/engine_test.h"

namespace lexivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using FlyingCoin = support::EngineTest;

// A coin flies one sample a frame, and the second half of its samples rest on the counter. It arrives 15 frames
// before its samples run out, or at once when it has fewer, and removes itself 0.7 seconds after the last.
TEST_F(FlyingCoin, ArrivesOnceBeforeItsFlightEndsAndThenRemovesItself) {
    struct Case {
        int samplingRate;
        int samples;
        bool listened;
    };
    for (const auto [samplingRate, samples, listened] :
         {Case{20, 30, true}, {100, 70, true}, {2, 12, true}, {20, 30, false}}) {
        SCOPED_TRACE(samplingRate);
        const Object& terminus = Load(R"(<object pos="250 500"/>)");
        const Ref<Object> coin =
            Instantiate(ResourceManager::LoadUITemplate("UIRes/Common/FlyingCoin"), engine::GetScene().Root());
        coin->SetWorldPosition(Load(R"(<object pos="-300 -400"/>)").WorldPosition());
        auto& flight = coin->Get<AwingCoinController>();
        flight.setoOrigin(*coin);
        flight.setTerminus(terminus);
        flight.setCurrentLayer(AwingCoinController::AWING_COIN_LAYER_SHOP);
        flight.setFirstAwingCoin(true);
        flight.initBezier(samplingRate);

        int frame = 0;
        std::vector<std::tuple<int, bool, int, bool>> told;
        if (listened) {
            flight.setAwingCoinReachListener({&RootCanvas(), [&](bool first, int layer, bool last) {
                                                  told.emplace_back(frame, first, layer, last);
                                              }});
        }
        for (frame = 1; frame <= samples; ++frame) Step();
        if (listened) {
            EXPECT_THAT(told, ElementsAre(std::tuple{std::max(samples - 15, 1), true,
                                                     AwingCoinController::AWING_COIN_LAYER_SHOP, false}));
        } else {
            EXPECT_THAT(told, IsEmpty());
        }
        EXPECT_LT(engine::Length(coin->WorldPosition() - terminus.WorldPosition()), 0.01f);

        Wait(0.6);
        EXPECT_TRUE(coin);
        Wait(0.2);
        EXPECT_FALSE(coin);
    }
}

}  // namespace
}  // namespace lexivo
