#include "ssi/text_numbers.h"

#include <climits>
#include <cstddef>

namespace {

// The C locale's white space, which is what the router's programs run with.
bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The value of c as a digit of the given base, or -1.
int digit_of(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'z')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'Z')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

struct Prefix {
    std::size_t position;
    bool negative;
};

// Skips the white space and the sign in front of the digits.
Prefix skip_prefix(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return {i, negative};
}

} // namespace

long decimal_value(std::string_view text)
{
    Prefix prefix = skip_prefix(text);
    // Accumulated as a negative number, whose range is the larger one.
    long value = 0;
    bool overflow = false;
    for (std::size_t i = prefix.position; i < text.size(); ++i) {
        int digit = digit_of(text[i], 10);
        if (digit < 0)
            break;
        if (value < (LONG_MIN + digit) / 10)
            overflow = true;
        else
            value = value * 10 - digit;
    }
    if (overflow)
        return prefix.negative ? LONG_MIN : LONG_MAX;
    if (prefix.negative)
        return value;
    return value == LONG_MIN ? LONG_MAX : -value;
}

unsigned long hex_value(std::string_view text)
{
    Prefix prefix = skip_prefix(text);
    std::size_t i = prefix.position;
    // "0x" counts as a prefix only when a hexadecimal digit follows it.
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        digit_of(text[i + 2], 16) >= 0)
        i += 2;
    unsigned long value = 0;
    bool overflow = false;
    for (; i < text.size(); ++i) {
        int digit = digit_of(text[i], 16);
        if (digit < 0)
            break;
        if (value > (ULONG_MAX - static_cast<unsigned long>(digit)) / 16)
            overflow = true;
        else
            value = value * 16 + static_cast<unsigned long>(digit);
    }
    if (overflow)
        return ULONG_MAX;
    return prefix.negative ? 0UL - value : value;
}
