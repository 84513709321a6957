/*
 * Takes the gift pack from configuration text to a checked bundle on disk, and then keeps its
 * count-down going. A configuration is saved, parsed into m_Pack and, while the offer runs, its
 * bundle is compared with the configured digest; a mismatch starts a download, which is checked in
 * the same way. File work and digests run on workers, while m_Pack, the flags and the listeners
 * change on the main thread, where each verdict is delivered. The templates can be loaded from the
 * bundle once a verdict has been good.
 */
#include "promo/promotional_gift.h"

#include "core/file_utils.h"
#include "core/http/download.h"
#include "core/main_thread_handler.h"
#include "core/outside_counts.h"
#include "core/prelude.h"
#include "engine/assets/resources.h"
#include "engine/base/worker_pool.h"
#include "engine/storage/files.h"
#include "engine/storage/md5.h"
#include "promo/gift_count_down.h"
#include "promo/gift_util.h"

namespace lexivo {
namespace {

namespace fs = std::filesystem;

constexpr double kCountDownInterval = 60;

fs::path ConfigFolder(const std::string& configName) {
    return engine::FilesDirectory() / PromotionalGift::DIR_NAME / configName;
}

// Makes the configuration's folder, and leaves a copy of the text in it.
void KeepCopy(const std::string& configName, std::string content) {
    const fs::path folder = ConfigFolder(configName);
    std::error_code ignored;
    // A plain file of this name would keep the folder from being made. The error codes keep these
    // calls from throwing over a file system failure.
    if (fs::is_regular_file(folder, ignored)) fs::remove(folder, ignored);
    fs::create_directories(folder, ignored);
    engine::GetWorkers().Post(
        [file = folder / configName, content = std::move(content)] { engine::WriteFileAtomically(file, content); });
}

// Gives no pack at all unless both dates parse and the bundle has a plain file name. That name is
// later joined to the configuration's folder, so it must not lead anywhere else.
std::optional<PromotionalGift::Pack> ReadPack(const Json& packlet) {
    const auto start = DateTime::Parse(JsonText(packlet, "start_time"));
    const auto end = DateTime::Parse(JsonText(packlet, "end_time"));
    const std::string fileName = JsonText(packlet, "file_name");
    if (!start || !end || !engine::IsPlainFileName(fileName)) return std::nullopt;

    const auto templateName = [&](const char* key) { return JsonText(JsonObject(packlet, key), "prefab_name"); };
    return PromotionalGift::Pack{.m_GiftId = JsonText(packlet, "gift_id"),
                                 .m_SkuId = JsonText(packlet, "sku_id"),
                                 .m_CoinAdd = OutsideCounts::Coins(JsonInt(packlet, "add_coin")),
                                 .m_Remove = JsonBool(packlet, "remove_ad"),
                                 .m_HintAdd = OutsideCounts::Props(JsonInt(packlet, "add_hint")),
                                 .m_DiscoballAdd = OutsideCounts::Props(JsonInt(packlet, "add_discoball")),
                                 .m_MagicwandAdd = OutsideCounts::Props(JsonInt(packlet, "add_magicwand")),
                                 .m_StartTime = *start,
                                 .m_EndTime = *end,
                                 .m_FileName = fileName,
                                 .m_Url = JsonText(packlet, "url"),
                                 .m_Md5 = JsonText(packlet, "md5"),
                                 .m_EntranceName = templateName("gift_entrance"),
                                 .m_DialogName = templateName("gift_dialog"),
                                 .m_ShopItemName = templateName("gift_shop_item")};
}

// A downloaded template may lack any label.
Text* FindLabel(Object& root, std::string_view name) {
    const Object* label = root.TryDescendant(name);
    return label ? label->TryGet<Text>() : nullptr;
}

}  // namespace

void PromotionalGift::OnCreate() {
    SceneSingleton::OnCreate();
    std::error_code ignored;
    fs::create_directories(engine::FilesDirectory() / DIR_NAME, ignored);
}

bool PromotionalGift::IsBuyed() {
    return GameData::GetInstance().GetString(KeyDef::GD_LAST_PROMOTIONAL_GIFT_BUY_NAME) == GetPack().m_GiftId;
}

// Both ends belong to the offer.
bool PromotionalGift::IsInValidTime() {
    const DateTime now = engine::Now();
    return GetPack().m_StartTime <= now && now <= GetPack().m_EndTime;
}

void PromotionalGift::AddPromotionalGiftListener(OnPromotionalGiftUpdateMethod callback) {
    Instance().mPromotionalGiftUpdateListeners.Add(std::move(callback));
}

void PromotionalGift::RemovePromotionalGiftListener(const engine::Referable* owner) {
    Instance().mPromotionalGiftUpdateListeners.Remove(owner);
}

// Does nothing once the bundle is ready. Otherwise the saved text goes through the same steps as a
// fresh answer, so the pack can be set up before the host replies.
void PromotionalGift::GetConfig(const std::string& configName) {
    if (m_IsReady) return;
    AppUtils::GetPromotionalGiftConfig(configName);
    OnGetPromotionalGiftConfig(GameData::GetInstance().GetString(KeyDef::GD_PROMOTIONAL_GIFT_CONFIG_CACHE));
}

void PromotionalGift::OnGetPromotionalGiftConfig(const std::string& config) {
    // An empty text leaves both the saved configuration and the current pack alone.
    if (config.empty()) return;
    GameData::GetInstance().SetString(KeyDef::GD_PROMOTIONAL_GIFT_CONFIG_CACHE, config);

    // Only the first comma divides, since the JSON has commas of its own. In
    // "gift_activity_4,{...}" it stands at 15: characters 0 to 14 are the name, and the content
    // starts at 16.
    const size_t comma = config.find(',');
    const std::string name = config.substr(0, comma);
    // Must come before the content is cut out. With no comma, npos + 1 wraps round to 0, and the
    // whole text would be taken for JSON.
    if (comma == std::string::npos || !engine::IsPlainFileName(name))
        return log::Warning("The gift pack's configuration has no usable name");

    const std::string content = config.substr(comma + 1);
    KeepCopy(name, content);
    // A pack outside its dates is still parsed and announced, but nothing is checked or downloaded
    // for it.
    if (ParseConfigJSON(content) && IsInValidTime()) CheckAssetsAsync(name);
}

bool PromotionalGift::ParseConfigJSON(const std::string& content) {
    const Json configJson = ParseJsonObject(content).value_or(Json::object());
    // Read into a local first, so that an unusable configuration leaves the former pack in place.
    const std::optional<Pack> pack = ReadPack(JsonObject(configJson, "Packlet"));
    if (!pack) {
        log::Warning("The gift pack's configuration cannot be used");
        return false;
    }
    m_Pack = *pack;
    const Json& propPrices = JsonMember(configJson, "Hint");
    // Written even when the configuration has no prices, so that those of an earlier one do not
    // linger.
    GameData::GetInstance().SetString(KeyDef::GD_HINT_ACTIVITY_CONFIG_CACHE,
                                      propPrices.is_null() ? "" : DumpJson(propPrices));
    // Comes last, so that listeners who look at the pack or the prices find the new ones.
    mPromotionalGiftUpdateListeners.Notify(TIME_NULL);
    return true;
}

void PromotionalGift::CheckAssetsAsync(const std::string& configName) {
    // The path and the digest are captured by value, because m_Pack may be replaced while the
    // worker is reading the file.
    VerifyInBackground([file = ConfigFolder(configName) / m_Pack.m_FileName, md5 = m_Pack.m_Md5] {
        // A missing file has no digest, and must not pass for a configuration that has none either.
        return !md5.empty() && FileUtils::GetFileMD5(file) == md5;
    });
}

// `isComplete` runs on a worker. Its answer is dropped when a later configuration has named another bundle meanwhile.
void PromotionalGift::VerifyInBackground(std::function<bool()> isComplete) {
    // Remembers the digest that was wanted when the check began. If pack A is being checked when
    // pack B arrives, A's verdict finds B's digest in m_Pack and is ignored, so it can neither
    // make B ready nor use up one of its attempts.
    const auto report = [md5 = m_Pack.m_Md5](bool complete) {
        if (GetPack().m_Md5 == md5) Instance().OnAssetsDownloadFinish(complete);
    };
    // The handler is looked up here, on the calling thread. The worker only computes the answer
    // and queues the report.
    engine::GetWorkers().Post([&handler = MainThreadHandler::Instance(), isComplete = std::move(isComplete), report] {
        handler.Enqueue([report, complete = isComplete()] { report(complete); });
    });
}

// The end of every check, whether of the file on disk or of a download. A failure starts the next
// download, whose own check leads back here.
void PromotionalGift::OnAssetsDownloadFinish(bool complete) {
    if (complete) {
        m_IsReady = true;
        mPromotionalGiftUpdateListeners.Notify(TIME_NULL);
        // The saved configuration and the host's answer can both pass their checks, so an earlier
        // count-down is stopped before a new one starts.
        m_CountDown.Cancel();
        m_CountDown = StartRoutine(FlushTimeText());
    } else if (tryGetConfigCount++ <= GET_CONFIG_COUNT_LIMIT) {
        m_Download.Cancel();
        m_Download = StartRoutine(DownloadBundle());
    }
}

// Only bytes with the configured digest ever reach the disk.
Routine PromotionalGift::DownloadBundle() {
    const Download download(m_Pack.m_Url);
    co_await download.Finished();
    // A failed transfer goes this way as well, so that it counts as a failure and leads to the
    // next attempt.
    VerifyInBackground([arrived = download.Succeeded(), bytes = download.Bytes(), md5 = m_Pack.m_Md5,
                        file = ConfigFolder(CONFIG_NAME) / m_Pack.m_FileName] {
        // The order matters: the digest is taken from the bytes in memory, and the file is written
        // only if it matches. A failed write makes the attempt fail too.
        return arrived && engine::Md5Hex(bytes) == md5 && engine::WriteFileAtomically(file, bytes);
    });
}

// Has no end of its own: after the offer is over it goes on reporting TIME_UP once a minute until
// the job is cancelled.
Routine PromotionalGift::FlushTimeText() {
    for (;;) {
        mPromotionalGiftUpdateListeners.Notify(m_Pack.m_EndTime <= engine::Now() ? TIME_UP : TIME_DOING);
        co_await Seconds(kCountDownInterval);
    }
}

// Null stands for a missing template as well as for a bundle that cannot be opened or built, so
// callers need only one test.
TemplatePtr PromotionalGift::LoadTemplate(const std::string& assetName) const {
    try {
        const TemplatePtr loaded =
            engine::Resources::OpenBundle(ConfigFolder(CONFIG_NAME) / m_Pack.m_FileName)->FindTemplate(assetName);
        // Builds the tree, so that a faulty one fails here.
        if (loaded) loaded->Root();
        return loaded;
    } catch (const std::runtime_error& error) {
        log::Warning("The gift pack's template \"{}\" cannot be loaded: {}", assetName, error.what());
        return nullptr;
    }
}

TemplatePtr PromotionalGift::LoadPromotionalGiftEntranceTemplate() const {
    const TemplatePtr entrance = LoadTemplate(m_Pack.m_EntranceName);
    // Written into the template itself, so that copies made from it start with the current time.
    if (entrance) refreshEntranceTimeLeft(entrance->Root());
    return entrance;
}

TemplatePtr PromotionalGift::LoadPromotionalGiftDialogTemplate() const {
    const TemplatePtr dialog = LoadTemplate(m_Pack.m_DialogName);
    if (dialog) refreshDialogTimeLeft(dialog->Root());
    return dialog;
}

TemplatePtr PromotionalGift::LoadPromotionalGiftShopItemTemplate() const {
    const TemplatePtr item = LoadTemplate(m_Pack.m_ShopItemName);
    if (item) refreshShopItemTimeLeft(item->Root());
    return item;
}

void PromotionalGift::refreshEntranceTimeLeft(Object& entrance) const {
    const TimeSpan left = m_Pack.m_EndTime - engine::Now();
    if (Text* label = FindLabel(entrance, "text"))
        label->SetText(left < TimeSpan() ? "" : GiftCountDown::ForBadge(left, GiftCountDown::UnitsFor(left)));
}

void PromotionalGift::refreshDialogTimeLeft(Object& dialog) const {
    WriteTimeLeft(dialog, "timer");
}

void PromotionalGift::refreshShopItemTimeLeft(Object& item) const {
    WriteTimeLeft(item, "time_text");
}

void PromotionalGift::WriteTimeLeft(Object& root, std::string_view label) const {
    Text* text = FindLabel(root, label);
    if (!text) return;
    const TimeSpan left = std::max(m_Pack.m_EndTime - engine::Now(), TimeSpan());
    text->SetText(GiftCountDown::ForDialog(left, GiftCountDown::UnitsFor(left)));
    // Turns white in the last 24 hours: with 23 hours left Days() is 0, with 25 it is 1 and the
    // colour is left as it was.
    if (left.Days() == 0) text->SetColor(Color::White());
}

bool PromotionalGift::ActiveShowPromotionalGiftDialogFirstOpen() {
    const int unlockedLevel = GameData::GetInstance().GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID);
    if (!CanShow() || unlockedLevel < SHOW_PROMOTIONAL_DIALOG_FIRST_OPEN_LEVEL_MIN) return false;
    // Tested after the other conditions, so that a call refused by them, say at level 7, does not
    // use up the one showing of the run.
    if (std::exchange(isActiveShownPromotionalGift, true)) return false;
    GiftUtil::getInstance().ShowPromotionalGiftDialog();
    return true;
}

}  // namespace lexivo
