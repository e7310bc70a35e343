/*
 * Reads a variable from the environment before the store, and writes only store variables that
 * already exist; every copy goes through copy_cut.
 */
#include "store/lookup.h"

#include <cstdlib>
#include <cstring>

#include "store/nvram.h"

namespace {

void copy_cut(const char* value, std::span<char> destination)
{
    if (destination.empty())
        return;
    // strnlen stops at size - 1, so a 5000-character value copied into a 4096-byte destination
    // keeps 4095 characters plus the NUL.
    std::size_t length = ::strnlen(value, destination.size() - 1);
    std::memcpy(destination.data(), value, length);
    destination[length] = '\0';
}

} // namespace

int query_vars(const char* name, std::span<char> destination)
{
    if (const char* value = std::getenv(name)) {
        copy_cut(value, destination);
        return 0;
    }
    return query_record(name, destination);
}

int query_record(const char* name, std::span<char> destination)
{
    const char* value = nvram_get(name);
    if (!value)
        return -1;
    copy_cut(value, destination);
    return 0;
}

int update_record(const char* name, const char* value)
{
    if (!value)
        value = "";
    if (!nvram_get(name))
        return -1;
    return nvram_set(name, value) == 0 ? 0 : -1;
}
