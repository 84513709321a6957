// The dictionary's web service: definitions from WordNet and pronunciations from the speaker. Nothing is opened or
// loaded before the first word is asked for. Safe on any number of threads.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "host/dictionary/speaker.h"
#include "host/dictionary/word_net.h"
#include "host/web/local_server.h"

namespace host {

class DictionaryService {
public:
    // A word follows, and then "/definitions", "/audio" or the sound's own name.
    static constexpr std::string_view kPath = "/v4/word.json/";

    explicit DictionaryService(std::filesystem::path wordNetFolder) : m_WordNetFolder(std::move(wordNetFolder)) {}

    Reply Answer(std::string_view path, const std::string& serverAddress);

private:
    Reply Define(const std::string& word);
    Reply Pronounce(const std::string& word);
    const WordNet& GetWordNet();

    const std::filesystem::path m_WordNetFolder;
    std::once_flag m_Opened;
    std::optional<WordNet> m_WordNet;
    Speaker m_Speaker;
};

}  // namespace host
