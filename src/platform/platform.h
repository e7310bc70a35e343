// The router as seen from inside the process: where its paths are, its
// console and system log, and how long a pause lasts. The flavour (real
// device or sandbox) is a whole file chosen by the build: config_device.cpp
// or config_sandbox.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads and checks the platform's configuration once, at program start and
// before any request data is looked at. In the sandbox that is ROUTER_ROOT and
// ROUTER_TIME_SCALE; when either is missing or invalid a message goes to
// standard error and the program must not touch the host: ready() stays false,
// the store cannot be opened, nothing is signalled and nothing is run.
bool start(std::string_view program_name);
bool ready();
std::string_view program_name();

// The host path of a router path ("/tmp/x", "/sbin/reboot", "/dev/console").
// Empty when the platform is not ready.
std::string router_path(std::string_view path);

// A fixed shell command line of the system, with every word that is an
// absolute router path replaced by its host path.
std::string host_command_line(std::string_view command_line);

// The search path (PATH value) that router tools run with.
std::string_view tool_search_path();

// The environment entries ("NAME=VALUE") that every child gets besides PATH,
// so that the router's tools find the same router. None on the device.
const std::vector<std::string>& platform_environment();

// How much longer than a router second a pause lasts (1 on the device).
double time_scale();

// The process that stands for the router's process 1: 1 on the device; in
// the sandbox the live init named by var/run/init.pid. -1 when there is none.
int init_process();

// Waits the given number of router seconds.
void sleep_seconds(double seconds);

// One progress or debug message to the router's console: open, write, close.
// Skipped silently when the console cannot be opened.
void console_message(std::string_view text);

// The system log at LOG_INFO under the program's name with its process id.
void log_open();
void log_info(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace platform
