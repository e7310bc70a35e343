// The files a store is kept in between restarts:
//  - flash: the committed contents, "RTRFLSH1", the records' length and their
//    CRC-32 (both 32-bit little-endian), then the records;
//  - factory defaults: text, one NAME=VALUE a line, "#" comment lines and blank
//    lines ignored; in a value "\n" stands for a line feed and "\\" for a
//    backslash.
#pragma once

#include <string>
#include <string_view>

namespace store {

constexpr std::string_view kFlashMagic = "RTRFLSH1";
constexpr std::size_t kFlashHeaderSize = 16;

std::string encode_flash(std::string_view records);

// The records of a flash file. False, with the reason in `error`, for a file
// that is truncated, has the wrong magic, length or checksum, or holds
// malformed records.
bool decode_flash(std::string_view file, std::string& records, std::string& error);

// The records of a factory-defaults text. False, with the line and the reason
// in `error`, for a line without "=" or with a NUL byte, an empty or repeated
// name, or contents beyond the store's capacity.
bool parse_defaults(std::string_view text, std::string& records, std::string& error);

} // namespace store
