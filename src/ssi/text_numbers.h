// Numbers written as text, read the way the router's C library reads them:
// leading white space and a sign are allowed, reading stops at the first
// character that is not a digit, and text without digits reads as 0.
#pragma once

#include <string_view>

// A base-10 number as strtol(text, nullptr, 10) reads it; values beyond the
// range of long are held at its nearest end.
long decimal_value(std::string_view text);

// A base-16 number as strtoul(text, nullptr, 16) reads it, an optional "0x"
// prefix included; a leading '-' negates the result in unsigned arithmetic.
// Values beyond the range of unsigned long are held at its largest value.
unsigned long hex_value(std::string_view text);
