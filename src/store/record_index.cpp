/*
 * Builds an open-addressing table in one pass over a record area, then answers name lookups by
 * probing it. Slots hold offsets into the area, which the caller keeps alive.
 */
#include "store/record_index.h"

#include <cstring>

namespace store {
namespace {

std::uint32_t hash_name(std::string_view name)
{
    // 32-bit FNV-1a: xor each byte in, then multiply by the prime.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

} // namespace

void RecordIndex::build(std::string_view area)
{
    area_ = area;
    std::size_t records = 0;
    for (char c : area)
        records += (c == '\0');
    std::size_t size = 16;
    // The size is a power of two, at least 16 and at least twice the record count. For example, 20
    // records give 64 slots, so probing always reaches an empty slot and masking replaces modulo.
    while (size < 2 * records)
        size *= 2;
    slots_.assign(size, 0);
    const std::size_t mask = size - 1;

    std::size_t offset = 0;
    while (offset < area.size()) {
        const char* record = area.data() + offset;
        std::size_t length = std::strlen(record);
        const char* equals = static_cast<const char*>(std::memchr(record, '=', length));
        std::size_t slot = hash_name(std::string_view(record, static_cast<std::size_t>(equals - record))) & mask;
        while (slots_[slot] != 0)
            slot = (slot + 1) & mask;
        slots_[slot] = static_cast<std::uint32_t>(offset + 1);
        offset += length + 1;
    }
}

const char* RecordIndex::find(std::string_view name) const
{
    if (slots_.empty())
        return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash_name(name) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const char* record = area_.data() + (slots_[slot] - 1);
        // The '=' check keeps "wan" from matching a record named "wan_proto".
        if (std::strncmp(record, name.data(), name.size()) == 0 && record[name.size()] == '=')
            return record + name.size() + 1;
    }
    return nullptr;
}

} // namespace store
