// The sandbox flavour: the router lives under the host directory named by
// ROUTER_ROOT, and router seconds are scaled by ROUTER_TIME_SCALE.
#include "platform/platform.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include "platform/owners.h"
#include "platform/io.h"
#include "platform/text.h"

namespace platform {
namespace {

// Host directories searched after the sandbox's own, for plain utilities.
constexpr std::string_view kHostUtilityPath = "/usr/bin:/bin";
constexpr std::string_view kRouterToolDirs[] = {"/sbin", "/bin", "/usr/sbin", "/usr/bin"};
constexpr std::string_view kSystemLogPath = "/var/log/messages";

// Process-wide settings filled by start. Until start succeeds, ready is false, router_path returns
// an empty string, log_info returns without logging and init_process returns -1.
struct SandboxConfig {
    bool ready = false;
    std::string program = "router";
    std::string root;
    double time_scale = 1.0;
    std::string search_path;
    std::vector<std::string> environment;
};

SandboxConfig& config()
{
    static SandboxConfig instance;
    return instance;
}

bool is_root_char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '.' || c == '_' || c == '+' || c == '-';
}

// An absolute path of the allowed characters, not the host's own root.
bool parse_root(const char* text, std::string& root)
{
    // The character check keeps spaces and shell punctuation out of the root, which
    // host_command_line pastes unquoted into command lines.
    if (!text || text[0] != '/')
        return false;
    std::string_view path(text);
    for (char c : path) {
        if (!is_root_char(c))
            return false;
    }
    // Trailing slashes are trimmed, so "/srv/r//" becomes "/srv/r". "/" and "///" both trim to "/"
    // and are refused below.
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    if (path == "/")
        return false;
    root.assign(path);
    return true;
}

// A plain decimal number: digits with an optional fraction.
bool parse_scale(const char* text, double& scale)
{
    if (!text) {
        scale = 1.0;
        return true;
    }
    std::string_view value(text);
    bool digit = false;
    bool point = false;
    for (char c : value) {
        // This accepts "0.01", "5." and ".5", but no sign, exponent or second point. An absent
        // variable means a scale of 1.
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    if (!digit)
        return false;
    // strtod sees only validated text. "0" passes and gives a scale of 0, which makes
    // sleep_seconds return at once.
    scale = std::strtod(text, nullptr);
    return true;
}

} // namespace

bool start(std::string_view program_name)
{
    SandboxConfig& c = config();
    // Resetting first means a failed call leaves ready false, with no root, search path or
    // environment left over from an earlier call.
    c = SandboxConfig();
    c.program.assign(base_name(program_name));

    if (!parse_root(std::getenv("ROUTER_ROOT"), c.root)) {
        std::fprintf(stderr,
                     "%s: ROUTER_ROOT must name the sandbox router: an absolute path of A-Z a-z 0-9 / . _ + - "
                     "other than /\n",
                     c.program.c_str());
        return false;
    }
    if (!parse_scale(std::getenv("ROUTER_TIME_SCALE"), c.time_scale)) {
        std::fprintf(stderr, "%s: ROUTER_TIME_SCALE must be a decimal number such as 1 or 0.01\n",
                     c.program.c_str());
        return false;
    }
    // With the root "/srv/r", this gives
    // "/srv/r/sbin:/srv/r/bin:/srv/r/usr/sbin:/srv/r/usr/bin:/usr/bin:/bin", so sandbox tools come
    // before host utilities.
    for (std::string_view dir : kRouterToolDirs) {
        c.search_path.append(c.root).append(dir).push_back(':');
    }
    c.search_path.append(kHostUtilityPath);
    // child_environment appends these entries to every child's environment and drops any request
    // copy of the same names.
    c.environment.push_back("ROUTER_ROOT=" + c.root);
    char scale[32];
    std::snprintf(scale, sizeof scale, "%g", c.time_scale);
    // %g writes the parsed value back in short form, so "0.010" becomes "0.01".
    c.environment.push_back(std::string("ROUTER_TIME_SCALE=") + scale);
    c.ready = true;
    return true;
}

bool ready() { return config().ready; }

std::string_view program_name() { return config().program; }

std::string router_path(std::string_view path)
{
    const SandboxConfig& c = config();
    if (!c.ready)
        return std::string();
    std::string host;
    host.reserve(c.root.size() + path.size() + 1);
    host.append(c.root);
    // A relative path gets a separating slash, so "var/x" becomes root + "/var/x", while an
    // absolute path is appended as it is.
    if (path.empty() || path.front() != '/')
        host.push_back('/');
    host.append(path);
    return host;
}

std::string host_command_line(std::string_view command_line)
{
    const SandboxConfig& c = config();
    std::string out;
    bool word_start = true;
    for (char ch : command_line) {
        // Each word starting with '/' gets the root in front, so "/sbin/ifconfig eth0" becomes
        // "/srv/r/sbin/ifconfig eth0". Only spaces and tabs start a new word. Before start, the
        // root is empty and the text comes back unchanged.
        if (word_start && ch == '/')
            out.append(c.root);
        out.push_back(ch);
        word_start = (ch == ' ' || ch == '\t');
    }
    return out;
}

std::string_view tool_search_path() { return config().search_path; }

const std::vector<std::string>& platform_environment() { return config().environment; }

double time_scale() { return config().time_scale; }

void log_open() {}

void log_info(const char* format, ...)
{
    const SandboxConfig& c = config();
    if (!c.ready)
        return;
    va_list args;
    va_start(args, format);
    std::string message = vformat(format, args);
    va_end(args);

    // Each message becomes one line, "program[pid]: message", appended to the sandbox's log file.
    std::string line = c.program + "[" + std::to_string(::getpid()) + "]: " + message + "\n";
    // The file is opened per message with O_APPEND, so lines from several processes are added at
    // the end rather than written over each other. If the open fails, the message is dropped.
    UniqueFd log(::open(router_path(kSystemLogPath).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (log.valid())
        write_all(log.get(), line);
}

} // namespace platform

namespace platform {
namespace {

constexpr std::string_view kInitPidPath = "/var/run/init.pid";
constexpr std::string_view kInitName = "init\n";
constexpr std::size_t kPidFileCap = 64;

// Parses "1234" or "1234\n"; -1 for anything else.
int parse_pid(std::string_view text)
{
    // One trailing newline is allowed. A limit of nine digits keeps pid * 10 + digit within int.
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    if (text.empty() || text.size() > 9)
        return -1;
    int pid = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

bool read_small_file(const std::string& path, std::string& out)
{
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    return fd.valid() && read_all(fd.get(), kPidFileCap, out);
}

} // namespace

int init_process()
{
    // Without a root there is no pid file to read.
    if (!ready())
        return -1;
    std::string text;
    if (!read_small_file(router_path(kInitPidPath), text))
        return -1;
    int pid = parse_pid(text);
    // Never the host's own init, and only a live process that is a sandbox
    // init, so that a stale pid file cannot aim a signal at an unrelated process.
    if (pid <= 1)
        return -1;
    std::string comm;
    // The comm file holds the command name followed by a newline. A pid file of "1234\n" therefore
    // succeeds only if /proc/1234/comm reads exactly "init\n".
    if (!read_small_file("/proc/" + std::to_string(pid) + "/comm", comm) || comm != kInitName)
        return -1;
    return pid;
}

} // namespace platform
