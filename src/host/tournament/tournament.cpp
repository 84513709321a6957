#include "host/tournament/tournament.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/services.h"
#include "engine/storage/files.h"

namespace host {
namespace {

// The name by which the game knows an event that uses its built-in artwork.
constexpr char kPlainEventName[] = "DevIdeduRav";
constexpr char kFestivalName[] = "Lantern Festival";
constexpr char kEventArtwork[] = "event_lantern";
constexpr char kTitleArtwork[] = "title_lantern";
constexpr int kAskedForTitle = 1;
constexpr int kLevelSets = 8;
constexpr int kAlreadyRunning = -1;
constexpr double kMostDriftSeconds = 120;

struct Prize {
    int firstRank;
    int lastRank;
    const char* names;
    const char* counts;
};

// Thirty of the fifty places win something, which takes about a third of the levels.
constexpr Prize kPrizes[] = {
    {1, 1, "hint|magicwand|discoball", "5|3|2"},
    {2, 3, "hint|magicwand|discoball", "4|2|1"},
    {4, 10, "hint|magicwand", "3|1"},
    {11, 20, "hint", "2"},
    {21, 30, "hint", "1"},
};

nlohmann::json RewardTable() {
    auto table = nlohmann::json::array();
    for (const Prize& prize : kPrizes) {
        table.push_back({{"range", {{"min", std::to_string(prize.firstRank)}, {"max", std::to_string(prize.lastRank)}}},
                         {"name", prize.names},
                         {"description", prize.counts}});
    }
    return table;
}

// Rounded up, so that the game's count-down never ends ahead of the clock.
int64_t SecondsUntil(engine::DateTime time) {
    const auto left = engine::TimeSpan::FromMillis(engine::FromLocal(time) - engine::GetClock().WallMillis());
    return static_cast<int64_t>(std::ceil(left.TotalSeconds()));
}

double ClockLead() {
    return static_cast<double>(engine::GetClock().WallMillis()) / 1000 - engine::GameTime();
}

}  // namespace

Tournament::Tournament(Context& context, Consent& consent, const BundleShelf& shelf, std::filesystem::path levelsFolder)
    : m_Shelf(shelf),
      m_LevelsFolder(std::move(levelsFolder)),
      m_Rankings(context, consent),
      m_Joined(context.records, "joined") {
    Switchboard& board = context.board;
    board.OnMessage(MsgCode::MSG_REQUEST_AUTHORIZE_USER, [this](auto&) { SignIn(); });
    board.OnMessage(MsgCode::MSG_REQUEST_EVENT_INFO, [this](auto&) { SendSchedule(); });
    board.OnMessage(MsgCode::MSG_REQUEST_JOIN_EVENT, [this](const Message& request) { Join(request.extra); });
    board.OnMessage(MsgCode::MSG_REQUEST_EVENT_LEVELS, [this](auto&) { SendLevels(); });
    board.OnMessage(MsgCode::MSG_REQUEST_EVENT_RES_CONFIG,
                    [this](const Message& request) { SendArtwork(request.arg1); });
    board.EachFrame([this] { WatchClock(); });
}

void Tournament::SignIn() {
    Send(kEventManager, {MsgCode::MSG_RESULT_AUTHORIZE_USER});
    m_Rankings.SendProfile();
    SendSchedule();
}

// On a weekday this names the coming weekend, whose new id makes the game pay out the last one's reward.
void Tournament::SendSchedule() {
    const Weekend weekend = Weekend::At(engine::Now());
    const nlohmann::json event{
        {"id", std::to_string(weekend.Id())},
        {"name", Artwork(weekend, kEventArtwork) ? kFestivalName : kPlainEventName},
        {"start_time_in_seconds", weekend.IsRunningAt(engine::Now()) ? kAlreadyRunning : SecondsUntil(weekend.Start())},
        {"end_time_in_seconds", SecondsUntil(weekend.End())},
        {"joined", m_Joined.Get() == weekend.Id()},
        {"reward", RewardTable()}};
    Send(kEventManager, {.what = MsgCode::MSG_RESULT_EVENT_INFO, .extra = nlohmann::json::array({event}).dump()});
    m_ClockLead = ClockLead();
}

// The game counts down in game time, which knows nothing of a night's suspend or of a new date.
void Tournament::WatchClock() {
    if (m_ClockLead && std::abs(ClockLead() - *m_ClockLead) > kMostDriftSeconds) SendSchedule();
}

void Tournament::Join(const std::string& id) {
    const std::optional<Weekend> weekend = Weekend::FromId(id);
    if (!weekend) return Send(kEventManager, {MsgCode::MSG_REQUEST_FAIL, MsgCode::MSG_RESULT_JOIN_EVENT});
    m_Joined.Update([&weekend](int64_t& joined) { joined = weekend->Id(); });
    Send(kEventManager, {MsgCode::MSG_RESULT_JOIN_EVENT});
}

void Tournament::SendLevels() const {
    const int set = Weekend::At(engine::Now()).Number() % kLevelSets + 1;
    const std::filesystem::path file = m_LevelsFolder / fmt::format("set_{:02}.json", set);
    if (const std::optional<std::string> levels = engine::ReadFile(file))
        return Send(kEventManager, {.what = MsgCode::MSG_RESULT_EVENT_LEVELS, .extra = *levels});
    engine::log::Warning("The tournament has no levels: {} cannot be read", file.string());
    Send(kEventManager, {MsgCode::MSG_REQUEST_FAIL, MsgCode::MSG_RESULT_EVENT_LEVELS});
}

// Without an answer the game keeps its own artwork.
void Tournament::SendArtwork(int which) const {
    const Weekend weekend = Weekend::At(engine::Now());
    const std::optional<Bundle> bundle = Artwork(weekend, which == kAskedForTitle ? kTitleArtwork : kEventArtwork);
    if (!bundle || !weekend.IsRunningAt(engine::Now())) return;
    // The game never fetches a name twice, so the size tells one edition of the artwork from the next.
    const std::string name = fmt::format("{}_{}.zip", bundle->name, std::filesystem::file_size(bundle->file));
    const nlohmann::json config{{"resName", name}, {"url", bundle->url}};
    Send(kEventManager, {MsgCode::MSG_RESULT_EVENT_RES_CONFIG, which, 0, config.dump()});
}

std::optional<Bundle> Tournament::Artwork(const Weekend& weekend, const char* name) const {
    return weekend.HasArtwork() ? m_Shelf.Find(BundleShelf::kEvents, name) : std::nullopt;
}

}  // namespace host
