#include "support/process_sockets.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace support {
namespace {

constexpr char kListeningState[] = "0A";
constexpr char kAcceptingFlags[] = "00010000";

std::set<std::string> OwnInodes() {
    std::set<std::string> inodes;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code gone;
        const std::string target = std::filesystem::read_symlink(entry.path(), gone).string();
        if (target.starts_with("socket:[")) inodes.insert(target.substr(8, target.size() - 9));
    }
    return inodes;
}

// The fields of each line but the first, which names them.
std::vector<std::vector<std::string>> Table(const std::string& name) {
    std::ifstream file("/proc/net/" + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    for (std::getline(file, line); std::getline(file, line);) {
        std::istringstream fields(line);
        std::vector<std::string>& row = rows.emplace_back();
        for (std::string field; fields >> field;) row.push_back(field);
    }
    return rows;
}

}  // namespace

std::vector<ProcessSocket> ProcessSockets() {
    const std::set<std::string> ours = OwnInodes();
    std::vector<ProcessSocket> sockets;
    // sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout inode ...
    for (const char* table : {"tcp", "tcp6", "udp", "udp6"}) {
        for (const auto& row : Table(table)) {
            if (row.size() > 9 && ours.contains(row[9])) sockets.push_back({table, row[3] == kListeningState});
        }
    }
    // Num RefCount Protocol Flags Type St Inode [Path]
    for (const auto& row : Table("unix")) {
        if (row.size() > 6 && ours.contains(row[6]))
            sockets.push_back({"unix", row[3] == kAcceptingFlags, row.size() > 7 ? row[7] : ""});
    }
    return sockets;
}

}  // namespace support
