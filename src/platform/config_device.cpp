// The device flavour: router paths are host paths, the system log is syslog,
// and nothing is read from the environment to change any of it.
#include "platform/platform.h"

#include <cstdarg>

#include <syslog.h>

#include "platform/text.h"

namespace platform {
namespace {

constexpr std::string_view kToolSearchPath = "/sbin:/bin:/usr/sbin:/usr/bin";

std::string& program()
{
    static std::string name = "router";
    return name;
}

} // namespace

bool start(std::string_view name)
{
    program().assign(base_name(name));
    return true;
}

bool ready() { return true; }

std::string_view program_name() { return program(); }

std::string router_path(std::string_view path) { return std::string(path); }

std::string host_command_line(std::string_view command_line) { return std::string(command_line); }

std::string_view tool_search_path() { return kToolSearchPath; }

const std::vector<std::string>& platform_environment()
{
    static const std::vector<std::string> none;
    return none;
}

double time_scale() { return 1.0; }

void log_open() { ::openlog(program().c_str(), LOG_PID, LOG_USER); }

void log_info(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string message = vformat(format, args);
    va_end(args);
    ::syslog(LOG_INFO, "%s", message.c_str());
}

} // namespace platform

namespace platform {

int init_process() { return 1; }

} // namespace platform
