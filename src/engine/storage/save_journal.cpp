/*
 * Logs a commit as two lines that share a frame number, one from Begin before it and one from
 * Saved after it. Begin turns the store's changed keys into text through Entry. Both lines pass
 * through Write straight to the descriptor, with no buffer in the process that a kill could lose.
 */
#include "engine/storage/save_journal.h"

#include <cerrno>
#include <stdexcept>
#include <type_traits>

#include <fcntl.h>
#include <fmt/format.h>

#include "engine/net/http_client.h"

namespace engine {

SaveJournal::SaveJournal(const std::filesystem::path& file)
    : m_File(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644)) {
    if (!m_File.IsOpen()) throw std::runtime_error(fmt::format("The journal {} cannot be written", file.string()));
}

bool SaveJournal::Begin(int64_t frame, const PreferenceStore& store) {
    if (store.Changes().empty()) return false;
    std::string line = fmt::format("frame {} begins", frame);
    for (const std::string& key : store.Changes()) line += " " + Entry(key, store.Find(key));
    Write(line + "\n");
    return true;
}

void SaveJournal::Saved(int64_t frame) {
    Write(fmt::format("frame {} saved\n", frame));
}

std::string SaveJournal::Entry(std::string_view key, const PreferenceStore::Value* value) {
    if (!value) return PercentEncode(key) + "=-";
    const auto text = [](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        // The letter keeps apart types whose text is the same: the int 1 gives "i:1", the float 1
        // gives "f:1" and the string "1" gives "s:1".
        if constexpr (std::is_same_v<Held, int>) return fmt::format("i:{}", held);
        if constexpr (std::is_same_v<Held, float>) return fmt::format("f:{}", held);
        if constexpr (std::is_same_v<Held, std::string>) return "s:" + PercentEncode(held);
    };
    return PercentEncode(key) + "=" + std::visit(text, *value);
}

// A kill may cut the last line short, and so a line counts only with its end.
void SaveJournal::Write(const std::string& line) {
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t written = write(m_File.Get(), rest.data(), rest.size());
        // A signal that came before any byte was taken is no failure, so the same rest is tried
        // again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw std::runtime_error("The journal cannot be written");
        rest.remove_prefix(static_cast<size_t>(written));
    }
}

}  // namespace engine
