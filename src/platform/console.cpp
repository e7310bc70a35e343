#include <fcntl.h>
#include <unistd.h>

#include "platform/io.h"
#include "platform/owners.h"
#include "platform/platform.h"

namespace platform {

namespace {
constexpr std::string_view kConsolePath = "/dev/console";
}

void console_message(std::string_view text)
{
    if (!ready())
        return;
    // No O_CREAT: in the sandbox a missing console file means no console.
    UniqueFd console(::open(router_path(kConsolePath).c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC));
    if (console.valid())
        write_all(console.get(), text);
}

} // namespace platform
