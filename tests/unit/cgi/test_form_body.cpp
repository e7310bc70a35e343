#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "cgi/form_body.h"

namespace {

using namespace std::string_literals;

// The decoded bytes, NULs included.
std::string unescaped(std::string text)
{
    text.push_back('\0');
    std::size_t length = unescape_url(text.data());
    return text.substr(0, length);
}

TEST(FormBody, HexPairValue)
{
    struct Case {
        std::string text;
        unsigned char expected;
    };
    const Case cases[] = {
        {"41", 0x41}, {"7e", 0x7e}, {"7E", 0x7e}, {"00", 0x00}, {"ff", 0xff},
        {"4", 4},                 // one character before the end: its value alone
        {"f", 15},
        {"g5", 5},                // 'g' reads as 16: (16 * 16 + 5) mod 256
        {"zz", (16 * 35 + 35) % 256},
        {"!1", (16 * ('!' - 48) + 1) & 0xff},   // below '@': c - 48, negative
        {"\xff\xff"s, (16 * -49 - 49) & 0xff},  // bytes of 128 and above count as below '@'
        {"41x", 0x41},            // only two characters are read
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(hex_pair_value(text.c_str()), c.expected) << c.text;
    }
}

TEST(FormBody, UnescapeUrl)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"My%20Net%21", "My Net!"},
        {"%2B", "+"},
        {"a%26b%3Bc", "a&b;c"},
        {"x=%4", "x=\x04"},      // a single digit before the end
        {"x=%", "x="},           // a '%' that ends the text is dropped
        {"%%41", "T1"},          // '%' read as a digit, then the rest copied
        {"%4%41", "541"},        // "4%" is one pair: 16 * 4 + ('%' - 48) = '5'
        {"a%00b", "a\0b"s},      // a NUL byte is decoded like any other
        {"%", ""},
        {"%%", "\xf5"},          // '%' alone: '%' - 48 modulo 256
    };
    for (const Case& c : cases)
        EXPECT_EQ(unescaped(c.text), c.expected) << c.text;
}

// Every body that put_form_pairs sees must outlive the test, as the
// environment keeps pointing into it.
char* lasting_copy(const std::string& body)
{
    static std::vector<std::string> bodies;
    bodies.reserve(64);
    bodies.push_back(body);
    return bodies.back().data();
}

std::string env_or(const char* name, const char* missing)
{
    const char* value = std::getenv(name);
    return value ? value : missing;
}

TEST(FormBody, PairsReachTheEnvironment)
{
    struct Expect {
        const char* name;
        const char* value;  // nullptr: not set
    };
    struct Case {
        const char* what;
        std::string body;
        std::vector<Expect> expected;
    };
    ::setenv("REMOTE_ADDR", "192.168.0.100", 1);
    const Case cases[] = {
        {"plus and escapes", "action=wireless&ssid=My+Net%21", {{"action", "wireless"}, {"ssid", "My Net!"}}},
        {"both separators, runs of them", "&&a=1;b=2&&c=3;;", {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"escaped plus survives, escaped separator stays", "p=%2B+&q=x%26y%3Bz", {{"p", "+ "}, {"q", "x&y;z"}}},
        {"escaped '=' in a name ends it", "na%3Dme=v", {{"na", "me=v"}}},
        {"later pair wins", "k=1&k=2", {{"k", "2"}}},
        {"empty value sets empty", "e=", {{"e", ""}}},
        {"token without '=' removes", "gone=1&gone", {{"gone", nullptr}}},
        {"client address is the server's", "REMOTE_ADDR=10.6.6.6&REMOTE_ADDR", {{"REMOTE_ADDR", "192.168.0.100"}}},
        {"single digit escape at the end", "x=%4", {{"x", "\x04"}}},
        {"percent at the end dropped", "y=ab%", {{"y", "ab"}}},
        {"broken escapes decode without reading past a token", "z=%g%&w=%", {{"z", "\xf5"}, {"w", ""}}},
        {"a NUL in a value refuses the pair", "n1=kept&n1=ab%00cd", {{"n1", "kept"}}},
        {"a NUL in a name refuses the pair", "n2=kept&n2%00x=1&n2%00", {{"n2", "kept"}}},
    };
    for (const Case& c : cases) {
        put_form_pairs(lasting_copy(c.body));
        for (const Expect& e : c.expected)
            EXPECT_EQ(env_or(e.name, "<unset>"), e.value ? e.value : "<unset>") << c.what << ": " << e.name;
    }
}

// A writer that hands the body over in pieces, as a web server may.
TEST(FormBody, ReadBodyCollectsEveryPiece)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string pieces[] = {"a=1&", "b=2", "&c=3"};
    std::string body;
    for (const std::string& piece : pieces) {
        ASSERT_EQ(::write(ends[1], piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
        body += piece;
    }
    ::close(ends[1]);
    std::string destination(64, '.');
    // Larger than what arrives: the input's end ends the body.
    EXPECT_EQ(read_body(ends[0], std::span<char>(destination.data(), destination.size())), body.size());
    EXPECT_EQ(destination.substr(0, body.size()), body);
    ::close(ends[0]);
}

TEST(FormBody, ReadBodyStopsAtTheGivenLength)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::write(ends[1], "abcdef", 6), 6);
    std::string destination(4, '.');
    EXPECT_EQ(read_body(ends[0], std::span<char>(destination.data(), destination.size())), 4u);
    EXPECT_EQ(destination, "abcd");
    char rest[8];
    EXPECT_EQ(::read(ends[0], rest, sizeof rest), 2);
    ::close(ends[0]);
    ::close(ends[1]);
}

} // namespace
