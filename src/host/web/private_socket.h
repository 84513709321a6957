// A listening Unix domain socket that only this user can open. Its file lies in a folder of this user's alone (mode
// 0700): a port on 127.0.0.1 could be reached by every user of the machine and by any web page that a browser shows,
// and so could a socket in the abstract namespace, which has no file and no permissions. Each socket has a name of
// its own, so that games that share the folder keep apart; one that a killed run left behind is removed.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/storage/file_descriptor.h"

namespace host {

class PrivateSocket {
public:
    // $XDG_RUNTIME_DIR/lexivo where that is set, then "run" in the data folder.
    static std::vector<std::filesystem::path> FoldersFor(const std::filesystem::path& dataFolder);

    // Listens in the first of the folders that can be used, which is made if need be, and otherwise in a private
    // folder of its own among the temporary files. A folder that is not a real folder of this user's is passed over,
    // and so is one whose path would be too long for a socket's address; one that others may enter is closed to them
    // first. One warning says why a folder was passed over. IsOpen tells whether it listens; a warning says why not.
    explicit PrivateSocket(const std::vector<std::filesystem::path>& folders);
    // Removes the socket's file, and a temporary folder with it.
    ~PrivateSocket();
    PrivateSocket(const PrivateSocket&) = delete;
    PrivateSocket& operator=(const PrivateSocket&) = delete;

    bool IsOpen() const { return m_Socket.has_value(); }
    // Non-blocking.
    int Get() const { return m_Socket ? m_Socket->Get() : -1; }
    // Empty unless it is open.
    const std::filesystem::path& Path() const { return m_Path; }

private:
    void Listen(const std::filesystem::path& path);

    std::optional<engine::FileDescriptor> m_Socket;
    std::filesystem::path m_Path;
    std::filesystem::path m_TemporaryFolder;
};

}  // namespace host
