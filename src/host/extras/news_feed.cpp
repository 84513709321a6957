/*
 * Shows a daily story with a quiz and sees that its coins reach the game. Open builds the panel, a
 * choice goes to Settle, which records the day and the coins, and SendUnpaidReward then tells the
 * game. The coins stay in the saved state until the game confirms them, and a check message from
 * the game sends them again. Permission and the on/off switch live in the same state.
 */
#include "host/extras/news_feed.h"

#include <fmt/format.h>

#include "engine/services.h"

namespace host {

// The field names become the JSON keys, and reading throws when one is absent, so renaming or
// adding a field affects records already saved. The macro must stand in the namespace of NewsFeed
// for the library to find its functions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NewsFeed::State, permitted, switchedOn, lastQuizDay, unpaidCoins, answer)

namespace {

constexpr int kCoinsForTheAnswer = 20;
constexpr int kCoinsForTrying = 10;

// `correct` is an index into `choices`, counted from 0.
struct Edition {
    const char* story;
    const char* question;
    std::array<const char*, 2> choices;
    size_t correct;
};

constexpr Edition kEditions[] = {
    {"E is the commonest letter in English. Q and Z are among the rarest.",
     "Which city has the Eiffel Tower?",
     {"PARIS", "ROME"},
     0},
    {"LISTEN and SILENT are made of the very same letters.", "Which country has Mount Fuji?", {"CHINA", "JAPAN"}, 1},
    {"The word alphabet joins alpha and beta, the first two Greek letters.",
     "Which country has the Taj Mahal?",
     {"EGYPT", "INDIA"},
     1},
    {"LEVEL, KAYAK and RADAR read the same in both directions.", "Which city has Big Ben?", {"LONDON", "SYDNEY"}, 0},
};

int Today() {
    return (engine::Now() - engine::DateTime::FromEpochMillis(0)).Days();
}

// The editions take turns by day number: day 20000 gives 20000 % 4 = 0, the first one, and day
// 20001 the second.
const Edition& TodaysEdition() {
    return kEditions[static_cast<size_t>(Today()) % std::size(kEditions)];
}

// The game hears of a refusal too, since its start-up dialogs wait for the answer.
void SendPermission(bool granted) {
    Send(kGameMain, {MsgCode::MSG_GOT_ALERT_WINDOW_PERMISSION, 0, granted});
}

}  // namespace

NewsFeed::NewsFeed(Context& context) : m_Context(context), m_State(context.records, "news") {
    Switchboard& board = context.board;
    board.Answer("canShowInfoFlowEntrance", context.settings.newsFeed);
    board.OnQuery("hasFloatWindowPermission",
                  [this](auto&) { return m_Context.settings.newsFeed && m_State->permitted; });
    board.OnCall("checkFloatWindowPermission", [this](auto&) { AskPermission(); });
    board.OnMessage(MsgCode::MSG_OPEN_GAME_NEWS, [this](auto&) { Open(); });
    board.OnMessage(MsgCode::MSG_CHANGE_GAME_NEWS_STATE, [this](const Message& change) {
        m_State.Update([&change](State& state) { state.switchedOn = change.arg1 == 1; });
    });
    // Sending does not clear the coins; only the message handled below does. A payment the game
    // missed can therefore be sent again.
    board.OnMessage(MsgCode::MSG_CHECK_MINI_WINDOW, [this](auto&) { SendUnpaidReward(); });
    board.OnMessage(MsgCode::MSG_CHECK_MINI_WINDOW_REWARD_GOT,
                    [this](auto&) { m_State.Update([](State& state) { state.unpaidCoins = 0; }); });
}

void NewsFeed::AskPermission() {
    // With the feed off no question is asked, but the notice still leads to a refusal being sent.
    if (!m_Context.settings.newsFeed) {
        return m_Context.panels.ShowNotice("NEWS", "dictionary",
                                           "There is no news feed unless the settings file switches it on.",
                                           [] { SendPermission(false); });
    }
    constexpr char kQuestion[] = "May Lexivo show a daily quiz with its news? It stays inside the game.";
    m_Context.panels.Ask("NEWS WINDOW", "dictionary", kQuestion, "ALLOW", [this](bool yes) { SetPermission(yes); });
}

// Allowing the window also switches the quiz on, and refusing switches it off. The reply is read
// back from the state that hasFloatWindowPermission consults.
void NewsFeed::SetPermission(bool allowed) {
    m_State.Update([allowed](State& state) { state.permitted = state.switchedOn = allowed; });
    SendPermission(m_State->permitted);
}

void NewsFeed::Open() {
    const Edition& edition = TodaysEdition();
    Panel& panel = m_Context.panels.Open("News").SetText("story", edition.story).OnCancel("host_cancel");

    // A new state has lastQuizDay 0, a day in 1970, so a first-time player gets the quiz at once.
    const bool hasQuiz = m_State->switchedOn && m_State->lastQuizDay != Today();
    panel.Child("quiz").SetActive(hasQuiz);
    panel.Child("no_quiz").SetActive(!hasQuiz);
    panel.SetText("question", edition.question)
        .SetText("no_quiz", m_State->switchedOn ? "A new question comes tomorrow." : "The daily quiz is switched off.");
    for (size_t choice = 0; choice < edition.choices.size(); ++choice) {
        // Buttons count from 1 and choices from 0, so choice 0 belongs to "host_answer_1".
        const std::string button = fmt::format("host_answer_{}", choice + 1);
        const bool correct = choice == edition.correct;
        panel.SetText(button, edition.choices[choice]).OnChoice(button, [this, correct] { Settle(correct); });
    }
}

// Day and coins change in one update, so that an answer is not recorded without its reward. Coins
// are added because earlier ones may still be unpaid: 20 waiting and a wrong answer make 30.
void NewsFeed::Settle(bool correct) {
    const bool saved = m_State.Update([correct](State& state) {
        state.lastQuizDay = Today();
        state.unpaidCoins += correct ? kCoinsForTheAnswer : kCoinsForTrying;
        state.answer = correct ? "" : TodaysEdition().choices[TodaysEdition().correct];
    });
    // Nothing is sent after a failed save, or the game could pay for an answer that was never
    // recorded.
    if (!saved) {
        return m_Context.panels.ShowNotice("NOT SAVED", "dictionary",
                                           "The answer could not be saved. Is the disk full?");
    }
    SendUnpaidReward();
}

// The stored answer picks the message: empty after a right choice, it sends the reward alone;
// otherwise, say "PARIS", it goes along with the coins.
void NewsFeed::SendUnpaidReward() {
    if (!m_Context.settings.newsFeed || m_State->unpaidCoins <= 0) return;
    const int what =
        m_State->answer.empty() ? MsgCode::MSG_MINI_WINDOW_GAME_GET_REWARD : MsgCode::MSG_MINI_WINDOW_GAME_GET_ANSWER;
    Send(kGameMain, {what, m_State->unpaidCoins, 0, m_State->answer});
}

}  // namespace host
