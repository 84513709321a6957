#include "host/base/records.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace host {
namespace {

constexpr size_t kLargestRecord = size_t{1} << 20;

}  // namespace

void Records::Load(const std::string& name, const std::function<void(const nlohmann::json&)>& read) const {
    const std::filesystem::path file = FileOf(name);
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return;
    try {
        read(nlohmann::json::parse(engine::ReadFile(file, kLargestRecord).value_or("")));
    } catch (const nlohmann::json::exception&) {
        const std::string keptAs = file.string() + ".damaged";
        std::filesystem::rename(file, keptAs, ignored);
        engine::log::Warning("The host's {} record is damaged and starts afresh; the old one is kept as {}", name,
                             keptAs);
    }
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
