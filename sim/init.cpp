// The sandbox router's process 1. It runs in the foreground until SIGINT or
// SIGQUIT, announces itself in var/run/init.pid, and logs each signal it
// takes to var/log/platform.log:
//   SIGHUP   "init SIGHUP"   re-apply the configuration (nothing to re-apply here)
//   SIGTERM  "init SIGTERM"  a restart: the live store goes back to the
//                            committed contents, as a reboot loses the rest;
//                            the line is written once the reload is done
#include <csignal>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "platform/io.h"
#include "platform/owners.h"
#include "platform/platform.h"
#include "store/nvram.h"
#include "store/sandbox_reload.h"

namespace {

constexpr std::string_view kPidFile = "/var/run/init.pid";
constexpr std::string_view kPlatformLog = "/var/log/platform.log";

void log_line(std::string_view line)
{
    platform::UniqueFd log(
        ::open(platform::router_path(kPlatformLog).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (log.valid())
        platform::write_all(log.get(), std::string(line) + "\n");
}

bool write_pid_file()
{
    std::string path = platform::router_path(kPidFile);
    std::string temporary = path + ".tmp";
    platform::UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.valid() || !platform::write_all(fd.get(), std::to_string(::getpid()) + "\n"))
        return false;
    fd.reset();
    return ::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace

int main()
{
    if (!platform::start("init"))
        return 1;
    sigset_t handled;
    sigemptyset(&handled);
    for (int signal_number : {SIGHUP, SIGTERM, SIGINT, SIGQUIT})
        sigaddset(&handled, signal_number);
    sigprocmask(SIG_BLOCK, &handled, nullptr);

    if (nvram_init() != 0)
        return 1;
    if (!write_pid_file()) {
        std::perror("init: var/run/init.pid");
        return 1;
    }
    for (;;) {
        int signal_number = 0;
        if (sigwait(&handled, &signal_number) != 0)
            continue;
        if (signal_number == SIGHUP) {
            log_line("init SIGHUP");
        } else if (signal_number == SIGTERM) {
            if (nvram_sandbox_reload() != 0)
                std::fputs("init: restart: the committed settings could not be loaded; live settings kept\n", stderr);
            log_line("init SIGTERM");
        } else {
            ::unlink(platform::router_path(kPidFile).c_str());
            return 0;
        }
    }
}
