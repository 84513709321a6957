/*
 * Packs small archives in memory, alters the bytes of some, and checks that reading gives back the
 * exact contents or throws ArchiveError with a telling reason. PackArchive makes the input for
 * good and damaged cases alike, so writer and reader are tested together.
 */
#include "engine/assets/archive.h"

#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Covers an empty file, a folder entry, which Names leaves out, a long run of one letter, a name
// beyond ASCII and bytes that begin with zero. The s suffix keeps that last text from ending at
// its zero.
const std::map<std::string, std::string> kEntries{
    {"empty", ""}, {"levels/", ""}, {"levels/1.json", std::string(5000, 'x')}, {"é.bin", "\0\1\2"s}};

// A one-entry archive whose headers claim this unpacked size.
std::string WithClaimedSize(uint32_t size) {
    std::string zip = PackArchive({{"a", std::string(5000, 'x')}});
    // The zip format stores the unpacked size twice: 22 bytes into the local header, which opens
    // the file, and 24 bytes into the directory record. Both are changed alike, so that they
    // agree.
    constexpr size_t kInLocalHeader = 22;
    constexpr size_t kInDirectory = 24;
    for (const size_t at : {kInLocalHeader, zip.rfind("PK\1\2") + kInDirectory}) {
        // Lowest byte first: 6000 is 0x1770 and is written as 70 17 00 00.
        for (size_t i = 0; i < sizeof size; ++i) zip[at + i] = static_cast<char>(size >> (8 * i));
    }
    return zip;
}

TEST(Archive, ReadsBackWhatWasPacked) {
    const support::TempFolder folder;
    WriteFileAtomically(folder / "pack.zip", PackArchive(kEntries));
    const Archive archive = Archive::Open(folder / "pack.zip");
    ASSERT_THAT(archive.Names(), testing::ElementsAre("empty", "levels/1.json", "é.bin"));
    for (const std::string& name : archive.Names()) EXPECT_EQ(*archive.Find(name), kEntries.at(name));
    // Names are matched whole, folder included.
    EXPECT_EQ(archive.Find("1.json"), nullptr);
    EXPECT_TRUE(Archive::FromBytes(PackArchive({})).Names().empty());
    EXPECT_THAT([&] { Archive::Open(folder / "gone.zip"); }, ThrowsMessage<ArchiveError>(HasSubstr("gone.zip")));
}

TEST(Archive, PacksTheSameBytesWhateverTheLocalTime) {
    const auto packIn = [](const char* zone) {
        const support::ScopedVariable variable("TZ", zone);
        return PackArchive(kEntries);
    };
    // In TZ the sign counts westwards, so these zones are UTC-8 and UTC+9, 17 hours apart; a local
    // time in the headers would differ.
    EXPECT_EQ(packIn("AAA8"), packIn("BBB-9"));
}

TEST(Archive, RefusesAHostileFileAndSaysWhy) {
    // Grows to one entry more than the limit.
    std::map<std::string, std::string> crowd;
    while (crowd.size() <= Archive::kMaxEntries) crowd[std::to_string(crowd.size())];

    // Replacing two by one keeps the length, so the offsets stay right and only the names clash.
    // The claimed sizes of 10 and 6000 lie below and above the real 5000, and the error must name
    // the entry.
    const std::pair<std::string, const char*> cases[] = {
        {"", "empty file"},
        {"<html>Not found</html>", "cannot be opened"},
        {PackArchive({{"a/../../save.db", "x"}}), "not safe"},
        {PackArchive({{"/etc/passwd", "x"}}), "not safe"},
        {ReplaceAll(PackArchive({{"one", "1"}, {"two", "2"}}), "two", "one"), "twice"},
        {PackArchive(crowd), "entries"},
        {WithClaimedSize(Archive::kMaxUnpackedBytes + 1), "too large"},
        {WithClaimedSize(10), "\"a\""},
        {WithClaimedSize(6000), "\"a\""}};
    for (const auto& [bytes, reason] : cases) {
        EXPECT_THAT([&] { Archive::FromBytes(bytes); }, ThrowsMessage<ArchiveError>(HasSubstr(reason)));
    }
}

TEST(Archive, NeverYieldsWrongBytesFromADamagedFile) {
    const std::string content = "the quick brown fox, the quick brown fox, the quick brown fox";
    const std::string zip = PackArchive({{"a", content}});
    // Each shorter length must throw. One flipped bit in each byte may throw or leave the contents
    // whole, and any other kind of exception fails the test.
    for (size_t at = 0; at < zip.size(); ++at) {
        EXPECT_THROW(Archive::FromBytes(zip.substr(0, at)), ArchiveError) << at;
        std::string damaged = zip;
        damaged[at] ^= 0x04;
        try {
            const Archive archive = Archive::FromBytes(damaged);
            for (const std::string& name : archive.Names()) EXPECT_EQ(*archive.Find(name), content) << at;
        } catch (const ArchiveError&) {
            // Refusing is as good as shrugging off damage to a field that does not matter.
        }
    }
}

}  // namespace
}  // namespace engine
