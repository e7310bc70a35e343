// Lookups see the request's environment before the store; updates change only
// variables the store already holds.
#include <array>
#include <cstdlib>
#include <cstring>

#include "sandbox_root.h"
#include "store/lookup.h"
#include "store/sandbox_store.h"

namespace {

// Each test gets a fresh sandbox root whose store starts with the four records below. TearDown
// removes the environment variables that tests set, so they cannot leak into later tests.
class LookupTest : public SandboxRoot {
protected:
    void SetUp() override { make_root("x=5\nstored=from-store\nempty=\nten=0123456789\n"); }
    void TearDown() override
    {
        for (const char* name : {"x", "stored", "REMOTE_ADDR"})
            ::unsetenv(name);
        SandboxRoot::TearDown();
    }
};

TEST_F(LookupTest, EnvironmentHidesTheStoreEvenWhenEmpty)
{
    std::array<char, 16> buffer;
    ::setenv("x", "", 1);
    EXPECT_EQ(query_vars("x", buffer), 0);
    EXPECT_STREQ(buffer.data(), "");
    EXPECT_EQ(query_record("x", buffer), 0);
    EXPECT_STREQ(buffer.data(), "5");

    EXPECT_EQ(query_vars("stored", buffer), 0);
    EXPECT_STREQ(buffer.data(), "from-store");
    ::setenv("REMOTE_ADDR", "10.0.0.9", 1);
    EXPECT_EQ(query_vars("REMOTE_ADDR", buffer), 0);
    EXPECT_STREQ(buffer.data(), "10.0.0.9");
    EXPECT_EQ(query_record("REMOTE_ADDR", buffer), -1);
}

TEST_F(LookupTest, NotFoundLeavesTheDestinationAlone)
{
    std::array<char, 8> buffer;
    std::strcpy(buffer.data(), "before");
    EXPECT_EQ(query_vars("nowhere", buffer), -1);
    EXPECT_STREQ(buffer.data(), "before");
    EXPECT_EQ(query_record("nowhere", buffer), -1);
    EXPECT_STREQ(buffer.data(), "before");
}

// A value of size - 1 characters is copied whole; longer ones are cut there.
TEST_F(LookupTest, ValuesAreCutToSizeMinusOne)
{
    struct Case {
        std::size_t size;
        const char* expected;
    };
    // "ten" holds 10 characters. Sizes 11 and 12 copy it whole, 10 keeps 9, and 1 leaves only the
    // NUL.
    const Case cases[] = {{11, "0123456789"}, {12, "0123456789"}, {10, "012345678"}, {2, "0"}, {1, ""}};
    for (const Case& c : cases) {
        std::array<char, 16> buffer;
        // The '#' fill shows whether anything was written at index size, just past the span.
        buffer.fill('#');
        EXPECT_EQ(query_vars("ten", std::span<char>(buffer.data(), c.size)), 0);
        EXPECT_STREQ(buffer.data(), c.expected) << "size " << c.size;
        EXPECT_EQ(buffer[c.size], '#') << "written past size " << c.size;
    }
}

TEST_F(LookupTest, UpdateChangesOnlyExistingVariables)
{
    EXPECT_EQ(update_record("absent", "1"), -1);
    EXPECT_EQ(nvram_get("absent"), nullptr);

    EXPECT_EQ(update_record("stored", "new"), 0);
    EXPECT_STREQ(nvram_get("stored"), "new");

    // A null value stores an empty string rather than removing the variable.
    EXPECT_EQ(update_record("stored", nullptr), 0);
    ASSERT_NE(nvram_get("stored"), nullptr);
    EXPECT_STREQ(nvram_get("stored"), "");

    testing::internal::CaptureStderr();
    // A value too large for the store is refused and the previous value stays. The captured
    // message is discarded.
    EXPECT_EQ(update_record("stored", std::string(40000, 'v').c_str()), -1);
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(nvram_get("stored"), "");
}

// A value handed out stays readable until this process next writes, even when
// the store changed in between.
TEST_F(LookupTest, ValuesStayValidAcrossLaterGets)
{
    // The other store writes to the same nvram file under the root. The next get must see "6"
    // while before still reads "5".
    const char* before = nvram_get("x");
    ASSERT_NE(before, nullptr);
    store::SandboxStore other_process;
    ASSERT_EQ(other_process.open(root + "/nvram"), 0);
    ASSERT_EQ(other_process.write_entry("x", "6"), 0);
    EXPECT_STREQ(nvram_get("x"), "6");
    EXPECT_STREQ(before, "5");
    // A value taken from the store can be written back.
    EXPECT_EQ(nvram_set("copy", nvram_get("stored")), 0);
    EXPECT_STREQ(nvram_get("copy"), "from-store");
}

} // namespace
