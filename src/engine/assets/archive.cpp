/*
 * Reads and writes zip files held in memory, through libzip functions that are reached by way of
 * Zip(). FromBytes opens the bytes as a source, checks each entry and unpacks the files into a
 * map, after which the zip is no longer needed. PackArchive goes the other way: it adds the
 * entries to an empty source, closes the archive to have it written, and reads the source back.
 * Owned handles release what an exception leaves behind, and failures of libzip surface as
 * ArchiveError, except for a source that cannot be created.
 */
#include "engine/assets/archive.h"

#include <memory>

#include <fmt/format.h>

#include "engine/assets/zip_library.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

// A library that cannot be loaded makes every archive unreadable, which callers are ready for.
const ZipLibrary& Zip() {
    // The loader's error is turned into an ArchiveError, so callers have one type to catch.
    try {
        return ZipLibrary::Get();
    } catch (const std::runtime_error& error) {
        throw ArchiveError(error.what());
    }
}

// The end record alone. libzip writes nothing at all for an archive without entries.
constexpr std::string_view kEmptyZip = "PK\5\6\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"sv;
// 2000-01-01 in the format's encoding: years since 1980, month and day.
constexpr zip_uint16_t kEntryDate = 20 << 9 | 1 << 5 | 1;

// One deleter serves all three kinds of handle. An archive is discarded, not closed, so an
// abandoned one writes nothing.
struct Release {
    void operator()(zip_t* zip) const { Zip().discard(zip); }
    void operator()(zip_file_t* file) const { Zip().fclose(file); }
    void operator()(zip_source_t* source) const { Zip().source_free(source); }
};
template <class T>
using Owned = std::unique_ptr<T, Release>;

// The bytes are not copied.
Owned<zip_source_t> SourceOf(std::string_view bytes) {
    // The zero tells libzip not to free the buffer. The caller has to keep the bytes alive until
    // the source and any archive that uses it are gone.
    Owned<zip_source_t> source(Zip().source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    if (!source) throw std::bad_alloc();
    return source;
}

Owned<zip_t> OpenZip(zip_source_t* source, int flags) {
    zip_error_t error;
    Zip().error_init(&error);
    Owned<zip_t> zip(Zip().open_from_source(source, flags, &error));
    // The text belongs to the error record, so it is copied before the record is cleaned up.
    const std::string reason = Zip().error_strerror(&error);
    Zip().error_fini(&error);
    if (!zip) throw ArchiveError(fmt::format("The archive cannot be opened: {}", reason));
    // With a reference each, the caller and the archive can let go in any order. A failed open
    // takes none, which is why this comes after the check.
    Zip().source_keep(source);  // the archive has taken the caller's reference
    return zip;
}

[[noreturn]] void ThrowBadEntry(std::string_view name, std::string_view reason) {
    throw ArchiveError(fmt::format("The archive's entry {:?} is refused: {}", name, reason));
}

// Reads to the very end, where the checksum is verified, and does not rely on the size that the entry claims.
std::string Unpack(zip_t* zip, const zip_stat_t& entry) {
    const Owned<zip_file_t> file(Zip().fopen_index(zip, entry.index, 0));
    if (!file) ThrowBadEntry(entry.name, Zip().strerror(zip));

    std::string bytes(entry.size, '\0');
    const zip_int64_t count = Zip().fread(file.get(), bytes.data(), bytes.size());
    // Asking for one byte more reaches the end of the entry and also shows whether it is longer
    // than it claims: one that claims 10 bytes and holds 12 gives an excess of 1 and is refused.
    char beyond = 0;
    const zip_int64_t excess = Zip().fread(file.get(), &beyond, 1);
    if (count < 0 || excess < 0) ThrowBadEntry(entry.name, Zip().file_strerror(file.get()));
    if (static_cast<size_t>(count) != bytes.size() || excess > 0) ThrowBadEntry(entry.name, "its size is wrong");
    return bytes;
}

void AddEntry(zip_t* zip, const std::string& name, std::string_view bytes) {
    Owned<zip_source_t> source = SourceOf(bytes);
    const zip_int64_t index = Zip().file_add(zip, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) ThrowBadEntry(name, Zip().strerror(zip));
    // Until the archive has accepted the source it is still ours to free, so it is released only
    // after the check. The bytes themselves must last until the archive is closed, as they are
    // read only then.
    static_cast<void>(source.release());  // now the archive's
    // A fixed date in place of the current time keeps the packed bytes the same from run to run.
    Zip().file_set_dostime(zip, static_cast<zip_uint64_t>(index), 0, kEntryDate, 0);
}

std::string BytesOf(zip_source_t* source) {
    zip_stat_t stat;
    Zip().stat_init(&stat);
    // The size is known only after the archive has been closed into the source, so this must not
    // be called earlier.
    if (Zip().source_stat(source, &stat) == 0 && Zip().source_open(source) == 0) {
        std::string bytes(stat.size, '\0');
        const zip_int64_t count = Zip().source_read(source, bytes.data(), bytes.size());
        Zip().source_close(source);
        if (count == std::ssize(bytes)) return bytes;
    }
    throw ArchiveError("The packed archive cannot be read back");
}

}  // namespace

Archive Archive::Open(const std::filesystem::path& path) {
    try {
        // The limit for unpacked data also bounds the packed file, before any of it is parsed.
        const std::optional<std::string> bytes = ReadFile(path, kMaxUnpackedBytes);
        if (!bytes) throw ArchiveError("The archive is missing, unreadable or too large");
        return FromBytes(*bytes);
    } catch (const ArchiveError& error) {
        throw ArchiveError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

Archive Archive::FromBytes(std::string_view bytes) {
    // libzip would take this for a new archive, but it is what a failed download leaves.
    if (bytes.empty()) throw ArchiveError("The archive cannot be opened: it is an empty file");
    // The temporary source handle ends with this statement; the archive lives on with its own
    // reference.
    const Owned<zip_t> zip = OpenZip(SourceOf(bytes).get(), ZIP_RDONLY);
    const auto count = static_cast<size_t>(Zip().get_num_entries(zip.get(), 0));
    if (count > kMaxEntries) throw ArchiveError(fmt::format("The archive has more than {} entries", kMaxEntries));

    Archive archive;
    size_t room = kMaxUnpackedBytes;
    for (size_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (Zip().stat_index(zip.get(), index, 0, &entry) != 0) throw ArchiveError(Zip().strerror(zip.get()));
        const std::string_view name = entry.name;
        const bool isFolder = name.ends_with('/');
        // Folders are checked too, without their final slash: "levels/" is tested as "levels".
        if (!IsSafeRelativePath(name.substr(0, name.size() - isFolder))) ThrowBadEntry(name, "its path is not safe");
        if (isFolder) continue;
        if (archive.Find(name)) ThrowBadEntry(name, "it occurs twice");
        // Comparing before subtracting keeps the unsigned room from wrapping round, and refuses
        // the entry before memory is set aside for it.
        if (entry.size > room) ThrowBadEntry(name, "the archive is too large when unpacked");
        room -= entry.size;
        archive.m_Entries.emplace(name, Unpack(zip.get(), entry));
    }
    return archive;
}

const std::string* Archive::Find(std::string_view name) const {
    const auto found = m_Entries.find(name);
    return found != m_Entries.end() ? &found->second : nullptr;
}

std::vector<std::string> Archive::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : m_Entries) names.push_back(name);
    return names;
}

std::string PackArchive(const std::map<std::string, std::string>& entries) {
    if (entries.empty()) return std::string(kEmptyZip);
    // Declared before the archive and holding its own reference, the output outlives the close and
    // can be read back.
    const Owned<zip_source_t> output = SourceOf({});
    Owned<zip_t> zip = OpenZip(output.get(), ZIP_TRUNCATE);
    for (const auto& [name, bytes] : entries) AddEntry(zip.get(), name, bytes);
    if (Zip().close(zip.get()) != 0) {
        throw ArchiveError(fmt::format("The archive cannot be packed: {}", Zip().strerror(zip.get())));
    }
    // A failed close leaves the archive with its handle, which discards it; only a successful one
    // may be followed by this release.
    static_cast<void>(zip.release());  // closing has freed it
    return BytesOf(output.get());
}

}  // namespace engine
