#include "engine/storage/preference_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = PreferenceStore::Value;

// The database itself comes last: were it moved first, a crash in between would let SQLite discard its log.
constexpr std::array kFileSuffixes{"-wal", "-shm", "-journal", ""};

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

// The faults that SQLite would not report as damage.
void CheckBeforeOpening(const fs::path& path) {
    if (!fs::exists(path)) return;
    if (!fs::is_regular_file(path) || access(path.c_str(), R_OK) != 0) {
        throw PreferenceFile::Damaged("it is not a readable file");
    }
    const fs::path log = WithSuffix(path, "-wal");
    if (fs::is_empty(path) && fs::exists(log) && !fs::is_empty(log)) {
        throw PreferenceFile::Damaged("it has been emptied");
    }
}

std::string TextOf(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

Value ValueOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // which SQLite stores as NULL
        default: return TextOf(row, column);
    }
}

// SQLite names a full disk only when the system says ENOSPC, and a read-only file only when it finds out itself.
PreferenceStore::Fault FaultOf(int result, int systemError) {
    using Fault = PreferenceStore::Fault;
    switch (result & 0xFF) {
        case SQLITE_FULL: return Fault::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH: return Fault::ReadOnly;
        default: break;
    }
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return Fault::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return Fault::ReadOnly;
        default: return Fault::DiskError;
    }
}

int Bind(sqlite3_stmt* statement, int parameter, int value) {
    return sqlite3_bind_int(statement, parameter, value);
}

int Bind(sqlite3_stmt* statement, int parameter, float value) {
    return sqlite3_bind_double(statement, parameter, value);
}

int Bind(sqlite3_stmt* statement, int parameter, const std::string& value) {
    return sqlite3_bind_text64(statement, parameter, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void PreferenceFile::Release::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void PreferenceFile::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PreferenceFile::PreferenceFile(const fs::path& path) {
    CheckBeforeOpening(path);
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_Database.reset(database);
    Check(opened);

    // Closing folds the log into the database, which must not happen to one that turns out to be damaged.
    Check(sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    CheckIntegrity();
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = FULL");
    // The value has no declared type, so that each keeps the one that it was written with.
    Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    m_Put = Prepare("INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)");
    m_Remove = Prepare("DELETE FROM preferences WHERE key = ?1");
    Check(sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
}

fs::path PreferenceFile::MoveAside(const fs::path& path) {
    fs::path aside;
    const auto isTaken = [&](const char* suffix) { return fs::exists(WithSuffix(aside, suffix)); };
    for (int number = 1; aside.empty() || std::ranges::any_of(kFileSuffixes, isTaken); ++number) {
        aside = WithSuffix(path, fmt::format(".damaged-{}", number));
    }
    for (const char* suffix : kFileSuffixes) {
        if (fs::exists(WithSuffix(path, suffix))) fs::rename(WithSuffix(path, suffix), WithSuffix(aside, suffix));
    }
    return aside;
}

PreferenceFile::Values PreferenceFile::ReadAll() {
    Values values;
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    while (Step(rows)) values.emplace(TextOf(rows.get(), 0), ValueOf(rows.get(), 1));
    return values;
}

void PreferenceFile::Write(const Keys& keys, const Values& values) {
    try {
        errno = 0;  // so that an error of an earlier call is not taken for this one's
        Execute("BEGIN IMMEDIATE");
        for (const std::string& key : keys) WriteKey(key, values);
        Execute("COMMIT");
    } catch (...) {
        // After some errors SQLite has rolled back by itself, and this then fails harmlessly.
        sqlite3_exec(m_Database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferenceFile::CheckIntegrity() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check) || TextOf(check.get(), 0) != "ok") throw Damaged("it fails the integrity check");
}

void PreferenceFile::WriteKey(const std::string& key, const Values& values) {
    const auto found = values.find(key);
    const Statement& statement = found != values.end() ? m_Put : m_Remove;
    sqlite3_reset(statement.get());
    Check(Bind(statement.get(), 1, key));
    if (found != values.end()) {
        Check(std::visit([&](const auto& value) { return Bind(statement.get(), 2, value); }, found->second));
    }
    Step(statement);
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_Database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void PreferenceFile::Execute(const char* sql) {
    Check(sqlite3_exec(m_Database.get(), sql, nullptr, nullptr, nullptr));
}

bool PreferenceFile::Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
}

void PreferenceFile::Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // SQLite keeps the system's error only now and then, but its failed call is the last one to have set errno.
    const int systemError =
        sqlite3_system_errno(m_Database.get()) != 0 ? sqlite3_system_errno(m_Database.get()) : errno;
    const char* message = sqlite3_errmsg(m_Database.get());
    // Our statements are fixed, so a plain error means that the file's table is not the one that we made.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damaged(message);
    throw Error(message, FaultOf(sqlite3_extended_errcode(m_Database.get()), systemError));
}

}  // namespace engine
