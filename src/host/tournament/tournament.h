// Schedules the weekend tournament: its times, its rewards, its levels and, every other week, its artwork.
#pragma once

#include <filesystem>
#include <optional>

#include "host/base/context.h"
#include "host/tournament/rankings.h"
#include "host/tournament/weekend.h"
#include "host/web/bundle_shelf.h"

namespace host {

class Tournament {
public:
    Tournament(Context& context, Consent& consent, const BundleShelf& shelf, std::filesystem::path levelsFolder);

private:
    void SignIn();
    void SendSchedule();
    void WatchClock();
    void Join(const std::string& id);
    void SendLevels() const;
    void SendArtwork(int which) const;
    std::optional<Bundle> Artwork(const Weekend& weekend, const char* name) const;

    const BundleShelf& m_Shelf;
    std::filesystem::path m_LevelsFolder;
    Rankings m_Rankings;
    // The id of the weekend last joined.
    Record<int64_t> m_Joined;
    // How far the wall clock was ahead of game time, in seconds, when the game was last told the schedule.
    std::optional<double> m_ClockLead;
};

}  // namespace host
