#pragma once

#include <string>

// The lock beside an autosave folder: a file holding an advisory lock (flock) for as long
// as its owner runs, with the owner's process number and name in it for a person to read.
// The kernel lets go of the lock when the owner ends however it ends, so a lock file
// nobody holds is stale whatever it contains (a garbled one included), and a held one is
// never taken for stale because its process number came back to another program.
class FolderLock {
public:
    enum class State {
        Taken,   // ours
        Held,    // another process, or another lock of this one, holds it
        Failed,  // cannot be made or opened; problem() says why
    };

    // The lock file `path`; nothing is touched before tryLock().
    explicit FolderLock(std::string path);
    // Lets go, removing the file while it is still ours.
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock, making the file (and the folders above it) when missing.
    State tryLock();
    // While held: makes sure the file at the path is still the one held (it may have been
    // deleted with its folder, or replaced) and takes it again when not. Taken while ours.
    State keep();
    // Removes the file while it is ours and lets go.
    void unlock();

    bool locked() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    // What failed last, as a sentence for a person.
    const std::string& problem() const { return problem_; }

private:
    bool stillOurs() const;
    void release();

    std::string path_;
    std::string problem_;
    int fd_ = -1;
};
