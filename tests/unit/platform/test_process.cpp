// Children and signals: what each variant waits for, which descriptors it
// keeps, and whom it may signal. Ordering is shown with pipes and FIFOs, never
// with timing.
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/process.h"
#include "sandbox_root.h"

namespace {

class ProcessTest : public SandboxRoot {
protected:
    void SetUp() override { make_root("a=1\n"); }

    // A child named "init" (as the sandbox init is) that exits with the number
    // of the first SIGHUP or SIGTERM it receives.
    pid_t start_fake_init(const char* name = "init")
    {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGHUP);
        sigaddset(&set, SIGTERM);
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        pid_t pid = ::fork();
        if (pid == 0) {
            sigprocmask(SIG_BLOCK, &set, nullptr);
            ::prctl(PR_SET_NAME, name);
            ::write(ready[1], "x", 1);
            int received = 0;
            sigwait(&set, &received);
            ::_exit(received);
        }
        char byte;
        ::close(ready[1]);
        EXPECT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        write_file("/var/run/init.pid", std::to_string(pid) + "\n");
        return pid;
    }

    // The signal number the fake init exited with, after killing it if needed.
    int signal_received(pid_t pid, bool expect_exit)
    {
        if (!expect_exit)
            ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    // A sandbox program that blocks on a FIFO before it records that it ran.
    void install_gated_program()
    {
        ASSERT_EQ(::mkfifo((root + "/tmp/gate").c_str(), 0600), 0);
        write_file("/bin/gated", "#!/bin/sh\ncat \"$ROUTER_ROOT/tmp/gate\" > \"$ROUTER_ROOT/tmp/ran\"\n", 0755);
    }

    void open_gate_and_wait_for_run()
    {
        int gate = ::open((root + "/tmp/gate").c_str(), O_WRONLY);
        ASSERT_GE(gate, 0);
        ::write(gate, "go\n", 3);
        ::close(gate);
        while (read_file("/tmp/ran") != "go\n")
            ::usleep(1000);
    }
};

TEST_F(ProcessTest, SignalsOnlyALiveSandboxInit)
{
    EXPECT_FALSE(platform::signal_init(SIGHUP));  // no pid file

    for (const char* content : {"1\n", "0\n", "-5\n", "abc\n", "\n", "99999999999\n"}) {
        write_file("/var/run/init.pid", content);
        EXPECT_FALSE(platform::signal_init(SIGHUP)) << content;
    }

    pid_t stranger = start_fake_init("not-init");
    EXPECT_FALSE(platform::signal_init(SIGHUP));
    EXPECT_EQ(signal_received(stranger, false), -SIGKILL);

    pid_t init = start_fake_init();
    EXPECT_TRUE(platform::signal_init(SIGHUP));
    EXPECT_EQ(signal_received(init, true), SIGHUP);
}

// The caller's response must be complete before a detached command acts: its
// output pipe reaches end of file while the command is still held back.
TEST_F(ProcessTest, DetachedCommandReleasesTheCallersOutputAndRunsLater)
{
    install_gated_program();
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    pid_t caller = ::fork();
    if (caller == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        ::close(out[1]);
        ::_exit(platform::run_detached("/bin/gated") ? 0 : 1);
    }
    ::close(out[1]);
    char byte;
    EXPECT_EQ(::read(out[0], &byte, 1), 0);
    ::close(out[0]);
    int status = 0;
    ::waitpid(caller, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    open_gate_and_wait_for_run();
}

TEST_F(ProcessTest, ReloadChildHasSignalledWhenTheCallReturns)
{
    pid_t init = start_fake_init();
    EXPECT_TRUE(platform::reload_in_child());
    // SIGHUP was delivered before the call returned, so it wins over a SIGTERM
    // sent now (had the call not waited, the fake init would see SIGTERM first).
    ::kill(init, SIGTERM);
    EXPECT_EQ(signal_received(init, true), SIGHUP);
}

TEST_F(ProcessTest, RestartChildKeepsTheCallersOutputUntilItHasSignalled)
{
    pid_t init = start_fake_init();
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    pid_t caller = ::fork();
    if (caller == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        ::_exit(platform::restart_in_child() ? 0 : 1);
    }
    ::close(out[1]);
    char byte;
    // End of file only once the restart child has sent SIGTERM and exited.
    EXPECT_EQ(::read(out[0], &byte, 1), 0);
    ::close(out[0]);
    EXPECT_EQ(signal_received(init, true), SIGTERM);
    ::waitpid(caller, nullptr, 0);
}

TEST_F(ProcessTest, ShellCommandsRunSandboxProgramsWithAFixedEnvironment)
{
    write_file("/bin/show_env", "#!/bin/sh\nenv > \"$ROUTER_ROOT/tmp/env\"\nexit 3\n", 0755);
    ::setenv("LD_PRELOAD", "/tmp/evil.so", 1);
    ::setenv("ssid", "x", 1);
    int status = platform::run_shell("/bin/show_env > /dev/null");
    ::unsetenv("LD_PRELOAD");
    ::unsetenv("ssid");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    std::string env = read_file("/tmp/env");
    EXPECT_NE(env.find("PATH=" + root + "/sbin:"), std::string::npos) << env;
    EXPECT_EQ(env.find("LD_PRELOAD"), std::string::npos);
    EXPECT_EQ(env.find("ssid="), std::string::npos);
}

TEST_F(ProcessTest, ProgramsGetEachArgumentAsOneWordWithoutAShell)
{
    write_file("/bin/args", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done\necho\necho second\n", 0755);
    std::vector<std::string> argv = {"/bin/args", "a b", "$(touch /tmp/x)", "; rm -rf /", ""};
    auto started = platform::start_program(argv, platform::ChildEnvironment::Request);
    ASSERT_TRUE(started.has_value());
    platform::UniqueFile stream = started->take_stream();
    ASSERT_TRUE(stream.valid());
    EXPECT_EQ(platform::read_first_line(stream.get(), 1000), "[a b][$(touch /tmp/x)][; rm -rf /][]");
    EXPECT_EQ(platform::read_first_line(stream.get(), 3), "sec");
    stream.reset();
    EXPECT_EQ(WEXITSTATUS(started->finish()), 0);

    // Bare names are searched on the sandbox's tool path; missing ones exit 127.
    auto missing = platform::start_program(std::vector<std::string>{"no-such-tool"},
                                           platform::ChildEnvironment::RouterTool);
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(WEXITSTATUS(missing->finish()), 127);
}

} // namespace
