// The player's name, avatar and scores, and the three rankings in which they meet the computer's opponents: the
// month's daily challenges, the weekend, and all time.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "host/base/context.h"
#include "host/consent.h"
#include "host/tournament/opponents.h"

namespace host {

class Rankings {
public:
    struct Score {
        // The month or the weekend in which it was made.
        int64_t period = 0;
        int points = 0;
    };
    struct Profile {
        // The game invites a player whose name begins like this to choose one.
        std::string name = "Player1";
        int avatar = 1;
        // When the player first looked at the all-time ranking, in milliseconds since 1970.
        int64_t firstSeen = 0;
        // By the ranking's name.
        std::map<std::string, Score> scores;
    };

    Rankings(Context& context, Consent& consent);

    void SendProfile();

private:
    struct Ranking;

    static std::optional<Ranking> Identify(int kind, const std::string& id);
    template <class Change>
    void Edit(Change change);
    double AllTimeProgress();
    void ChangeProfile(const Message& request);
    void TakeScore(const Message& upload);
    void SendRanking(const Message& request);

    Consent& m_Consent;
    Record<Profile> m_Profile;
};

}  // namespace host
