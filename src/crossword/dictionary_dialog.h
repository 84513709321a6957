// The dictionary: the words found in the present level, and the chosen word's definitions and pronunciation from the
// dictionary service. What has been loaded is kept until the dialog is opened for another level.
#pragma once

#include <vector>

#include "core/dialog.h"

namespace engine {
class ScrollView;
}

namespace lexivo {

struct WordInfo {
    std::string word;
    Ref<Object> row;
    // Empty until they are loaded.
    std::string definition;
    std::string from;
    engine::AudioClipPtr audioClip;
};

class DictionaryDialog : public Dialog {
public:
    void OnShow() override;
    void OnClick(Object& button) override;
    bool HandleMessage(const Message& msg) override;
    void Bind(Fields& fields) override;

private:
    // What the page beside the list shows.
    enum class Page { Loading, Details, NothingFound, Error };

    WordInfo* Find(std::string_view word);
    bool IsListFor(int levelId, const std::vector<std::string>& foundWords) const;
    void StartLevel(int levelId);
    void AddWord(const std::string& word);
    void OnWordClick(std::string word);
    void ScrollTo(const Object& row);
    void ShowPage(Page page);
    void ShowWordInfo(const WordInfo& info);
    void PlayPronunciation();

    void LoadWhatIsMissing();
    Routine LoadDefinitions(std::string word);
    Routine LoadPronunciation(std::string word);

    TemplatePtr m_RowTemplate;
    Ref<engine::ScrollView> scrollRect;
    Ref<Object> wordInfoArea;
    Ref<Object> loading;
    Ref<Object> error;
    Ref<Object> m_NothingFound;

    int currentLevelId = 0;
    std::string currentWord;
    std::vector<WordInfo> wordInfos;
};

}  // namespace lexivo
