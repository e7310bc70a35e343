#include "store/records.h"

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
        if (end == std::string_view::npos)
            return false;
        std::size_t equals = area.substr(0, end).find('=');
        if (equals == std::string_view::npos || equals == 0)
            return false;
        area.remove_prefix(end + 1);
    }
    return true;
}

WriteResult apply_write(std::string_view area, std::string_view name, const std::string_view* value,
                        std::string& out)
{
    out.clear();
    if (!valid_name(name) || (value && value->find('\0') != std::string_view::npos))
        return WriteResult::BadName;
    out.reserve(area.size() + name.size() + (value ? value->size() : 0) + 2);
    bool placed = false;
    auto append_new = [&] {
        out.append(name).push_back('=');
        out.append(*value).push_back('\0');
        placed = true;
    };
    for_each_record(area, [&](std::string_view n, std::string_view v) {
        if (n != name) {
            out.append(n).push_back('=');
            out.append(v).push_back('\0');
        } else if (value) {
            append_new();
        }
    });
    if (value && !placed)
        append_new();
    if (out.size() > kAreaSize) {
        out.clear();
        return WriteResult::NoSpace;
    }
    return WriteResult::Done;
}

} // namespace store
