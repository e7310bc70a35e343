/*
 * Whole-buffer transfers on descriptors: each call loops over read(2) or write(2), restarts after
 * EINTR and stops at the first other error.
 */
#include "platform/io.h"

#include <cerrno>

#include <unistd.h>

namespace platform {

bool write_all(int fd, std::string_view data)
{
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool read_all(int fd, std::size_t cap, std::string& out)
{
    out.clear();
    char chunk[4096];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return true;
        // The cap is checked before appending: with cap 5000, a first 4096-byte chunk is kept and
        // a second (8192 in all) fails, leaving 4096 bytes in out.
        if (out.size() + static_cast<std::size_t>(n) > cap)
            return false;
        out.append(chunk, static_cast<std::size_t>(n));
    }
}

} // namespace platform
