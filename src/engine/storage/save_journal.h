// For tests that kill the game: a file that tells of each commit of the save as it begins and once it is done, every
// line handed to the system as soon as it is written, so that it outlives the process. After a kill, the save must hold
// exactly the commits that were done, and perhaps the one that had begun:
//
//     frame 812 begins coins=i:4900 last_level_hint_position=s:3%202 purchase_started_2=-
//     frame 812 saved
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/file_descriptor.h"
#include "engine/storage/preference_store.h"

namespace engine {

class SaveJournal {
public:
    // Starts the file afresh. Throws std::runtime_error when it cannot be written.
    explicit SaveJournal(const std::filesystem::path& file);

    // Before the commit. Writes nothing, and gives false, when nothing has changed.
    bool Begin(int64_t frame, const PreferenceStore& store);
    // After it has succeeded.
    void Saved(int64_t frame);

    // How a line names one key and its value, or "key=-" when there is none.
    static std::string Entry(std::string_view key, const PreferenceStore::Value* value);

private:
    void Write(const std::string& line);

    FileDescriptor m_File;
};

}  // namespace engine
