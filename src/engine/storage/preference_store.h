// The saved game: integers, floats and strings by key. Reads and writes touch only memory, and Commit saves all that
// changed as one transaction, so that whatever happens the file holds whole commits only. For the main thread.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceFile;

class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    // Why the last commit failed, as far as the player can act on it.
    enum class Fault { None, DiskFull, ReadOnly, DiskError };

    // Loads the file, or starts one. A damaged file is moved aside and the store starts empty. Throws
    // std::runtime_error, with a message for the player, when no save can be kept at this path at all.
    explicit PreferenceStore(const std::filesystem::path& path);
    // Does not commit: what is pending may be half of a frame.
    ~PreferenceStore();

    // A missing key, and a value of another type, read as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // Null for a missing key. The pointer lasts until the key is deleted.
    const Value* Find(std::string_view key) const;
    const Values& All() const { return m_Values; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, Value value);

    void Delete(std::string_view key);
    void DeleteAll();

    // Costs nothing when nothing has changed. A failure is logged, and the changes are kept for the next call.
    bool Commit();
    // None once a commit has succeeded again.
    Fault LastFault() const { return m_Fault; }
    // The keys that the next commit will write or delete.
    const Keys& Changes() const { return m_ChangedKeys; }

    // Where the damaged file that was found at the start has been put, if there was one.
    const std::optional<std::filesystem::path>& MovedAside() const { return m_MovedAside; }

private:
    void LoadOrStartAfresh(const std::filesystem::path& path);

    std::unique_ptr<PreferenceFile> m_File;
    Values m_Values;
    Keys m_ChangedKeys;
    std::optional<std::filesystem::path> m_MovedAside;
    Fault m_Fault = Fault::None;
};

}  // namespace engine
