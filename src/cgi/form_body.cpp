/*
 * Reads a posted form body of CONTENT_LENGTH bytes from standard input into a static buffer and
 * decodes its pairs into the environment in place. put_querystring_env checks the length and
 * read_body fills the buffer. put_form_pairs turns '+' into spaces, cuts pieces with next_piece
 * and percent-decodes each one through unescape_url and hex_pair_value. apply_piece then passes
 * each surviving piece to putenv or unsetenv.
 */
#include "cgi/form_body.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <unistd.h>

#include "ssi/text_numbers.h"

namespace {

constexpr const char* kLengthVar = "CONTENT_LENGTH";
constexpr int kBodyFd = 0;
// The client's address is the web server's, never the form's.
constexpr std::string_view kProtectedName = "REMOTE_ADDR";

// The digit value of c without any check: characters up to '@' (bytes of 128
// and above count as below it) give c - '0', the others their letter's value.
int hex_digit_value(char c)
{
    constexpr int kLetterCaseBit = 0x20;
    // Casting through signed char makes bytes of 128 and above negative, so they take the digit
    // branch. For example, 'f' (0x66) loses bit 0x20 to become 'F' (70), and 70 - 55 gives 15.
    int code = static_cast<signed char>(c);
    if (code <= '@')
        return code - '0';
    return (code & ~kLetterCaseBit) - ('A' - 10);
}

bool is_pair_separator(char c) { return c == '&' || c == ';'; }

// The next piece of the body, terminated in place, or nullptr at the end.
char* next_piece(char*& cursor)
{
    // Leading separators are skipped, so "a=1&&;b=2" yields only the two pieces.
    while (*cursor != '\0' && is_pair_separator(*cursor))
        ++cursor;
    if (*cursor == '\0')
        return nullptr;
    char* start = cursor;
    while (*cursor != '\0' && !is_pair_separator(*cursor))
        ++cursor;
    // The separator is overwritten with NUL and the cursor moves past it. At the body's end the
    // cursor stays on the terminator, so the next call returns nullptr.
    if (*cursor != '\0')
        *cursor++ = '\0';
    return start;
}

void apply_piece(char* piece)
{
    const char* equals = std::strchr(piece, '=');
    std::string_view name = equals ? std::string_view(piece, equals - piece) : std::string_view(piece);
    if (name == kProtectedName)
        return;
    // putenv makes the piece itself part of the environment, which is why the body lives in static
    // storage.
    if (equals)
        ::putenv(piece);
    else
        ::unsetenv(piece);
}

} // namespace

unsigned char hex_pair_value(const char* text)
{
    constexpr int kByteMask = 0xff;
    int first = hex_digit_value(text[0]);
    // A single character before the terminator is decoded alone, so "A" gives 10. With two digits,
    // "41" gives 16 * 4 + 1 = 65.
    if (text[0] == '\0' || text[1] == '\0')
        return static_cast<unsigned char>(first & kByteMask);
    return static_cast<unsigned char>((16 * first + hex_digit_value(text[1])) & kByteMask);
}

std::size_t unescape_url(char* text)
{
    char* read = text;
    char* write = text;
    while (*read != '\0') {
        if (*read != '%') {
            *write++ = *read++;
            continue;
        }
        // A '%' that is the last character is dropped and produces no output.
        if (read[1] == '\0')
            break;
        *write++ = static_cast<char>(hex_pair_value(read + 1));
        // The cursor skips the '%' and only the digits actually present. A trailing "%4" writes
        // byte 4 and stops on the terminator instead of reading past it.
        read += read[2] == '\0' ? 2 : 3;
    }
    *write = '\0';
    return static_cast<std::size_t>(write - text);
}

void put_form_pairs(char* body)
{
    for (char* c = body; *c != '\0'; ++c) {
        if (*c == '+')
            *c = ' ';
    }
    char* cursor = body;
    while (char* piece = next_piece(cursor)) {
        // A decoded length greater than strlen means an escape produced a NUL inside the piece, so
        // the whole piece is skipped.
        if (unescape_url(piece) == std::strlen(piece))
            apply_piece(piece);
    }
}

std::size_t read_body(int fd, std::span<char> destination)
{
    std::size_t total = 0;
    while (total < destination.size()) {
        ssize_t n = ::read(fd, destination.data() + total, destination.size() - total);
        // A read interrupted by a signal is retried. End of input (0) or any other error stops the
        // loop with what has arrived.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += static_cast<std::size_t>(n);
    }
    return total;
}

void put_querystring_env()
{
    const char* length_text = std::getenv(kLengthVar);
    if (!length_text)
        return;
    long length = decimal_value(length_text);
    // A length outside 1 to kMaxBodySize leaves the environment untouched, and nothing is read
    // from standard input.
    if (length < 1 || length > static_cast<long>(kMaxBodySize))
        return;
    // The environment refers into the body until the process ends.
    static std::array<char, kMaxBodySize + 1> body;
    // Only `length` bytes are requested, although the buffer holds one more; that extra byte is
    // the room for the terminator below.
    std::size_t size = read_body(kBodyFd, std::span<char>(body.data(), static_cast<std::size_t>(length)));
    if (size == 0)
        return;
    // A body shorter than CONTENT_LENGTH is still decoded, up to the bytes that arrived.
    body[size] = '\0';
    put_form_pairs(body.data());
}
