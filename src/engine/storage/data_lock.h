// Keeps a second copy of the game out of a data folder for as long as it lives. The system releases the lock when
// the process ends, however it ends, so a crash never leaves a stale one.
#pragma once

#include <filesystem>

#include "engine/storage/file_descriptor.h"

namespace engine {

class DataLock {
public:
    // Makes the folder if need be. Throws std::runtime_error, with a message for the player, when the folder is in use
    // or cannot be written.
    explicit DataLock(const std::filesystem::path& folder);

private:
    FileDescriptor m_File;
};

}  // namespace engine
