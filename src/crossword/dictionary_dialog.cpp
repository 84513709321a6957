/*
 * Lists found words and shows the chosen one's definitions, with a button for its sound.
 * HandleMessage brings the list up to date and picks a word through OnWordClick, which marks its
 * row and calls LoadWhatIsMissing. That starts up to two routines, one for definitions and one for
 * audio, which run side by side. wordInfos doubles as the cache they fill, and currentWord decides
 * whether a finished routine may touch the page. Since the list can change while a routine waits,
 * it carries the word itself and looks its entry up again afterwards.
 */
#include "crossword/dictionary_dialog.h"

#include "core/http/download.h"
#include "core/prelude.h"
#include "core/service_addresses.h"
#include "crossword/puzzle.h"
#include "engine/audio/audio_clip.h"
#include "engine/ui/scroll_view.h"

namespace lexivo {
namespace {

constexpr char kWordPath[] = "/v4/word.json/";
constexpr char PARAMS_DEFINATIONS[] =
    "/definitions?limit=200&includeRelated=false&useCanonical=false&includeTags=false&api_key=";
constexpr char PARAMS_AUDIO[] = "/audio?useCanonical=false&limit=50&api_key=";
constexpr int kTimeoutMs = 10'000;

constexpr char kShowSound[] = "dictionary_show";
constexpr char kChooseSound[] = "dictionary_choose";
constexpr Color kChosenColor = Color::From({0x45, 0xEF, 0x85, 0xFF});
constexpr Color kOtherColor = Color::From({0x7D, 0x39, 0x24, 0xFF});

Download Ask(std::string_view word, const char* params) {
    const ServiceAddresses& service = ServiceAddresses::Get();
    return Download(service.dictionary + kWordPath + engine::PercentEncode(word) + params +
                        engine::PercentEncode(service.dictionaryKey),
                    kTimeoutMs);
}

// The service answers with a list of objects. Nothing when it has failed or said anything else.
std::optional<Json> EntriesOf(const Download& reply) {
    if (!reply.Succeeded()) return std::nullopt;
    // A body of two bytes or fewer, an empty one included, counts as an empty list and not as a
    // failure.
    if (reply.Bytes().size() <= std::string_view("[]").size()) return Json::array();
    std::optional<Json> entries = ParseJson(reply.Bytes());
    const auto isObject = [](const Json& entry) { return entry.is_object(); };
    if (!entries || !entries->is_array() || !std::all_of(entries->begin(), entries->end(), isObject))
        return std::nullopt;
    return entries;
}

// Nothing when the request failed. A reply that names no part of speech, whatever else it says, defines nothing.
std::optional<Json> DefinitionsOf(const Download& reply) {
    if (!reply.Succeeded()) return std::nullopt;
    if (std::string_view(reply.Bytes()).find("partOfSpeech") == std::string_view::npos) return Json::array();
    std::optional<Json> entries = EntriesOf(reply);
    // A reply that cannot be read becomes an empty list, so LoadDefinitions shows NothingFound for
    // it and keeps Error, with its nullopt, for a failed request.
    return entries ? std::move(entries) : Json::array();
}

// A line an entry; a field that an entry lacks reads as empty.
std::string DefinitionLines(const Json& entries) {
    std::string lines;
    // A first entry for a noun reads "1.(noun)" and its text. An entry with neither field still
    // gives "1.()", so a list with entries makes the definition non-empty, which is what marks it
    // as loaded.
    for (int number = 1; const Json& entry : entries)
        lines += fmt::format("{}.({}){}\n", number++, JsonText(entry, "partOfSpeech"), JsonText(entry, "text"));
    return lines;
}

}  // namespace

void DictionaryDialog::Bind(Fields& fields) {
    Dialog::Bind(fields);
    fields("m_RowTemplate", m_RowTemplate);
    fields("scrollRect", scrollRect);
    fields("wordInfoArea", wordInfoArea);
    fields("loading", loading);
    fields("error", error);
    fields("m_NothingFound", m_NothingFound);
}

void DictionaryDialog::OnShow() {
    GameMain::PlaySound(kShowSound);
}

bool DictionaryDialog::HandleMessage(const Message& msg) {
    if (msg.what != MsgCode::MSG_SHOW_DICTIONARY) return true;
    const std::vector<std::string> words = SplitWordList(msg.extra);
    if (!IsListFor(msg.arg1, words)) StartLevel(msg.arg1);
    for (const std::string& word : words) {
        if (!Find(word)) AddWord(word);
    }
    // A wanted word that is not in the list leaves the present choice alone, or falls back on the
    // first row when nothing is chosen yet.
    if (const WordInfo* wanted = Find(msg.Obj<std::string>())) {
        OnWordClick(wanted->word);
        ScrollTo(*wanted->row);
    } else if (currentWord.empty() && !wordInfos.empty()) {
        OnWordClick(wordInfos.front().word);
    }
    return true;
}

void DictionaryDialog::OnClick(Object& button) {
    if (!CanClick()) return;
    const std::string& name = button.Name();
    if (name == "mask") {
        GameMain::PlaySound(kShowSound);
        Dissmiss();
    } else if (name == "Choose") {
        GameMain::PlaySound(kChooseSound);
        OnWordClick(button.Parent()->Name());
    } else if (name == "Retry") {
        LoadWhatIsMissing();
    } else if (name == "Sound") {
        PlayPronunciation();
    }
}

// The pointer leads into the vector, so it holds only until AddWord or StartLevel changes the
// list. Null when the word is not listed.
WordInfo* DictionaryDialog::Find(std::string_view word) {
    const auto found = std::ranges::find(wordInfos, word, &WordInfo::word);
    return found != wordInfos.end() ? &*found : nullptr;
}

// The id alone does not tell, since each tournament numbers its levels from 0 as the catalogue does.
bool DictionaryDialog::IsListFor(int levelId, const std::vector<std::string>& foundWords) const {
    // A longer list of found words still fits: with cat listed, finding cat and act keeps the
    // list, while cat and dog listed against cat alone start a new one.
    const auto isFound = [&](const WordInfo& info) { return std::ranges::count(foundWords, info.word) > 0; };
    return levelId == currentLevelId && std::ranges::all_of(wordInfos, isFound);
}

void DictionaryDialog::StartLevel(int levelId) {
    currentLevelId = levelId;
    SceneUtil::DestroyChildren(scrollRect->Content());
    scrollRect->Content().SetAnchoredPosition({0, 0});
    wordInfos.clear();
    // Otherwise OnWordClick would take the same word in the new level for the one already chosen
    // and return early.
    currentWord.clear();
    ShowPage(Page::NothingFound);
}

void DictionaryDialog::AddWord(const std::string& word) {
    Object& row = Instantiate(m_RowTemplate, scrollRect->Content());
    SceneUtil::AttachTapoButtonsInViewTree(row, {this, &DictionaryDialog::OnClick});
    SceneUtil::SetText(row.Find("Text"), engine::ToUpper(word));
    // The row's name carries the word: OnClick reads it from the parent of the Choose button.
    row.SetName(word);
    wordInfos.push_back({word, row});
}

// Takes a copy, because HandleMessage passes a word held in wordInfos and the parameter is moved
// into currentWord at the end.
void DictionaryDialog::OnWordClick(std::string word) {
    if (word == currentWord) return;
    for (const WordInfo& info : wordInfos) {
        const bool chosen = info.word == word;
        info.row->Find("Chosen").SetActive(chosen);
        info.row->Find("Choose").SetActive(!chosen);
        SceneUtil::SetColor(info.row->Find("Text"), chosen ? kChosenColor : kOtherColor);
    }
    currentWord = std::move(word);
    LoadWhatIsMissing();
}

// Going down the list in step with the row's place in it keeps any row in view.
void DictionaryDialog::ScrollTo(const Object& row) {
    Object& list = scrollRect->Content();
    list.RebuildLayout();
    // Of five rows the first gives 1, the third 0.5 and the last 0. The floor of 1 keeps a single
    // row from dividing by zero.
    const int last = std::max(list.ChildCount() - 1, 1);
    scrollRect->SetVerticalNormalizedPosition(1 - static_cast<float>(row.SiblingIndex()) / static_cast<float>(last));
}

void DictionaryDialog::ShowPage(Page page) {
    loading->SetActive(page == Page::Loading);
    wordInfoArea->SetActive(page == Page::Details);
    m_NothingFound->SetActive(page == Page::NothingFound);
    error->SetActive(page == Page::Error);
}

void DictionaryDialog::ShowWordInfo(const WordInfo& info) {
    ShowPage(Page::Details);
    wordInfoArea->Descendant("Sound").SetActive(info.audioClip != nullptr);
    SceneUtil::SetText(wordInfoArea->Descendant("Title"),
                       engine::ToUpper(info.word.substr(0, 1)) + info.word.substr(1));
    SceneUtil::SetText(wordInfoArea->Descendant("Definition"), info.definition);
    SceneUtil::SetText(wordInfoArea->Descendant("From"), info.from);
    Object& content = wordInfoArea->Descendant("Content");
    content.RebuildLayout();
    content.SetAnchoredPosition({0, 0});
}

void DictionaryDialog::PlayPronunciation() {
    const WordInfo* info = Find(currentWord);
    if (!info || !info->audioClip) return;
    AppUtils::Upload101WithTab(StatCode::WORD_DICTIONARY_VOICE, currentLevelId);
    GameMain::PlayOtherSound(info->audioClip);
}

// The requests run on the main controller, so that closing the dialog does not leave a word loading for ever.
void DictionaryDialog::LoadWhatIsMissing() {
    const WordInfo* info = Find(currentWord);
    if (!info) return;
    // An empty definition may mean not loaded yet, failed or nothing found, so coming back to the
    // word or pressing Retry asks again in each of these cases.
    if (info->definition.empty()) {
        ShowPage(Page::Loading);
        m_GameMain->StartRoutine(LoadDefinitions(currentWord));
    } else {
        ShowWordInfo(*info);
    }
    if (!info->audioClip) m_GameMain->StartRoutine(LoadPronunciation(currentWord));
}

Routine DictionaryDialog::LoadDefinitions(std::string word) {
    const Download reply = Ask(word, PARAMS_DEFINATIONS);
    co_await reply.Finished();
    const std::optional<Json> entries = DefinitionsOf(reply);
    if (entries) AppUtils::Upload101WithTab(StatCode::WORD_DICTIONARY_SEARCH, engine::Now().Hour());

    WordInfo* info = Find(word);
    if (!info) co_return;
    if (entries && !entries->empty()) {
        info->definition = DefinitionLines(*entries);
        info->from = JsonText(entries->front(), "attributionText");
    }
    if (word != currentWord) co_return;
    // Tests the stored text and not the reply: if the word was asked for twice, a late failure
    // does not cover details that the other request brought.
    if (!info->definition.empty()) co_return ShowWordInfo(*info);
    ShowPage(entries ? Page::NothingFound : Page::Error);
}

// Two downloads in turn: the first reply names the file, the second fetches it. A failure at
// either step just leaves the clip as it was, and no error page appears.
Routine DictionaryDialog::LoadPronunciation(std::string word) {
    const Download reply = Ask(word, PARAMS_AUDIO);
    co_await reply.Finished();
    const std::optional<Json> entries = EntriesOf(reply);
    if (!entries || entries->empty()) co_return;

    // The address is the service's to choose; a download fails for any scheme but http and https.
    const Download file(JsonText(entries->front(), "fileUrl"));
    co_await file.Finished();
    WordInfo* info = Find(word);
    if (!info || !file.Succeeded() || !engine::AudioClip::IsPlayable(file.Bytes())) co_return;
    info->audioClip = std::make_shared<engine::AudioClip>(word, file.Bytes());
    // Only the button changes here, as the definitions may still be loading; ShowWordInfo sets it
    // again when it opens the page.
    if (word == currentWord) wordInfoArea->Descendant("Sound").SetActive(true);
}

}  // namespace lexivo
