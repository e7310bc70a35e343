// A hash index over a record area ("NAME=VALUE\0" ...), so that a page with
// many lookups pays one pass over the area instead of one per lookup.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace store {

class RecordIndex {
public:
    // Indexes a well-formed area; the area must outlive the index.
    void build(std::string_view area);
    // The value of `name` inside the area, or nullptr.
    const char* find(std::string_view name) const;

private:
    std::string_view area_;
    // Offset + 1 of a record, 0 for an empty slot; open addressing, linear probing.
    std::vector<std::uint32_t> slots_;
};

} // namespace store
