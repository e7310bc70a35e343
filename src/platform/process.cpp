/*
 * Starts router tools and signal senders as forked children. Each launch builds an ExecPlan before
 * forking: the path, the arguments and the environment, sealed into execve's pointer arrays. The
 * child then only calls execve, or exits with the plan's failure status. Detached runs and
 * signallers pause in router seconds first. start_program and start_shell return a ChildOutput
 * whose pipe the caller reads before calling finish().
 */
#include "platform/process.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/platform.h"

namespace platform {
namespace {

constexpr double kDetachedDelaySeconds = 1;
constexpr double kRestartDelaySeconds = 2;
constexpr int kExecFailedStatus = 127;
constexpr int kExactPathFailedStatus = 255;
constexpr const char* kShell = "/bin/sh";

// The argument and environment vectors of an exec, built before the fork so
// that the child only has to call execve.
struct ExecPlan {
    std::string program;
    std::vector<std::string> args;
    std::vector<std::string> environment;
    std::vector<char*> argv;
    std::vector<char*> envp;
    // The exit status when execve fails or no program was found.
    int failed_status = kExecFailedStatus;

    // argv and envp point into args and environment, so neither may change after seal().
    void seal()
    {
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : environment)
            envp.push_back(e.data());
        envp.push_back(nullptr);
    }
};

bool executable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// The host path of the program: a router path mapped, a bare name searched
// on the router tools' path. Empty when nothing runnable is found.
std::string resolve_program(std::string_view name)
{
    if (name.empty())
        return std::string();
    // Only an absolute name maps to a router path; a relative one gives empty, so the child exits
    // 127.
    if (name.find('/') != std::string_view::npos)
        return name.front() == '/' ? router_path(name) : std::string();
    std::string_view dirs = tool_search_path();
    // With search path "/usr/sbin:/usr/bin" and name "ip", "/usr/sbin/ip" and then "/usr/bin/ip"
    // are tried.
    while (!dirs.empty()) {
        std::size_t colon = dirs.find(':');
        std::string candidate(dirs.substr(0, colon));
        candidate.append("/").append(name);
        if (executable(candidate))
            return candidate;
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    }
    return std::string();
}

ExecPlan shell_plan(std::string_view command_line)
{
    ExecPlan plan;
    plan.program = kShell;
    plan.args = {"sh", "-c", host_command_line(command_line)};
    plan.environment = child_environment(ChildEnvironment::RouterTool);
    plan.seal();
    return plan;
}

[[noreturn]] void exec_plan(const ExecPlan& plan)
{
    // _exit skips atexit handlers and the flushing of stdio buffers copied from the parent.
    if (!plan.program.empty())
        ::execve(plan.program.c_str(), plan.argv.data(), plan.envp.data());
    ::_exit(plan.failed_status);
}

void close_standard_streams()
{
    ::close(0);
    ::close(1);
    ::close(2);
}

// Forks a child that pauses and then signals process 1, then exits 0.
pid_t fork_signaller(double delay_seconds, int signal_number, bool close_streams)
{
    pid_t pid = ::fork();
    if (pid == 0) {
        if (close_streams)
            close_standard_streams();
        sleep_seconds(delay_seconds);
        signal_init(signal_number);
        ::_exit(0);
    }
    return pid;
}

int wait_status(pid_t pid)
{
    Child child(pid);
    return child.wait();
}

std::optional<ChildOutput> start_with_output(const ExecPlan& plan)
{
    int ends[2];
    // O_CLOEXEC keeps the pipe ends out of the exec'd program; the dup2 copy on descriptor 1 lacks
    // the flag and survives execve.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    Pipe pipe{UniqueFd(ends[0]), UniqueFd(ends[1])};
    pid_t pid = ::fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        ::dup2(pipe.write_end.get(), 1);
        exec_plan(plan);
    }
    // Closing the parent's write end lets reads reach end of file once the child exits.
    pipe.write_end.reset();
    return ChildOutput{Child(pid), std::move(pipe.read_end)};
}

} // namespace

bool signal_init(int signal_number)
{
    int pid = init_process();
    // The pid > 0 check keeps kill from reaching the process group (0) or every permitted process
    // (-1).
    return pid > 0 && ::kill(pid, signal_number) == 0;
}

bool run_detached(std::string_view command_line)
{
    if (!ready())
        return false;
    ExecPlan plan = shell_plan(command_line);
    pid_t pid = ::fork();
    if (pid == 0) {
        // The first child goes on without the caller's standard descriptors, then forks the runner
        // and reaps it; the caller only learns whether the first fork worked.
        close_standard_streams();
        sleep_seconds(kDetachedDelaySeconds);
        pid_t runner = ::fork();
        if (runner == 0)
            exec_plan(plan);
        if (runner > 0)
            wait_status(runner);
        ::_exit(0);
    }
    return pid > 0;
}

bool reload_in_child()
{
    pid_t pid = fork_signaller(kDetachedDelaySeconds, SIGHUP, true);
    if (pid < 0)
        return false;
    wait_status(pid);
    return true;
}

bool restart_in_child()
{
    return fork_signaller(kRestartDelaySeconds, SIGTERM, false) > 0;
}

int run_shell(std::string_view command_line)
{
    if (!ready())
        return -1;
    ExecPlan plan = shell_plan(command_line);
    pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0)
        exec_plan(plan);
    return wait_status(pid);
}

UniqueFile ChildOutput::take_stream()
{
    // On success the stream owns the descriptor, so output lets go of it; on failure output keeps
    // it.
    UniqueFile stream(::fdopen(output.get(), "r"));
    if (stream.valid())
        output.release();
    return stream;
}

int ChildOutput::finish()
{
    // Closing first means a child still writing gets EPIPE or SIGPIPE rather than blocking, so the
    // wait ends.
    output.reset();
    return child.wait();
}

std::optional<ChildOutput> start_program(std::span<const std::string> argv, ChildEnvironment environment,
                                         ProgramLookup lookup)
{
    if (!ready() || argv.empty()) {
        errno = ENOENT;
        return std::nullopt;
    }
    ExecPlan plan;
    if (lookup == ProgramLookup::ExactPath) {
        // A relative path stays relative on the device; in the sandbox it is
        // taken from the router's root, so no host program runs by it.
        plan.program = argv[0].empty() ? std::string() : router_path(argv[0]);
        // An empty argv[0] leaves the program empty, so the child exits 255 without calling
        // execve.
        plan.failed_status = kExactPathFailedStatus;
    } else {
        plan.program = resolve_program(argv[0]);
    }
    plan.args.assign(argv.begin(), argv.end());
    plan.environment = child_environment(environment);
    plan.seal();
    return start_with_output(plan);
}

std::optional<ChildOutput> start_shell(std::string_view command_line)
{
    if (!ready()) {
        errno = ENOENT;
        return std::nullopt;
    }
    return start_with_output(shell_plan(command_line));
}

std::string read_first_line(std::FILE* stream, std::size_t cap)
{
    std::string line;
    int c;
    // The size check comes before getc: cap 3 on "abcdef" returns "abc" and leaves "d" unread. A
    // newline is consumed but not kept.
    while (line.size() < cap && (c = std::getc(stream)) != EOF && c != '\n')
        line.push_back(static_cast<char>(c));
    return line;
}

} // namespace platform
