// The environments that child processes start with. Nothing a request puts
// into the environment may change which program a child runs, how it is
// loaded, or how a shell parses its command line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ChildEnvironment {
    // Router tools: PATH and the platform's own entries, nothing else.
    RouterTool,
    // Programs run for a page: the request's variables, less the names that
    // steer loaders and shells, with the router tools' PATH.
    Request,
};

// True for names such as LD_PRELOAD, PATH or IFS that a request must not pass on.
bool is_steering_name(std::string_view name);

// "NAME=VALUE" entries for a child of the given kind, built from `environ`.
std::vector<std::string> child_environment(ChildEnvironment kind);

} // namespace platform
