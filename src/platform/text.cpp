/*
 * Takes the last component of a path and formats printf-style text into a string.
 */
#include "platform/text.h"

#include <cstdio>

namespace platform {

std::string_view base_name(std::string_view path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string vformat(const char* format, va_list args)
{
    va_list again;
    // The length pass consumes args, so the copy drives the write.
    va_copy(again, args);
    int length = std::vsnprintf(nullptr, 0, format, args);
    std::string out;
    if (length > 0) {
        out.resize(static_cast<std::size_t>(length));
        // The +1 room is for vsnprintf's terminator, which lands in the string's own end slot.
        std::vsnprintf(out.data(), out.size() + 1, format, again);
    }
    va_end(again);
    return out;
}

} // namespace platform
