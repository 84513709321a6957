/*
 * Compares the wanted outputs with the manifest of the last run, removes what is no longer listed
 * and makes the stale files on several threads. The manifest is written twice: before the work
 * with the stale entries marked unfinished, and after it with the keys of those that succeeded. A
 * failed or interrupted file therefore keeps a mark that does not match its key, and the next run
 * makes it again.
 */
#include "bake/stage.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/format.h>

namespace bake {
namespace {

// The key of each staged file, by its path. On disk: one "key path" a line.
using Manifest = std::map<std::string, std::string>;

Manifest ReadManifest(const fs::path& path) {
    Manifest manifest;
    std::ifstream file(path);
    // The key ends at the first space and the name at the end of the line, so a path may contain
    // spaces but a key may not. A missing manifest reads as an empty one, which makes every output
    // stale.
    for (std::string key, name; std::getline(file, key, ' ') && std::getline(file, name);) manifest[name] = key;
    return manifest;
}

void WriteManifest(const fs::path& path, const Manifest& manifest) {
    std::string text;
    for (const auto& [name, key] : manifest) text += fmt::format("{} {}\n", key, name);
    WriteFile(path, text);
}

// Also removes the folders that this leaves empty.
void Remove(const fs::path& folder, const fs::path& name) {
    std::error_code ignored;
    fs::remove(folder / name, ignored);
    for (fs::path parent = name.parent_path(); !parent.empty(); parent = parent.parent_path()) {
        // A folder that still holds something cannot be removed, and that ends the climb.
        if (!fs::remove(folder / parent, ignored)) break;
    }
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, hence the minimum of one; three items on eight cores get
    // three threads. The vector is destroyed before `next`, and its destructor joins the threads,
    // so all work is done on return.
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace

int Stage(const std::vector<Output>& outputs, const fs::path& folder, const fs::path& manifestFile) {
    constexpr const char* kUnfinished = "unfinished";
    const Manifest before = ReadManifest(manifestFile);
    Manifest after;
    std::vector<const Output*> stale;
    for (const Output& output : outputs) {
        const auto known = before.find(output.path.string());
        const bool fresh = known != before.end() && known->second == output.key && fs::exists(folder / output.path);
        after[output.path.string()] = fresh ? output.key : kUnfinished;
        if (!fresh) stale.push_back(&output);
    }
    // With nothing stale the manifests can still differ, namely when a file has left the list and
    // must be removed.
    if (stale.empty() && after == before) return 0;

    for (const auto& [name, key] : before) {
        // Removal comes before writing, so an old file cannot stand where a new output needs a
        // folder.
        if (!after.contains(name)) Remove(folder, name);
    }
    // Written now as well, so that an interrupted run leaves no file that the manifest misdescribes.
    WriteManifest(manifestFile, after);

    std::mutex mutex;
    std::vector<std::string> errors;
    InParallel(stale.size(), [&](size_t index) {
        const Output& output = *stale[index];
        try {
            WriteFile(folder / output.path, output.make());
            const std::lock_guard lock(mutex);
            // Reached only once the file is written. The lock is needed because all workers share
            // `after` and `errors`.
            after[output.path.string()] = output.key;
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex);
            errors.push_back(fmt::format("{}: {}", output.source.string(), error.what()));
        }
    });
    WriteManifest(manifestFile, after);
    if (!errors.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(errors, "\n")));
    return static_cast<int>(stale.size());
}

}  // namespace bake
