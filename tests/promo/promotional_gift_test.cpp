/*
 * Serves a gift bundle from a loopback server and checks the offer's life from configuration and
 * download to dialog, purchase and end. The fixture builds the configuration text, hands it to
 * GameMain as a message and lets time pass, so that the game can fetch, verify and load the
 * bundle. The server counts requests, by which the tests tell a reused file from a new download.
 * Some tests restart without configuring again and so rely on what the game has stored.
 */
#include "promo/promotional_gift.h"

#include <atomic>

#include "engine/assets/archive.h"
#include "engine/storage/files.h"
#include "engine/storage/md5.h"
#include "support/loopback_server.h"
#include "support/promo_test.h"

namespace lexivo {
namespace {

constexpr char kBadge[] = "gift_entrance(Clone)";
constexpr char kOffer[] = "gift_dialog";

class GiftPack : public PromoTest {
protected:
    void SetUp() override {
        Set(KeyDef::GD_UPDATE_SIGN_IN, 1);
        // A date this far ahead keeps the sign-in dialog away, so that the tests can expect home;
        // the chain test overwrites it to get the dialog back.
        Set(KeyDef::GD_LAST_SIGN_IN_REWARD_TIME, std::string("9999-12-31"));
    }

    // The offer ends 2 days and 5 hours after the tests' first start.
    std::string Config(const Json& changes = Json::object(), const std::string& name = "gift_activity_4") const {
        Json packlet{{"file_name", "pack.zip"},
                     {"gift_id", "spring"},
                     {"url", m_Server.Url("/pack")},
                     {"md5", engine::Md5Hex(m_Bundle)},
                     {"start_time", "2027-03-01 00:00:00"},
                     {"end_time", "2027-03-12 15:30:00"},
                     {"sku_id", "pack"},
                     {"add_coin", 700},
                     {"add_hint", 3},
                     {"add_discoball", 1},
                     {"add_magicwand", 2}};
        for (const char* prefab : {"gift_entrance", "gift_dialog", "gift_shop_item"})
            packlet[prefab]["prefab_name"] = prefab;
        // A changed key replaces its whole value, so a change to a prefab must pass the complete
        // object.
        packlet.update(changes);
        return name + "," + DumpJson({{"Packlet", packlet}});
    }
    void Configure(const std::string& config) {
        Send("GameMain", "OnGetPromotionalGiftConfig", config);
        Wait(0.7);
    }
    std::filesystem::path BundleFile() const { return DataFolder() / "PromotionalGift/gift_activity_4/pack.zip"; }

    const std::string m_Bundle = engine::PackArchive({
        {"gift_entrance.xml", R"(<include src="UIRes/Gift/Badge" name="gift_entrance" picture="UIRes/Items/coin"/>)"},
        {"faulty.xml", "<object><NoSuchClass/></object>"},
        {"gift_dialog.xml",
         R"(<include src="UIRes/Common/Dialog"><PromotionalGiftDialog/><text name="timer" size="600 60"/>
                               <include src="UIRes/Common/Button" name="purchase" label="BUY" pos="0 -200"/></include>)"},
    });
    std::atomic<int> m_Downloads = 0;
    // Declared after the bundle and the counter that its handler uses, so it is destroyed first
    // and no request can reach them afterwards.
    support::LoopbackServer m_Server{[this](httplib::Server& routes) {
        routes.Get("/pack", [this](const httplib::Request& in, httplib::Response& out) {
            ++m_Downloads;
            support::Reply(m_Bundle)(in, out);
        });
    }};
};

TEST_F(GiftPack, IsDownloadedOnceAndAgainOnlyWhenItsFileIsDamaged) {
    Configure(Config());
    EXPECT_TRUE(PromotionalGift::CanShow());
    EXPECT_EQ(TextOf(kBadge), "2D 5H");

    for (const bool damaged : {false, true}) {
        // No configuration follows the restart, so the gift must come from what was stored. The
        // intact file leaves the count at 1; the damaged one is fetched again, which makes 2.
        Restart();
        if (damaged) engine::WriteFileAtomically(BundleFile(), "damaged");
        Wait(0.5);
        EXPECT_TRUE(PromotionalGift::IsReady());
        EXPECT_EQ(m_Downloads, 1 + damaged);
        EXPECT_EQ(engine::ReadFile(BundleFile()), m_Bundle);
    }
}

TEST_F(GiftPack, ADownloadWithTheWrongDigestIsAFailedAttemptOfSix) {
    Configure(Config({{"md5", engine::Md5Hex("another")}}));
    Wait(2);
    EXPECT_EQ(m_Downloads, 6);
    EXPECT_FALSE(PromotionalGift::IsReady());
    EXPECT_FALSE(std::filesystem::exists(BundleFile()));
}

TEST_F(GiftPack, AnUnusableConfigurationTouchesNoFileAndStartsNoDownload) {
    const std::filesystem::path bystander = DataFolder() / "bystander";
    engine::WriteFileAtomically(bystander, "mine");
    // Names and file names that lead out of the gift's folder, unusable end times, and broken
    // messages. From PromotionalGift/gift_activity_4 the file name ../../bystander would reach the
    // very file that is watched here.
    for (const std::string& config :
         {Config(Json::object(), "../bystander"), Config(Json::object(), bystander.string()),
          Config(Json::object(), ".."), Config(Json::object(), ""), Config({{"file_name", "../../bystander"}}),
          Config({{"file_name", bystander.string()}}), Config({{"end_time", "soon"}}),
          Config({{"end_time", "2027-03-02"}}), std::string("no comma"), std::string("gift_activity_4,[")}) {
        Configure(config);
        EXPECT_FALSE(PromotionalGift::IsReady()) << config;
        EXPECT_EQ(engine::ReadFile(bystander), "mine") << config;
    }
    EXPECT_EQ(m_Downloads, 0);
}

TEST_F(GiftPack, OpensByItselfOncePerRunFromItsLevelUntilBought) {
    support::SetUnlockedLevel(*this, 7);
    Configure(Config());
    EXPECT_EQ(TopAfterAWhile(), kHome);

    Restart();
    support::SetUnlockedLevel(*this, 8);
    Await(kOffer);
    EXPECT_EQ(TextOf("timer"), "OFFER ENDS IN: 2D, 5H");
    TapTo("close", kHome);
    // The dialog has opened once in this run, so asking again is refused; the badge still opens
    // it.
    EXPECT_FALSE(PromotionalGift::getInstance().ActiveShowPromotionalGiftDialogFirstOpen());

    const Purse before = Purse::Now();
    TapTo(kBadge, kOffer);
    Tap("purchase");
    EXPECT_EQ(support::CompletePurchase(*this).extra, "pack");
    Await(kHome);
    EXPECT_EQ(before.Gain(), (Purse{700, 3, 1, 2}));
    EXPECT_FALSE(IsVisible(kBadge));

    Restart();
    EXPECT_EQ(TopAfterAWhile(), kHome);
    EXPECT_TRUE(PromotionalGift::IsReady());
    EXPECT_FALSE(IsVisible(kBadge));
}

TEST_F(GiftPack, TheChainGoesOnAfterTheBackKeyAndPastAFaultyDialog) {
    support::SetUnlockedLevel(*this, 8);
    Set(KeyDef::GD_LAST_SIGN_IN_REWARD_TIME, std::string());
    Configure(Config());
    Await(kOffer);
    BackTo(kSignIn);

    // The first names a class that does not exist, the second is not in the bundle, and the third
    // has no PromotionalGiftDialog in it. In each case the sign-in must still follow.
    for (const char* name : {"faulty", "missing", "gift_entrance"}) {
        Restart();
        Configure(Config({{"gift_dialog", {{"prefab_name", name}}}}));
        EXPECT_EQ(TopAfterAWhile(), kSignIn) << name;
    }
}

TEST_F(GiftPack, ItsBadgeTakesTurnsWithTheSubscriptionsUntilTheOfferEnds) {
    constexpr char kSubscription[] = "subs_entrance(Clone)";
    support::SetUnlockedLevel(*this, 3);
    Answer("isFromBuyChannel", true);
    // The badge's "2D 5H" leaves out the minutes. This jump uses up the days and hours, and about
    // half an hour remains, hence "0H 29M" below.
    StartAgain(2 * kDay + 5 * 60 * 60);
    Configure(Config());
    WaitFor(kBadge, 25);
    WaitFor(kSubscription, 25);
    EXPECT_FALSE(IsVisible(kBadge));
    Wait(12);
    EXPECT_TRUE(IsVisible(kSubscription));
    WaitFor(kBadge, 25);
    Wait(1);
    EXPECT_EQ(TextOf(kBadge), "0H 29M");

    Skip(30 * 60);
    Wait(65);
    // The samples span 32 seconds, longer than the 25 within which the badge came round before, so
    // its turn would be noticed.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(IsVisible(kSubscription));
        Wait(8);
    }
    Set(KeyDef::GD_UNLOCKED_LEVEL_ID, 8);
    EXPECT_FALSE(PromotionalGift::getInstance().ActiveShowPromotionalGiftDialogFirstOpen());
}

}  // namespace
}  // namespace lexivo
