// Whole-buffer reads and writes on descriptors, retried across interruptions
// and short transfers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// True when every byte was written.
bool write_all(int fd, std::string_view data);

// Reads to end of file. False on a read error, or when more than `cap` bytes
// arrive (nothing past the cap is kept).
bool read_all(int fd, std::size_t cap, std::string& out);

} // namespace platform
