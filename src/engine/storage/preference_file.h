// The SQLite database under a PreferenceStore: one table of keys and values. Every failure throws a
// PreferenceFile::Error.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/storage/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceFile {
public:
    using Values = PreferenceStore::Values;
    using Keys = PreferenceStore::Keys;

    struct Error : std::runtime_error {
        explicit Error(const std::string& message, PreferenceStore::Fault fault = PreferenceStore::Fault::DiskError)
            : std::runtime_error(message), fault(fault) {}
        PreferenceStore::Fault fault;
    };
    // The fault lies in the file itself, and not in a full disk, a lock or the like.
    struct Damaged : Error {
        using Error::Error;
    };

    // Opens and checks the file, or makes it. One that fails the check is left exactly as it was.
    explicit PreferenceFile(const std::filesystem::path& path);

    // Renames the database and its side files to a name that is not taken, and returns that name.
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

    Values ReadAll();
    // Brings these keys in line with the values, in one transaction. A key without a value is deleted.
    void Write(const Keys& keys, const Values& values);

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    void CheckIntegrity();
    void WriteKey(const std::string& key, const Values& values);

    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    // True when it produced a row.
    bool Step(const Statement& statement);
    void Check(int result);

    std::unique_ptr<sqlite3, Release> m_Database;
    Statement m_Put;
    Statement m_Remove;
};

}  // namespace engine
