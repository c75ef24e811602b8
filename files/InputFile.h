#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/Text.h"

// A file opened for reading that has to be a regular file. It is opened without blocking,
// so that a named pipe chosen by mistake is refused at once rather than waited on.
class InputFile {
public:
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Empty when the file is open and regular; otherwise why not ("cannot open: ...",
    // "cannot read: ...", "is a folder", "not a regular file"), in the same words
    // whatever kind of game file was asked for.
    const Text& problem() const { return problem_; }
    bool isFolder() const { return folder_; }
    // The file's size when it was opened.
    std::uint64_t size() const { return size_; }

    // Appends up to `length` bytes, fewer at the end of the file. Empty, or the reason.
    Text readUpTo(std::vector<unsigned char>& into, std::size_t length);
    // Appends everything up to the end of the file. Empty, or the reason.
    Text readToEnd(std::vector<unsigned char>& into);
    // Appends the file as large as it was when opened (not what it grew to since), in
    // chunks, telling `going` the share read after each; `going` answering false stops
    // the reading and sets `stopped`. Empty, or the reason.
    Text readWhole(std::vector<unsigned char>& into, const std::function<bool(double done)>& going,
                   bool& stopped);

private:
    int fd_ = -1;
    Text problem_;
    bool folder_ = false;
    std::uint64_t size_ = 0;
};
