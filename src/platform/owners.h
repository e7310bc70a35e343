// Move-only owners of the process's outside resources: descriptors, stdio
// streams, pipes, memory mappings, advisory locks and child processes.
// Each is created from a resource that already exists (construction cannot
// fail) and gives it back exactly once, in its destructor or on request.
#pragma once

#include <cstddef>
#include <cstdio>
#include <utility>

#include <sys/types.h>

namespace platform {

class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.fd_, -1));
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1);

private:
    int fd_ = -1;
};

class UniqueFile {
public:
    UniqueFile() = default;
    explicit UniqueFile(std::FILE* file) : file_(file) {}
    UniqueFile(UniqueFile&& other) noexcept : file_(std::exchange(other.file_, nullptr)) {}
    UniqueFile& operator=(UniqueFile&& other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.file_, nullptr));
        return *this;
    }
    UniqueFile(const UniqueFile&) = delete;
    UniqueFile& operator=(const UniqueFile&) = delete;
    ~UniqueFile() { reset(); }

    std::FILE* get() const { return file_; }
    bool valid() const { return file_ != nullptr; }
    std::FILE* release() { return std::exchange(file_, nullptr); }
    void reset(std::FILE* file = nullptr);

private:
    std::FILE* file_ = nullptr;
};

// Both ends of a pipe(2); either end may be taken out on its own.
struct Pipe {
    UniqueFd read_end;
    UniqueFd write_end;
};

// A region from mmap(2), unmapped on destruction.
class Mapping {
public:
    Mapping() = default;
    Mapping(void* address, std::size_t length) : address_(address), length_(length) {}
    Mapping(Mapping&& other) noexcept
        : address_(std::exchange(other.address_, nullptr)), length_(std::exchange(other.length_, 0))
    {
    }
    Mapping& operator=(Mapping&& other) noexcept
    {
        if (this != &other) {
            reset();
            address_ = std::exchange(other.address_, nullptr);
            length_ = std::exchange(other.length_, 0);
        }
        return *this;
    }
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;
    ~Mapping() { reset(); }

    void* address() const { return address_; }
    std::size_t length() const { return length_; }
    bool valid() const { return address_ != nullptr; }
    void reset();

private:
    void* address_ = nullptr;
    std::size_t length_ = 0;
};

// An flock(2) lock held on a descriptor that someone else owns.
class FileLock {
public:
    FileLock() = default;
    explicit FileLock(int fd) : fd_(fd) {}
    FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileLock& operator=(FileLock&& other) noexcept
    {
        if (this != &other) {
            unlock();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { unlock(); }

    // Blocks until the lock is held; an empty lock (valid() false) on failure.
    static FileLock exclusive(int fd);
    static FileLock shared(int fd);

    bool valid() const { return fd_ >= 0; }
    void unlock();

private:
    int fd_ = -1;
};

// A started child process. Unless it was waited for or released (left to run
// on its own), the destructor reaps it so that no zombie outlives its owner.
class Child {
public:
    Child() = default;
    explicit Child(pid_t pid) : pid_(pid) {}
    Child(Child&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}
    Child& operator=(Child&& other) noexcept
    {
        if (this != &other) {
            reap();
            pid_ = std::exchange(other.pid_, -1);
        }
        return *this;
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { reap(); }

    pid_t pid() const { return pid_; }
    bool valid() const { return pid_ > 0; }
    // The wait status of waitpid(2), or -1 when there is no child to wait for.
    int wait();
    pid_t release() { return std::exchange(pid_, -1); }

private:
    void reap() { if (valid()) wait(); }
    pid_t pid_ = -1;
};

} // namespace platform
