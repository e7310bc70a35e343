// The sandbox's configuration is checked once at start and fails closed.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/child_env.h"
#include "platform/platform.h"

namespace {

// Starts the platform under chosen ROUTER_ROOT and ROUTER_TIME_SCALE values and keeps what it
// printed to standard error, so each case can check both the result and the diagnostic.
class ConfigTest : public ::testing::Test {
protected:
    // Clears both variables so that later tests do not inherit a sandbox configured here.
    void TearDown() override
    {
        ::unsetenv("ROUTER_ROOT");
        ::unsetenv("ROUTER_TIME_SCALE");
    }
    bool start_with(const char* root, const char* scale)
    {
        // A null argument unsets the variable, which lets cases reach the missing-variable path.
        root ? ::setenv("ROUTER_ROOT", root, 1) : ::unsetenv("ROUTER_ROOT");
        scale ? ::setenv("ROUTER_TIME_SCALE", scale, 1) : ::unsetenv("ROUTER_TIME_SCALE");
        testing::internal::CaptureStderr();
        // The message prefix checked below is "unit:", the last component of this path.
        bool ok = platform::start("/usr/sbin/unit");
        message = testing::internal::GetCapturedStderr();
        return ok;
    }
    std::string message;
};

TEST_F(ConfigTest, RootMustBeAnAbsolutePathOfPlainCharacters)
{
    struct Case {
        const char* root;
        bool ok;
    };
    // Accepted roots here are absolute and use letters, digits, '/', '_', '-', '.' and '+'. A
    // trailing slash is fine, but "/" and "//" alone fail, as do unset, empty or relative values,
    // spaces, shell metacharacters and non-ASCII bytes.
    const Case cases[] = {
        {"/tmp/router-1_a.b+c", true}, {"/tmp/r/", true},  {nullptr, false},   {"", false},
        {"relative/dir", false},       {"/", false},       {"//", false},      {"/tmp/a b", false},
        {"/tmp/$(x)", false},          {"/tmp/a;b", false}, {"/tmp/\xC3\xA9", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(start_with(c.root, nullptr), c.ok) << (c.root ? c.root : "(unset)");
        // After a failed start the platform reports not ready, so a bad configuration does not
        // leave the previous good one in force.
        EXPECT_EQ(platform::ready(), c.ok);
        EXPECT_EQ(message.empty(), c.ok) << message;
        if (!c.ok) {
            EXPECT_EQ(message.rfind("unit: ROUTER_ROOT must name the sandbox router", 0), 0u) << message;
            // A failed start also makes router_path return an empty string, so callers get no
            // usable path.
            EXPECT_EQ(platform::router_path("/tmp/x"), "");
        }
    }
    ASSERT_TRUE(start_with("/tmp/r/", nullptr));
    // With the trailing slash, "/tmp/r/" joined with "/tmp/x" still gives a single slash:
    // "/tmp/r/tmp/x".
    EXPECT_EQ(platform::router_path("/tmp/x"), "/tmp/r/tmp/x");
}

TEST_F(ConfigTest, TimeScaleIsAPlainDecimalNumber)
{
    struct Case {
        const char* scale;
        bool ok;
        double value;
    };
    // An unset scale means 1. Plain decimals with an optional fraction, including a leading '.',
    // are accepted; empty, negative, exponent and multi-dot forms fail.
    const Case cases[] = {
        {nullptr, true, 1}, {"0", true, 0}, {"0.01", true, 0.01}, {"2", true, 2},   {".5", true, 0.5},
        {"", false, 0},     {"-1", false, 0}, {"1e3", false, 0},   {"abc", false, 0}, {"1.2.3", false, 0},
    };
    for (const Case& c : cases) {
        // The root is fixed to a valid value, so only the scale decides the result.
        EXPECT_EQ(start_with("/tmp/r", c.scale), c.ok) << (c.scale ? c.scale : "(unset)");
        if (c.ok) {
            EXPECT_DOUBLE_EQ(platform::time_scale(), c.value);
        }
    }
}

TEST_F(ConfigTest, CommandLinesReachTheSandboxsPrograms)
{
    ASSERT_TRUE(start_with("/tmp/r", nullptr));
    // Absolute paths anywhere in the command, including redirection targets, get the root prefix;
    // bare program names and words without a leading '/' stay as written.
    EXPECT_EQ(platform::host_command_line("/bin/rm /tmp/dnsmasq.lease"), "/tmp/r/bin/rm /tmp/r/tmp/dnsmasq.lease");
    EXPECT_EQ(platform::host_command_line("/bin/pppoe_connect > /dev/null"),
              "/tmp/r/bin/pppoe_connect > /tmp/r/dev/null");
    EXPECT_EQ(platform::host_command_line("killall udhcpc"), "killall udhcpc");
    EXPECT_EQ(platform::host_command_line("/usr/sbin/nvram set firmware_upgrading=\"1\""),
              "/tmp/r/usr/sbin/nvram set firmware_upgrading=\"1\"");
    // Sandbox directories come first, then the host's /usr/bin and /bin.
    EXPECT_EQ(platform::tool_search_path(), "/tmp/r/sbin:/tmp/r/bin:/tmp/r/usr/sbin:/tmp/r/usr/bin:/usr/bin:/bin");
}

TEST_F(ConfigTest, ChildrenGetNoSteeringNamesFromTheRequest)
{
    ASSERT_TRUE(start_with("/tmp/r", "0.5"));
    // Names that steer loaders and shells, set as if by a request, must reach neither child
    // environment, while ordinary form names survive in the Request one.
    const char* request[][2] = {
        {"LD_PRELOAD", "/tmp/evil.so"}, {"PATH", "/tmp/evil"},       {"IFS", "/"},
        {"BASH_ENV", "/tmp/x"},         {"GCONV_PATH", "/tmp/g"},    {"BASH_FUNC_ls%%", "() { :; }"},
        {"ROUTER_ROOT_X", "kept"},      {"ssid", "My Net"},          {"QUERY_STRING", "a=1"},
    };
    for (auto& pair : request)
        ::setenv(pair[0], pair[1], 1);
    // Both environments are built while the names are set, and the names are removed before
    // checking so later tests see a clean environment.
    std::vector<std::string> env = platform::child_environment(platform::ChildEnvironment::Request);
    std::vector<std::string> tool = platform::child_environment(platform::ChildEnvironment::RouterTool);
    for (auto& pair : request)
        ::unsetenv(pair[0]);

    auto has = [](const std::vector<std::string>& entries, const std::string& entry) {
        return std::find(entries.begin(), entries.end(), entry) != entries.end();
    };
    // Each dropped name is checked as its full "NAME=value" entry, because PATH is still present
    // with the fixed value.
    for (const char* gone : {"LD_PRELOAD=/tmp/evil.so", "PATH=/tmp/evil", "IFS=/", "BASH_ENV=/tmp/x",
                             "GCONV_PATH=/tmp/g", "BASH_FUNC_ls%%=() { :; }"})
        EXPECT_FALSE(has(env, gone)) << gone;
    // ROUTER_ROOT_X being kept shows that a name starting with ROUTER_ROOT is not filtered out.
    for (const char* kept : {"ssid=My Net", "QUERY_STRING=a=1", "ROUTER_ROOT_X=kept"})
        EXPECT_TRUE(has(env, kept)) << kept;
    const std::vector<std::string> fixed = {
        "PATH=/tmp/r/sbin:/tmp/r/bin:/tmp/r/usr/sbin:/tmp/r/usr/bin:/usr/bin:/bin",
        "ROUTER_ROOT=/tmp/r",
        "ROUTER_TIME_SCALE=0.5",
    };
    // The RouterTool environment holds exactly these three fixed entries in this order and nothing
    // from the request; the Request environment contains them as well.
    EXPECT_EQ(tool, fixed);
    for (const std::string& entry : fixed)
        EXPECT_TRUE(has(env, entry)) << entry;
}

} // namespace
