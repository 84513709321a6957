// The random player on every kind of host, from new and from advanced saves. A seed decides all of one session.
#include <fmt/ranges.h>

#include "soak/knob.h"
#include "soak/random_player.h"
#include "support/crossword_steps.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/host_steps.h"

namespace soak {
namespace {

constexpr int kActionsPerSession = 1000;
constexpr int kActionsBetweenWaysHome = 200;

// By the seed's remainder, so that any eight seeds in a row try each host with each kind of save.
enum Host { Manual, Desktop, DesktopWithEverything, NoHost, kHostCount };

void ChooseHost(playtest::Player& game, int seed, Dice& dice) {
    switch (seed % kHostCount) {
        case Desktop: return support::UseDesktopHost(game);
        case DesktopWithEverything: return support::UseDesktopHostWithEverything(game);
        case NoHost: game.Options().host = lexivo::HostKind::None; return;
        case Manual:
            for (const char* query :
                 {"IsCheckTos", "hasMarket", "hasNetwork", "isAfterVersionM", "hasFloatWindowPermission",
                  "canShowInfoFlowEntrance", "isFromBuyChannel", "isFortelloOpen", "isFortelloReady",
                  "isFortelloSlotReady", "showFortelloSlot", "isShowInfoFlow", "isShowFortello",
                  "showSubscriptionEveryTime", "showLevelChapterOnFirst", "showNewSubscriptionStyle"})
                game.Answer(query, dice.OneIn(2));
    }
}

// Just short of a feature's unlocking, of a chapter's end or of the last level, with the guides seen or still to come.
void ChooseSave(playtest::Player& game, int seed, Dice& dice) {
    if (seed / kHostCount % 2 == 0) return;
    const int level = dice.Pick({7, 9, 13, 19, 38, 98, 639});
    dice.OneIn(2) ? support::PrepareLevel(game, level) : support::SetUnlockedLevel(game, level);
    // As if they had been played: starting a level of another version clears the board that is in progress.
    game.Set("level_version_code", fmt::format(R"({{"value":[{}]}})", fmt::join(std::vector(level, 1), ",")));
    game.Set("inited", 1);
    game.Set("coins", dice.Pick({0, 500, 20'000, 999'990}));
}

class RandomPlay : public support::GameTest, public testing::WithParamInterface<int> {};

TEST_P(RandomPlay, NeverBreaksTheGame) {
    const int seed = GetParam();
    Dice dice(-seed);
    Options().seed = seed;
    Options().now = dice.Pick({support::kPlainWeekend, support::kFestivalWeekend, support::kGiftDay});
    ChooseHost(*this, seed, dice);
    ChooseSave(*this, seed, dice);

    RandomPlayer player(*this, seed);
    int actions = 0;
    try {
        while (actions < kActionsPerSession) {
            player.Act();
            if (++actions % kActionsBetweenWaysHome == 0) player.GoHome();
        }
    } catch (const std::exception& fault) {
        FAIL() << fmt::format("LEXIVO_SEED={}, after {} actions: {}\n{}\n[{}]", seed, actions, fault.what(),
                              player.History(), fmt::join(Stack(), " > "));
    }
    RecordProperty("layers", fmt::format("{}", fmt::join(player.Visited(), " ")));
}

auto Seeds() {
    const int first = Knob("LEXIVO_SEED", 0);
    const int sessions = Knob("LEXIVO_ACTIONS", 2 * kHostCount * kActionsPerSession) / kActionsPerSession;
    return testing::Range(first, first + std::max(sessions, 1));
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, Seeds(), testing::PrintToStringParamName());

}  // namespace
}  // namespace soak
