#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/files/FileTestSupport.h"
#include "files/FolderLock.h"

namespace {

using State = FolderLock::State;

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

// Held while its owner holds it, by another process or by another lock of this one; free
// again once the owner lets go, and then the file is gone.
TEST(FolderLock, HeldUntilItsOwnerLetsGo) {
    TempFolder folder;
    const std::string path = folder / "sessions/a.lock";  // its folder is made too
    FolderLock first(path), second(path);
    ASSERT_EQ(first.tryLock(), State::Taken) << first.problem();
    EXPECT_EQ(contentsOf(path),
              std::to_string(getpid()) + "\n" + program_invocation_short_name + "\n");
    EXPECT_EQ(second.tryLock(), State::Held);
    first.unlock();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(second.tryLock(), State::Taken);
}

// Whatever the file says, a lock nobody holds is free: garbage, or the process number of
// a program that is running (here, this one).
TEST(FolderLock, ContentsNeverMakeALockHeld) {
    TempFolder folder;
    for (const std::string& text : {std::string("\x01\xff garbage"), std::string(),
                                    std::to_string(getpid()) + "\npebbler\nhost\n"}) {
        const std::string path = folder / "x.lock";
        writeBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
        FolderLock lock(path);
        EXPECT_EQ(lock.tryLock(), State::Taken) << lock.problem();
    }
}

// A process that holds the lock holds it until it dies, however it dies; its process
// number then means nothing.
TEST(FolderLock, ADeadOwnerLetsGo) {
    TempFolder folder;
    const std::string path = folder / "x.lock";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FolderLock lock(path);
        const char c = lock.tryLock() == State::Taken ? 'y' : 'n';
        [[maybe_unused]] const ssize_t n = write(ready[1], &c, 1);
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    FolderLock mine(path);
    EXPECT_EQ(mine.tryLock(), State::Held);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(std::filesystem::exists(path));  // a killed owner leaves its file
    EXPECT_EQ(mine.tryLock(), State::Taken);
    close(ready[0]);
    close(ready[1]);
}

// Deleted with its folder, or replaced, the lock is made again by keep(); a lock another
// one took meanwhile is Held, and a folder in the lock's place is no lock.
TEST(FolderLock, KeepMakesItAgain) {
    TempFolder folder;
    const std::string path = folder / "sessions/a.lock";
    FolderLock lock(path);
    ASSERT_EQ(lock.tryLock(), State::Taken);
    std::filesystem::remove_all(folder / "sessions");
    EXPECT_EQ(lock.keep(), State::Taken);
    EXPECT_TRUE(std::filesystem::exists(path));
    FolderLock other(path);
    EXPECT_EQ(other.tryLock(), State::Held);

    std::filesystem::remove(path);
    ASSERT_EQ(other.tryLock(), State::Taken);  // took it while it was gone
    EXPECT_EQ(lock.keep(), State::Held);
    EXPECT_FALSE(lock.locked());
    other.unlock();

    std::filesystem::create_directories(path);
    FolderLock blocked(path);
    EXPECT_EQ(blocked.tryLock(), State::Failed);
    EXPECT_NE(blocked.problem().find("a.lock"), std::string::npos) << blocked.problem();
}
