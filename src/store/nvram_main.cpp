// The store's command-line tool, the router's /usr/sbin/nvram.
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/platform.h"
#include "store/nvram.h"

namespace {

// Exit statuses: 1 for a failure of the store or of output, 2 for command-line misuse.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

int usage()
{
    std::fputs("usage: nvram get NAME\n"
               "       nvram set NAME=VALUE\n"
               "       nvram unset NAME\n"
               "       nvram show\n"
               "       nvram commit\n",
               stderr);
    return kExitUsage;
}

// %.*s prints exactly name.size() characters, so the view needs no terminating NUL.
int bad_name(const char* command, std::string_view name)
{
    std::fprintf(stderr, "nvram: %s: invalid name '%.*s': a name is not empty and holds no '='\n", command,
                 static_cast<int>(name.size()), name.data());
    return kExitUsage;
}

int do_get(const char* name)
{
    const char* value = nvram_get(name);
    // A missing variable exits 1 with no message and no output.
    if (!value)
        return kExitFailure;
    std::fputs(value, stdout);
    std::fputc('\n', stdout);
    return 0;
}

int do_set(char* assignment)
{
    // Splitting at the first '=' lets the value hold '=': "a=b=c" sets a to "b=c".
    char* equals = std::strchr(assignment, '=');
    if (!equals)
        return usage();
    if (equals == assignment)
        return bad_name("set", "");
    *equals = '\0';
    // Only the live store changes; nothing reaches flash until nvram commit.
    if (nvram_set(assignment, equals + 1) != 0) {
        std::fprintf(stderr, "nvram: set %s: not stored\n", assignment);
        return kExitFailure;
    }
    return 0;
}

int do_unset(const char* name)
{
    if (name[0] == '\0' || std::strchr(name, '='))
        return bad_name("unset", name);
    if (nvram_unset(name) != 0) {
        std::fprintf(stderr, "nvram: unset %s: not removed\n", name);
        return kExitFailure;
    }
    return 0;
}

int do_show()
{
    std::vector<std::pair<std::string, std::string>> all;
    if (!nvram_list(all))
        return kExitFailure;
    for (const auto& [name, value] : all)
        std::printf("%s=%s\n", name.c_str(), value.c_str());
    return 0;
}

int do_commit()
{
    if (nvram_commit() != 0) {
        std::fputs("nvram: commit: not written to flash\n", stderr);
        return kExitFailure;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    std::string_view command = argv[1];
    int arguments = argc - 2;
    // Commands and argument counts are checked before the store is opened, so misuse never touches
    // it.
    bool known = ((command == "get" || command == "set" || command == "unset") && arguments == 1) ||
                 ((command == "show" || command == "commit") && arguments == 0);
    if (!known)
        return usage();

    // If either step fails, the tool exits 1 before any command runs.
    if (!platform::start("nvram") || nvram_init() != 0)
        return kExitFailure;

    int status;
    if (command == "get")
        status = do_get(argv[2]);
    else if (command == "set")
        status = do_set(argv[2]);
    else if (command == "unset")
        status = do_unset(argv[2]);
    else if (command == "show")
        status = do_show();
    else
        status = do_commit();
    // A failed flush of buffered output, such as a get's value, turns a success into status 1.
    if (std::fflush(stdout) != 0)
        return kExitFailure;
    return status;
}
