/*
 * Implements the value directives. Each handler looks NAME up through look_up, which copies the
 * value into a stack buffer. It then writes the value, a default or a chosen argument to standard
 * output with put, put_html_escaped or put_hex_pairs.
 */
#include "ssi/handlers.h"

#include <array>
#include <cstddef>

#include "ssi/text_numbers.h"
#include "store/lookup.h"

namespace {

// Each handler's value: longer values are cut to kValueBufferSize - 1
// characters by the lookup.
constexpr std::size_t kValueBufferSize = 4096;
constexpr std::string_view kAsciiMode = "ascii";

struct Value {
    std::array<char, kValueBufferSize> text;
    bool found;

    std::string_view view() const { return text.data(); }
};

Value look_up(const char* name)
{
    Value value;
    // query_vars returns 0 for an environment value, even an empty one, as well as for a stored
    // one.
    value.found = query_vars(name, value.text) == 0;
    return value;
}

void put(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

} // namespace

constexpr html_entity html_entities[] = {
    {' ', "&#160;"}, {'"', "&#34;"}, {'&', "&#38;"}, {'\'', "&#39;"}, {'\\', "&#92;"}, {'\0', ""},
};

void put_html_escaped(std::string_view text)
{
    for (char c : text) {
        const html_entity* row = html_entities;
        // Example: for '&' the walk stops at the third row and writes its reference; for 'a' it
        // reaches the end row, whose empty text marks the table's end, and writes the character
        // itself.
        while (!row->text.empty() && row->character != c)
            ++row;
        if (row->text.empty())
            putc_unlocked(c, stdout);
        else
            put(row->text);
    }
}

void put_hex_pairs(std::string_view value)
{
    constexpr std::size_t kPair = 2;
    // Example: "41420" yields two bytes, from "41" and "42"; the lone trailing "0" fails i + 2 <=
    // 5 and is skipped.
    for (std::size_t i = 0; i + kPair <= value.size(); i += kPair)
        putc_unlocked(static_cast<unsigned char>(hex_value(value.substr(i, kPair))), stdout);
}

void ssi_echo(const char*, std::FILE*, int argc, char** argv)
{
    if (argc < 2)
        return;
    Value value = look_up(argv[1]);
    if (value.found)
        put(value.view());
    else if (argc > 2)
        put(argv[2]);
}

void ssi_echot(const char*, std::FILE*, int argc, char** argv)
{
    if (argc < 2)
        return;
    Value value = look_up(argv[1]);
    if (value.found)
        put_html_escaped(value.view());
    else if (argc > 2)
        put(argv[2]);
}

void ssi_echok(const char*, std::FILE*, int argc, char** argv)
{
    if (argc < 2)
        return;
    Value value = look_up(argv[1]);
    if (!value.found)
        return;
    // Any third argument other than exactly "ascii" falls back to the plain value.
    if (argc > 2 && argv[2] == kAsciiMode)
        put_hex_pairs(value.view());
    else
        put(value.view());
}

void ssi_match(const char*, std::FILE*, int argc, char** argv)
{
    if (argc < 4)
        return;
    Value value = look_up(argv[1]);
    if (value.found && value.view() == argv[2])
        put(argv[3]);
}

void ssi_choice(const char*, std::FILE*, int argc, char** argv)
{
    constexpr int kFirstText = 2;
    if (argc < 2)
        return;
    Value value = look_up(argv[1]);
    if (!value.found)
        return;
    long n = decimal_value(value.view());
    // Example: choice NAME a b c gives argc 5, so n from 0 to 2 picks argv[2] to argv[4], and a
    // value of 1 writes "b"; text without digits reads as 0 and picks TEXT0.
    if (n >= 0 && n < argc - kFirstText)
        put(argv[n + kFirstText]);
}
