/*
 * Converts store contents to and from the two files kept between restarts. encode_flash frames a
 * block of records with a magic, a length and a CRC-32; decode_flash checks each of those fields,
 * and the records themselves, before accepting them. parse_defaults turns the factory text into
 * the same packed record form. The records from either reader pass valid_records and fit
 * kAreaSize, so SandboxStore can copy them straight into a live area.
 */
#include "store/store_files.h"

#include <cstdint>
#include <set>

#include "store/crc32.h"
#include "store/records.h"

namespace store {
namespace {

void put_u32(std::string& out, std::uint32_t value)
{
    // Least significant byte first: 0x12345678 is written as 78 56 34 12.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t get_u32(std::string_view in)
{
    std::uint32_t value = 0;
    // The bytes are read from the last back to the first, so 78 56 34 12 gives 0x12345678 again;
    // the view must hold at least four bytes.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[static_cast<std::size_t>(i)]);
    return value;
}

std::string unescape_value(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Only these two escapes are decoded. Any other backslash is kept as it stands, so "a\tb"
        // stays four characters, and a trailing backslash is copied too.
        if (value[i] == '\\' && i + 1 < value.size() && (value[i + 1] == 'n' || value[i + 1] == '\\')) {
            out.push_back(value[i + 1] == 'n' ? '\n' : '\\');
            ++i;
        } else {
            out.push_back(value[i]);
        }
    }
    return out;
}

} // namespace

std::string encode_flash(std::string_view records)
{
    // The length at offset 8 and the checksum at 12 complete the 16-byte header that decode_flash
    // reads back.
    std::string out(kFlashMagic);
    put_u32(out, static_cast<std::uint32_t>(records.size()));
    put_u32(out, crc32(records));
    out.append(records);
    return out;
}

bool decode_flash(std::string_view file, std::string& records, std::string& error)
{
    if (file.size() < kFlashHeaderSize) {
        error = "truncated header";
        return false;
    }
    if (file.substr(0, kFlashMagic.size()) != kFlashMagic) {
        error = "not a store file (bad magic)";
        return false;
    }
    std::uint32_t length = get_u32(file.substr(8, 4));
    std::uint32_t checksum = get_u32(file.substr(12, 4));
    std::string_view body = file.substr(kFlashHeaderSize);
    // The length is bounded first, so a file claiming more than one area is refused. A header
    // length of 10 with 12 body bytes gives "length does not match the file".
    if (length > kAreaSize || body.size() != length) {
        error = body.size() < length ? "truncated contents" : "length does not match the file";
        return false;
    }
    if (crc32(body) != checksum) {
        error = "checksum mismatch";
        return false;
    }
    if (!valid_records(body)) {
        error = "malformed records";
        return false;
    }
    records.assign(body);
    return true;
}

bool parse_defaults(std::string_view text, std::string& records, std::string& error)
{
    records.clear();
    // Views into text, whose buffer outlives the loop, so names are not copied.
    std::set<std::string_view> seen;
    std::size_t line_number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line with no trailing newline is still read.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Skipped comment and blank lines are counted too, so the numbers in error messages match
        // the lines of the text.
        ++line_number;
        if (line.empty() || line.front() == '#')
            continue;
        if (line.find('\0') != std::string_view::npos) {
            error = "line " + std::to_string(line_number) + ": NUL byte";
            return false;
        }
        std::size_t equals = line.find('=');
        std::string_view name = line.substr(0, equals);
        // The name ends at the first "=", so it cannot contain one. A line "=x" is reported as an
        // empty name, and a second "a=..." as repeated.
        if (equals == std::string_view::npos || !valid_name(name) || !seen.insert(name).second) {
            error = "line " + std::to_string(line_number) +
                    (equals == std::string_view::npos ? ": no NAME=VALUE"
                     : name.empty()                   ? ": empty name"
                                                      : ": repeated or malformed name");
            return false;
        }
        records.append(name).push_back('=');
        records.append(unescape_value(line.substr(equals + 1))).push_back('\0');
    }
    // Capacity is checked once all lines are converted, against the packed size including each "="
    // and NUL.
    if (records.size() > kAreaSize) {
        error = "more than the store's " + std::to_string(kAreaSize) + " bytes";
        return false;
    }
    return true;
}

} // namespace store
