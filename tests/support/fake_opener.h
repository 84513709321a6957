// While it lives, PATH holds one folder, with an xdg-open in it that runs this shell script, or with none at all. The
// script finds the address in $1.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/files.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace support {

class FakeOpener {
public:
    explicit FakeOpener(const std::optional<std::string>& script) {
        if (!script) return;
        const std::filesystem::path opener = m_Folder / "xdg-open";
        engine::WriteFileAtomically(opener, "#!/bin/sh\n" + *script + "\n");
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }

    const std::filesystem::path& Folder() const { return m_Folder.Path(); }

private:
    TempFolder m_Folder;
    ScopedVariable m_Path{"PATH", m_Folder.Path().string()};
};

}  // namespace support
