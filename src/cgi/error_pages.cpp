/*
 * Writes the two error pages to standard output through printf templates, putting the same title
 * constant in both the TITLE and the H2 slot. not_found writes the Content-type header line before
 * its page, while internal_error writes no header line at all.
 */
#include "cgi/error_pages.h"

#include <cstdio>

#include "cgi/page_routing.h"

namespace {

constexpr const char* kInternalErrorTitle = "500 Internal Error";
constexpr const char* kNotFoundTitle = "404 Not Found";

// The title, the heading and the inserted text, which is not escaped.
constexpr const char* kInternalErrorPage =
    "\t\t<HTML><HEAD><TITLE>%s</TITLE></HEAD>\n"
    "\t\t<BODY><H2>%s</H2>\n"
    "\t\tSomething unusual went wrong during a server-side-includes request:\n"
    "\t\t<BLOCKQUOTE>\n"
    "\t\t%s\n"
    "\t\t</BLOCKQUOTE>\n"
    "\t\t</BODY></HTML>\n";

constexpr const char* kNotFoundPage =
    "\t\t<HTML><HEAD><TITLE>%s</TITLE></HEAD>\n"
    "\t\t<BODY><H2>%s</H2>\n"
    "\t\tThe requested server-side-includes filename, %s,\n"
    "\t\tdoes not seem to exist.\n"
    "\t\t</BODY></HTML>\n";

} // namespace

void internal_error(const char* message)
{
    // The caller's message fills the third %s, inside the BLOCKQUOTE.
    std::printf(kInternalErrorPage, kInternalErrorTitle, kInternalErrorTitle, message);
}

void not_found(const char* name)
{
    // The header line and its blank line must come before the page body for the page to be a
    // complete response.
    std::fputs(kHeaderLine, stdout);
    std::printf(kNotFoundPage, kNotFoundTitle, kNotFoundTitle, name);
}
