/** @file savefile.cpp Writing a file beside its target and renaming it into place. */
#include "state/savefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

// Past a file-size limit the kernel sends SIGXFSZ, which ends the program by
// default; ignored, the write fails instead and the save reports it. Set on
// every save, so nothing that reset it since is relied on.
void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The rename itself is kept by syncing the folder that holds it.
void SyncFolder(const std::string& path) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

TSaveFile::TSaveFile(const std::string& target) : target_(target), part_(PartName(target)) {}

TSaveFile::~TSaveFile() { Discard(); }

bool TSaveFile::Open() {
    IgnoreFileSizeSignal();
    // The target must be a file the user may write: a read-only save is kept,
    // and a folder or a device is never replaced.
    struct stat old {};
    const bool exists = ::stat(target_.c_str(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)) {
        part_.clear();
        return false;
    }
    // Whatever holds the part name (a file a killed save left, or a link to
    // another file) goes first; the part file is then made new, here.
    ::unlink(part_.c_str());
    fd_ = ::open(part_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        part_.clear();  // not ours to remove
        return false;
    }
    struct stat made {};
    if (::fstat(fd_, &made) != 0 || !S_ISREG(made.st_mode) || made.st_nlink != 1) {
        Discard();
        return false;
    }
    if (exists) ::fchmod(fd_, old.st_mode & 07777);  // the save keeps its permissions
    return true;
}

bool TSaveFile::Write(const void* data, std::size_t size) {
    if (fd_ < 0) return false;
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t done = ::write(fd_, bytes, size);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        bytes += done;
        size -= static_cast<std::size_t>(done);
    }
    return true;
}

bool TSaveFile::Commit() {
    if (fd_ < 0) return false;
    const bool synced = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!synced || !closed || std::rename(part_.c_str(), target_.c_str()) != 0) {
        ::unlink(part_.c_str());
        return false;
    }
    SyncFolder(target_);
    part_.clear();  // committed: nothing left to remove
    return true;
}

void TSaveFile::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!part_.empty()) ::unlink(part_.c_str());
    part_.clear();
}
