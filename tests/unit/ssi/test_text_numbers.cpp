/*
 * Holds decimal_value and hex_value to the results of strtol base 10 and strtoul base 16 on one
 * shared list of texts. The texts cover leading whitespace, signs, 0x prefixes, trailing junk,
 * high bytes and values around the 64-bit limits, where the library saturates or wraps. A last
 * test shows that both read only the characters their string_view spans.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "ssi/text_numbers.h"

namespace {

// Texts whose values must be those of the C library's strtol / strtoul.
const char* const kTexts[] = {
    "",          "0",         "42",        "  7",        "\t\n\v\f\r 9", "+5",       "-5",       "-",
    "+",         " -x",       "12abc",     "x12",        "007",          "- 3",      "0x1A",     "0X1a",
    "0x",        "0xg",       "-0x10",     "ff",         "FF",           "fG",       "9223372036854775807",
    "9223372036854775808",    "-9223372036854775808",    "-9223372036854775809",     "99999999999999999999999",
    "18446744073709551615",   "18446744073709551616",    "ffffffffffffffff",         "10000000000000000",
    "-ffffffffffffffff",      "\3771",                   "1\xff",
};

TEST(TextNumbers, DecimalReadsAsStrtol)
{
    for (const char* text : kTexts)
        EXPECT_EQ(decimal_value(text), std::strtol(text, nullptr, 10)) << '"' << text << '"';
}

TEST(TextNumbers, HexReadsAsStrtoul)
{
    for (const char* text : kTexts)
        EXPECT_EQ(hex_value(text), std::strtoul(text, nullptr, 16)) << '"' << text << '"';
}

TEST(TextNumbers, ReadsOnlyTheViewedCharacters)
{
    // Each view stops before the NUL; reading up to the terminator would give 123 and 0x4142
    // instead.
    EXPECT_EQ(decimal_value(std::string_view("123", 2)), 12);
    EXPECT_EQ(hex_value(std::string_view("4142", 2)), 0x41u);
}

} // namespace
