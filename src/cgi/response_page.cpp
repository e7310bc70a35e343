#include "cgi/response_page.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

// A longer message is cut to kMessageBufferSize - 1 characters.
constexpr std::size_t kMessageBufferSize = 256;

} // namespace

void make_back_msg(const char* format, ...)
{
    std::array<char, kMessageBufferSize> message;
    va_list args;
    va_start(args, format);
    std::vsnprintf(message.data(), message.size(), format, args);
    va_end(args);
    ::setenv(kErrorMessageVar, message.data(), 1);
}
