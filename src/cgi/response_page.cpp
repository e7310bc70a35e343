/*
 * Formats error messages into html_response_error_message and vets the page name returned by a
 * submission's handler. When that name is null or not a bare file name, response_page_name sets a
 * message and returns the error page instead.
 */
#include "cgi/response_page.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// A longer message is cut to kMessageBufferSize - 1 characters.
constexpr std::size_t kMessageBufferSize = 256;

constexpr const char* kNoResponsePageMessage = "No response page named by the form";
constexpr const char* kBadResponsePageMessage = "Invalid response page name";

bool is_bare_file_name(std::string_view name)
{
    // Rejecting '/', "." and ".." keeps the name within the posted page's directory once it is
    // appended there. For example, "../x.asp" and "sub/x.asp" are both refused.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

} // namespace

void make_back_msg(const char* format, ...)
{
    std::array<char, kMessageBufferSize> message;
    va_list args;
    va_start(args, format);
    // vsnprintf cuts the text to fit the buffer with its terminator. setenv then copies the result
    // out of this stack buffer.
    std::vsnprintf(message.data(), message.size(), format, args);
    va_end(args);
    ::setenv(kErrorMessageVar, message.data(), 1);
}

const char* response_page_name(const char* named)
{
    if (!named) {
        make_back_msg("%s", kNoResponsePageMessage);
        return kErrorPage;
    }
    if (!is_bare_file_name(named)) {
        make_back_msg("%s", kBadResponsePageMessage);
        return kErrorPage;
    }
    return named;
}
