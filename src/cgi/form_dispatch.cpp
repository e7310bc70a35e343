/*
 * Handles a form submission. do_ssc first looks PATH_INFO up among the upload paths. Otherwise it
 * decodes the posted body into the environment, reads the action variable and calls the matching
 * SSC_OBJS row's handler with the row and the action name. Every failure of its own sets a message
 * through make_back_msg and returns the error page.
 */
#include "cgi/form_dispatch.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "actions/ssc.h"
#include "cgi/error_pages.h"
#include "cgi/form_body.h"
#include "cgi/response_page.h"
#include "store/lookup.h"

namespace {

constexpr const char* kPathInfoVar = "PATH_INFO";
constexpr const char* kActionVar = "action";
// A longer action name is cut to kActionBufferSize - 1 characters.
constexpr std::size_t kActionBufferSize = 128;

} // namespace

// Only the terminating row is present, so each lookup finds nothing and falls through to the
// settings form.
constexpr virtual_file<upload_handler> post_files[] = {
    {"", nullptr},
};

const char* do_ssc()
{
    const char* path_info = std::getenv(kPathInfoVar);
    if (!path_info) {
        not_found(kPathInfoVar);
        return kErrorPage;
    }
    if (const auto* row = find_virtual_file(post_files, path_info))
        return row->handler();

    // The body is decoded before the action lookup below.
    put_querystring_env();

    std::array<char, kActionBufferSize> action;
    if (query_vars(kActionVar, action) != 0) {
        make_back_msg("No Action key");
        return kErrorPage;
    }
    std::string_view name(action.data());
    // The table ends at the first row with an empty action, and the first row whose action equals
    // the name wins.
    for (const ssc_obj* row = SSC_OBJS; !row->action.empty(); ++row) {
        if (row->action != name)
            continue;
        if (!row->handler) {
            make_back_msg("No function for action: %s", action.data());
            return kErrorPage;
        }
        return row->handler(*row, action.data());
    }
    make_back_msg("No OBJS for action: %s", action.data());
    return kErrorPage;
}
