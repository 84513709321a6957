/*
 * Checks the storage helpers on real files in temporary folders: atomic writes and bounded reads,
 * names fit for use in paths, MD5 sums, and the lock that admits one holder to a data folder.
 * Failed writes report false and failed reads give no value, whereas a lock already held throws.
 */
#include "engine/storage/files.h"

#include <gmock/gmock.h>

#include "engine/storage/data_lock.h"
#include "engine/storage/md5.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(Files, ReplacesAFileWholeAndLeavesNothingElseBehind) {
    const support::TempFolder folder;
    const auto path = folder / "packs/one/level.bin";
    ASSERT_TRUE(WriteFileAtomically(path, "a much longer first version"));
    // Shorter than the first version and with a zero byte inside, so a leftover tail or a cut at
    // the zero would show. The bound of 3 equals the size and is still allowed.
    ASSERT_TRUE(WriteFileAtomically(path, "a\0b"s));
    EXPECT_EQ(ReadFile(path, 3), "a\0b"s);

    EXPECT_FALSE(WriteFileAtomically(folder / "packs/one", "a folder is in the way"));
    EXPECT_FALSE(WriteFileAtomically(path / "below", "a file is in the way"));
    // Two folders and the file; a temporary file left over would make four.
    EXPECT_EQ(std::ranges::distance(std::filesystem::recursive_directory_iterator(folder.Path())), 3);
}

TEST(Files, ReadsOnlyRegularFilesWithinTheBound) {
    const support::TempFolder folder;
    WriteFileAtomically(folder / "empty", "");
    WriteFileAtomically(folder / "four", "1234");
    EXPECT_EQ(ReadFile(folder / "empty"), "");
    // In turn: one byte over the bound, no file, a folder, and a device that never stops giving
    // bytes.
    for (const auto& path : {folder / "four", folder / "missing", folder.Path(), {"/dev/zero"}}) {
        EXPECT_EQ(ReadFile(path, 3), std::nullopt) << path;
    }
}

TEST(Files, TellsSafeNamesFromThoseThatCouldLeaveTheirFolder) {
    EXPECT_TRUE(IsPlainFileName("..pack 1é.zip"));
    EXPECT_FALSE(IsPlainFileName("a/b"));
    EXPECT_TRUE(IsSafeRelativePath("a/b..c/d.json"));
    // The s suffix keeps the zero byte and what follows it in the string.
    for (const std::string& path :
         {""s, "."s, ".."s, "/a"s, "a/"s, "a//b"s, "a/../../b"s, "..\\a"s, "a\0b"s, "a\n"s, std::string(256, 'x')}) {
        EXPECT_FALSE(IsPlainFileName(path) || IsSafeRelativePath(path)) << path;
    }
}

TEST(Md5, GivesTheStandardSumsWithTheirLeadingZeros) {
    // MD5 works in blocks of 64 bytes and appends at least 9, so 55 bytes still fit in one block
    // and 56 need a second.
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
        {std::string(1'000'000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const auto& [bytes, sum] : cases) EXPECT_EQ(Md5Hex(bytes), sum) << bytes.size() << " bytes";

    const support::TempFolder folder;
    WriteFileAtomically(folder / "a", "a");
    EXPECT_EQ(Md5OfFile(folder / "a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Md5OfFile(folder / "missing"), std::nullopt);
}

TEST(DataLock, KeepsOutASecondCopyUntilTheFirstEnds) {
    const support::TempFolder folder;
    // The lock is a temporary, so one that is taken is released as the statement ends.
    const auto lockAgain = [&] { DataLock(folder / "new/data"); };
    {
        const DataLock first(folder / "new/data");
        EXPECT_THAT(lockAgain, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    }
    EXPECT_NO_THROW(lockAgain());
}

}  // namespace
}  // namespace engine
