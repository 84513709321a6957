// Where resource files come from: a folder or a zip. Names are relative and never reach outside the root.
#pragma once

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Archive;

class FileSource {
public:
    static constexpr size_t kWholeFile = std::numeric_limits<size_t>::max();

    static std::shared_ptr<const FileSource> FromFolder(std::filesystem::path root);
    static std::shared_ptr<const FileSource> FromArchive(Archive archive);

    virtual ~FileSource() = default;

    // The file's first `count` bytes; none when there is no such file.
    virtual std::optional<std::string> Read(const std::string& name, size_t count = kWholeFile) const = 0;
    virtual std::vector<std::string> Names() const = 0;

    bool Has(const std::string& name) const { return Read(name, 0).has_value(); }
};

}  // namespace engine
