#include "host/web/web_services.h"

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "host/updates.h"
#include "host/web/bundle_shelf.h"

namespace host {
namespace {

constexpr std::string_view kTimePath = "/adv_time/time/getSysTime";
constexpr std::string_view kVersionPath = "/api/v1/product/versions";
constexpr std::string_view kConsentStatementPath = "/quenby/lexivo_statement.html";

struct ServedFiles {
    std::string_view folder;
    std::string_view extension;
    const char* contentType;
};

constexpr ServedFiles kServedFiles[] = {
    {BundleShelf::kLevels, ".zip", "application/zip"},
    {BundleShelf::kEvents, ".zip", "application/zip"},
    {BundleShelf::kGifts, ".zip", "application/zip"},
    {"pages", ".html", "text/html; charset=utf-8"},
    {"pages", ".css", "text/css"},
};

}  // namespace

WebServices::WebServices(const HostSettings& settings, const engine::Clock& clock, std::filesystem::path contentFolder,
                         const std::string& interfaceAddress)
    : m_Settings(settings),
      m_Clock(clock),
      m_ContentFolder(std::move(contentFolder)),
      m_Dictionary(settings.wordNetFolder),
      m_Server(interfaceAddress, settings.webServer) {}

void WebServices::Start() {
    m_Server.Start([this](std::string_view path) { return Answer(path); });
}

std::string WebServices::AddressOf(std::string_view path) const {
    return m_Server.Address().empty() ? "" : m_Server.Address() + std::string(path);
}

std::string WebServices::PublicAddressOf(std::string_view path) const {
    return m_Server.PublicAddress().empty() ? "" : m_Server.PublicAddress() + std::string(path);
}

Reply WebServices::Answer(std::string_view path) {
    if (path == kTimePath)
        return Reply::Json(
            nlohmann::json{{"success", 1}, {"message", ""}, {"currentTime", m_Clock.WallMillis()}}.dump());
    if (path == kVersionPath) return Reply::Json(Updates::Announcement(m_Settings));
    if (path.starts_with(DictionaryService::kPath)) return m_Dictionary.Answer(path, m_Server.Address());
    return ContentFile(path == kConsentStatementPath ? kPrivacyPage : path);
}

Reply WebServices::ContentFile(std::string_view path) const {
    const std::vector<std::string> parts = engine::Split(path, '/');
    if (parts.size() != 3 || !parts[0].empty() || !engine::IsPlainFileName(parts[2])) return {};
    for (const ServedFiles& served : kServedFiles) {
        if (parts[1] != served.folder || !parts[2].ends_with(served.extension)) continue;
        const std::optional<std::filesystem::path> file = WithinContent(m_ContentFolder / served.folder / parts[2]);
        if (!file) continue;
        if (auto bytes = engine::ReadFile(*file)) return {Reply::kOk, served.contentType, std::move(*bytes)};
    }
    return {};
}

// Where the path leads once every symbolic link is followed, as long as that is still within the content folder.
std::optional<std::filesystem::path> WebServices::WithinContent(const std::filesystem::path& path) const {
    std::error_code failed;
    const std::filesystem::path root = std::filesystem::canonical(m_ContentFolder, failed);
    if (failed) return std::nullopt;
    const std::filesystem::path target = std::filesystem::canonical(path, failed);
    if (failed || std::mismatch(root.begin(), root.end(), target.begin(), target.end()).first != root.end())
        return std::nullopt;
    return target;
}

}  // namespace host
