#include "platform/JournalStore.h"

#include "engine/Errors.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "ScratchDirectory.h"

namespace {

std::size_t JournalCount(const std::string& directory)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) {
        ++count;
    }
    return count;
}

TEST(JournalStoreTest, KeepsTheNewestTwentyAndReadsTheNewest)
{
    ScratchDirectory state;
    ASSERT_TRUE(state.isValid());
    const std::string directory = state / "numerant";
    JournalStore store(directory);
    EXPECT_EQ(store.readLast(), std::nullopt);
    for (int batch = 1; batch <= 25; ++batch) {
        store.create();
        store.append("batch " + std::to_string(batch) + "\n");
        store.sync();
        store.finish("end\n");
    }
    EXPECT_EQ(JournalCount(directory), JournalStore::kKept);
    EXPECT_EQ(store.readLast(), std::optional<std::string>("batch 25\nend\n"));
    // The journal read last is the one its outcome is appended to.
    store.finish("undone\n");
    EXPECT_EQ(JournalStore(directory).readLast(),
              std::optional<std::string>("batch 25\nend\nundone\n"));
    struct stat status {};
    ASSERT_EQ(::stat(directory.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700U);
}

TEST(JournalStoreTest, DirectoryFromTheEnvironment)
{
    const char* saved = std::getenv("XDG_STATE_HOME");
    const std::string restore = saved != nullptr ? saved : "";
    ::setenv("XDG_STATE_HOME", "/state/home", 1);
    EXPECT_EQ(JournalDirectory(), std::filesystem::path("/state/home/numerant"));
    // a relative value is not a state directory
    ::setenv("XDG_STATE_HOME", "relative", 1);
    ::setenv("HOME", std::getenv("HOME") != nullptr ? std::getenv("HOME") : "/", 1);
    EXPECT_EQ(JournalDirectory(),
              std::filesystem::path(std::getenv("HOME")) / ".local/state/numerant");
    if (saved != nullptr) {
        ::setenv("XDG_STATE_HOME", restore.c_str(), 1);
    } else {
        ::unsetenv("XDG_STATE_HOME");
    }
}

} // namespace
