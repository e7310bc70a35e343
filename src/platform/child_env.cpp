/*
 * Builds the environment list for child processes. For a request child, it copies each entry of
 * environ unless the entry has no '=', its name is a steering name, or its name is one the
 * platform sets. Both kinds then get PATH, set to the tool search path, followed by the platform's
 * own entries.
 */
#include "platform/child_env.h"

#include <unistd.h>

#include "platform/platform.h"

namespace platform {
namespace {

struct SteeringName {
    std::string_view name;
    bool is_prefix;
};

// Names read by the dynamic loader, the C library, shells and common script
// interpreters to decide what code runs or how a command line is parsed.
constexpr SteeringName kSteeringNames[] = {
    {"LD_", true},           {"PATH", false},        {"IFS", false},
    {"ENV", false},          {"BASH_ENV", false},    {"SHELLOPTS", false},
    {"BASHOPTS", false},     {"CDPATH", false},      {"GLOBIGNORE", false},
    {"PS4", false},          {"BASH_FUNC_", true},   {"GCONV_PATH", false},
    {"GETCONF_DIR", false},  {"GLIBC_TUNABLES", false}, {"HOSTALIASES", false},
    {"LOCALDOMAIN", false},  {"LOCPATH", false},     {"MALLOC_", true},
    {"NIS_PATH", false},     {"NLSPATH", false},     {"RESOLV_HOST_CONF", false},
    {"RES_OPTIONS", false},  {"TMPDIR", false},      {"TZDIR", false},
    {"PERL5", true},         {"PERLLIB", false},     {"PYTHON", true},
    {"NODE_OPTIONS", false}, {"RUBYOPT", false},     {"RUBYLIB", false},
};

std::string_view name_of(std::string_view entry)
{
    return entry.substr(0, entry.find('='));
}

bool set_by_platform(std::string_view name)
{
    // A request's copy of a name the platform sets is dropped, so the platform's entry appended at
    // the end is the only one.
    for (const std::string& entry : platform_environment()) {
        if (name_of(entry) == name)
            return true;
    }
    return false;
}

} // namespace

bool is_steering_name(std::string_view name)
{
    for (const SteeringName& rule : kSteeringNames) {
        // Prefix rules cover whole families, for example LD_PRELOAD and LD_LIBRARY_PATH through
        // "LD_". Every other rule must match the name exactly.
        if (rule.is_prefix ? name.starts_with(rule.name) : name == rule.name)
            return true;
    }
    return false;
}

std::vector<std::string> child_environment(ChildEnvironment kind)
{
    std::vector<std::string> entries;
    if (kind == ChildEnvironment::Request) {
        for (char** entry = environ; entry && *entry; ++entry) {
            std::string_view text(*entry);
            std::string_view name = name_of(text);
            // An entry without '=' has a name as long as the text and is dropped. A request's PATH
            // is dropped too, because PATH is a steering name.
            if (name.size() == text.size() || is_steering_name(name) || set_by_platform(name))
                continue;
            entries.emplace_back(text);
        }
    }
    // Both kinds get this single PATH, ahead of the platform entries.
    entries.push_back("PATH=" + std::string(tool_search_path()));
    for (const std::string& entry : platform_environment())
        entries.push_back(entry);
    return entries;
}

} // namespace platform
