/*
 * Answers the game's advert requests with messages to kAdManager. A video opens a panel whose
 * routine counts down, and ends in either a finished or a cancelled message. Other requests pass
 * through IsSwitchedOn, then lead to the banner strip or to a full-screen panel. Update fits the
 * banner again when the screen's scale changes, and SetFocused measures how long the player was
 * away.
 */
#include "host/store/adverts.h"

#include "engine/prelude.h"

namespace host {
namespace {

constexpr int kBannerModule = 7562;
constexpr float kBannerUnits = 140;
// The game never leaves less room than this.
constexpr float kLeastBannerPixels = 100;
constexpr double kVideoSeconds = 3;
// A glance at another window brings no advert.
constexpr double kLongAbsenceSeconds = 60;

constexpr std::array kTips{
    "Stuck? Shuffle the letters. A new order often shows a new word.",
    "Words that are not on the board fill the jar and earn coins.",
    "Find words one after another without a miss to build a combo.",
    "Found a word? Try it with an S, or with ED on the end.",
    "The dictionary explains every word you find, and says it aloud.",
    "Long words score the most in the daily challenge.",
};

void SendVideoReady() {
    Send(kAdManager, {MsgCode::MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_READY});
}

// Counts against a fixed end time, so slow frames do not lengthen the video. With 1.2 seconds left
// the text says 2 and the dial is filled to 0.6.
engine::Routine PlayVideo(Panel& panel) {
    auto& dial = panel.Child("dial").Get<engine::Image>();
    const double end = engine::GameTime() + kVideoSeconds;
    for (double left = kVideoSeconds; left > 0; left = end - engine::GameTime()) {
        panel.SetText("seconds", std::to_string(static_cast<int>(std::ceil(left))));
        dial.SetFillAmount(static_cast<float>(1 - left / kVideoSeconds));
        co_await engine::NextFrame();
    }
    // If the player cancels just before the end, the routine can get here while the panel is
    // closing. CloseWith then skips the action, and the game is not told of a finish after a
    // cancel.
    panel.CloseWith([] { Send(kAdManager, {MsgCode::MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_FINISHED}); });
}

}  // namespace

Adverts::Adverts(Context& context) : m_Context(context) {
    Switchboard& board = context.board;
    board.OnMessage(MsgCode::MSG_START_LOAD_AD, [this](const Message& request) { Load(request.arg1); });
    board.OnMessage(MsgCode::MSG_START_SHOW_AD, [this](const Message& request) { Show(request.arg1); });
    board.OnMessage(MsgCode::MSG_START_HIDE_AD, [this](auto&) { HideBanner(); });
    board.OnMessage(MsgCode::MSG_CHECK_REWARDED_VIDEO_STATE, [](auto&) { SendVideoReady(); });
    board.OnMessage(MsgCode::MSG_START_SHOW_REWARDED_VIDEO, [this](auto&) { ShowVideo(); });
    board.EachFrame([this] { Update(); });
}

void Adverts::Update() {
    // The game does not ask until it has been paused once.
    if (!std::exchange(m_VideoAnnounced, true)) SendVideoReady();
    if (m_Banner && m_BannerScale != engine::GetScreen().Scale()) FitBanner();
}

void Adverts::SetFocused(bool focused) {
    // Takes the old time out while storing the new one. Regaining the focus clears it, so a second
    // report of focus finds no time and brings no advert. Lost at 100 and regained at 160 makes 60
    // seconds, which just counts as long.
    const std::optional<double> leftAt =
        std::exchange(m_LeftAt, focused ? std::nullopt : std::optional(engine::RealTime()));
    const bool backAfterLong = focused && leftAt && engine::RealTime() - *leftAt >= kLongAbsenceSeconds;
    if (backAfterLong && m_Context.settings.fullScreenAdverts && !m_Context.panels.IsAnyOpen())
        Send(kAdManager, {MsgCode::MSG_NOTIFY_TO_HOLVEN_SHOW_RESUME_GAME_INTERSTITIAL});
}

void Adverts::ShowVideo() {
    // Also ignores a request that comes while the last video's panel is still closing.
    if (m_Video) return;
    m_Video = m_Context.panels.Open("Video");
    // Tips come in turn: the seventh video has the count 6, and 6 % 6 leads back to the first tip.
    m_Video->SetText("tip", kTips[m_VideosShown++ % kTips.size()]).OnCancel("host_cancel", [] {
        Send(kAdManager, {MsgCode::MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_CANCEL});
    });
    m_Video->StartRoutine(PlayVideo(*m_Video));
    Send(kAdManager, {MsgCode::MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_STARTED});
}

bool Adverts::IsSwitchedOn(int module) const {
    // Any number other than the banner's counts as a full-screen advert.
    return module == kBannerModule ? m_Context.settings.banner : m_Context.settings.fullScreenAdverts;
}

void Adverts::Load(int module) {
    if (IsSwitchedOn(module)) Send(kAdManager, {MsgCode::MSG_NOTIFY_TO_HOLVEN_AD_MODULE_LOADED, module});
}

void Adverts::Show(int module) {
    // The setting is checked here again, since nothing records whether the module was loaded
    // before.
    if (!IsSwitchedOn(module)) return;
    if (module == kBannerModule) return ShowBanner();
    m_Context.panels.Open("FullScreenAdvert").OnCancel("host_confirm", [module] {
        Send(kAdManager, {MsgCode::MSG_NOTIFY_TO_HOLVEN_AD_MODULE_CLOSED, module});
    });
    Send(kAdManager, {MsgCode::MSG_NOTIFY_TO_HOLVEN_AD_MODULE_SHOWN, module});
}

void Adverts::ShowBanner() {
    // A repeated request keeps the strip that is there, but still sends the game its height.
    if (!m_Banner) {
        m_Banner = m_Context.panels.AddStrip("Banner");
        MakeButton(m_Banner->Descendant("host_close_banner"), m_Banner->Get<engine::Image>(), [this] {
            HideBanner();
            Send(kAdManager, {MsgCode::MSG_NOTIFY_TO_HOLVEN_BANNER_CLOSE});
        });
    }
    FitBanner();
}

void Adverts::FitBanner() {
    m_BannerScale = engine::GetScreen().Scale();
    // The strip is sized in canvas units, the game is told pixels. At scale 0.5 the 140 units make
    // 70 pixels, which are raised to 100, so the strip becomes 200 units high.
    const float pixels = std::max(std::round(kBannerUnits * m_BannerScale), kLeastBannerPixels);
    m_Banner->SetSizeDelta({0, pixels / m_BannerScale});
    Send(kAdManager, {MsgCode::MSG_NOTIFY_TO_HOLVEN_AD_MODULE_SHOWN, kBannerModule, static_cast<int>(pixels)});
}

void Adverts::HideBanner() {
    if (m_Banner) m_Banner->DestroyNow();
}

}  // namespace host
