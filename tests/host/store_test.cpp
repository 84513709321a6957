/*
 * Drives the host as the game would, by sending it messages, pressing buttons in its dialogs and
 * moving a test clock, then compares the messages that come back for a named receiver. Heard
 * yields what has arrived since it was last asked, so a call also clears the way for the next
 * expectation. Calling StartHost again within a test restarts the host on the same folder, which
 * shows what it kept in its ledger and what it forgot.
 */
#include <array>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "engine/storage/md5.h"
#include "engine/ui/input.h"
#include "host/host_test.h"

namespace host {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kBanner = 7562;
constexpr int kQuitAdvert = 7788;
constexpr double kDay = 86400;

// Matches a message by its code alone, for places where the arguments don't matter.
auto Code(int what) {
    return Field(&HostMessage::what, what);
}

using HostAdverts = HostTest;

TEST_F(HostAdverts, AVideoPausesTheGameForThreeSecondsAndRewardsOnce) {
    StartHost();
    Send(MSG_START_SHOW_REWARDED_VIDEO, 1);
    // The second request comes while the video runs and must add nothing: one start, one pause and
    // later one finish.
    Send(MSG_START_SHOW_REWARDED_VIDEO, 1);
    Wait(2.7);
    EXPECT_THAT(Heard("AdManager"), ElementsAre(Code(MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_STARTED)));
    EXPECT_THAT(Heard("GameMain"), ElementsAre(Code(MSG_ON_PAUSE)));
    // 2.7 + 0.6 = 3.3 seconds, so the end of the video falls between the two groups of
    // expectations.
    Wait(0.6);
    EXPECT_THAT(Heard("AdManager"), ElementsAre(Code(MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_FINISHED)));
    EXPECT_THAT(Heard("GameMain"), ElementsAre(Code(MSG_ON_RESUME)));
    EXPECT_FALSE(Shows("HostVideo"));
}

TEST_F(HostAdverts, TheBackKeyCancelsAVideoAtTheLastMomentAndNeverReachesTheGame) {
    StartHost();
    Send(MSG_START_SHOW_REWARDED_VIDEO, 1);
    Wait(2.9);
    Back();
    // The video has used the key up, so the game's input must not see it.
    EXPECT_FALSE(engine::GetInput().BackReleased());
    // Goes on to 3.9 seconds, past the regular end, so that a finish sent after the cancel would
    // show up as a third message.
    Wait(1);
    EXPECT_THAT(Heard("AdManager"), ElementsAre(Code(MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_STARTED),
                                                Code(MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_CANCEL)));
    Back();
    EXPECT_TRUE(engine::GetInput().BackReleased());
}

TEST_F(HostAdverts, PlaceholdersAppearOnlyWhenSwitchedOn) {
    // Loads and shows in one go, and returns the messages of both steps together.
    const auto loadAndShow = [this](int module) {
        Send(MSG_START_LOAD_AD, module);
        Send(MSG_START_SHOW_AD, module, module);
        return Heard("AdManager");
    };
    StartHost();
    EXPECT_THAT(loadAndShow(kBanner), IsEmpty());
    EXPECT_THAT(loadAndShow(kQuitAdvert), IsEmpty());

    m_HostOptions.settings.banner = m_HostOptions.settings.fullScreenAdverts = true;
    StartHost();
    EXPECT_THAT(loadAndShow(kBanner), ElementsAre(HostMessage{MSG_NOTIFY_TO_HOLVEN_AD_MODULE_LOADED, kBanner},
                                                  HostMessage{MSG_NOTIFY_TO_HOLVEN_AD_MODULE_SHOWN, kBanner, 140}));
    // A new window size makes the host report the banner again, now with 100 in place of 140.
    m_Engine->Resize({540, 960});
    Choose("host_close_banner");
    EXPECT_THAT(Heard("AdManager"), ElementsAre(HostMessage{MSG_NOTIFY_TO_HOLVEN_AD_MODULE_SHOWN, kBanner, 100},
                                                Code(MSG_NOTIFY_TO_HOLVEN_BANNER_CLOSE)));
    EXPECT_FALSE(Shows("HostBanner"));

    // The result is dropped, but the call has still emptied the messages, so only the closing is
    // heard below.
    loadAndShow(kQuitAdvert);
    Choose("host_confirm");
    EXPECT_THAT(Heard("AdManager"), ElementsAre(HostMessage{MSG_NOTIFY_TO_HOLVEN_AD_MODULE_CLOSED, kQuitAdvert}));

    // Five seconds away bring no advert and 120 bring one. The counts are unsigned to compare with
    // size() without a sign mismatch.
    for (const auto& [secondsAway, adverts] : {std::pair{5, 0u}, {120, 1u}}) {
        m_Engine->SetFocused(false);
        m_Clock.Advance(secondsAway);
        m_Engine->SetFocused(true);
        Step();
        EXPECT_EQ(Heard("AdManager").size(), adverts);
    }
}

class HostStore : public HostTest {
protected:
    // A product as the messages name it. In the answers, arg2 is 1 for owned and 0 for ended, and
    // an ended one carries its end after a bar: m_Week.Ended(0) has the extra
    // "lexivo.vip_1_week|0".
    struct Item {
        int row;
        std::string id;

        HostMessage Owned() const { return {MSG_IAP_NOTIFY_PURCHASE_TO_HOLVEN, row, 1, id}; }
        HostMessage Ended(int64_t end) const {
            return {MSG_IAP_NOTIFY_PURCHASE_TO_HOLVEN, row, 0, id + "|" + std::to_string(end)};
        }
    };

    // Goes through the whole purchase and returns everything the host said about it; an empty
    // result means that nothing was sold.
    std::vector<HostMessage> Buy(const Item& item, const std::string& button = "host_confirm") {
        Send(MSG_GP_START_PURCHASE, item.row, 0, item.id);
        Choose(button);
        return Heard("BillingManager");
    }
    std::vector<HostMessage> Query(const Item& item) {
        Send(MSG_IAP_START_QUERY, item.row, 0, item.id);
        return Heard("BillingManager");
    }

    const Item m_NoAds{1, "lexivo.remove_ads"};
    const Item m_Coins{2, "lexivo.coins_200"};
    const Item m_Month{11, "lexivo.vip_1_month"};
    const Item m_Week{22, "lexivo.vip_1_week"};
};

TEST_F(HostStore, KeepsWhatLastsAndSellsItOnlyOnce) {
    StartHost();
    Send(MSG_GP_START_PURCHASE, m_NoAds.row, 0, m_NoAds.id);
    Wait(0.3);
    EXPECT_THAT(TextOf("terms"), HasSubstr("test purchase.\nNothing is charged"));
    Choose("host_cancel");
    // Also proves that cancelling sent nothing, since Query would return such a message too.
    EXPECT_THAT(Query(m_NoAds), IsEmpty());

    EXPECT_THAT(Buy(m_NoAds), ElementsAre(m_NoAds.Owned(), HostMessage{MSG_IAP_UPLOAD_PURCHASES, m_NoAds.row}));
    EXPECT_THAT(Buy(m_Coins), Contains(m_Coins.Owned()));

    // From here on the host knows only what it saved: the lasting purchase is there, while the
    // coins are gone and can be bought again.
    StartHost();
    EXPECT_THAT(Query(m_NoAds), ElementsAre(m_NoAds.Owned()));
    EXPECT_THAT(Query(m_Coins), IsEmpty());
    EXPECT_THAT(Buy(m_NoAds), IsEmpty());
    EXPECT_THAT(Buy({5, "unknown"}), IsEmpty());
    EXPECT_THAT(Buy(m_Coins), Contains(m_Coins.Owned()));
    Send(MSG_IAP_RESTORE_PURCHASES);
    EXPECT_THAT(Heard("BillingManager"), testing::AllOf(Contains(m_NoAds.Owned()), Not(Contains(m_Coins.Owned()))));
}

TEST_F(HostStore, ASubscriptionEndsByTheClock) {
    StartHost();
    EXPECT_THAT(Buy(m_Week), Contains(m_Week.Owned()));
    // While one subscription runs, the other is not sold.
    EXPECT_THAT(Buy(m_Month), IsEmpty());

    m_Clock.SkipWall(6.9 * kDay);
    StartHost();
    EXPECT_THAT(Query(m_Week), ElementsAre(m_Week.Owned()));
    // 6.9 + 0.2 = 7.1 days, just past the week. There is no restart here, so the running host has
    // to notice the end by itself.
    m_Clock.SkipWall(0.2 * kDay);
    Wait(1);
    const std::vector<HostMessage> ended = Heard("BillingManager");
    // An assertion that stops the test, because ended[0] is read next.
    ASSERT_THAT(ended, ElementsAre(Field(&HostMessage::arg2, 0)));
    // The extra is the id, a bar and the end, so the number starts one character behind the id.
    const int64_t end = std::stoll(ended[0].extra.substr(m_Week.id.size() + 1));
    EXPECT_EQ(engine::ToLocal(end).Date(), support::TestStartTime().AddDays(7).Date());

    StartHost();
    EXPECT_THAT(Query(m_Week), ElementsAre(m_Week.Ended(end)));
    EXPECT_THAT(Buy(m_Month), Contains(m_Month.Owned()));
}

TEST_F(HostStore, EachDamagedLedgerIsKeptAsideAndTheStoreGoesOn) {
    // JSON that breaks off, JSON that is whole but has the wrong type, and an empty file.
    const std::string damages[] = {"{\"owned\":[\"lexivo.rem", "{\"owned\":7}", ""};
    for (const std::string& damage : damages) {
        // Has to come before StartHost, and replaces the good ledger that the purchase of the
        // previous round left.
        ASSERT_TRUE(engine::WriteFileAtomically(m_Folder / "host/ledger.json", damage));
        StartHost();
        // With nothing known about the week, the host answers with an end of 0.
        EXPECT_THAT(Query(m_Week), ElementsAre(m_Week.Ended(0)));
        EXPECT_THAT(Buy(m_NoAds), Contains(m_NoAds.Owned()));
    }
    // The copies are numbered from 1 in the order of the damage, and none may replace an earlier
    // one: damages[0] is in "damaged-1".
    for (size_t copy = 0; copy < std::size(damages); ++copy)
        EXPECT_EQ(engine::ReadFile(m_Folder / fmt::format("host/ledger.json.damaged-{}", copy + 1)), damages[copy]);
}

// Root reads every file. This takes that from the calling thread for a while, as a player's account never has it.
class WithoutPowerToReadAll {
public:
    WithoutPowerToReadAll() { Set(false); }
    ~WithoutPowerToReadAll() { Set(true); }

private:
    // A function of its own because ASSERT_EQ returns from where it stands, which a constructor or
    // destructor doesn't allow. The 0 in the header means the calling thread. The present sets are
    // read first so that the other powers stay as they are.
    static void Set(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
        ASSERT_EQ(syscall(SYS_capget, &header, data.data()), 0);
        for (const unsigned power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            const uint32_t bit = 1u << power;
            // Only the effective set changes. The permitted set keeps the bit, which is what
            // allows switching it on again; where it was never permitted, the mask gives 0 and
            // nothing is asked for. Both powers have numbers below 32, so they are in data[0].
            data[0].effective = on ? data[0].effective | (data[0].permitted & bit) : data[0].effective & ~bit;
        }
        ASSERT_EQ(syscall(SYS_capset, &header, data.data()), 0);
    }
};

TEST_F(HostStore, AnUnreadableLedgerIsNeitherMovedNorWrittenOver) {
    m_HostOptions.settings.developerPanel = true;
    StartHost();
    Buy(m_NoAds);
    const std::filesystem::path ledger = m_Folder / "host/ledger.json";
    const std::optional<std::string> bought = engine::ReadFile(ledger);
    std::filesystem::permissions(ledger, std::filesystem::perms::none);
    // Optional, so that the powers can come back in the middle of the test, and still come back if
    // the test ends early.
    std::optional<WithoutPowerToReadAll> powerless;
    powerless.emplace();

    StartHost();
    EXPECT_THAT(Query(m_NoAds), IsEmpty());
    // A subscription has to be saved, so it is refused while the ledger can't be read.
    EXPECT_THAT(Buy(m_Week), IsEmpty());
    EXPECT_EQ(TextOf("title"), "NOT BOUGHT");
    Choose("host_confirm");
    // Coins still sell, as they don't depend on the ledger.
    EXPECT_THAT(Buy(m_Coins), Contains(m_Coins.Owned()));
    Send(MSG_SHOW_GOLDEN_FINGER_VIA_HOLVEN);
    Choose("host_refund");
    EXPECT_EQ(TextOf("status"), "The refund could not be saved.");
    Choose("host_cancel");

    // Must come before the checks below, because the test itself reads the ledger.
    powerless.reset();
    // An ordinary user never had those powers: for them, only the file's own permissions give it back.
    std::filesystem::permissions(ledger, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(engine::ReadFile(ledger), bought);
    // The host was not restarted: it has to find the ledger readable again and add to it, keeping
    // the earlier purchase.
    EXPECT_THAT(Buy(m_Week), Contains(m_Week.Owned()));
    EXPECT_THAT(Query(m_NoAds), ElementsAre(m_NoAds.Owned()));
}

TEST_F(HostStore, APurchaseThatCannotBeSavedIsNotMade) {
    // With a plain file in the folder's place no ledger can be created below it, not even by root.
    ASSERT_TRUE(engine::WriteFileAtomically(m_Folder / "host", "a file where the folder should be"));
    StartHost();
    EXPECT_THAT(Buy(m_NoAds), IsEmpty());
    EXPECT_EQ(TextOf("title"), "NOT BOUGHT");
}

TEST_F(HostStore, ARedeemCodeWorksOnceAndEachRefusalHasItsWord) {
    const engine::DateTime today = support::TestStartTime().Date();
    // The date is the last day on which a code works: today is still accepted, yesterday has
    // expired.
    m_HostOptions.settings.redeemCodes = {
        {"Gift", {500, today}}, {"OLD", {500, today.AddDays(-1)}}, {"GONE", {.coins = 500, .soldOut = true}}};
    // The order matters: the first case uses the code up, despite its spaces and odd case, so the
    // second is refused. "GIF" shows that the beginning of a code is not enough.
    const std::tuple<const char*, int, const char*> cases[] = {{" gIFT ", 1, "coin/500"},
                                                               {"GIFT", 0, "LIMIT_REACH"},
                                                               {"OLD", 0, "EXPIRED"},
                                                               {"GONE", 0, "NO_REMAIN"},
                                                               {"GIF", 0, "INVALID_CODE"}};
    for (const auto& [code, accepted, answer] : cases) {
        // Restarting before each case means that a used code must be remembered across starts.
        StartHost();
        Send(MSG_CHECK_REDEEM_CODE, 0, 0, code);
        EXPECT_THAT(Heard("SupportDialog"),
                    ElementsAre(HostMessage{MSG_RESULT_CHECK_REDEEM_CODE, accepted, 0, answer}));
    }
}

TEST_F(HostStore, TheGiftComesRoundEachMonthAndCanBeFetchedAndBought) {
    m_HostOptions.contentFolder = m_Folder / "content";
    ASSERT_TRUE(engine::WriteFileAtomically(m_Folder / "content/gifts/gift_voyager.zip", "bundle"));
    StartHost();
    const auto pack = [this] {
        Tell("getPromotionalGiftConfig", {std::monostate(), std::string("gift_activity_4")});
        const std::string text = Heard("GameMain").at(0).extra;
        EXPECT_THAT(text, testing::StartsWith("gift_activity_4,"));
        // Cuts at the first comma only, since the JSON behind it has commas of its own.
        return nlohmann::json::parse(text.substr(text.find(',') + 1))["Packlet"];
    };
    const nlohmann::json march = pack();
    SetTime({2028, 2, 1});
    const nlohmann::json february = pack();
    EXPECT_EQ(march["start_time"], "2027-03-22 00:00:00");
    // 2028 is a leap year, so this pins the end to the 28th and not to the last day of the month.
    EXPECT_EQ(february["end_time"], "2028-02-28 23:59:59");
    EXPECT_NE(march["gift_id"], february["gift_id"]);
    // The clock already stands in February, yet the address given in March must still deliver the
    // bundle with the promised checksum.
    EXPECT_EQ(engine::Md5Hex(Fetch(march["url"]).body), march["md5"]);

    // The gift has no row of its own and goes by -1; its id comes from the configuration.
    const Item gift{-1, march["sku_id"]};
    EXPECT_THAT(Buy(gift), ElementsAre(gift.Owned()));
}

}  // namespace
}  // namespace host
