/*
 * Finds zip files by kind and name; one relative path, such as events/title_lantern.zip, serves
 * both the folder and the address.
 */
#include "host/web/bundle_shelf.h"

#include <algorithm>

#include <fmt/format.h>

namespace host {

BundleShelf::BundleShelf(std::filesystem::path contentFolder, std::string baseAddress)
    : m_Folder(std::move(contentFolder)), m_BaseAddress(std::move(baseAddress)) {}

std::optional<Bundle> BundleShelf::Find(const std::string& kind, const std::string& name) const {
    const std::string path = fmt::format("{}/{}.zip", kind, name);
    std::error_code ignored;
    if (m_BaseAddress.empty() || !std::filesystem::is_regular_file(m_Folder / path, ignored)) return std::nullopt;
    return Bundle{name, m_Folder / path, m_BaseAddress + "/" + path};
}

std::vector<Bundle> BundleShelf::All(const std::string& kind) const {
    std::vector<Bundle> bundles;
    std::error_code ignored;
    // With the error code, a missing folder yields an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder / kind, ignored)) {
        if (entry.path().extension() != ".zip") continue;
        // Find leaves out a folder whose name ends in .zip, and everything when there is no base
        // address.
        if (auto bundle = Find(kind, entry.path().stem())) bundles.push_back(std::move(*bundle));
    }
    std::ranges::sort(bundles, {}, &Bundle::name);
    return bundles;
}

}  // namespace host
