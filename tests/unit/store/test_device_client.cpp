// The store device's protocol, driven against an in-process fake driver that
// records every call, so each record, count, buffer and result can be checked.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/device_client.h"

namespace {

using store::DeviceClient;

// One driver call as the fake saw it. For ioctl, data holds the request and argument as
// "request/argument".
struct Call {
    std::string op;
    std::string data;    // the record as passed, NULs included
    std::size_t count;   // the count argument of read/write
    bool heap;           // whether the buffer came from allocate()
};

// Stands in for the device. 7 is the only descriptor it hands out, the errno and result fields
// choose failures, and every open, mmap, read, write and ioctl is appended to calls in order.
class FakeDriver final : public store::DeviceIo {
public:
    std::map<std::string, std::string> vars;
    std::vector<Call> calls;
    std::vector<std::size_t> allocations;
    int open_errno = 0;
    int map_errno = 0;
    bool fail_allocation = false;
    ssize_t write_result_override = -2;  // -2: accept the whole record
    int write_errno = 0;
    int ioctl_result = 0;
    int closes = 0;

    int open_device() override
    {
        calls.push_back({"open", "", 0, false});
        if (open_errno) {
            errno = open_errno;
            return -1;
        }
        return 7;
    }
    const char* map_device(int fd, std::size_t length) override
    {
        calls.push_back({"mmap", "", length, false});
        EXPECT_EQ(fd, 7);
        if (map_errno) {
            errno = map_errno;
            return nullptr;
        }
        // Values returned by get point into this area, so the area lives as long as the fake.
        return area_.data();
    }
    void close_device(int fd) override
    {
        EXPECT_EQ(fd, 7);
        ++closes;
    }
    ssize_t read(int, char* buffer, std::size_t count) override
    {
        // The buffer holds the name with its NUL and count covers that NUL, so pop_back recovers
        // the bare name.
        std::string name(buffer, count);
        calls.push_back({"read", name, count, is_heap(buffer)});
        name.pop_back();  // the terminating NUL
        auto found = vars.find(name);
        if (found == vars.end())
            return -1;
        // The driver places the value in its area and reports its offset.
        std::uint32_t offset = 1000;
        std::memcpy(area_.data() + offset, found->second.c_str(), found->second.size() + 1);
        std::memcpy(buffer, &offset, sizeof offset);
        return 4;
    }
    ssize_t write(int, const char* buffer, std::size_t count) override
    {
        calls.push_back({"write", std::string(buffer, count), count, is_heap(buffer)});
        if (write_errno) {
            errno = write_errno;
            return -1;
        }
        return write_result_override == -2 ? static_cast<ssize_t>(count) : write_result_override;
    }
    int ioctl(int fd, unsigned long request, long argument) override
    {
        calls.push_back({"ioctl", std::to_string(request) + "/" + std::to_string(argument), 0, false});
        EXPECT_EQ(fd, 7);
        return ioctl_result;
    }
    char* allocate(std::size_t size) override
    {
        allocations.push_back(size);
        if (fail_allocation)
            return nullptr;
        // Each block stays owned by heap_ until the fake is destroyed, so is_heap can match the
        // pointer later passed to read or write.
        heap_.emplace_back(size, '\0');
        return heap_.back().data();
    }
    // Buffers are only counted here; heap_ frees them with the fake.
    void release(char* buffer) override { ++releases_; (void)buffer; }

    int releases() const { return releases_; }

private:
    bool is_heap(const char* buffer) const
    {
        for (const std::string& block : heap_)
            if (buffer == block.data())
                return true;
        return false;
    }
    std::string area_ = std::string(store::kDeviceMapSize, '\0');
    std::vector<std::string> heap_;
    int releases_ = 0;
};

class DeviceClientTest : public ::testing::Test {
protected:
    FakeDriver driver;
    DeviceClient client{driver};

    // Searches from the newest call. When none matches, it records a failure and returns a static
    // empty Call so the caller's field checks still run.
    const Call& last(const char* op)
    {
        for (auto it = driver.calls.rbegin(); it != driver.calls.rend(); ++it)
            if (it->op == op)
                return *it;
        ADD_FAILURE() << "no " << op << " call";
        static Call none;
        return none;
    }
};

TEST_F(DeviceClientTest, ConnectsLazilyWithReadOnlyMappingOfTheWholeArea)
{
    driver.vars["lan_ipaddr"] = "192.168.0.1";
    // The first get opens the device and maps 0x8000 bytes. The second get must reuse descriptor 7
    // instead of opening again.
    EXPECT_STREQ(client.get("lan_ipaddr"), "192.168.0.1");
    ASSERT_GE(driver.calls.size(), 2u);
    EXPECT_EQ(driver.calls[0].op, "open");
    EXPECT_EQ(driver.calls[1].op, "mmap");
    EXPECT_EQ(driver.calls[1].count, 0x8000u);
    EXPECT_EQ(client.fd(), 7);
    client.get("lan_ipaddr");
    EXPECT_EQ(std::count_if(driver.calls.begin(), driver.calls.end(), [](const Call& c) { return c.op == "open"; }),
              1);
}

// Records up to 100 bytes (NUL included) use the fixed buffer; longer ones a
// heap buffer of exactly their length, released before the call returns.
TEST_F(DeviceClientTest, BufferChoiceFollowsTheRecordLength)
{
    // value_length doubles as a selector: npos means get, npos - 1 means unset, and any other
    // value means a set of that length.
    struct Case {
        const char* what;
        std::size_t name_length;
        std::size_t value_length;  // npos: a get
        bool heap;
    };
    const std::size_t get = std::string::npos;
    // A get or unset record is the name plus its NUL, so 99 characters give 100 bytes in the fixed
    // buffer and 100 give 101 on the heap. A set record adds '=' and the value, so 40 + 58 + 2 =
    // 100 stays fixed while 59 gives 101.
    const Case cases[] = {
        {"get, 99-character name", 99, get, false},
        {"get, 100-character name", 100, get, true},
        {"set, record of exactly 100 bytes", 40, 58, false},
        {"set, record of 101 bytes", 40, 59, true},
        {"unset, 99-character name", 99, std::string::npos - 1, false},
        {"unset, 100-character name", 100, std::string::npos - 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Allocations are cleared per case, so each heap case must show exactly one allocation of
        // its record size. Releases are not reset, so the final 3 matches the three heap cases.
        driver.allocations.clear();
        std::string name(c.name_length, 'n');
        std::size_t record;
        if (c.value_length == get) {
            driver.vars[name] = "found";
            EXPECT_STREQ(client.get(name.c_str()), "found");
            record = c.name_length + 1;
            EXPECT_EQ(last("read").count, record);
            EXPECT_EQ(last("read").heap, c.heap);
        } else if (c.value_length == std::string::npos - 1) {
            EXPECT_EQ(client.write_entry(name.c_str(), nullptr), 0);
            record = c.name_length + 1;
            EXPECT_EQ(last("write").count, record);
            EXPECT_EQ(last("write").heap, c.heap);
        } else {
            std::string value(c.value_length, 'v');
            EXPECT_EQ(client.write_entry(name.c_str(), value.c_str()), 0);
            record = c.name_length + c.value_length + 2;
            EXPECT_EQ(last("write").count, record);
            EXPECT_EQ(last("write").heap, c.heap);
        }
        if (c.heap)
            EXPECT_EQ(driver.allocations, std::vector<std::size_t>{record});
        else
            EXPECT_TRUE(driver.allocations.empty());
    }
    EXPECT_EQ(driver.releases(), 3);
}

TEST_F(DeviceClientTest, RecordsCarryNameEqualsValueAndTheNul)
{
    EXPECT_EQ(client.write_entry("wan0_mtu", "1500"), 0);
    // The explicit length keeps the trailing NUL in the expected string, which a plain literal
    // would drop.
    EXPECT_EQ(last("write").data, std::string("wan0_mtu=1500\0", 14));
    EXPECT_EQ(client.write_entry("x", ""), 0);
    EXPECT_EQ(last("write").data, std::string("x=\0", 3));
    // A null value sends the bare name, which is how an unset is encoded. '=' and newlines inside
    // a value pass through unchanged.
    EXPECT_EQ(client.write_entry("x", nullptr), 0);
    EXPECT_EQ(last("write").data, std::string("x\0", 2));
    EXPECT_EQ(client.write_entry("v", "a=b\nc"), 0);
    EXPECT_EQ(last("write").data, std::string("v=a=b\nc\0", 8));
}

TEST_F(DeviceClientTest, GetDistinguishesEmptyFromAbsent)
{
    driver.vars["empty"] = "";
    // The fake fails the read only for names it lacks, so a present empty value must come back as
    // a non-null empty string.
    const char* value = client.get("empty");
    ASSERT_NE(value, nullptr);
    EXPECT_STREQ(value, "");
    EXPECT_EQ(client.get("absent"), nullptr);
}

// A short name still passes a buffer with room for the 4-byte offset.
TEST_F(DeviceClientTest, ShortNameGetHasRoomForTheOffset)
{
    driver.vars["a"] = "1";
    EXPECT_STREQ(client.get("a"), "1");
    // count is 2 (the name plus its NUL), though the fake writes a 4-byte offset into that buffer.
    EXPECT_EQ(last("read").count, 2u);
}

TEST_F(DeviceClientTest, WriteResults)
{
    struct Case {
        const char* what;
        ssize_t driver_result;
        int driver_errno;
        int expected;
        bool message;
    };
    // A short write is returned as its count rather than treated as an error. Only a failing write
    // returns -1 and prints the device path with the errno text.
    const Case cases[] = {
        {"full record", -2, 0, 0, false},
        {"short write returns the count", 3, 0, 3, false},
        {"refused write", -1, ENOSPC, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        driver.write_result_override = c.driver_result;
        driver.write_errno = c.driver_errno;
        // Capture starts before the call so that any message it prints is collected.
        testing::internal::CaptureStderr();
        EXPECT_EQ(client.write_entry("name", "value"), c.expected);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, c.message ? "/dev/nvram: No space left on device\n" : "");
    }
}

TEST_F(DeviceClientTest, FailedAllocationOfALongRecord)
{
    // A 200-character name needs a heap buffer for both calls. When allocation fails, neither call
    // reaches the driver: write_entry returns -12 and get returns null.
    driver.fail_allocation = true;
    std::string name(200, 'n');
    EXPECT_EQ(client.write_entry(name.c_str(), "v"), -12);
    EXPECT_EQ(client.get(name.c_str()), nullptr);
    EXPECT_EQ(std::count_if(driver.calls.begin(), driver.calls.end(),
                            [](const Call& c) { return c.op == "read" || c.op == "write"; }),
              0);
}

TEST_F(DeviceClientTest, MissingDeviceFailsEveryCallWithOneMessageEach)
{
    // Each of the four calls fails on its own and prints one line. get signals failure with null,
    // while write_entry and commit return the positive errno.
    driver.open_errno = ENOENT;
    testing::internal::CaptureStderr();
    EXPECT_EQ(client.get("a"), nullptr);
    EXPECT_EQ(client.write_entry("a", "1"), ENOENT);
    EXPECT_EQ(client.write_entry("a", nullptr), ENOENT);
    EXPECT_EQ(client.commit(), ENOENT);
    std::string expected;
    for (int i = 0; i < 4; ++i)
        expected += "/dev/nvram: No such file or directory\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
    EXPECT_EQ(client.fd(), -1);
}

TEST_F(DeviceClientTest, RefusedMappingClosesTheDescriptor)
{
    // Mapping fails after a successful open, so init returns that errno, prints one line, closes
    // descriptor 7 once and leaves fd at -1.
    driver.map_errno = ENOMEM;
    testing::internal::CaptureStderr();
    EXPECT_EQ(client.init(), ENOMEM);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "/dev/nvram: Cannot allocate memory\n");
    EXPECT_EQ(driver.closes, 1);
    EXPECT_EQ(client.fd(), -1);
}

TEST_F(DeviceClientTest, CommitIssuesTheRequestEvenWithNothingChanged)
{
    driver.ioctl_result = 0;
    EXPECT_EQ(client.commit(), 0);
    // The request number is fixed and the argument is 0, and the call is made with no write before
    // it.
    EXPECT_EQ(last("ioctl").data, "1213418566/0");
    // A failing ioctl returns its -1 and prints a line starting with the device path. errno is set
    // here because the fake does not set it. Any other result, such as 5, is passed back
    // unchanged.
    driver.ioctl_result = -1;
    errno = EIO;
    testing::internal::CaptureStderr();
    EXPECT_EQ(client.commit(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("/dev/nvram: ", 0), 0u);
    driver.ioctl_result = 5;
    EXPECT_EQ(client.commit(), 5);
}

} // namespace
