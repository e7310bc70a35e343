/*
 * Masks credential values in environment entries and writes the masked environment to the console,
 * one message per entry. dump_environment walks environ and passes each entry through
 * masked_entry. masked_entry splits the entry at its first '=' and asks is_credential about the
 * name. is_credential checks the exact names first, then searches the name for each word through
 * contains_word, ignoring letter case.
 */
#include "cgi/debug_dump.h"

#include <unistd.h>

#include "platform/platform.h"

namespace {

constexpr std::string_view kMask = "***";
constexpr std::string_view kCredentialNames[] = {"HTTP_AUTHORIZATION", "HTTP_COOKIE"};
constexpr std::string_view kCredentialWords[] = {"PASS", "KEY", "PSK", "PIN"};

// Only ASCII lower-case letters change, so the search compares bytes and ignores the locale.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// True when `word` (upper case) occurs in `name` in any letter case.
bool contains_word(std::string_view name, std::string_view word)
{
    // Each start where the whole word still fits is tried, so a name shorter than the word, such
    // as "PI" against "PIN", gives no start and false.
    for (std::size_t start = 0; start + word.size() <= name.size(); ++start) {
        std::size_t i = 0;
        while (i < word.size() && upper(name[start + i]) == word[i])
            ++i;
        if (i == word.size())
            return true;
    }
    return false;
}

bool is_credential(std::string_view name)
{
    for (std::string_view credential : kCredentialNames) {
        if (name == credential)
            return true;
    }
    for (std::string_view word : kCredentialWords) {
        if (contains_word(name, word))
            return true;
    }
    return false;
}

} // namespace

std::string masked_entry(std::string_view entry)
{
    std::size_t equals = entry.find('=');
    // The name ends at the first '=', so "A=PASS" keeps its value. An entry without any '=' is
    // shown whole.
    if (equals == std::string_view::npos || !is_credential(entry.substr(0, equals)))
        return std::string(entry);
    // The name and its '=' are kept, so "WPA_PSK=abc" becomes "WPA_PSK=***".
    std::string masked(entry.substr(0, equals + 1));
    masked.append(kMask);
    return masked;
}

void dump_environment()
{
    for (char** entry = environ; *entry; ++entry)
        platform::console_message(masked_entry(*entry) + "\n");
}
