// Runs the weekend tournament. The host tells it of the schedule, the levels, the rankings and the event's artwork; it
// counts the time down, keeps what must outlast a restart, pays the rank's reward once the event is over, and decides
// what the home screen's entrance does. It also passes the other two rankings on to their dialog.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/common.h"
#include "core/json.h"
#include "core/message.h"

namespace lexivo {

class Download;
struct EventInfo;

class WeekendEventManager : public Component {
public:
    // The kinds of ranking: the month's daily challenges, the event, and the all-time score.
    static constexpr int TYPE_DAILYCHALLENGE = 0;
    static constexpr int TYPE_EVENT = 1;
    static constexpr int TYPE_ZELK = 2;

    // The two kinds of artwork, as arg1 of MSG_REQUEST_EVENT_RES_CONFIG and of its answer.
    static constexpr int kTitleRes = 1;
    static constexpr int kEventRes = 2;

    static constexpr char COMING_SOON[] = "Coming Soon";
    static constexpr char OPENING[] = "Opening";
    static constexpr char LOCK[] = "UNLOCK AT LV 14";
    static constexpr char LOCK_STATE[] = "A NEW Tournament is on.\nComplete Level 14 to\nunlock and join!";
    static constexpr char FINISH_STATE[] = "The Event was finished.\nPlease wait for the\nnext one soon.";
    // The name of an event that has no artwork of its own.
    static constexpr char NORMAL_CUP_NAME[] = "DevIdeduRav";
    static constexpr char DIR_NAME[] = "eventRes";

    // Seconds until the event starts, or while it runs until it ends.
    int64_t leftTime = 0;
    // Of the event that runs, or that ran last.
    int64_t activityId = 0;
    bool hasJoined = false;
    // No event is running.
    bool eventFinished = true;
    // An event has just ended. The home screen clears it.
    bool showReward = false;
    // The event's downloaded artwork, or null.
    engine::BundlePtr bundle;

    // Null only until the scene's manager is created.
    static Ref<WeekendEventManager>& Instance() { return engine::Global<Ref<WeekendEventManager>>(); }
    static bool HasEventUnlock();
    static int GetPropType(std::string_view name);

    // The host's entry point.
    void HandleMessage(const std::string& msgString);
    void HandleEventInfo(std::string_view eventInfo);
    void NotifyUpdateEventTime();

    // Both take a kind of ranking, and add the server's id for it.
    void UploadScore(int type, int score) const;
    void RequestRankInfo(int type) const;
    void RequestJoin() const;

    // What the home screen's entrance says.
    std::string GetEventText() const;
    // "2D", "5H" or "30M".
    std::string GetTimeText() const;
    // Empty when the rank earns nothing.
    std::string GetRewardInfo(int rank) const;

    // Whether the entrance leads anywhere. When it does not, a dialog says why.
    bool CheckEventState();
    void OnEntranceClick();
    void OpenEvent();
    // Pays the reward of the last rank that the player saw, once.
    void CheckEventReward();

    void ShowEventUnlock1();
    void ShowConnectFailDialog(int msgCode, int type);
    void ShowEventStateDailog(std::string text, bool isBackHome);
    void BackToHome();

    // Whether screens should take their artwork from `bundle`.
    bool isResReady() const { return bundle && eventName != NORMAL_CUP_NAME; }
    // The bundle's asset of that name when the artwork is ready and has one, and otherwise the built-in one.
    TemplatePtr PickTemplate(std::string_view name, const TemplatePtr& builtIn) const;
    SpritePtr PickSprite(std::string_view name, const SpritePtr& builtIn) const;
    std::filesystem::path GetResFilePath(std::string_view resName) const;

    Routine DownLoadTitleRes(std::string url, std::string resName);
    void ShowDownloadResDialog(const std::string& url, const std::string& resName);
    // False, with nothing written, unless the download is a whole bundle.
    bool StoreBundle(const Download& www, std::string_view resName) const;
    // The event bundle of that name has been stored.
    void OnDownloadFinish(const std::string& resName);

    void Bind(Fields& fields) override;
    void Expose(Methods& methods) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void UploadStandingScores() const;
    void HandleProfile(const Message& msg) const;
    void HandleEventLevels(const Message& msg) const;
    void BeginEvent(const EventInfo& info);
    Routine CountDown();
    std::string GetRankingId(int type) const;
    bool IsEventDialogOnTop() const;
    void ShowNextEventGuide() const;

    void LoadLastBundle();
    void LoadBundle(const std::string& resName);
    void UnloadBundle();
    void HandleResConfig(const Message& msg);

    // One item of the reward dialog.
    TemplatePtr m_RewardTemplate;

    std::string eventName;
    // The event's reward table.
    Json rewards = Json::array();
    Job m_CountDown;

    // An event bundle has been announced, and waits for the player's next tap on the entrance.
    bool shouldDownloadNewRes = false;
    std::string m_Url;
    std::string m_ResName;
};

}  // namespace lexivo
