#include "ssi/directive.h"

#include <cstdlib>

#include "ssi/arg_vector.h"
#include "ssi/exec.h"
#include "ssi/handlers.h"

namespace {

// A helper's name lives in a 16-byte field with its terminator.
constexpr std::size_t kHelperNameMax = 15;
// When the argument vector cannot grow, the process ends with this status
// after saying so in the page.
constexpr int kNoMemoryStatus = 1;

bool is_separator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '"'; }

[[noreturn]] void no_memory()
{
    std::fputs("No more memory\n", stdout);
    std::exit(kNoMemoryStatus);
}

// The next argument of `cursor`, terminated in place, or nullptr at the end.
char* next_argument(char*& cursor)
{
    while (*cursor != '\0' && is_separator(*cursor))
        ++cursor;
    if (*cursor == '\0')
        return nullptr;
    char* start = cursor;
    while (*cursor != '\0' && !is_separator(*cursor))
        ++cursor;
    if (*cursor != '\0')
        *cursor++ = '\0';
    return start;
}

} // namespace

constexpr ssi_helper helpers[] = {
    {"echo", ssi_echo},
    {"echot", ssi_echot},
    {"echok", ssi_echok},
    {"match", ssi_match},
    {"choice", ssi_choice},
    {"exec", ssi_exec},
    {"", nullptr},
};

namespace {

constexpr bool names_fit()
{
    for (const ssi_helper& row : helpers) {
        if (row.name.size() > kHelperNameMax)
            return false;
    }
    return true;
}
static_assert(names_fit(), "a directive name must fit its 16-byte field");

} // namespace

void ssi_run_directive(const char* page_path, std::FILE* stream, char* text)
{
    ArgVector args;
    if (!args.start())
        no_memory();
    char* cursor = text;
    while (char* argument = next_argument(cursor)) {
        if (!args.push(argument))
            no_memory();
    }
    if (args.count() == 0)
        return;
    // Every matching row runs; the names are distinct, so one handler does.
    for (const ssi_helper* row = helpers; !row->name.empty(); ++row) {
        if (row->handler && row->name == args.data()[0])
            row->handler(page_path, stream, args.count(), args.data());
    }
}
