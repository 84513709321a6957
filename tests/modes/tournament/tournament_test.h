// A game at its home screen with the tournament unlocked, and the tournament server's side of the talk.
#pragma once

#include "core/json.h"
#include "core/msg_code.h"
#include "modes/tournament/weekend_event_manager.h"
#include "support/game_test.h"
#include "support/home_steps.h"

namespace lexivo {

inline constexpr char kEventDialog[] = "WeekendEventDialog";

// What the server says of an event. Ranks 1 to 3 win two hints and a super hint, ranks 4 to 10 a special hint.
struct SampleEvent {
    int id = 7;
    int startsIn = -1;
    int endsIn = 90'000;
    bool joined = true;
    std::string name = WeekendEventManager::NORMAL_CUP_NAME;

    std::string Text() const {
        return fmt::format(
            R"([{{"id":"{}","start_time_in_seconds":{},"end_time_in_seconds":{},"joined":"{}","name":"{}",
            "reward":[{{"range":{{"min":"1","max":"3"}},"name":"hint|discoball\r\n","description":"2|1"}},
                      {{"range":{{"min":"4","max":"10"}},"name":"magicwand","description":"1"}}]}}])",
            id, startsIn, endsIn, joined, name);
    }
};

inline std::string SampleLevels(int fileId, int count = 2) {
    const Json row{{"config", R"({"letters":"tac","map":"cat|##a|##t","bonus":"act"})"}};
    return DumpJson({{"fileId", fileId}, {"excel", std::vector<Json>(count, row)}});
}

// The player at place n is called "Pn".
inline Json SampleRanking(int myRank, int leaders, int before = 0, int after = 0) {
    const auto places = [](int first, int count) {
        Json list = Json::array();
        for (int place = first; place < first + count; ++place) {
            list.push_back(
                {{"name", fmt::format("P{}", place)}, {"score", 200'000 - place}, {"avatar", place % 25 + 1}});
        }
        return list;
    };
    return {{"me", {{"name", "Player42"}, {"score", "77"}, {"avatar", "3"}, {"rank", myRank}}},
            {"users", places(1, leaders)},
            {"before", places(myRank - before, before)},
            {"after", places(myRank + 1, after)}};
}

class TournamentTest : public support::GameTest {
protected:
    TournamentTest() { support::SetUnlockedLevel(*this, 14); }

    void ReachHome() { support::ReachHome(*this); }
    void WaitForLayer(std::string_view layer) { support::WaitForLayer(*this, layer); }
    void TapTo(std::string_view button, std::string_view layer) { support::TapTo(*this, button, layer); }
    // Waits for the click to arrive, and for whatever transition it starts.
    void Press(std::string_view button) {
        Tap(button);
        Wait(0.7);
    }

    WeekendEventManager& Manager() { return FindComponent<WeekendEventManager>(); }
    void Reply(int what, std::string extra = "", int arg1 = 0, int arg2 = 0) {
        SendMessage("WeekendEventManager", {what, arg1, arg2, std::move(extra)});
    }
    void Announce(const SampleEvent& event) { Reply(MsgCode::MSG_RESULT_EVENT_INFO, event.Text()); }
    void ReplyRanking(int kind, const Json& ranking) {
        Reply(MsgCode::MSG_RESULT_RANK_INFO, DumpJson(ranking), 0, kind);
    }

    void OpenRunningEvent(const SampleEvent& event = {}) {
        ReachHome();
        Announce(event);
        TapTo("event", kEventDialog);
    }

    std::vector<std::string> TabsOf(std::string_view statistic) {
        std::vector<std::string> tabs;
        for (const auto& sent : SentStatistics(statistic)) tabs.push_back(sent.tab);
        return tabs;
    }
};

}  // namespace lexivo
