/*
 * Tests two functions. response_page_name passes a bare file name through. For a missing name, an
 * empty one, one containing '/', or "." and "..", it returns error.asp and sets a message in
 * html_response_error_message. make_back_msg formats a message that is cut to 255 characters.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "cgi/response_page.h"

namespace {

TEST(ResponsePage, OnlyBareFileNamesAreRendered)
{
    struct Case {
        const char* named;
        const char* page;
        const char* message;  // nullptr: left as it was
    };
    const Case cases[] = {
        {"wireless.asp", "wireless.asp", nullptr},
        {"..x.asp", "..x.asp", nullptr},
        {nullptr, "error.asp", "No response page named by the form"},
        {"", "error.asp", "Invalid response page name"},
        {"../../etc/passwd", "error.asp", "Invalid response page name"},
        {"/tmp/upload", "error.asp", "Invalid response page name"},
        {"sub/page.asp", "error.asp", "Invalid response page name"},
        {"..", "error.asp", "Invalid response page name"},
        {".", "error.asp", "Invalid response page name"},
    };
    for (const Case& c : cases) {
        ::setenv("html_response_error_message", "earlier", 1);
        EXPECT_STREQ(response_page_name(c.named), c.page) << (c.named ? c.named : "(none)");
        EXPECT_STREQ(std::getenv("html_response_error_message"), c.message ? c.message : "earlier");
    }
}

TEST(ResponsePage, MessageIsCutTo255Characters)
{
    std::string long_name(400, 'n');
    // The 20-character prefix plus 400 characters gives 420, so the cut to 255 keeps the whole
    // prefix and part of the name.
    make_back_msg("No OBJS for action: %s", long_name.c_str());
    std::string message = std::getenv("html_response_error_message");
    EXPECT_EQ(message.size(), 255u);
    EXPECT_EQ(message.substr(0, 20), "No OBJS for action: ");
}

} // namespace
