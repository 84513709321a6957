#include "host/tournament/rankings.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/services.h"
#include "host/tournament/weekend.h"

namespace host {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entry, name, avatar, score)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rankings::Score, period, points)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rankings::Profile, name, avatar, firstSeen, scores)

struct Rankings::Ranking {
    std::string name;
    Field field;
    // It also seeds the opponents.
    int64_t period = 0;
    double progress = 0;
};

namespace {

enum Kind { kMonth, kWeekend, kAllTime };

// Playing all of a weekend's levels without a mistake brings about 1300 points; to win, chase the gifts on the board.
constexpr Field kWeekendField{.opponents = 49, .bestScore = 1500, .rounds = 15};
constexpr Field kMonthField{.opponents = 99, .bestScore = 20000, .rounds = 30};
constexpr Field kAllTimeField{.opponents = 99, .bestScore = 30000, .rounds = 200};
// All time has no end: its opponents are half way after this many days, and slow down from there.
constexpr double kAllTimeHalfWayDays = 90;

constexpr int kLeadersShown = 50;
constexpr int kNeighboursShown = 3;
constexpr size_t kLongestName = 16;

double ShareOf(engine::DateTime start, engine::DateTime end) {
    return (engine::Now() - start).TotalSeconds() / (end - start).TotalSeconds();
}

std::string CleanName(std::string_view typed) {
    std::u32string letters = engine::DecodeUtf8(engine::Trim(typed));
    std::erase_if(letters, [](char32_t letter) { return letter < U' '; });
    return engine::EncodeUtf8(letters.substr(0, kLongestName));
}

// A tie goes to the opponent, so that a player who has not scored comes last.
nlohmann::json TableOf(std::vector<Entry> entries, const Entry& player) {
    const auto below = std::ranges::upper_bound(entries, player.score, std::greater(), &Entry::score);
    const int place = static_cast<int>(below - entries.begin());
    entries.insert(below, player);
    const auto slice = [&entries](int from, int to) {
        return std::vector(entries.begin() + std::max(from, 0),
                           entries.begin() + std::min(to, static_cast<int>(entries.size())));
    };
    nlohmann::json me = player;
    me["rank"] = place + 1;
    return {{"me", me},
            {"users", slice(0, kLeadersShown)},
            {"before", slice(place - kNeighboursShown, place)},
            {"after", slice(place + 1, place + 1 + kNeighboursShown)}};
}

}  // namespace

Rankings::Rankings(Context& context, Consent& consent) : m_Consent(consent), m_Profile(context.records, "profile") {
    consent.OnAgreed([this] { m_Profile.Flush(); });
    Switchboard& board = context.board;
    board.OnMessage(MsgCode::MSG_REQUEST_UPDATE_USER, [this](const Message& request) { ChangeProfile(request); });
    board.OnMessage(MsgCode::MSG_REQUEST_UPLOAD_SCORE, [this](const Message& upload) { TakeScore(upload); });
    board.OnMessage(MsgCode::MSG_REQUEST_RANK_INFO, [this](const Message& request) { SendRanking(request); });
}

void Rankings::SendProfile() {
    Send(kEventManager, {MsgCode::MSG_RESULT_UPDATE_USER, m_Profile->avatar, 0, m_Profile->name});
}

// Until the player agrees to it, nothing about them is written down, and the profile lasts only for this run.
template <class Change>
void Rankings::Edit(Change change) {
    if (!m_Consent.AllowsKeeping()) return m_Profile.Hold(change);
    m_Profile.Update(change);
}

void Rankings::ChangeProfile(const Message& request) {
    Edit([&request](Profile& profile) {
        profile.avatar = std::clamp(request.arg1, 1, kAvatarCount);
        if (const std::string name = CleanName(request.extra); !name.empty()) profile.name = name;
    });
    SendProfile();
}

std::optional<Rankings::Ranking> Rankings::Identify(int kind, const std::string& id) {
    if (kind == kAllTime) return Ranking{"allTime", kAllTimeField};
    if (kind == kMonth) {
        const engine::DateTime start(engine::Now().Year(), engine::Now().Month(), 1);
        return Ranking{"month", kMonthField, start.Year() * 100 + start.Month(), ShareOf(start, start.AddMonths(1))};
    }
    // On a weekday the game asks for the weekend that is over.
    const std::optional<Weekend> weekend = Weekend::FromId(id);
    if (kind != kWeekend || !weekend) return std::nullopt;
    return Ranking{"weekend", kWeekendField, weekend->Id(), ShareOf(weekend->Start(), weekend->End())};
}

double Rankings::AllTimeProgress() {
    const int64_t now = engine::GetClock().WallMillis();
    if (m_Profile->firstSeen == 0) Edit([now](Profile& profile) { profile.firstSeen = now; });
    const double days = std::max(engine::TimeSpan::FromMillis(now - m_Profile->firstSeen).TotalDays(), 0.0);
    return days / (days + kAllTimeHalfWayDays);
}

// The game uploads totals, and at every start; a total of nothing is not worth a file.
void Rankings::TakeScore(const Message& upload) {
    const std::optional<Ranking> ranking = Identify(upload.arg2, upload.extra);
    if (!ranking || (upload.arg1 <= 0 && !m_Profile->scores.contains(ranking->name))) return;
    Edit([&](Profile& profile) { profile.scores[ranking->name] = {ranking->period, upload.arg1}; });
}

void Rankings::SendRanking(const Message& request) {
    const int kind = request.arg1;
    const std::optional<Ranking> ranking = Identify(kind, request.extra);
    if (!ranking) return Send(kEventManager, {MsgCode::MSG_REQUEST_FAIL, MsgCode::MSG_RESULT_RANK_INFO, kind});

    const double progress = kind == kAllTime ? AllTimeProgress() : ranking->progress;
    Entry player{m_Profile->name, m_Profile->avatar};
    const auto score = m_Profile->scores.find(ranking->name);
    if (score != m_Profile->scores.end() && score->second.period == ranking->period)
        player.score = score->second.points;
    const nlohmann::json table = TableOf(Opponents(ranking->field, ranking->period, progress), player);
    Send(kEventManager, {MsgCode::MSG_RESULT_RANK_INFO, 0, kind, table.dump()});
}

}  // namespace host
