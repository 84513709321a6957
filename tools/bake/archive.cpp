/*
 * Builds a zip archive in memory with libzip. Zip makes the bytes of each entry, registers them
 * with the archive and closes it, and only then does libzip read them and write the result into a
 * buffer, from which ReadAll takes it. Most of the care goes into ownership: the entry bytes have
 * to outlive the close, and the buffer has to outlive the archive.
 */
#include "bake/archive.h"

#include <deque>
#include <memory>

#include <zip.h>

namespace bake {
namespace {

// A DOS date holds the years since 1980 above bit 9, the month above bit 5 and the day below:
// 20480 + 32 + 1 = 20513.
constexpr zip_uint16_t kDosDate = (2020 - 1980) << 9 | 1 << 5 | 1;  // 1 January 2020, in every time zone

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The bytes must live until the archive is closed.
void Add(zip_t* archive, const fs::path& name, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive owns the source only once the add has succeeded; after a failure it is still
    // ours to free.
    if (index < 0) zip_source_free(source);
    if (index < 0 || zip_file_set_dostime(archive, index, 0, kDosDate, 0) < 0) {
        throw std::runtime_error(zip_strerror(archive));
    }
}

std::string ReadAll(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) < 0 || zip_source_open(source) < 0) {
        throw std::runtime_error(zip_error_strerror(zip_source_error(source)));
    }
    std::string bytes(stat.size, '\0');
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

std::string Make(const Output& entry) {
    try {
        return entry.make();
    } catch (const std::exception& error) {
        // Names the entry's own source, so an error inside a bundle points at the file and not
        // just at the bundle.
        throw std::runtime_error(entry.source.string() + ": " + error.what());
    }
}

}  // namespace

std::string Zip(const std::vector<Output>& entries) {
    const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive) throw std::runtime_error("cannot start a zip archive");
    // Without a second reference, closing the archive would free the buffer before it is read
    // back.
    zip_source_keep(buffer.get());  // the archive has taken over our first reference

    // A deque never moves its elements when it grows at the end. In a vector, short strings would
    // move and the pointers already given to libzip would dangle.
    std::deque<std::string> contents;
    for (const Output& entry : entries) Add(archive.get(), entry.path, contents.emplace_back(Make(entry)));
    // If closing fails the archive still exists, so it stays with its owner, which discards it as
    // the error leaves.
    if (zip_close(archive.get()) < 0) throw std::runtime_error(zip_strerror(archive.get()));
    static_cast<void>(archive.release());  // closing has freed it
    return ReadAll(buffer.get());
}

}  // namespace bake
