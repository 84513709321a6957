#include "support/display_tap.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace support {
namespace {

// Above those that X servers with -displayfd take first.
constexpr int kFirstDisplay = 600;
constexpr int kLastDisplay = 999;

std::string SocketOf(int display) {
    return fmt::format("/tmp/.X11-unix/X{}", display);
}

sockaddr_un AddressOf(const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

int Connect(const std::string& path) {
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = AddressOf(path);
    if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return client;
    close(client);
    return -1;
}

// X servers claim a display by its lock file, which holds the claimant's process number, and then make its socket.
// The tap does the same, so that no server starting meanwhile takes it, and takes over where the claimant has gone.
bool Claim(int display, const std::string& lock, int listener) {
    int file = open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
    if (file < 0 && errno == EEXIST) {
        std::ifstream claimant(lock);
        pid_t pid = 0;
        if (!(claimant >> pid) || pid <= 0 || kill(pid, 0) == 0 || errno != ESRCH) return false;
        unlink(lock.c_str());
        unlink(SocketOf(display).c_str());
        file = open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
    }
    if (file < 0) return false;
    const std::string pid = fmt::format("{:10}\n", getpid());
    const bool written = write(file, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size());
    close(file);
    const sockaddr_un address = AddressOf(SocketOf(display));
    if (written && bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        listen(listener, SOMAXCONN) == 0)
        return true;
    unlink(lock.c_str());
    return false;
}

// Reads a client's requests as they come, and keeps the letters of those that draw text: the four of the core
// protocol, with letters of one byte or of two.
class RequestReader {
public:
    void Read(std::string_view bytes, std::string& drawn);

private:
    uint32_t Number(std::string_view bytes, size_t at, size_t size) const;
    void Keep(std::string_view request, size_t fields, std::string& drawn) const;

    std::string m_Pending;
    bool m_SetUp = false;
    bool m_LittleEndian = true;
    bool m_Lost = false;
};

constexpr uint8_t kPolyText8 = 74;
constexpr uint8_t kPolyText16 = 75;
constexpr uint8_t kImageText8 = 76;
constexpr uint8_t kImageText16 = 77;
// In place of an item's length, a change of font.
constexpr uint8_t kFontShift = 255;
constexpr size_t kFontShiftSize = 5;

size_t Padded(size_t size) {
    return (size + 3) / 4 * 4;
}

// The more significant byte of a letter comes first in any byte order. The texts that tests look for are ASCII.
void AppendWide(std::string_view letters, std::string& drawn) {
    for (size_t at = 0; at + 1 < letters.size(); at += 2) drawn += letters[at] == 0 ? letters[at + 1] : '?';
}

// Each item is a length, a shift along the line and the letters, or else a change of font.
void AppendItems(std::string_view items, size_t letterSize, std::string& drawn) {
    for (size_t at = 0; at + 2 <= items.size();) {
        const auto length = static_cast<uint8_t>(items[at]);
        if (length == kFontShift) {
            at += kFontShiftSize;
            continue;
        }
        const std::string_view letters = items.substr(at + 2, length * letterSize);
        if (letterSize == 1) {
            drawn.append(letters);
        } else {
            AppendWide(letters, drawn);
        }
        at += 2 + length * letterSize;
    }
}

uint32_t RequestReader::Number(std::string_view bytes, size_t at, size_t size) const {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value = value << 8 | static_cast<uint8_t>(bytes[m_LittleEndian ? at + size - 1 - i : at + i]);
    return value;
}

void RequestReader::Read(std::string_view bytes, std::string& drawn) {
    if (m_Lost) return;
    m_Pending.append(bytes);
    std::string_view rest = m_Pending;
    if (!m_SetUp) {
        // The byte order, the version, and the lengths of the authorization's name and data, which follow.
        constexpr size_t kFixed = 12;
        if (rest.size() < kFixed) return;
        m_LittleEndian = rest[0] == 'l';
        const size_t size = kFixed + Padded(Number(rest, 6, 2)) + Padded(Number(rest, 8, 2));
        if (rest.size() < size) return;
        rest.remove_prefix(size);
        m_SetUp = true;
    }
    // Each request gives its length in words of four bytes, or 0 and then its length in four bytes of its own.
    while (rest.size() >= 4) {
        size_t words = Number(rest, 2, 2);
        size_t fields = 4;
        if (words == 0) {
            if (rest.size() < 8) break;
            words = Number(rest, 4, 4);
            fields = 8;
        }
        // No client sends that; what follows could not be read.
        if (words * 4 < fields) {
            m_Lost = true;
            return;
        }
        if (rest.size() < words * 4) break;
        Keep(rest.substr(0, words * 4), fields, drawn);
        rest.remove_prefix(words * 4);
    }
    m_Pending.erase(0, m_Pending.size() - rest.size());
}

void RequestReader::Keep(std::string_view request, size_t fields, std::string& drawn) const {
    // The drawable, the graphics context and the position on it come first.
    const size_t text = fields + 12;
    if (request.size() < text) return;
    const auto count = static_cast<uint8_t>(request[1]);
    switch (static_cast<uint8_t>(request[0])) {
        case kPolyText8: return AppendItems(request.substr(text), 1, drawn);
        case kPolyText16: return AppendItems(request.substr(text), 2, drawn);
        case kImageText8: drawn.append(request.substr(text, count)); return;
        case kImageText16: return AppendWide(request.substr(text, 2 * count), drawn);
        default: return;
    }
}

}  // namespace

DisplayTap::DisplayTap(std::string display) : m_Display(std::move(display)) {
    m_Listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    for (int number = kFirstDisplay; number <= kLastDisplay && m_Name.empty(); ++number) {
        const std::string lock = fmt::format("/tmp/.X{}-lock", number);
        if (!Claim(number, lock, m_Listener)) continue;
        m_Name = fmt::format(":{}", number);
        m_Socket = SocketOf(number);
        m_Lock = lock;
    }
    if (m_Name.empty()) {
        close(m_Listener);
        throw std::runtime_error("No free display for the tap");
    }
    m_Acceptor = std::thread([this] { Accept(); });
}

DisplayTap::~DisplayTap() {
    // Each shutdown wakes a thread from its wait. No connection comes once the acceptor has ended.
    shutdown(m_Listener, SHUT_RDWR);
    m_Acceptor.join();
    for (const int connection : m_Connections) shutdown(connection, SHUT_RDWR);
    for (std::thread& pass : m_Passes) pass.join();
    for (const int connection : m_Connections) close(connection);
    close(m_Listener);
    unlink(m_Socket.c_str());
    unlink(m_Lock.c_str());
}

bool DisplayTap::HasDrawn(std::string_view text) const {
    const std::scoped_lock lock(m_Mutex);
    return std::ranges::any_of(m_Drawn, [&](auto& drawn) { return drawn->find(text) != std::string::npos; });
}

void DisplayTap::Accept() {
    const std::string server = SocketOf(std::stoi(m_Display.substr(1)));
    for (int client; (client = accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const int upstream = Connect(server);
        if (upstream < 0) {
            close(client);
            continue;
        }
        m_Connections.insert(m_Connections.end(), {client, upstream});
        std::string* drawn = nullptr;
        {
            const std::scoped_lock lock(m_Mutex);
            drawn = m_Drawn.emplace_back(std::make_unique<std::string>()).get();
        }
        m_Passes.emplace_back([this, client, upstream, drawn] { Pass(client, upstream, drawn); });
        m_Passes.emplace_back([this, client, upstream] { Pass(upstream, client, nullptr); });
    }
}

// Until either side closes; then both are shut, so that the other direction ends too. Only a client's side has drawn.
void DisplayTap::Pass(int from, int to, std::string* drawn) {
    char buffer[1 << 14];
    RequestReader reader;
    bool open = true;
    for (ssize_t read; open && (read = ::read(from, buffer, sizeof buffer)) > 0;) {
        if (drawn) {
            std::string letters;
            reader.Read({buffer, static_cast<size_t>(read)}, letters);
            const std::scoped_lock lock(m_Mutex);
            drawn->append(letters);
        }
        for (ssize_t written = 0, sent; open && written < read; written += sent) {
            // A client that has gone is no reason to end the test with SIGPIPE.
            sent = send(to, buffer + written, read - written, MSG_NOSIGNAL);
            open = sent > 0;
        }
    }
    shutdown(from, SHUT_RDWR);
    shutdown(to, SHUT_RDWR);
}

}  // namespace support
