// The start-up chain and the promotions, played against the desktop host.
#include <sys/resource.h>

#include "support/crossword_steps.h"
#include "support/host_steps.h"
#include "support/promo_test.h"

namespace lexivo {
namespace {

using support::AnswerHostPanel;

// While it lasts the folder cannot be erased, not even by a user whom no permission stops: it is nested more deeply
// than the process may hold folders open.
class Unerasable {
public:
    // The folders are made before the limit drops. With 256 levels of "d" and a limit of 256
    // descriptors, some of them already in use, a removal that holds each level open runs out
    // before it reaches the bottom.
    explicit Unerasable(std::filesystem::path folder) {
        for (rlim_t depth = 0; depth < kOpenFiles; ++depth) folder /= "d";
        std::filesystem::create_directories(folder);
        getrlimit(RLIMIT_NOFILE, &m_Limit);
        // Only the soft limit goes down. The hard limit stays as it was, because a process without
        // privileges could not raise it again.
        const rlimit lowered{kOpenFiles, m_Limit.rlim_max};
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    // Restores the limit but leaves the nested folders in place, so whatever erases them
    // afterwards has real work to do.
    ~Unerasable() { setrlimit(RLIMIT_NOFILE, &m_Limit); }

private:
    static constexpr rlim_t kOpenFiles = 256;

    rlimit m_Limit{};
};

class PromoJourney : public PromoTest {
protected:
    // A full-screen advert would come up in the middle of whatever the player does next.
    void SitOutAnAdvert() {
        WaitFor("HostFullScreenAdvert");
        AnswerHostPanel(*this, "host_confirm");
    }

    // Must come first: the chain that follows starts with the update's reward, which needs the
    // confirmed update and the restart.
    void AgreeAndUpdate() {
        Await("GdprSignAgreementDialog");
        TapTo("agree", "GdprAgreeAgreementDialog");
        TapTo("iknow", "UpdateDialog");
        Tap("btn_get");
        AnswerHostPanel(*this, "host_confirm");
        EXPECT_TRUE(HasQuit());
        Restart();
    }

    void PassTheChain() {
        SitOutAnAdvert();
        // Taken once the advert is gone and before any reward is closed, so both checks below
        // measure from the same point.
        const Purse before = Purse::Now();
        Await("UpdateRewardDialog");
        TapTo("close", "gift_dialog");
        EXPECT_EQ(before.Gain(), (Purse{100, 1, 1, 1}));
        TapTo("close", "GuideInfoFlowDialog");
        Tap("btn_continue");
        AnswerHostPanel(*this, "host_confirm");
        WaitFor(kSignIn);
        Await("Subscription");
        BackTo(kSignIn);
        TapTo("collect", kHome);
        EXPECT_EQ(TopAfterAWhile(), kHome);
        // The gain is cumulative: the first 100 and the three props are the update's, already
        // checked above, and the offers after it add 150 coins and no props.
        EXPECT_EQ(before.Gain(), (Purse{100 + 100 + 50, 1, 1, 1}));
    }

    void WinTheQuiz() {
        const Purse before = Purse::Now();
        Tap("game_news");
        AnswerHostPanel(*this, "host_answer_1");
        Await("MiniWindowRewardDialog");
        // Drops the sign in front of the number. With a prize of 20, the video must bring the gain
        // to 40.
        const int prize = std::stoi(TextOf("amount").substr(1));
        Tap("btn_get");
        support::WatchVideo(*this);
        Await(kHome);
        EXPECT_EQ(before.Gain(), Purse{2 * prize});
    }

    void BuyThePack() {
        const Purse before = Purse::Now();
        WaitFor("gift_entrance(Clone)", 45);
        Wait(1);
        TapTo("gift_entrance(Clone)", "gift_dialog");
        // The bundle's artwork promises what the host's configuration gives.
        const auto promised = [this](const char* item) { return std::stoi(TextOf(item).substr(1)); };
        // Read while the offer is still open, before the purchase. The order is that of Purse:
        // coins, hints, super hints, wands.
        const Purse pack{promised("coins"), promised("hints"), promised("super_hints"), promised("wands")};
        Tap("purchase");
        WaitFor("HostPurchase");
        Wait(1);
        // Nothing of the offer shows around the host's sheet.
        for (const auto& [part, cover] :
             {std::pair{"panel", "panel"}, {"panel/close", "panel"}, {"panel/ribbon", "panel/ribbon"}}) {
            const engine::Rect below = See(fmt::format("gift_dialog/{}", part)).rect;
            // The overlap equals the part only if the cover contains it whole. A part from 10 to
            // 20 under a cover from 0 to 15 overlaps from 10 to 15, and fails.
            EXPECT_EQ(See(fmt::format("HostPurchase/{}", cover)).rect.Intersection(below), below) << part;
        }
        support::ConfirmPurchase(*this);
        Await(kHome);
        EXPECT_EQ(before.Gain(), pack);
    }

    void BuyAGrowthGift() {
        const Purse before = Purse::Now();
        // Starts the level directly instead of through the level list. This leaves the journey in
        // the crossword, so the caller restarts to get home.
        GameMain::Instance()->PlayLevel(14, true, GameMain::kFromHome);
        SitOutAnAdvert();
        Await("GrowthGiftDialog");
        Tap("button_growth_gift_lv1");
        support::ConfirmPurchase(*this);
        Await("Crossword");
        EXPECT_EQ(before.Gain(), Purse{500});
    }

    void WithdrawConsent() {
        TapTo("setting", "Settings");
        TapTo("GdprSwitch", "GdprCancelAuthorizeDialog");
        {
            // The block limits how long erasing fails: the refusal inside it ends in the error
            // dialog, and the retry after it finds the limit restored and succeeds.
            const Unerasable records(DataFolder() / "host");
            TapTo("refuse", "GdprNotNetDialog");
        }
        TapTo("retry", "GdprDeleteSuccessDialog");
        EXPECT_FALSE(std::filesystem::exists(DataFolder() / "host"));
        Tap("quit");
        WaitUntil([this] { return HasQuit(); });
    }
};

TEST_F(PromoJourney, WithEverythingOnEachOfferComesInItsTurnAndPaysOnce) {
    support::UseDesktopHostWithEverything(*this);
    Options().now = support::kGiftDay;
    support::PrepareLevel(*this, 14);
    Set(KeyDef::GD_GUIDE_LEVEL_REWARD, 1);
    Set(KeyDef::GD_LAST_SIGN_IN_REWARD_TIME, std::string());

    // The order matters, since each step begins on the screen where the one before it ended.
    AgreeAndUpdate();
    PassTheChain();
    WinTheQuiz();
    BuyThePack();
    BuyAGrowthGift();

    // A second start must pass with an empty gain and nothing above Home, which shows that no
    // offer pays or appears twice.
    const Purse before = Purse::Now();
    Restart();
    SitOutAnAdvert();
    EXPECT_THAT(Stack(), ElementsAre(kHome));
    EXPECT_EQ(before.Gain(), Purse{});
    // Last, because it erases the host's records and quits the game.
    WithdrawConsent();
}

TEST_F(PromoJourney, ANewPlayerWithoutSettingsMeetsOnlyTheSignInReward) {
    support::UseDesktopHost(*this);
    Options().now = support::kGiftDay;
    // Nothing is tapped in this time, so any other offer would have come up and would show in the
    // exact stack below.
    Wait(12);
    EXPECT_THAT(Stack(), ElementsAre(kHome, kSignIn));
    TapTo("collect", kHome);
    EXPECT_EQ(TopAfterAWhile(), kHome);
    EXPECT_EQ(TextOf("coin_text"), "175");
}

TEST_F(PromoJourney, ANewsOfferWithTheFeedSwitchedOffStillLeadsToTheSignIn) {
    support::UseDesktopHost(*this);
    // Switches on the offer but leaves newsFeed alone, so the chain has to go on to the sign-in
    // without a feed.
    Options().settings.host.paidChannel = Options().settings.host.ab.newsOffer = true;
    Await("GuideInfoFlowDialog");
    Tap("btn_continue");
    AnswerHostPanel(*this, "host_confirm");
    Await(kSignIn);
}

TEST_F(PromoJourney, TheHostsVideoDoublesASignInWithoutAnySettings) {
    support::UseDesktopHost(*this);
    Set(KeyDef::GD_UPDATE_SIGN_IN, 1);
    Set(KeyDef::GD_TOTAL_SIGN_IN, 2);
    Await(kSignIn);
    // Taken with the sign-in dialog open, so that only the doubled reward counts.
    const Purse before = Purse::Now();
    Tap("double_reward");
    support::WatchVideo(*this);
    Await(kHome);
    EXPECT_EQ(before.Gain(), Purse{60});
}

}  // namespace
}  // namespace lexivo
