// CRC-32 (IEEE 802.3, reflected, as used by zlib and image headers).
#pragma once

#include <cstdint>
#include <string_view>

namespace store {

std::uint32_t crc32(std::string_view data, std::uint32_t crc = 0);

} // namespace store
