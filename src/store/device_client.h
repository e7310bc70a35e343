// The client side of the store device's protocol ("/dev/nvram"):
//
//   connect  open read-write, then map the first 32768 bytes read-only, shared
//   get      read(fd, "NAME\0", strlen+1) returns 4 and leaves a 32-bit offset
//            of the value in the mapping in the first 4 bytes of the buffer
//   set      write(fd, "NAME=VALUE\0", strlen(NAME)+strlen(VALUE)+2)
//   unset    write(fd, "NAME\0", strlen(NAME)+1)
//   commit   ioctl(fd, 0x48534C46 "HSLF", 0) returns 0 or more
//
// Records of up to 100 bytes are built in a fixed buffer, longer ones in a
// heap buffer of exactly their length. The system calls and the heap go
// through DeviceIo, so that the protocol can be driven against a fake driver.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <sys/types.h>

namespace store {

constexpr std::string_view kDevicePath = "/dev/nvram";
constexpr std::size_t kDeviceMapSize = 0x8000;
constexpr unsigned long kCommitRequest = 0x48534C46;
// Records up to this size (terminating NUL included) need no allocation.
constexpr std::size_t kFixedRecordSize = 100;
// The result of a set or unset whose record buffer could not be allocated.
constexpr int kAllocationFailed = -12;

class DeviceIo {
public:
    virtual ~DeviceIo() = default;
    virtual int open_device() = 0;
    // nullptr when the mapping is refused.
    virtual const char* map_device(int fd, std::size_t length) = 0;
    virtual void close_device(int fd) = 0;
    virtual ssize_t read(int fd, char* buffer, std::size_t count) = 0;
    virtual ssize_t write(int fd, const char* buffer, std::size_t count) = 0;
    virtual int ioctl(int fd, unsigned long request, long argument) = 0;
    virtual char* allocate(std::size_t size) = 0;
    virtual void release(char* buffer) = 0;
};

class DeviceClient {
public:
    explicit DeviceClient(DeviceIo& io) : io_(io) {}

    int init();
    const char* get(const char* name);
    int write_entry(const char* name, const char* value);
    int commit();

    int fd() const { return fd_; }
    const char* mapping() const { return buf_; }

private:
    DeviceIo& io_;
    int fd_ = -1;
    const char* buf_ = nullptr;
};

} // namespace store
