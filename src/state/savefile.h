/** @file savefile.h A file that replaces its target only once it is written completely. */
#pragma once

#include <cstddef>
#include <string>

// Writes beside the target under one fixed name, the target's name with
// ".part" added, and renames it over the target on Commit. A save killed
// half-way leaves at most that one file, which the next save of the same
// target removes before it makes its own; a failed save removes it. Nothing
// here ever changes the target before Commit.
class TSaveFile {
public:
    explicit TSaveFile(const std::string& target);
    ~TSaveFile();  // removes the part file unless it was committed
    TSaveFile(const TSaveFile&) = delete;
    TSaveFile& operator=(const TSaveFile&) = delete;

    // False when the target is not a file the user may write (read-only, a
    // folder), which is then left as it is, or when the part file cannot be
    // made anew as a plain file of its own.
    bool Open();
    // False when not every byte could be written (a full disk, a file-size limit).
    bool Write(const void* data, std::size_t size);
    // Puts the written file in the target's place, on disk.
    bool Commit();

    static std::string PartName(const std::string& target) { return target + ".part"; }

private:
    void Discard();

    std::string target_;
    std::string part_;
    int fd_ = -1;
};
