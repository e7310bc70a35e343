// The store on the router: the driver behind "/dev/nvram".
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "store/device_client.h"
#include "store/nvram.h"

namespace {

class SystemDeviceIo final : public store::DeviceIo {
public:
    // O_CLOEXEC keeps the descriptor out of any program this process executes.
    int open_device() override { return ::open(store::kDevicePath.data(), O_RDWR | O_CLOEXEC); }
    const char* map_device(int fd, std::size_t length) override
    {
        void* address = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
        // mmap signals failure with MAP_FAILED, not null; it is turned into the nullptr that
        // DeviceClient::init tests for.
        return address == MAP_FAILED ? nullptr : static_cast<const char*>(address);
    }
    void close_device(int fd) override { ::close(fd); }
    ssize_t read(int fd, char* buffer, std::size_t count) override { return ::read(fd, buffer, count); }
    ssize_t write(int fd, const char* buffer, std::size_t count) override { return ::write(fd, buffer, count); }
    int ioctl(int fd, unsigned long request, long argument) override { return ::ioctl(fd, request, argument); }
    char* allocate(std::size_t size) override { return static_cast<char*>(std::malloc(size)); }
    void release(char* buffer) override { std::free(buffer); }
};

// The process-wide connection: opened lazily, never closed.
store::DeviceClient& client()
{
    // Function-local statics are built on the first call. io is declared first, so it outlives the
    // client that holds a reference to it.
    static SystemDeviceIo io;
    static store::DeviceClient instance(io);
    return instance;
}

} // namespace

int nvram_init() { return client().init(); }

const char* nvram_get(const char* name) { return client().get(name); }

int nvram_write_entry(const char* name, const char* value) { return client().write_entry(name, value); }

int nvram_set(const char* name, const char* value) { return nvram_write_entry(name, value); }

// A null value makes write_entry send "NAME\0", the device's unset record.
int nvram_unset(const char* name) { return nvram_write_entry(name, nullptr); }

int nvram_commit() { return client().commit(); }

// This always fails after a message, so nvram show exits with status 1 on the device.
bool nvram_list(std::vector<std::pair<std::string, std::string>>&)
{
    std::fprintf(stderr, "%s: listing every variable is not part of the device's protocol\n",
                 store::kDevicePath.data());
    return false;
}
