/*
 * Checks and edits areas of "NAME=VALUE\0" records. apply_write writes the edited area into a
 * separate buffer: the text before the record, the new record, then the text after it.
 */
#include "store/records.h"

#include <cstring>

namespace store {

bool valid_name(std::string_view name)
{
    return !name.empty() && name.find('=') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool valid_records(std::string_view area)
{
    if (area.size() > kAreaSize)
        return false;
    while (!area.empty()) {
        std::size_t end = area.find('\0');
        // A last record without its NUL makes the area invalid; an empty area is valid.
        if (end == std::string_view::npos)
            return false;
        std::size_t equals = area.substr(0, end).find('=');
        if (equals == std::string_view::npos || equals == 0)
            return false;
        area.remove_prefix(end + 1);
    }
    return true;
}

std::size_t find_record(std::string_view area, std::string_view name)
{
    // The first record has no NUL before it, so it is checked directly; the size test also keeps
    // the index in range.
    if (area.size() > name.size() && area[name.size()] == '=' && area.starts_with(name))
        return 0;
    // Every other record starts after the NUL that ends the one before it.
    std::string needle;
    needle.reserve(name.size() + 2);
    needle.push_back('\0');
    needle.append(name).push_back('=');
    const void* found = ::memmem(area.data(), area.size(), needle.data(), needle.size());
    if (!found)
        return std::string_view::npos;
    // Adding 1 skips the needle's NUL. Example: in "a=1\0wan=x\0" the name "wan" matches at 3, so
    // the result is 4.
    return static_cast<std::size_t>(static_cast<const char*>(found) - area.data()) + 1;
}

WriteResult apply_write(std::string_view area, std::string_view name, const std::string_view* value,
                        std::span<char> out, std::size_t& written)
{
    written = 0;
    if (!valid_name(name) || (value && value->find('\0') != std::string_view::npos))
        return WriteResult::BadName;
    std::size_t at = find_record(area, name);
    std::size_t before = at == std::string_view::npos ? area.size() : at;
    std::size_t after = at == std::string_view::npos ? area.size() : area.find('\0', at) + 1;
    std::size_t added = value ? name.size() + value->size() + 2 : 0;
    // Example: area "a=1\0b=2\0" (8 bytes), set b to "33": before 4, after 8, added 5, total 9. A
    // missing name is appended; a null value adds nothing and removes the record.
    std::size_t total = before + added + (area.size() - after);
    // On NoSpace and BadName, written stays 0 and out is untouched.
    if (total > kAreaSize || total > out.size())
        return WriteResult::NoSpace;
    char* cursor = out.data();
    auto put = [&cursor](std::string_view text) {
        std::memcpy(cursor, text.data(), text.size());
        cursor += text.size();
    };
    put(area.substr(0, before));
    if (value) {
        put(name);
        put("=");
        put(*value);
        put(std::string_view("\0", 1));
    }
    put(area.substr(after));
    written = total;
    return WriteResult::Done;
}

} // namespace store
