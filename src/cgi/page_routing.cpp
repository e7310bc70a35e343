#include "cgi/page_routing.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "cgi/error_pages.h"
#include "platform/owners.h"
#include "ssi/scanner.h"

namespace {

// The template is read in blocks of this size: fewer system calls for
// large pages, untouched memory for small ones.
constexpr std::size_t kTemplateBufferSize = 64 * 1024;
constexpr std::size_t kVirtualPathMax = 31;

constexpr int kRendered = 0;
constexpr int kNotFound = 1;

} // namespace

constexpr virtual_file<download_handler> virtual_files[] = {
    {"", nullptr},
};

namespace {

constexpr bool paths_fit()
{
    for (const auto& row : virtual_files) {
        if (row.path.size() > kVirtualPathMax)
            return false;
    }
    return true;
}
static_assert(paths_fit(), "a virtual path must fit its 32-byte field");

} // namespace

int ssi_func(const char* page_path)
{
    // The page is the web server's file, named by a host path.
    platform::UniqueFile page(std::fopen(page_path, "re"));
    if (page.valid()) {
        static std::array<char, kTemplateBufferSize> buffer;
        std::setvbuf(page.get(), buffer.data(), _IOFBF, buffer.size());
        std::fputs(kHeaderLine, stdout);
        ssi_scan(page_path, page.get());
        return kRendered;
    }
    if (const char* path_info = std::getenv("PATH_INFO")) {
        if (const auto* row = find_virtual_file(virtual_files, path_info))
            return row->handler();
    }
    not_found(page_path);
    return kNotFound;
}
