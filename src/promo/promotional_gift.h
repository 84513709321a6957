// The promotional gift pack: a product on offer for a limited time, whose contents and artwork the host configures.
// This manager caches the configuration, fetches and checks the pack's bundle, and tells its listeners when the pack
// is ready and how its time stands.
#pragma once

#include "core/common.h"
#include "core/scene_singleton.h"

namespace lexivo {

class PromotionalGift : public SceneSingleton<PromotionalGift> {
public:
    static constexpr char NAME_OBJ[] = "PromotionalGift";
    static constexpr char CONFIG_NAME[] = "gift_activity_4";
    static constexpr char DIR_NAME[] = "PromotionalGift";
    static constexpr int SHOW_PROMOTIONAL_DIALOG_FIRST_OPEN_LEVEL_MIN = 8;
    // Download attempts in one run, beyond the first.
    static constexpr int GET_CONFIG_COUNT_LIMIT = 5;

    // What listeners hear: the configuration or the readiness has changed, the offer has ended, it is running.
    static constexpr int TIME_NULL = -1;
    static constexpr int TIME_UP = 0;
    static constexpr int TIME_DOING = 1;
    using OnPromotionalGiftUpdateMethod = Callback<int>;

    // The pack, as the last readable configuration describes it.
    struct Pack {
        std::string m_GiftId;
        std::string m_SkuId;
        int m_CoinAdd = 0;
        bool m_Remove = false;
        int m_HintAdd = 0;
        int m_DiscoballAdd = 0;
        int m_MagicwandAdd = 0;
        // Local time.
        DateTime m_StartTime;
        DateTime m_EndTime;

        // The bundle, and the names of its templates.
        std::string m_FileName;
        std::string m_Url;
        std::string m_Md5;
        std::string m_EntranceName;
        std::string m_DialogName;
        std::string m_ShopItemName;
    };

    static PromotionalGift& getInstance() { return Instance(); }
    static const Pack& GetPack() { return Instance().m_Pack; }

    // Ready means that the bundle is here and whole. It then stays so for the run.
    static bool IsReady() { return Instance().m_IsReady; }
    static bool IsBuyed();
    static bool IsInValidTime();
    static bool CanShow() { return IsReady() && !IsBuyed() && IsInValidTime(); }

    static void AddPromotionalGiftListener(OnPromotionalGiftUpdateMethod callback);
    static void RemovePromotionalGiftListener(const engine::Referable* owner);

    static void CheckGiftConfig() { Instance().GetConfig(CONFIG_NAME); }
    // Asks the host, and meanwhile goes by the configuration that was saved last.
    void GetConfig(const std::string& configName);
    // The configuration's name, a comma and a JSON object.
    void OnGetPromotionalGiftConfig(const std::string& config);

    // Each comes with its count-down written. Null when the bundle has no such template.
    TemplatePtr LoadPromotionalGiftEntranceTemplate() const;
    TemplatePtr LoadPromotionalGiftDialogTemplate() const;
    TemplatePtr LoadPromotionalGiftShopItemTemplate() const;
    // For a template's root or a copy of it.
    void refreshEntranceTimeLeft(Object& entrance) const;
    void refreshDialogTimeLeft(Object& dialog) const;
    void refreshShopItemTimeLeft(Object& item) const;

    // Opens the offer by itself, at most once a run, and says whether it did.
    bool ActiveShowPromotionalGiftDialogFirstOpen();

private:
    void OnCreate() override;

    bool ParseConfigJSON(const std::string& content);
    void CheckAssetsAsync(const std::string& configName);
    void VerifyInBackground(std::function<bool()> isComplete);
    void OnAssetsDownloadFinish(bool complete);
    Routine DownloadBundle();
    Routine FlushTimeText();
    TemplatePtr LoadTemplate(const std::string& assetName) const;
    void WriteTimeLeft(Object& root, std::string_view label) const;

    Pack m_Pack;
    Listeners<int> mPromotionalGiftUpdateListeners;
    Job m_Download;
    Job m_CountDown;
    int tryGetConfigCount = 0;
    bool m_IsReady = false;
    bool isActiveShownPromotionalGift = false;
};

}  // namespace lexivo
