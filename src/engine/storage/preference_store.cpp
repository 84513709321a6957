/*
 * Serves the saved game from a map in memory and notes the keys that changed. Loading fills the
 * map from a PreferenceFile; Set and the deletes alter it and record the key in m_ChangedKeys.
 * Commit passes both to the file, where a noted key still in the map is written and any other is
 * deleted.
 */
#include "engine/storage/preference_store.h"

#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/storage/preference_file.h"

namespace engine {

PreferenceStore::PreferenceStore(const std::filesystem::path& path) {
    try {
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        LoadOrStartAfresh(path);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("The saved game {} cannot be opened: {}.", path.string(), error.what()));
    }
}

// Defined here because deleting m_File needs the complete PreferenceFile, which the header only
// declares.
PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::LoadOrStartAfresh(const std::filesystem::path& path) {
    try {
        m_File = std::make_unique<PreferenceFile>(path);
        m_Values = m_File->ReadAll();
    } catch (const PreferenceFile::Damaged& damage) {
        // Closes the database before its files are renamed, in case it opened and ReadAll then
        // failed. Other errors, such as a full disk, pass to the constructor and leave the file in
        // place.
        m_File.reset();
        m_MovedAside = PreferenceFile::MoveAside(path);
        log::Warning("The saved game cannot be read ({}) and is kept as {}", damage.what(), m_MovedAside->string());
        m_File = std::make_unique<PreferenceFile>(path);
    }
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    // get_if gives null for a null pointer as well as for another type, so both end in the
    // fallback.
    const int* value = std::get_if<int>(Find(key));
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = std::get_if<float>(Find(key));
    return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    return found != m_Values.end() ? &found->second : nullptr;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    // The type counts too: int 1 over float 1 is a change.
    if (const Value* current = Find(key); current && *current == value) return;
    m_ChangedKeys.emplace(key);
    m_Values.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::Delete(std::string_view key) {
    const auto found = m_Values.find(key);
    if (found == m_Values.end()) return;
    // Copied before the erase, since key may view the text of the very entry that goes.
    m_ChangedKeys.emplace(key);
    m_Values.erase(found);
}

void PreferenceStore::DeleteAll() {
    for (const auto& [key, value] : m_Values) m_ChangedKeys.insert(key);
    m_Values.clear();
}

bool PreferenceStore::Commit() {
    if (m_ChangedKeys.empty()) return true;
    try {
        m_File->Write(m_ChangedKeys, m_Values);
    } catch (const PreferenceFile::Error& error) {
        // It is tried again and again, and one line in the log is enough.
        if (std::exchange(m_Fault, error.fault) == Fault::None)
            log::Error("The game cannot be saved: {}", error.what());
        // The noted keys stay, so the next call writes them with the values they hold by then.
        return false;
    }
    if (std::exchange(m_Fault, Fault::None) != Fault::None) log::Warning("The game is being saved again");
    m_ChangedKeys.clear();
    return true;
}

}  // namespace engine
