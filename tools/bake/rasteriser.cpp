/*
 * Runs the converter as a child process and keeps its results on disk. Render looks for a file
 * named after Key and calls Convert only when there is none. Convert passes the text in and takes
 * the picture back through memory files that serve as the child's three standard streams.
 */
#include "bake/rasteriser.h"

#include <array>
#include <system_error>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake {
namespace {

// A nameless file in memory. Unlike a pipe it never fills up, so a child process can run to its end unattended.
class MemoryFile {
public:
    // Writing at offset 0 leaves the file position at the start, which is where the child, sharing
    // that position, begins to read. After a failed memfd_create the descriptor is -1 and pwrite
    // fails too, so one check covers both calls.
    explicit MemoryFile(std::string_view bytes = "") : m_Descriptor(memfd_create("bake", MFD_CLOEXEC)) {
        if (pwrite(m_Descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) Fail();
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(m_Descriptor); }

    int Descriptor() const { return m_Descriptor; }

    std::string Read() const {
        // Seeking moves the position that the child writes at, so this must wait until the child
        // has ended.
        std::string bytes(lseek(m_Descriptor, 0, SEEK_END), '\0');
        if (pread(m_Descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) Fail();
        return bytes;
    }

private:
    [[noreturn]] static void Fail() { throw std::system_error(errno, std::generic_category(), "memory file"); }

    int m_Descriptor;
};

// The converter reads standard input, where it refuses references to other files: the text alone decides the result.
std::string Convert(std::string_view svg, double zoom) {
    const MemoryFile input(svg), output, errors;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.Descriptor(), STDERR_FILENO);

    std::string program = LEXIVO_RSVG_CONVERT;
    std::string option = fmt::format("--zoom={}", zoom);
    const std::array<char*, 3> arguments{program.data(), option.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number, so errno is not consulted here.
    if (error != 0) throw std::system_error(error, std::generic_category(), program);

    int status = 0;
    // The status is non-zero both for a failing exit code and for a child that a signal ended.
    if (waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error("rsvg-convert: " + errors.Read());
    return output.Read();
}

}  // namespace

Rasteriser::Rasteriser(fs::path cacheFolder)
    : m_CacheFolder(std::move(cacheFolder)), m_ConverterStamp(Stamp(LEXIVO_RSVG_CONVERT)) {}

std::string Rasteriser::Key(std::string_view svg, double zoom) const {
    // A different converter stamp gives different keys, so results cached under the old stamp are
    // no longer found.
    return Digest(fmt::format("{} {} {}", m_ConverterStamp, zoom, svg));
}

std::string Rasteriser::Render(std::string_view svg, double zoom) const {
    if (m_CacheFolder.empty()) return Convert(svg, zoom);

    const fs::path cached = m_CacheFolder / (Key(svg, zoom) + ".png");
    if (std::error_code ignored; fs::exists(cached, ignored)) return ReadFile(cached);
    // Outside the try block, so that a failed conversion reaches the caller and only cache trouble
    // is swallowed.
    std::string png = Convert(svg, zoom);
    try {
        WriteFile(cached, png);
    } catch (const std::runtime_error&) {
        // A cache that cannot be written only costs time.
    }
    return png;
}

}  // namespace bake
