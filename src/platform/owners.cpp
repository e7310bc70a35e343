/*
 * Release paths of the resource owners: each frees what it holds before taking a new value and
 * leaves itself empty, so a later destructor does nothing.
 */
#include "platform/owners.h"

#include <cerrno>

#include <sys/file.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

void UniqueFd::reset(int fd)
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
}

void UniqueFile::reset(std::FILE* file)
{
    if (file_)
        std::fclose(file_);
    file_ = file;
}

void Mapping::reset()
{
    if (address_)
        ::munmap(address_, length_);
    address_ = nullptr;
    length_ = 0;
}

static FileLock take_lock(int fd, int operation)
{
    // A flock interrupted by a signal is retried; any other failure gives an empty lock.
    while (::flock(fd, operation) != 0) {
        if (errno != EINTR)
            return FileLock();
    }
    return FileLock(fd);
}

FileLock FileLock::exclusive(int fd) { return take_lock(fd, LOCK_EX); }

FileLock FileLock::shared(int fd) { return take_lock(fd, LOCK_SH); }

void FileLock::unlock()
{
    if (fd_ >= 0)
        ::flock(fd_, LOCK_UN);
    fd_ = -1;
}

int Child::wait()
{
    if (pid_ <= 0)
        return -1;
    int status = 0;
    pid_t done;
    do {
        done = ::waitpid(pid_, &status, 0);
    } while (done < 0 && errno == EINTR);
    // Cleared even when waitpid fails, so the destructor never waits a second time.
    pid_ = -1;
    return done < 0 ? -1 : status;
}

} // namespace platform
