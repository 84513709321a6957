/*
 * Tests a store that holds values in memory as they are set and writes them to disk together at
 * Commit. What was saved is read back through a new store on the same path. Faults come from
 * outside: a disk that fills up, files overwritten with damage, and a child process killed at
 * random moments. After a failed commit the changes stay pending, and a damaged file is moved
 * aside while a new one takes its place.
 */
#include "engine/storage/preference_store.h"

#include <csignal>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace std::string_literals;

using support::FullDisk;

class PreferenceStoreTest : public testing::Test {
protected:
    void SaveCoins(int coins) {
        PreferenceStore store(path);
        store.SetInt("coins", coins);
        ASSERT_TRUE(store.Commit());
    }

    const support::TempFolder folder;
    const std::filesystem::path path = folder / "data/save.db";
};

TEST_F(PreferenceStoreTest, KeepsEachValueWithItsTypeButOnlyOnceCommitted) {
    // A whole float must not come back as an integer, nor digits as a number. The empty key, the
    // key with a quote and the bytes that are not valid text would trip a store that pastes values
    // into its queries.
    const std::map<std::string, PreferenceStore::Value> values{{"int", INT32_MIN}, {"whole float", 2.0f},
                                                               {"float", 0.1f},    {"digits", "007"s},
                                                               {"", ""s},          {"'; --", "\0\xFF"s}};
    {
        PreferenceStore store(path);
        for (const auto& [key, value] : values) store.Set(key, value);
        // Kept out of the map because NaN equals nothing, itself included.
        store.SetFloat("unset", NAN);
        ASSERT_TRUE(store.Commit());
        store.SetInt("half a frame", 1);
    }
    const PreferenceStore store(path);
    for (const auto& [key, value] : values) EXPECT_TRUE(store.Has(key) && *store.Find(key) == value) << key;
    EXPECT_TRUE(std::isnan(store.GetFloat("unset")));
    EXPECT_FALSE(store.Has("half a frame"));
    // A value of another type counts as absent, and the fallback is returned.
    EXPECT_EQ(store.GetInt("digits", -1), -1);
    EXPECT_EQ(store.GetString("int", "none"), "none");
    EXPECT_FALSE(store.MovedAside());
}

TEST_F(PreferenceStoreTest, SavesDeletionsInTheOrderOfTheCalls) {
    SaveCoins(5);
    PreferenceStore store(path);
    // Drops the coins already on disk, but not what is set after it.
    store.DeleteAll();
    store.SetInt("kept", 1);
    store.SetInt("dropped", 2);
    ASSERT_TRUE(store.Commit());
    store.Delete("dropped");
    ASSERT_TRUE(store.Commit());

    const PreferenceStore saved(path);
    EXPECT_TRUE(saved.Has("kept"));
    EXPECT_FALSE(saved.Has("coins") || saved.Has("dropped"));
}

TEST_F(PreferenceStoreTest, RetriesAFailedCommitAndWritesNothingWithoutAChange) {
    SaveCoins(100);
    PreferenceStore store(path);
    const std::string large(100'000, 'x');
    {
        const FullDisk full(0);
        // The stored value again, and a key that is not there: nothing changes, so the commit
        // succeeds with no room at all.
        store.SetInt("coins", 100);
        store.Delete("missing");
        EXPECT_TRUE(store.Commit());
    }
    {
        // Room for half the new string, so the write can't be completed.
        const FullDisk full(large.size() / 2);
        store.SetInt("coins", 40);
        store.SetString("hints", large);
        EXPECT_FALSE(store.Commit());
        EXPECT_FALSE(store.Commit());
        EXPECT_EQ(store.LastFault(), PreferenceStore::Fault::DiskFull);
    }
    EXPECT_EQ(PreferenceStore(path).GetInt("coins"), 100);
    // Nothing is set again: the pending changes outlived two failures.
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.LastFault(), PreferenceStore::Fault::None);
    EXPECT_EQ(PreferenceStore(path).GetInt("coins"), 40);
    EXPECT_EQ(PreferenceStore(path).GetString("hints"), large);
}

TEST_F(PreferenceStoreTest, DoesNotTakeAFullDiskForADamagedSave) {
    SaveCoins(100);
    {
        const FullDisk full(0);
        // Opening must fail here; starting a new save instead would lose the coins.
        EXPECT_THROW(PreferenceStore{path}, std::runtime_error);
    }
    EXPECT_EQ(PreferenceStore(path).GetInt("coins"), 100);
}

TEST_F(PreferenceStoreTest, MovesEachDamagedSaveAsideUntouched) {
    SaveCoins(100);
    const std::string good = *ReadFile(path);
    const size_t half = good.size() / 2;
    std::map<std::filesystem::path, std::string> kept;
    for (const std::string& damaged :
         {"not a database"s, ""s, good.substr(0, half), good.substr(0, half) + std::string(half, '\x55')}) {
        WriteFileAtomically(path, damaged);
        // SQLite keeps its write-ahead log under this suffix. The log may hold part of the data,
        // so it must move along with the save.
        WriteFileAtomically(path.string() + "-wal", "its log");
        PreferenceStore store(path);
        ASSERT_TRUE(store.MovedAside()) << damaged.size();
        kept[*store.MovedAside()] = damaged;
        EXPECT_FALSE(store.Has("coins"));
        store.SetInt("coins", 1);
        EXPECT_TRUE(store.Commit());
    }
    // Keyed by path, so four entries mean that no save moved aside took the place of an earlier
    // one.
    EXPECT_EQ(kept.size(), 4);
    for (const auto& [aside, bytes] : kept) {
        EXPECT_EQ(ReadFile(aside), bytes);
        EXPECT_EQ(ReadFile(aside.string() + "-wal"), "its log");
    }
}

constexpr int kKeysPerFrame = 20;

// Long enough for one frame to span many pages of the file.
std::string ValueOfFrame(int frame) {
    // Frame 0 stands for nothing saved yet, when GetString gives an empty string.
    return frame == 0 ? "" : std::to_string(frame) + std::string(2000, static_cast<char>('a' + frame % 26));
}

// Plays frames for ever, and reports each one that it was told is saved.
[[noreturn]] void CommitFrames(const std::filesystem::path& path, int reports) noexcept {
    PreferenceStore store(path);
    for (int frame = store.GetInt("frame") + 1; !store.MovedAside(); ++frame) {
        store.SetInt("frame", frame);
        for (int key = 0; key < kKeysPerFrame; ++key) store.SetString(std::to_string(key), ValueOfFrame(frame));
        if (!store.Commit() || write(reports, &frame, sizeof frame) < 0) break;
    }
    // The child must neither return into the test runner nor run the exit handlers it inherited.
    _exit(EXIT_FAILURE);
}

TEST_F(PreferenceStoreTest, HoldsExactlyWholeCommitsWheneverTheProcessIsKilled) {
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    int frame = 0;
    for (int round = 0; round < 40; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) CommitFrames(path, reports[1]);
        // If the parent kept its writing end, the reads below would never see the end of the pipe
        // and would block.
        close(reports[1]);

        // Every other round waits for a first commit; the rest may also die while opening or making the file.
        int reported = frame;
        const auto readReport = [&] { return read(reports[0], &reported, sizeof reported) > 0; };
        if (round % 2 == 1) readReport();
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before its last reports are drained and the file is opened again.
        waitpid(child, &status, 0);
        while (readReport()) continue;
        close(reports[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const PreferenceStore store(path);
        ASSERT_FALSE(store.MovedAside());
        frame = store.GetInt("frame");
        // The child may die between commit and report: if 12 was reported, the file holds 12 or
        // 13, and the loop below checks that all keys belong to that frame.
        ASSERT_TRUE(frame == reported || frame == reported + 1) << frame << " after " << reported;
        for (int key = 0; key < kKeysPerFrame; ++key) {
            ASSERT_EQ(store.GetString(std::to_string(key)), ValueOfFrame(frame));
        }
    }
}

}  // namespace
}  // namespace engine
