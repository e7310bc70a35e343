// Which response a page path gets: the rendered template, a virtual
// download, or the "404 Not Found" page.
#pragma once

#include <string_view>

// The header line of every rendered page.
inline constexpr const char* kHeaderLine = "Content-type: text/html\n\n";

// A path served by an operation rather than a file, compared whole with
// PATH_INFO.
template <typename Handler>
struct virtual_file {
    // At most 31 characters: the text of a 32-byte field.
    std::string_view path;
    Handler handler;
};

// A download: writes the complete response itself, header lines included.
using download_handler = int (*)();

// The downloads served when no page file exists, searched in order up to
// the first row without a handler.
extern const virtual_file<download_handler> virtual_files[];

// The first row of `table` for `path`, or nullptr; the search stops at the
// first row without a handler.
template <typename Handler>
const virtual_file<Handler>* find_virtual_file(const virtual_file<Handler>* table, std::string_view path)
{
    for (const virtual_file<Handler>* row = table; row->handler; ++row) {
        if (row->path == path)
            return row;
    }
    return nullptr;
}

// Renders the page at `page_path` (0), else serves the download named by
// PATH_INFO (its handler's result), else writes "404 Not Found" (1).
int ssi_func(const char* page_path);
