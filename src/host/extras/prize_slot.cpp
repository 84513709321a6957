/*
 * Keeps a saved wallet of play money and points, filled by a prize draw and by rewards for
 * chapters. The game asks for the draw, the balance or a reward through the switchboard, and each
 * payment is saved before it is shown or reported. The prizeSlot setting governs the draw and the
 * answers about its readiness; chapter rewards and the balance do not depend on it.
 */
#include "host/extras/prize_slot.h"

#include "engine/base/clock.h"
#include "engine/prelude.h"

namespace host {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PrizeSlot::Wallet, cents, points, rewardedLevels)

namespace {

// The draw picks a position, not a value, so 10 cents holds two of the five places.
constexpr std::array kPrizeCents{5, 10, 10, 25, 50};
constexpr int kChapterCents = 50;
constexpr int kChapterPoints = 100;

// Whole cents avoid rounding, and the padding keeps the places right: 5 gives "0.05" and 150 gives
// "1.50".
std::string Amount(int cents) {
    return fmt::format("{}.{:02}", cents / 100, cents % 100);
}

}  // namespace

PrizeSlot::PrizeSlot(Context& context) : m_Context(context), m_Wallet(context.records, "prizes") {
    Switchboard& board = context.board;
    for (const char* query : {"isFortelloOpen", "isFortelloReady", "isFortelloSlotReady"})
        board.Answer(query, context.settings.prizeSlot);
    // The cast comes before the division, so 125 cents are reported as 1.25 and not cut to 1.
    board.OnQuery("getCreditsCash", [this](auto&) { return static_cast<float>(m_Wallet->cents) / 100; });
    board.OnQuery("getCreditsPoint", [this](auto&) { return m_Wallet->points; });
    board.OnQuery("showFortelloSlot", [this](auto&) { return ShowDraw(); });
    board.OnCall("showFortelloDetail", [this](auto&) { ShowBalance(); });
    board.OnMessage(MsgCode::MSG_REQUEST_LEVEL_REWARD,
                    [this](const Message& request) { RewardChapter(request.arg1, request.arg2); });
}

// The result tells the game whether a panel was opened.
bool PrizeSlot::ShowDraw() {
    if (!m_Context.settings.prizeSlot) return false;
    Panel& panel = m_Context.panels.Open("PrizeDraw");
    panel.OnPress("host_draw", [this, &panel] { Draw(panel); }).OnChoice("host_confirm").OnCancel("host_cancel");
    return true;
}

void PrizeSlot::Draw(Panel& panel) {
    // A generator of its own leaves the game's seeded sequence alone.
    engine::Random random(engine::GetClock().WallMillis());
    const int cents = kPrizeCents[random.Range(0, static_cast<int>(kPrizeCents.size()))];
    // The prize is shown only once it is in the saved wallet. On failure the panel closes first
    // and a notice takes its place.
    if (!m_Wallet.Update([cents](Wallet& wallet) { wallet.cents += cents; })) {
        panel.CloseWith({});
        return m_Context.panels.ShowNotice("NOT SAVED", "chest_gold_closed",
                                           "The prize could not be saved. Is the disk full?");
    }
    panel.SetText("prize", "$" + Amount(cents));
    panel.Child("before").SetActive(false);
    panel.Child("after").SetActive(true);
}

void PrizeSlot::ShowBalance() {
    m_Context.panels.ShowNotice(
        "PLAY MONEY", "chest_gold_open",
        fmt::format("You have ${} and {} points.\nThey are only for fun\nand cannot be paid out.",
                    Amount(m_Wallet->cents), m_Wallet->points));
}

// The game asks again until it has heard an answer, so a chapter may be asked for twice, and a reward that cannot be
// saved is better not answered.
void PrizeSlot::RewardChapter(int cashId, int levelId) {
    const bool inCash = cashId > 0;
    const bool saved = m_Wallet.Update([=](Wallet& wallet) {
        // A level already in the set adds nothing, but this return leaves only the lambda, so the
        // answer below is still sent. Asked twice about level 40, the wallet gains one reward and
        // the game hears two answers.
        if (!wallet.rewardedLevels.insert(levelId).second) return;
        if (inCash) {
            wallet.cents += kChapterCents;
        } else {
            wallet.points += kChapterPoints;
        }
    });
    if (!saved) return;
    // The amount travels as text: "0.50" when cashId is positive, otherwise "100" for points. Both
    // ids go back unchanged.
    Send(kChapterList, {MsgCode::MSG_RESULT_LEVEL_REWARD, cashId, levelId,
                        inCash ? Amount(kChapterCents) : std::to_string(kChapterPoints)});
}

}  // namespace host
