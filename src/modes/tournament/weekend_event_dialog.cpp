/*
 * Runs the tournament's main dialog: timer, levels, ranking and the player's own place. OnShow
 * builds the body anew and asks for what is missing, and the answers arrive in HandleMessage,
 * which passes them to UpdateTimerText, LoadLevels or HandleRankInfo. BuildBody has to run before
 * the others, because it finds the objects that they write to. WeekendEventManager holds the state
 * of the event, and GameData the finished levels and the cached rank and reward.
 */
#include "modes/tournament/weekend_event_dialog.h"

#include "core/prelude.h"
#include "levels/level_manager.h"
#include "modes/tournament/rank_reward.h"
#include "modes/tournament/rank_row.h"
#include "modes/tournament/recycling_list.h"
#include "modes/tournament/weekend_event_manager.h"
#include "store/ad_manager.h"

namespace lexivo {
namespace {

constexpr int kPooledRows = 7;
// Kept between the stage's lowest controls and the banner.
constexpr float kGapOverBanner = 20;
// How the names begin that the server makes up for players who have not chosen one.
constexpr char kDefaultNamePrefix[] = "Player";
// As arg2 of MSG_START_CROSSWORD.
constexpr int kNextEventLevel = 1;

WeekendEventManager& Manager() {
    return *WeekendEventManager::Instance();
}

int FinishedLevels() {
    return GameData::GetInstance().GetInt(KeyDef::GD_WEEKEND_EVENT_LEVEL_FINISH);
}

}  // namespace

void WeekendEventDialog::Bind(Fields& fields) {
    Dialog::Bind(fields);
    fields("contentTemplate", contentTemplate);
    fields("rowTemplate", rowTemplate);
    fields("rewardTemplate", rewardTemplate);
    fields("rewardTemplate2", rewardTemplate2);
    fields("spacing", spacing);
}

void WeekendEventDialog::OnCreate() {
    Dialog::OnCreate();
    // Registered on creation, since OnShow can run more than once for the same dialog.
    AdManager::AddADUpdateListener({this, &WeekendEventDialog::OnADUpdate});
}

void WeekendEventDialog::OnShow() {
    RankingDialog::OnShow();
    BuildBody();
    // The ranking is asked for only after joining. UpdateTimerText takes care of joining.
    if (Manager().hasJoined) Manager().RequestRankInfo(WeekendEventManager::TYPE_EVENT);
    if (!Manager().eventFinished) {
        const std::string cached = GameData::GetInstance().GetString(KeyDef::GD_WEEKEND_EVENT_LEVEL_CACHE);
        if (!cached.empty()) LoadLevels(cached);
        // Still 0 if there was no cache or it could not be parsed, because BuildBody has reset the
        // count. In both cases the server is asked.
        if (m_LevelCount == 0) AppUtils::SendHostMessage(MsgCode::MSG_REQUEST_EVENT_LEVELS, 0, 0, "");
    }
    UpdateTimerText();
}

void WeekendEventDialog::BuildBody() {
    Object& body = Child("body");
    SceneUtil::DestroyChildren(body);
    // The manager may supply another template under this name, and the built-in one is the
    // fallback.
    Object& content = Instantiate(Manager().PickTemplate("content", contentTemplate), body);
    InitViewObjects(content);
    FitStage();
    SceneUtil::AttachTapoButtonsInViewTree(content, {this, &WeekendEventDialog::OnClick});
    // Lasts until a ranking has been read, and blocks Play for that time.
    SetLoading(true);
    m_LevelCount = 0;
}

bool WeekendEventDialog::OnBannerChange(int bannerHeight) {
    // Remembered even when there is no stage yet, since BuildBody calls FitStage again once it has
    // made one.
    m_BannerHeight = static_cast<float>(bannerHeight);
    FitStage();
    return true;
}

// The stage is a 9:16 column in the middle of the screen. Where a banner would reach its lowest controls, it rises into
// the room above it, and beyond that shrinks towards its top. Heights here are from the middle of the screen.
void WeekendEventDialog::FitStage() {
    if (!m_Stage) return;
    const float half = GetObject().Size().y / 2;
    const float stageHalf = m_Stage->Size().y / 2;
    float reach = 0;  // How far below the stage's top its controls go.
    for (const Object* row : {levelInfo.Get(), playButtons.Get(), finishText.Get()})
        reach = std::max(reach, -row->AnchoredPosition().y + row->Size().y / 2);
    // The height below which no control may reach: with half a screen of 1000 and a banner of 150
    // it is -1000 + 150 + 20 = -830.
    const float floor = -half + m_BannerHeight + kGapOverBanner;
    // With that floor, a stage half of 960 and a reach of 1800, the top becomes 970 and the stage
    // rises by 10 unscaled. If half the screen is 960, the floor is -790, the top stops at 960 and
    // the scale is 1750 / 1800, about 0.97.
    const float top = std::min(std::max(stageHalf, floor + reach), half);
    const float scale = std::clamp((top - floor) / reach, 0.0f, 1.0f);
    m_Stage->SetScale(scale);
    // Scaling pulls the top edge towards the middle of the stage, so the position is worked out
    // from the scaled half height to keep that edge at `top`.
    m_Stage->SetAnchoredPosition({0, top - stageHalf * scale});
}

void WeekendEventDialog::InitViewObjects(Object& content) {
    m_Stage = content.Descendant("stage");
    Object& timer = content.Descendant("timer");
    m_EndTime = timer.Descendant("end_time");
    m_StartTime = timer.Descendant("start_time");
    m_ComingSoonText = timer.Descendant("coming_soon");
    m_MyRankInfo = content.Descendant("my_info");
    m_MyRank = content.Descendant("my_rank");
    m_MyReward = content.Descendant("my_reward");
    m_Loading = content.Descendant("loading");
    playButtons = content.Descendant("play");
    btnComplete = playButtons->Descendant("btn_complete");
    levelInfo = content.Descendant("level");
    finishText = content.Descendant("finish");
    // The template need not carry the list component, which is added to the scroll view if absent.
    m_List = content.Descendant("RankScrollView").GetOrAdd<RecyclingList>();
}

void WeekendEventDialog::SetLoading(bool loading) {
    // The player's own panels and the loading sign exclude each other, so no empty place is seen
    // before the answer.
    for (const auto& own : {m_MyRankInfo, m_MyRank, m_MyReward}) own->SetActive(!loading);
    m_Loading->SetActive(loading);
}

bool WeekendEventDialog::HandleMessage(const Message& msg) {
    // An answer can overtake the first show, which may have to wait for another transition.
    if (!m_List) BuildBody();
    if (msg.what == MsgCode::MSG_UPDATE_EVENT_TIME) {
        UpdateTimerText();
    } else if (msg.what == MsgCode::MSG_RESULT_EVENT_LEVELS) {
        LoadLevels(msg.extra);
    } else if (msg.what == MsgCode::MSG_RESULT_RANK_INFO) {
        HandleRankInfo(msg.extra);
    }
    return true;
}

void WeekendEventDialog::UpdateTimerText() {
    const WeekendEventManager& manager = Manager();
    const bool running = !manager.eventFinished;
    m_EndTime->SetActive(running);
    // Once the event is over, a time left above 0 counts towards the next start. Without one, the
    // coming-soon text takes its place.
    m_StartTime->SetActive(!running && manager.leftTime > 0);
    m_ComingSoonText->SetActive(!running && manager.leftTime <= 0);
    SceneUtil::SetText((running ? m_EndTime : m_StartTime)->Descendant("timer_text"), manager.GetTimeText());
    levelInfo->SetActive(running);
    playButtons->SetActive(running);
    finishText->SetActive(!running);
    // Asked at each call until hasJoined is set.
    if (running && !manager.hasJoined) manager.RequestJoin();
}

void WeekendEventDialog::LoadLevels(std::string_view levelString) {
    const auto levels = EventLevels::Parse(levelString);
    // Levels that can't be parsed leave the count and the text as they were, which OnShow relies
    // on.
    if (!levels) return;
    LevelManager::Instance()->LoadWeekendEventLevels(levels->rows);
    m_LevelCount = std::ssize(levels->rows);
    SceneUtil::SetText(levelInfo->Descendant("level_info"), fmt::format("LEVEL {}/{}", FinishedLevels(), m_LevelCount));
    // At 12 of 12 the complete button appears, and Play starts nothing more.
    btnComplete->SetActive(FinishedLevels() == m_LevelCount);
}

void WeekendEventDialog::HandleRankInfo(std::string_view rankInfo) {
    auto ranking = RankInfo::Parse(rankInfo);
    if (!ranking) return;
    // Kept in the dialog, because the fill callback reads it again whenever scrolling brings up
    // another row. List positions start at 0 and ranks at 1, hence the index + 1 there.
    m_Ranking = std::move(*ranking);
    SetLoading(false);

    const int itemCount = std::ssize(m_Ranking.users);
    const auto fill = [this](Object& row, int index) { UpdateItem(row, m_Ranking.users[index], index + 1); };
    m_List->Show({Manager().PickTemplate("rank_item", rowTemplate), spacing.y, kPooledRows, {}, {this, fill}},
                 itemCount);
    // The player's own row lies over the end of the view.
    m_List->SetContentLength(itemCount + 1);

    ShowOwnPlace();
    CacheOwnReward();
}

void WeekendEventDialog::ShowOwnPlace() {
    const int rank = m_Ranking.rank;
    UpdateItem(*m_MyRankInfo, m_Ranking.me, rank);
    // The dot marks the row of someone whose name still begins like a made-up one, such as
    // "Player123".
    m_MyRankInfo->Descendant("red_dot").SetActive(m_Ranking.me.name.starts_with(kDefaultNamePrefix));

    m_MyRank->Descendant("top1").SetActive(rank == 1);
    Object& number = m_MyRank->Descendant("Rank");
    // First place has its own picture, and a rank of 0 shows neither that nor a number.
    number.SetActive(rank > 1);
    SceneUtil::SetText(number, fmt::format("#{}", rank));

    Object& items = m_MyReward->Descendant("reward");
    ShowRewards(items, rewardTemplate2, Manager().GetRewardInfo(rank), RewardIcon::Own);
    // Has to follow ShowRewards, whose items it counts. The advice is optional in the template.
    if (Object* advice = m_MyReward->TryDescendant("no_reward")) advice->SetActive(items.ChildCount() == 0);
}

void WeekendEventDialog::CacheOwnReward() const {
    // An answer that names no place must not take away what the last one earned.
    if (m_Ranking.rank == 0) return;
    GameData& data = GameData::GetInstance();
    data.SetInt(KeyDef::GD_WEEKEND_EVENT_RANK_CACHE, m_Ranking.rank);
    // The rank is stored in any case, but the reward text stays as it was last written while the
    // event ran.
    if (Manager().eventFinished) return;
    data.SetString(KeyDef::GD_WEEKEND_EVENT_REWARD_CACHE, Manager().GetRewardInfo(m_Ranking.rank));
}

void WeekendEventDialog::UpdateItem(Object& row, const RankEntry& entry, int rank) const {
    RankRow::ShowPlace(row, rank);
    RankRow::ShowPlayer(row, entry);
    // Rewards depend on the rank alone and are looked up in the manager, not taken from the entry.
    ShowRewards(row.Descendant("reward"), rewardTemplate, Manager().GetRewardInfo(rank), RewardIcon::Row);
}

void WeekendEventDialog::OnOtherClick(const std::string& name) {
    if (name == "btn_play") Play();
}

void WeekendEventDialog::Play() {
    if (Manager().eventFinished) return Manager().ShowEventStateDailog(WeekendEventManager::FINISH_STATE, true);
    const int done = FinishedLevels();
    // Nothing happens when all levels are done, when none are loaded (0 >= 0), while the ranking
    // is loading, or before the player has joined.
    if (done >= m_LevelCount || m_Loading->IsActiveSelf() || !Manager().hasJoined) return;
    Dissmiss();
    m_GameMain->PushLayer(LayerDef::LAYER_CROSSWORD, false,
                          Message::Obtain(MsgCode::MSG_START_CROSSWORD, 0, kNextEventLevel));
    // Reports the number of levels finished before this one.
    AppUtils::Upload101WithTab(StatCode::WORD_WEEK_PLAY, done);
}

void WeekendEventDialog::OnBackPressed() {
    // Leaves for the home layer, whatever lies between it and this dialog.
    PopToLayer(LayerDef::LAYER_HOME);
}

void WeekendEventDialog::OnADUpdate(int rewardVideoState, int, int) {
    // Of the finished videos, just those started from the shop refresh the coins here.
    if (AdManager::IsVideoFinished(rewardVideoState, AdManager::VIDEO_ENTRANCE_SHOP))
        CoinUtil::UpdateCoins(GetObject());
}

}  // namespace lexivo
