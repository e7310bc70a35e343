/*
 * Computes the reflected CRC-32 with a 256-entry table built at compile time; passing a previous
 * result as crc continues the checksum over further data.
 */
#include "store/crc32.h"

#include <array>

namespace store {
namespace {

constexpr std::array<std::uint32_t, 256> make_table()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kTable = make_table();

} // namespace

std::uint32_t crc32(std::string_view data, std::uint32_t crc)
{
    crc = ~crc;
    for (unsigned char byte : data)
        crc = kTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

} // namespace store
