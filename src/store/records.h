// The store's contents as one packed area of records "NAME=VALUE\0", in the
// order they were first set, at most kAreaSize bytes in all (the capacity of
// the device's area). Names are non-empty and hold no "="; values hold any
// byte but NUL.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace store {

constexpr std::size_t kAreaSize = 32768;

// A well-formed area: every record ends in NUL and has a non-empty name.
bool valid_records(std::string_view area);

// Calls visit(name, value) for every record of a well-formed area, in order.
template <typename Visit>
void for_each_record(std::string_view area, Visit visit)
{
    while (!area.empty()) {
        std::size_t end = area.find('\0');
        std::string_view record = area.substr(0, end);
        std::size_t equals = record.find('=');
        visit(record.substr(0, equals), record.substr(equals + 1));
        area.remove_prefix(end + 1);
    }
}

// The offset of NAME's record in a well-formed area, or npos.
std::size_t find_record(std::string_view area, std::string_view name);

enum class WriteResult { Done, BadName, NoSpace };

// A name a record can carry: not empty, no "=" and no NUL.
bool valid_name(std::string_view name);

// Writes into `out` (which must not overlap `area`) the area with NAME set to
// VALUE, replacing its record in place or else appended, or, when value is
// null, with NAME removed. `written` is the new area's size; 0 unless Done.
// NoSpace when the result would not fit kAreaSize or `out`.
WriteResult apply_write(std::string_view area, std::string_view name, const std::string_view* value,
                        std::span<char> out, std::size_t& written);

} // namespace store
