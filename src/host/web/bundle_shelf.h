// The bundles in the content folder, and the addresses at which the game can download them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct Bundle {
    std::string name;
    std::filesystem::path file;
    std::string url;
};

class BundleShelf {
public:
    static constexpr char kLevels[] = "levels";
    static constexpr char kEvents[] = "events";
    static constexpr char kGifts[] = "gifts";

    // Without a base address nothing can be downloaded, and the shelf is empty.
    BundleShelf(std::filesystem::path contentFolder, std::string baseAddress);

    std::optional<Bundle> Find(const std::string& kind, const std::string& name) const;
    // In the order of their names.
    std::vector<Bundle> All(const std::string& kind) const;

private:
    std::filesystem::path m_Folder;
    std::string m_BaseAddress;
};

}  // namespace host
