/*
 * Answers the game's requests by path and builds the addresses that lead to those answers or to
 * installed pages. Start hands the server a callback into Answer, which tries the fixed paths,
 * then the dictionary, and leaves the rest to ContentFile. That serves a file only if its folder
 * and extension are in a table and WithinContent confirms where it really lies. ForBrowser works
 * the other way, turning a server address into a page's file address.
 */
#include "host/web/web_services.h"

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "engine/net/http_client.h"
#include "engine/storage/files.h"
#include "host/updates.h"
#include "host/web/bundle_shelf.h"

namespace host {
namespace {

constexpr std::string_view kTimePath = "/adv_time/time/getSysTime";
constexpr std::string_view kVersionPath = "/api/v1/product/versions";
// Where the consent dialog finds the privacy statement, in the content address.
constexpr std::string_view kConsentStatementPath = "/quenby/lexivo_statement.html";

// The folder is both the middle part of the request's path and the folder's name under the content
// folder.
struct ServedFiles {
    std::string_view folder;
    std::string_view extension;
    const char* contentType;
};

constexpr ServedFiles kServedFiles[] = {
    {BundleShelf::kLevels, ".zip", "application/zip"},
    {BundleShelf::kEvents, ".zip", "application/zip"},
    {BundleShelf::kGifts, ".zip", "application/zip"},
};

// As in "file:///usr/share/lexivo/content/pages/about.html".
std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    // Encoded one byte at a time so that the slashes between folders stay as they are.
    for (const char c : std::filesystem::absolute(file).lexically_normal().string())
        address += c == '/' ? std::string(1, c) : engine::PercentEncode(std::string_view(&c, 1));
    return address;
}

}  // namespace

WebServices::WebServices(const HostSettings& settings, const engine::Clock& clock, std::filesystem::path contentFolder,
                         const std::vector<std::filesystem::path>& socketFolders)
    : m_Settings(settings),
      m_Clock(clock),
      m_ContentFolder(std::move(contentFolder)),
      m_Dictionary(settings.wordNetFolder),
      m_Server(socketFolders, settings.webServer) {}

void WebServices::Start() {
    m_Server.Start([this](std::string_view path) { return Answer(path); });
}

std::string WebServices::AddressOf(std::string_view path) const {
    // Without the test, a server that has no address would yield a bare path instead of nothing.
    return m_Server.Address().empty() ? "" : m_Server.Address() + std::string(path);
}

std::string WebServices::PageAddress(std::string_view name) const {
    return FileAddress(m_ContentFolder / "pages" / name);
}

std::string WebServices::ForBrowser(const std::string& address) const {
    if (m_Server.Address().empty() || !engine::IsAtOrigin(address, m_Server.Address())) return address;
    // The match is exact: the statement's address with a query added gives nothing, not the
    // privacy page.
    return address == AddressOf(kConsentStatementPath) ? PageAddress(kPrivacyPage) : "";
}

Reply WebServices::Answer(std::string_view path) {
    if (path == kTimePath)
        return Reply::Json(
            nlohmann::json{{"success", 1}, {"message", ""}, {"currentTime", m_Clock.WallMillis()}}.dump());
    if (path == kVersionPath) return Reply::Json(Updates::Announcement(m_Settings));
    if (path.starts_with(DictionaryService::kPath)) return m_Dictionary.Answer(path, m_Server.Address());
    return ContentFile(path);
}

Reply WebServices::ContentFile(std::string_view path) const {
    const std::vector<std::string> parts = engine::Split(path, '/');
    // A path such as "/folder/name.zip" splits into "", "folder" and "name.zip"; a deeper or
    // shallower one is refused.
    if (parts.size() != 3 || !parts[0].empty() || !engine::IsPlainFileName(parts[2])) return {};
    for (const ServedFiles& served : kServedFiles) {
        if (parts[1] != served.folder || !parts[2].ends_with(served.extension)) continue;
        if (const auto file = WithinContent(m_ContentFolder / served.folder / parts[2]))
            return Reply::File(*file, served.contentType);
    }
    return {};
}

// Where the path leads once every symbolic link is followed, as long as that is still within the content folder.
std::optional<std::filesystem::path> WebServices::WithinContent(const std::filesystem::path& path) const {
    std::error_code failed;
    // The root is resolved too, as the content folder may itself be reached through a link and
    // would then match no resolved target.
    const std::filesystem::path root = std::filesystem::canonical(m_ContentFolder, failed);
    if (failed) return std::nullopt;
    // This fails for a file that does not exist, so a missing file also ends as nothing.
    const std::filesystem::path target = std::filesystem::canonical(path, failed);
    // Compared by path component, not by character: for the root "/a/content", the target
    // "/a/content2/x" differs at the second name and is refused, though its text starts alike.
    if (failed || std::mismatch(root.begin(), root.end(), target.begin(), target.end()).first != root.end())
        return std::nullopt;
    return target;
}

}  // namespace host
