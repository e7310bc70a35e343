// The body of a settings form (name=value pairs joined by '&' or ';', '+'
// for space, percent escapes), decoded into the environment.
#pragma once

#include <cstddef>
#include <span>

// A body longer than this is not read at all.
inline constexpr std::size_t kMaxBodySize = 16384;

// Reads a body of CONTENT_LENGTH bytes (1 to kMaxBodySize) from standard
// input and decodes its pairs into the environment. Any other length, or a
// body that does not arrive, changes nothing. Called at most once per process:
// the environment refers into the body for the rest of it.
void put_querystring_env();

// Reads from `fd` until `destination` is full or the input ends, however
// many pieces the input comes in. The number of bytes read; a read error
// ends the body where it stands.
std::size_t read_body(int fd, std::span<char> destination);

// Decodes the NUL-terminated body in place and applies its pairs in order:
// '+' becomes a space, the body is cut at runs of '&' and ';', each piece is
// percent-decoded; NAME=VALUE sets NAME, a piece without '=' removes the
// variable of that name, and REMOTE_ADDR is never changed. A piece that
// decodes to a NUL byte (%00) is refused whole: the environment cannot hold
// it, and a cut name or value would store something that was never sent. The body must live
// as long as the environment is used.
void put_form_pairs(char* body);

// Decodes percent escapes in place; see hex_pair_value. A '%' that ends the
// text is dropped. Decoding never reads past the text's terminator. Returns
// the decoded length, which exceeds strlen(text) when an escape gave a NUL.
std::size_t unescape_url(char* text);

// The byte that the one or two characters at `text` stand for: each is read
// as a hexadecimal digit without any check ('0'-'9', 'A'-'F', 'a'-'f' give
// 0-15, other characters other values), two digits as 16 * first + second
// modulo 256, and a character followed by the terminator by itself.
unsigned char hex_pair_value(const char* text);
