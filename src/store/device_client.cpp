/*
 * Implements DeviceClient's calls over DeviceIo. get, write_entry and commit open the device
 * through init on first use, so fd_ stays -1 until a connection succeeds. Each request record
 * lives in a RecordBuffer only for that call. Values returned by get point into the shared
 * read-only mapping held in buf_.
 */
#include "store/device_client.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace store {
namespace {

void report_device_error() { std::perror(kDevicePath.data()); }

// The buffer of one request record: the fixed array when the record fits,
// else a heap buffer of exactly the record's length.
class RecordBuffer {
public:
    RecordBuffer(DeviceIo& io, std::size_t length) : io_(io), length_(length)
    {
        // A failed allocation leaves data_ null; callers check data() before use, and the
        // destructor then releases nothing.
        data_ = length <= fixed_.size() ? fixed_.data() : io.allocate(length);
    }
    ~RecordBuffer()
    {
        if (data_ && data_ != fixed_.data())
            io_.release(data_);
    }
    RecordBuffer(const RecordBuffer&) = delete;
    RecordBuffer& operator=(const RecordBuffer&) = delete;

    char* data() { return data_; }
    std::size_t length() const { return length_; }

private:
    DeviceIo& io_;
    std::size_t length_;
    std::array<char, kFixedRecordSize> fixed_;
    char* data_ = nullptr;
};

} // namespace

int DeviceClient::init()
{
    fd_ = io_.open_device();
    if (fd_ < 0) {
        // errno is saved first because perror may change it.
        int error = errno;
        report_device_error();
        return error;
    }
    buf_ = io_.map_device(fd_, kDeviceMapSize);
    if (!buf_) {
        int error = errno;
        report_device_error();
        // Closing and resetting fd_ lets a later call retry init from the start.
        io_.close_device(fd_);
        fd_ = -1;
        return error;
    }
    return 0;
}

const char* DeviceClient::get(const char* name)
{
    std::size_t length = std::strlen(name) + 1;
    if (fd_ == -1 && init() != 0)
        return nullptr;
    RecordBuffer record(io_, length);
    if (!record.data())
        return nullptr;
    std::memcpy(record.data(), name, length);
    // The device answers with exactly 4 bytes. The offset is copied out with memcpy because the
    // buffer need not be aligned for a 32-bit read.
    if (io_.read(fd_, record.data(), length) != 4)
        return nullptr;
    std::uint32_t offset;
    std::memcpy(&offset, record.data(), sizeof offset);
    // An offset outside the mapping would make every caller read foreign memory.
    if (offset >= kDeviceMapSize)
        return nullptr;
    return buf_ + offset;
}

int DeviceClient::write_entry(const char* name, const char* value)
{
    std::size_t name_length = std::strlen(name);
    std::size_t value_length = value ? std::strlen(value) : 0;
    // Example: name "wan" with value "on" gives 3 + 1 + 2 + 1 = 7 bytes for "wan=on\0"; an unset
    // of "wan" gives 4.
    std::size_t length = name_length + 1 + (value ? value_length + 1 : 0);
    if (fd_ == -1) {
        int error = init();
        if (error != 0)
            return error;
    }
    RecordBuffer record(io_, length);
    if (!record.data())
        return kAllocationFailed;
    char* out = record.data();
    std::memcpy(out, name, name_length);
    if (value) {
        out[name_length] = '=';
        std::memcpy(out + name_length + 1, value, value_length);
    }
    // For an unset this NUL lands at name_length, right after the name.
    out[length - 1] = '\0';

    ssize_t written = io_.write(fd_, out, length);
    if (written < 0)
        report_device_error();
    return written == static_cast<ssize_t>(length) ? 0 : static_cast<int>(written);
}

int DeviceClient::commit()
{
    if (fd_ == -1) {
        int error = init();
        if (error != 0)
            return error;
    }
    int result = io_.ioctl(fd_, kCommitRequest, 0);
    if (result < 0)
        report_device_error();
    return result;
}

} // namespace store
