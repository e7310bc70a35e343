// Small text helpers shared by the platform layer.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace platform {

// The last component of a path ("/sbin/reboot" -> "reboot").
std::string_view base_name(std::string_view path);

// printf-style formatting into a string of exactly the needed length.
std::string vformat(const char* format, va_list args);

} // namespace platform
