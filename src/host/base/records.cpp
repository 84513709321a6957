#include "host/base/records.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr uintmax_t kLargestRecord = uintmax_t{1} << 20;

// The first of "x.damaged-1", "x.damaged-2" and so on that nothing has taken, so that no earlier copy is lost.
std::optional<fs::path> FreeNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        std::error_code error;
        const fs::file_type type = fs::symlink_status(aside, error).type();
        if (type == fs::file_type::not_found) return aside;
        if (type == fs::file_type::none) return std::nullopt;
    }
}

bool MoveAside(const std::string& name, const fs::path& file) {
    const std::optional<fs::path> aside = FreeNameBeside(file);
    std::error_code error;
    if (aside) fs::rename(file, *aside, error);
    if (!aside || error) {
        engine::log::Warning("The host's {} record is damaged, and cannot be moved aside: {}", name, file.string());
        return false;
    }
    engine::log::Warning("The host's {} record is damaged and starts afresh; the old one is kept as {}", name,
                         aside->string());
    return true;
}

}  // namespace

bool Records::Load(const std::string& name, const std::function<void(const nlohmann::json&)>& read) const {
    const fs::path file = FileOf(name);
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return true;

    // Only what has been read can be found damaged. A file that cannot be read may well be whole: it stays, and
    // nothing is written over it. None that the host writes comes near the largest size.
    const bool regular = fs::is_regular_file(status);
    const uintmax_t size = regular ? fs::file_size(file, error) : 0;
    const bool tooLarge = regular && !error && size > kLargestRecord;
    const std::optional<std::string> text =
        regular && !error && !tooLarge ? engine::ReadFile(file, kLargestRecord) : std::nullopt;
    if (!text && !tooLarge) {
        engine::log::Warning("The host's {} record cannot be read, and is left as it is: {}", name, file.string());
        return false;
    }
    try {
        if (text) {
            read(nlohmann::json::parse(*text));
            return true;
        }
    } catch (const nlohmann::json::exception&) {
    }
    return MoveAside(name, file);
}

bool Records::Save(const std::string& name, const nlohmann::json& json) const {
    return engine::WriteFileAtomically(FileOf(name), json.dump(2) + "\n");
}

bool Records::EraseAll() {
    ++m_Erasures;
    std::error_code error;
    std::filesystem::remove_all(m_Folder, error);
    if (error) engine::log::Error("{} cannot be erased: {}", m_Folder.string(), error.message());
    return !error;
}

}  // namespace host
